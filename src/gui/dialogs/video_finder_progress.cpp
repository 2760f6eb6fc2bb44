/*
 * Implements the single progress window for a job that has a video part and an audio part. The
 * constructor makes the first gid the current part, builds the after-download shutdown helper on
 * that part's shutdown row, and restores the saved size and position. Each figures update may
 * switch the current part to the gid it reports, records its status and fills the labels for both
 * parts and for muxing. Stop acts through the current part's latest session. The maker function
 * installs a factory that the main window uses to create these windows.
 */
#include "dialogs/video_finder_progress.h"

#include "dialogs/after_download_shutdown.h"
#include "dialogs/progress.h"
#include "engine/download_session.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_window.h"
#include "media/video_finder.h"
#include "resources/resources.h"

#include <QCloseEvent>
#include <QDial>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// value(0) yields an empty string when the gid list is empty, so the gid, the shutdown row and the
// helper all receive that empty gid.
VideoFinderProgressWindow::VideoFinderProgressWindow(MainWindow &main_window, const QStringList &gid_list,
                                                     QSettings &settings, QWidget *parent)
    : VideoFinderProgressWindow_Ui(settings, main_window, parent), main_window_(main_window), gid_list_(gid_list),
      gid_(gid_list.value(0)), shutdown_row_(jobShutdownRow(gid_list.value(0))),
      after_download_(new AfterDownloadShutdown(
          main_window, *this, AfterDownloadWidgets{after_checkBox, after_frame, after_comboBox, after_pushButton},
          gid_list.value(0), jobShutdownRow(gid_list.value(0))))
{
    connect(stop_pushButton, &QPushButton::clicked, this, &VideoFinderProgressWindow::stopPushButtonPressed);
    download_progressBar->setValue(0);
    // The dial and its label start at the same value so they agree before the first update.
    limit_dial->setValue(10);
    limit_label->setText(speedLimitText(10));
    resize(settings_.value(u"ProgressWindow/size"_s, QSize(595, 274)).toSize());
    move(settings_.value(u"ProgressWindow/position"_s, QPoint(300, 300)).toPoint());
}

void VideoFinderProgressWindow::showFigures(const ProgressFigures &figures)
{
    // Figures for a gid outside the list still set the status and the labels, but they do not
    // change which part the buttons act on.
    if (gid_list_.contains(figures.gid))
        gid_ = figures.gid;
    status_ = figures.status;
    writeProgressFigures(*this, figures);
    if (figures.video_text)
        video_status_label->setText(*figures.video_text);
    if (figures.audio_text)
        audio_status_label->setText(*figures.audio_text);
    if (figures.muxing_text)
        muxing_status_label->setText(*figures.muxing_text);
}

void VideoFinderProgressWindow::stopPushButtonPressed()
{
    // A pending shutdown request is cancelled on every press, even when nothing is downloading.
    after_download_->cancelRequest();
    if (status_ != u"downloading"_s)
        return;
    // The latest session of the current part is stopped, and only while its last reported status
    // was "downloading".
    if (const auto session = main_window_.sessions().latest(gid_))
        session->downloadStop();
}

void VideoFinderProgressWindow::changeIcon(const QString &theme) { setProgressIcons(*this, theme); }

void VideoFinderProgressWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        VideoFinderProgressWindow_Ui::keyPressEvent(event);
}

void VideoFinderProgressWindow::closeEvent(QCloseEvent *event)
{
    // Geometry is saved under the progress window's settings keys before the window hides and
    // accepts the close.
    saveProgressGeometry(*this, settings_);
    hide();
    event->accept();
}

void installVideoFinderProgressWindowMaker(WindowMakers &makers)
{
    makers.video_progress = [](MainWindow &main_window, const QStringList &gids) -> ProgressView * {
        // The window has the main window as its parent but carries the Qt::Window flag, so it
        // shows as a top-level window instead of inside the main window.
        auto *window = new VideoFinderProgressWindow(main_window, gids, main_window.zelvaronix_setting, &main_window);
        window->setWindowFlag(Qt::Window);
        return window;
    };
}

}  // namespace zdm::gui
