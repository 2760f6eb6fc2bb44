// Opening the media list dialog: only with the media library and ffmpeg,
// else the "Error!" box that says which one is missing.

#include "mainwindow/main_window.h"

#include <QCoreApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace zdm::gui {

void MainWindow::showVideoFinderAddLinkWindow(const Record &input)
{
    // Both flags are atomics read once here; each missing tool adds its own line to a single
    // "Error!" box, and the dialog is not opened.
    const bool media_library = media_library_installed.load();
    const bool ffmpeg = ffmpeg_is_installed.load();
    if (!media_library || !ffmpeg) {
        QStringList lines;
        if (!media_library)
            lines << QCoreApplication::translate("mainwindow_src_ui_tr", "yt-dlp is not installed!");
        if (!ffmpeg)
            lines << QCoreApplication::translate("mainwindow_src_ui_tr", "ffmpeg is not installed!");
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("mainwindow_src_ui_tr", "Error!"),
                        lines.join(u'\n'), QMessageBox::Ok, this);
        box.setObjectName(u"video_finder_error_messageBox"_s);
        box.exec();
        return;
    }
    // With no window maker set, or one that makes no window, nothing happens.
    if (!window_makers_.video_finder_add_link)
        return;
    QWidget *window = window_makers_.video_finder_add_link(*this, input);
    if (window == nullptr)
        return;
    // The window is kept in addlinkwindows_list, then shown, raised and activated.
    addlinkwindows_list.append(window);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace zdm::gui
