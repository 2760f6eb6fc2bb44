#pragma once
// The about window: the program, its version, its people, the projects it
// builds on, the translators' credits and the licence. Modeless.

#include "forms/about_window_ui.h"

class QCloseEvent;
class QKeyEvent;

namespace zdm::gui {

class AboutWindow : public AboutWindow_Ui {
    Q_OBJECT
public:
    explicit AboutWindow(QSettings &settings, QWidget *parent = nullptr);

    void changeIcon(const QString &theme);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

}  // namespace zdm::gui
