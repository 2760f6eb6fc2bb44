#pragma once
// The about window's form: five tabs (the program, its developers, the
// projects it builds on, the translators, the licence) and an OK button.

#include <QWidget>

class QLabel;
class QPushButton;
class QSettings;
class QTabWidget;
class QTextEdit;

namespace zdm::gui {

class AboutWindow_Ui : public QWidget {
    Q_OBJECT
public:
    AboutWindow_Ui(QSettings &settings, QWidget *parent = nullptr);

protected:
    QSettings &settings_;
    QTabWidget *about_tabWidget = nullptr;
    QLabel *icon_label = nullptr;
    QLabel *title_label = nullptr;
    QLabel *version_label = nullptr;
    QLabel *site_label = nullptr;
    QLabel *channel_label = nullptr;
    QLabel *social_label = nullptr;
    QLabel *developers_title_label = nullptr;
    QLabel *name_label = nullptr;
    QLabel *special_thanks_label = nullptr;
    QLabel *contributors_label = nullptr;
    QLabel *acknowledgments_label = nullptr;
    QLabel *ytdlp_label = nullptr;
    QLabel *ffmpeg_label = nullptr;
    QLabel *curl_label = nullptr;
    QLabel *qt_label = nullptr;
    QTextEdit *translators_textEdit = nullptr;
    QTextEdit *license_text = nullptr;
    QPushButton *pushButton = nullptr;
};

}  // namespace zdm::gui
