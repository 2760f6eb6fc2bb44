// The window's side of media downloads: the media list dialog behind "Find
// Video Links", a video and an audio stream added as one video-and-audio
// job, the job's end once its parts are joined, and the muxing button that
// tries the joining again.

#include "mainwindow/main_window.h"

#include "dialogs/video_finder_addlink.h"
#include "media/muxer.h"
#include "mainwindow/window_threads.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardItemModel>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The single-downloads category name, used here to choose between an immediate start and a probe
// only.
const QString kSingle = QString::fromLatin1(kSingleDownloads);

}  // namespace

void MainWindow::connectMediaJobs()
{
    connectOperation(videoFinderAddLinkAction, [this] { showVideoFinderAddLinkWindow(); });
    connect(muxing_pushButton, &QPushButton::clicked, this, &MainWindow::muxingPushButtonPressed);
}

void MainWindow::showVideoFinderAddLinkWindow(const Record &video_dict)
{
    // While tool probes are running, the call retries itself every 100 ms with the same input
    // until the count reaches zero.
    if (tool_probes_running.load() > 0) {
        // Right after the start (a browser's links can start the program)
        // the tools are still being looked for: the dialog waits for the
        // answer rather than call them missing.
        QTimer::singleShot(100, this, [this, video_dict] { showVideoFinderAddLinkWindow(video_dict); });
        return;
    }
    if (media_library_installed.load() && ffmpeg_is_installed.load()) {
        QWidget *dialog = window_makers_.video_finder_add_link ? window_makers_.video_finder_add_link(*this, video_dict)
                                                               : nullptr;
        if (dialog == nullptr)
            return;
        addlinkwindows_list.append(dialog);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    // Each missing tool adds its own line; with only ffmpeg missing, the box shows one line.
    QStringList lines;
    if (!media_library_installed.load())
        lines << mainwindow_src_ui_tr::tr("The media-extraction library (yt-dlp) is not installed!");
    if (!ffmpeg_is_installed.load())
        lines << mainwindow_src_ui_tr::tr("ffmpeg is not installed!");
    auto *box = new QMessageBox(QMessageBox::Critical, mainwindow_src_ui_tr::tr("Error!"), lines.join(u'\n'),
                                QMessageBox::Ok, this);
    box->setObjectName(u"video_finder_error_messageBox"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box without blocking this call, and WA_DeleteOnClose frees it once it is
    // closed.
    box->open();
}

// One record takes the ordinary single-link path. Two records are a video stream, then an audio
// stream, which become one job. Any other count is ignored.
void MainWindow::videoFinderCallBack(const RecordList &records, bool download_later, const QString &category)
{
    if (records.size() == 1) {
        callBack(records.first(), download_later, category);
        return;
    }
    if (records.size() != 2)
        return;

    const bool later = download_later || category != kSingle;
    RecordList requests = records;
    RecordList rows;
    const QString date = nowDate();
    for (qsizetype i = 0; i < requests.size(); ++i) {
        QString gid = gidGenerator();
        // The first gid is not yet stored, so gidGenerator cannot see it; the second draw is
        // repeated until it differs.
        while (i == 1 && gid == text(requests[0], u"gid"_s))
            gid = gidGenerator();
        requests[i][u"gid"_s] = gid;
        // When starting now, the video row is "waiting" and the audio row "stopped", because one
        // VideoFinder runs the whole job. When starting later, both rows are "stopped".
        const QString status = i == 0 && !later ? u"waiting"_s : u"stopped"_s;
        rows << newDownloadRow(gid, field(requests[i], u"out"_s).value_or(u"***"_s), status,
                               text(requests[i], u"link"_s), category, date);
    }
    const QString video_gid = text(requests[0], u"gid"_s);
    const QString audio_gid = text(requests[1], u"gid"_s);
    const Record job{{u"video_gid"_s, video_gid},          {u"audio_gid"_s, audio_gid},
                     {u"video_completed"_s, u"no"_s},     {u"audio_completed"_s, u"no"_s},
                     {u"muxing_status"_s, u"no"_s},       {u"checking"_s, u"no"_s},
                     {u"download_path"_s, field(requests[0], u"download_path"_s)}};
    try {
        // Rows, list places and request records go in together, or not at all.
        zelvaronix_db->insertNewDownloads(rows, requests);
        // Each part gets a video-finder row with zeroed progress, and the job record is stored
        // after both parts.
        for (const Record &row : std::as_const(rows))
            zelvaronix_db->insertInVideoFinderTable2(Record{{u"gid"_s, text(row, u"gid"_s)},
                                                            {u"download_status"_s, text(row, u"status"_s)},
                                                            {u"file_name"_s, text(row, u"file_name"_s)},
                                                            {u"eta"_s, u"0"_s},
                                                            {u"download_speed_str"_s, u"0"_s},
                                                            {u"downloaded_size"_s, u"0"_s},
                                                            {u"file_size"_s, u"0"_s},
                                                            {u"download_percent"_s, u"0"_s},
                                                            {u"fragments"_s, u"0/0"_s},
                                                            {u"error_message"_s, QString()}});
        zelvaronix_db->insertInVideoFinderTable({job});
    } catch (const std::exception &e) {
        sendToLog(u"The new video and audio downloads could not be stored: "_s + QString::fromUtf8(e.what()) +
                      u" - GID: "_s + video_gid,
                  u"ERROR");
        notifySend(mainwindow_src_ui_tr::tr("Operation was not successful."), text(requests[0], u"link"_s), 10000,
                   Sign::fail);
        return;
    }

    showNewRows(rows, category);
    // The gid lists are filled only after the storage has succeeded, so a failed insert leaves no
    // gid behind.
    all_video_finder_gid_list << video_gid << audio_gid;
    all_video_finder_video_gid_list << video_gid;
    all_video_finder_audio_gid_list << audio_gid;

    // requests is captured by reference, which holds because the lambda runs only within this
    // call.
    const auto startSpiders = [this, &requests] {
        for (const Record &request : std::as_const(requests))
            startSpider(request);
    };
    if (later) {
        startSpiders();
        return;
    }
    // Starting now runs one VideoFinder for both parts, and the progress window is keyed by the
    // video gid.
    startVideoFinder(job);
    progressBarOpen(video_gid);
    if (!field(requests[0], u"start_time"_s))
        notifySend(mainwindow_src_ui_tr::tr("Download Starts"), QString(), 10000, Sign::no);
    else
        startSpiders();
}

VideoFinder *MainWindow::startVideoFinder(const Record &job)
{
    auto *finder = new VideoFinder(job, *this, this);
    // The connection is queued, so videoFinderCompleted runs on the window's thread. The finder is
    // filed under its video gid, the same key finishVideoFinderJob later removes.
    connect(finder, &VideoFinder::VIDEOFINDERCOMPLETED, this, &MainWindow::videoFinderCompleted, Qt::QueuedConnection);
    registerThread(finder);
    video_finder_threads_dict.insert(text(job, u"video_gid"_s), finder);
    finder->start();
    return finder;
}

void MainWindow::videoFinderCompleted(const Record &result)
{
    runLocked([this, result] {
        // A queue that runs the job goes on with its next row once this is done.
        const auto tell_queues = qScopeGuard([this, &result] {
            for (Queue *runner : queue_list_dict.all())
                runner->jobFinished(text(result, u"video_gid"_s));
        });
        finishVideoFinderJob(result);
    });
}

// The thread entry and the progress windows of both parts are dropped first, whatever the result.
// After that the error value picks between success, no space and any other failure.
void MainWindow::finishVideoFinderJob(const Record &result)
{
    const QString video_gid = text(result, u"video_gid"_s);
    const QString audio_gid = text(result, u"audio_gid"_s);
    const QString error = text(result, u"error"_s);
    video_finder_threads_dict.remove(video_gid);
    if (QWidget *window = progress_windows_.window(video_gid))
        window->close();
    progress_windows_.remove(video_gid);
    progress_windows_.remove(audio_gid);

    // On success, both gids leave the three lists, the stream files are deleted, the audio row
    // goes away, and the video row takes the joined file's path, name and size.
    if (error == kMuxingNoError) {
        for (QStringList *list :
             {&all_video_finder_gid_list, &all_video_finder_video_gid_list, &all_video_finder_audio_gid_list}) {
            list->removeAll(video_gid);
            list->removeAll(audio_gid);
        }
        const QString final_path = text(result, u"final_path"_s);
        // The two stream files were written by this job alone.
        for (const QString &gid : {video_gid, audio_gid}) {
            const auto request = zelvaronix_db->searchGidInAddLinkTable(gid, ZelvaronixDB::Passwords::Left);
            const QString part = request ? text(*request, u"download_path"_s) : QString();
            const QFileInfo info(part);
            // A part file is deleted only when its path is not empty, differs from the final path,
            // and is a regular file that is not a symbolic link. A failed delete is logged.
            if (!part.isEmpty() && part != final_path && info.isFile() && !info.isSymLink() && !QFile::remove(part))
                sendToLog(u"A joined stream file could not be deleted: "_s + part + u" - GID: "_s + gid,
                          u"DOWNLOAD ERROR");
        }
        DownloadTableModel &model = *download_table->downloadModel();
        // rowOfGid gives a negative value when the audio row is not shown, so nothing is removed
        // from the table then; the database row is deleted either way.
        if (const int row = model.rowOfGid(audio_gid); row >= 0)
            model.removeRowAt(row);
        zelvaronix_db->deleteItemInDownloadTable(audio_gid, text(result, u"category"_s));

        const QString final_size = text(result, u"final_size"_s);
        // The name is percent-decoded: "a%20b.mp4" is shown as "a b.mp4".
        const QString file_name = QUrl::fromPercentEncoding(QFileInfo(final_path).fileName().toUtf8());
        zelvaronix_db->updateAddLinkTable({Record{{u"gid"_s, video_gid}, {u"download_path"_s, final_path}}});
        const Record cells{{u"gid"_s, video_gid},
                           {u"file_name"_s, file_name},
                           {u"size"_s, final_size},
                           {u"downloaded_size"_s, final_size}};
        zelvaronix_db->updateDownloadTable({cells});
        model.applyStatusRecords({cells});
        download_table->viewport()->update();

        // The open-after-download step runs only for jobs in "Single Downloads".
        if (text(result, u"category"_s) == kSingle) {
            if (const auto row = zelvaronix_db->searchGidInDownloadTable(video_gid))
                openAfterDownload(*row);
        }
    } else if (error == kMuxingNoSpace) {
        notifySend(mainwindow_src_ui_tr::tr("Not enough free space in:"), text(result, u"download_path"_s), 10000,
                   Sign::fail);
    } else {
        notifySend(mainwindow_src_ui_tr::tr("an error occurred"), mainwindow_src_ui_tr::tr("muxing error"), 10000,
                   Sign::fail);
    }
}

// As with resume, only a row in "Single Downloads" is taken. The button is hidden, and the stored
// job runs again through startVideoFinder, which joins the parts once more.
void MainWindow::muxingPushButtonPressed()
{
    const auto row = selectedRow();
    if (!row)
        return;
    const DownloadTableModel &model = *download_table->downloadModel();
    const QString category = model.text(*row, Column::category);
    if (category != kSingle) {
        notifySend(mainwindow_src_ui_tr::tr("Operation was not successful."),
                   mainwindow_src_ui_tr::tr("Please resume the following category: ") + category, 10000, Sign::fail);
        return;
    }
    const QString gid = model.text(*row, Column::gid);
    const auto job = zelvaronix_db->searchGidInVideoFinderTable(gid);
    if (!job)
        return;
    muxing_pushButton->hide();
    startVideoFinder(*job);
    progressBarOpen(gid);
}

}  // namespace zdm::gui
