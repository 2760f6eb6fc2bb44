#include "make_main_window.h"

#include <QApplication>
#include <QSettings>

#include <stdexcept>

#if __has_include("mainwindow/main_window.h")
#include "mainwindow/main_window.h"
#define ZDM_HAS_MAIN_WINDOW 1
#endif

namespace zdm::app {

std::unique_ptr<QWidget> makeMainWindow(bool start_in_tray, QApplication &app, QSettings &settings)
{
#ifdef ZDM_HAS_MAIN_WINDOW
    return std::make_unique<gui::MainWindow>(start_in_tray, app, settings);
#else
    (void)start_in_tray;
    (void)app;
    (void)settings;
    throw std::runtime_error("this build of zelvaronix has no main window (src/gui/mainwindow is missing)");
#endif
}

}  // namespace zdm::app
