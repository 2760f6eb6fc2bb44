#pragma once
// The one place where the entry builds the main window.

#include <QWidget>

#include <memory>

class QApplication;
class QSettings;

namespace zdm::app {

// The main window, built with the flag that says whether to start in the
// tray. Throws what building it throws; a build without the main window
// throws std::runtime_error.
std::unique_ptr<QWidget> makeMainWindow(bool start_in_tray, QApplication &app, QSettings &settings);

}  // namespace zdm::app
