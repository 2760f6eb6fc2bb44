#pragma once
// The window that start-up shows instead of the main window when that cannot
// be built: the failure's text, what to do about it, and a reset of the
// download list and the settings. Its texts are not translated.

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTextEdit;

namespace zdm::gui {

class ErrorWindow : public QWidget {
    Q_OBJECT
public:
    explicit ErrorWindow(const QString &text, QWidget *parent = nullptr);

    void reportPushButtonPressed();
    // Empties the download database and every key of the settings store; no
    // question is asked and the window stays open.
    void resetPushButtonPressed();
    void closePushButtonPressed();

    // The message under the failure's text, line by line.
    static QString adviceText();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextEdit *text_edit_ = nullptr;
    QLabel *label_ = nullptr;
    QPushButton *report_pushButton_ = nullptr;
    QPushButton *reset_pushButton_ = nullptr;
    QPushButton *close_pushButton_ = nullptr;
};

}  // namespace zdm::gui
