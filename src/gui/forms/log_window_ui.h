#pragma once
// The log window's form: three read-only tabs for the three log files and a
// right-aligned row of buttons.

#include <QWidget>

class QPushButton;
class QSettings;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;

namespace zdm::gui {

class LogWindow_Ui : public QWidget {
    Q_OBJECT
public:
    LogWindow_Ui(QSettings &settings, QWidget *parent = nullptr);

protected:
    QSettings &settings_;
    QVBoxLayout *verticalLayout = nullptr;
    QTabWidget *log_tabWidget = nullptr;
    QWidget *initialization_tab = nullptr;
    QWidget *downloads_tab = nullptr;
    QWidget *errors_tab = nullptr;
    QTextEdit *initialization_text_edit = nullptr;
    QTextEdit *downloads_text_edit = nullptr;
    QTextEdit *errors_text_edit = nullptr;
    QPushButton *clear_log_pushButton = nullptr;
    QPushButton *refresh_log_pushButton = nullptr;
    QPushButton *report_pushButton = nullptr;
    QPushButton *copy_log_pushButton = nullptr;
    QPushButton *close_pushButton = nullptr;
};

}  // namespace zdm::gui
