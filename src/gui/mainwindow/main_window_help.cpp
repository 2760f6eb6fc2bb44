// The windows of the Help menu: the About window and the log window. Each one
// opened is kept in its list, so that a theme change reaches it later.

#include "mainwindow/main_window.h"

#include "dialogs/about_window.h"
#include "dialogs/log_window.h"

#include <QAction>

namespace zdm::gui {

void MainWindow::connectHelpWindows()
{
    connectOperation(aboutAction, [this] { openAbout(); });
    connectOperation(logAction, [this] { showLog(); });
}

void MainWindow::openAbout()
{
    auto *about_window = new AboutWindow(zelvaronix_setting);
    about_window->setAttribute(Qt::WA_DeleteOnClose);
    about_window_list.append(about_window);
    about_window->show();
}

void MainWindow::showLog()
{
    auto *log_window = new LogWindow(zelvaronix_setting);
    log_window->setAttribute(Qt::WA_DeleteOnClose);
    logwindow_list.append(log_window);
    log_window->show();
}

}  // namespace zdm::gui
