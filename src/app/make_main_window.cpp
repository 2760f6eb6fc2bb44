#include "make_main_window.h"

#include "mainwindow/main_window.h"

#include <QApplication>
#include <QSettings>

namespace zdm::app {

std::unique_ptr<QWidget> makeMainWindow(bool start_in_tray, QApplication &app, QSettings &settings)
{
    return std::make_unique<gui::MainWindow>(start_in_tray, app, settings);
}

}  // namespace zdm::app
