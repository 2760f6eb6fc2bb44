#pragma once
// The log window: the three log files of the configuration folder, one per
// tab, with refresh, copy and clear. Modeless; it may be opened several times.

#include "forms/log_window_ui.h"

#include <QStringList>

class QCloseEvent;
class QKeyEvent;

namespace zdm::gui {

class LogWindow : public LogWindow_Ui {
    Q_OBJECT
public:
    explicit LogWindow(QSettings &settings, QWidget *parent = nullptr);

    // The three log files, in tab order.
    static QStringList logFilePaths();

    void refreshLogPushButtonPressed();
    void clearLogPushButtonPressed();
    void copyPushButtonPressed();
    void copyAvailableSignalHandler(bool available);
    void reportPushButtonPressed();
    void closePushButtonPressed();
    void changeIcon(const QString &theme);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QList<QTextEdit *> textEdits() const;
    int opening_height_ = 0;
};

}  // namespace zdm::gui
