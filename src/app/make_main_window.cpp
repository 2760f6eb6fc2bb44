/*
 * Builds the main window, then installs the progress, video-finder progress and after-download
 * window makers into its windowMakers. The action gate is refreshed only after that. If the
 * constructor throws, nothing is installed and the exception reaches the caller.
 */
#include "make_main_window.h"

#include "dialogs/after_download.h"
#include "dialogs/progress.h"
#include "dialogs/video_finder_progress.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QSettings>

namespace zdm::app {

std::unique_ptr<QWidget> makeMainWindow(bool start_in_tray, QApplication &app, QSettings &settings)
{
    auto window = std::make_unique<gui::MainWindow>(start_in_tray, app, settings);
    gui::installProgressWindowMaker(window->windowMakers());
    gui::installVideoFinderProgressWindowMaker(window->windowMakers());
    gui::installAfterDownloadWindowMaker(window->windowMakers());
    // The progress action has its window now.
    window->actionGate().refresh();
    return window;
}

}  // namespace zdm::app
