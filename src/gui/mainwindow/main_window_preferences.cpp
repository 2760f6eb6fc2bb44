// The Preferences dialog of the Edit menu, and the window shown again when
// the dialog closes while it was hidden in the tray.

#include "mainwindow/main_window.h"

#include "dialogs/setting.h"
#include "resources/resources.h"

#include <QAction>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace zdm::gui {

void MainWindow::connectPreferences()
{
    connectOperation(preferencesAction, [this] { openPreferences(); });
}

void MainWindow::openPreferences()
{
    auto *dialog = new PreferencesWindow(*this, zelvaronix_setting);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    preferenceswindow = dialog;
    dialog->show();
}

}  // namespace zdm::gui
