#pragma once
// The progress window of a video-and-audio job: one window for both parts.
// It shows the part the status poll reported last, the state of both parts
// and of the muxing, and acts on that part; Stop and the "After download"
// shutdown work on the job as a whole through its shutdown row.

#include "forms/video_finder_progress_ui.h"
#include "mainwindow/progress_view.h"

#include <QStringList>

class QCloseEvent;
class QKeyEvent;

namespace zdm::gui {

class AfterDownloadShutdown;
struct WindowMakers;

class VideoFinderProgressWindow : public VideoFinderProgressWindow_Ui, public ProgressView {
    Q_OBJECT
public:
    // `gid_list`: the video part's gid, then the audio part's.
    VideoFinderProgressWindow(MainWindow &main_window, const QStringList &gid_list, QSettings &settings,
                              QWidget *parent = nullptr);

    // ProgressView
    QWidget *window() override { return this; }
    void showFigures(const ProgressFigures &figures) override;

    // The part the buttons act on: the video part at first, then the part
    // the poll reported last.
    QString gid() const { return gid_; }
    QString status() const { return status_; }
    QString shutdownRow() const { return shutdown_row_; }
    AfterDownloadShutdown &afterDownload() { return *after_download_; }

    void stopPushButtonPressed();
    void changeIcon(const QString &theme);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    MainWindow &main_window_;
    const QStringList gid_list_;
    QString gid_;
    QString status_;
    const QString shutdown_row_;
    AfterDownloadShutdown *after_download_;
};

// Makes the main window open these windows for its video-and-audio jobs.
void installVideoFinderProgressWindowMaker(WindowMakers &makers);

}  // namespace zdm::gui
