// Status polling: the records of one poll written into the list, the
// progress windows, the tray tool tip and the session table, the end of each
// download, and the table lock that commands take before they rebuild the
// list.

#include "mainwindow/main_window.h"

#include "engine/download_session.h"
#include "media/video_finder.h"
#include "mainwindow/progress_view.h"
#include "mainwindow/status_texts.h"
#include "mainwindow/window_threads.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// Creates and starts the two background threads. Both signals use queued connections, so
// checkDownloadInfo and checkSelectedRow run in the window's own thread, never in the thread that
// emits.
void MainWindow::startThreads()
{
    // The polling thread is kept in a member, unlike the selection ticker, because endThreads
    // waits on it by itself before the pool deadline.
    polling_thread_ = new CheckDownloadInfoThread(download_sessions_list_, *zelvaronix_db, this);
    connect(polling_thread_, &CheckDownloadInfoThread::DOWNLOAD_INFO_SIGNAL, this, &MainWindow::checkDownloadInfo,
            Qt::QueuedConnection);
    registerThread(polling_thread_);
    auto *selection_ticker = new CheckSelectedRowThread(this);
    connect(selection_ticker, &CheckSelectedRowThread::CHECKSELECTEDROWSIGNAL, this, &MainWindow::checkSelectedRow,
            Qt::QueuedConnection);
    registerThread(selection_ticker);
    // Both threads start only after their signals are connected, so no early emission is lost.
    polling_thread_->start();
    selection_ticker->start();
}

void MainWindow::endThreads()
{
    // The flag is raised before any session is told to stop or any thread is awaited.
    shutdown_notification.store(1);
    for (const SessionRecord &record : download_sessions_list_.snapshot())
        record.download_session->downloadStop();
    // The polling thread gets up to 5000 ms of its own before the rest of the registered threads
    // share a 10000 ms deadline.
    if (polling_thread_ != nullptr)
        polling_thread_->wait(QDeadlineTimer(5000));
    // A thread that does not end in time is left to the process's end rather
    // than destroyed while it runs.
    for (QThread *thread : thread_pool_.endAll(QDeadlineTimer(10000))) {
        // endAll hands back only the threads still running at the deadline. className names the
        // concrete thread class, so the log says which one hung.
        sendToLog(u"A background thread did not end at exit: "_s + QString::fromLatin1(thread->metaObject()->className()),
                  u"ERROR");
        // Detaching from the window keeps Qt's parent-owns-children deletion from destroying a
        // thread that is still running.
        thread->setParent(nullptr);
    }
}

// Handles one poll's records on the GUI thread. The whole batch goes into the table model at once,
// then each record is handled in turn: the session table, the tray line, the video finder job, the
// free space check, the progress window and the end of the download. The tray tool tip is set
// once, after the loop.
void MainWindow::checkDownloadInfo(const RecordList &records)
{
    // Counts every record in this poll, whatever its status.
    ongoing_downloads = static_cast<int>(records.size());
    QString tool_tip = mainwindow_src_ui_tr::tr("Zelvaronix Download Manager");

    // The rows first, as one batch.
    download_table->downloadModel()->applyStatusRecords(records);

    for (const Record &record : records) {
        const QString gid = text(record, u"gid"_s);
        const QString status = text(record, u"status"_s);
        // An exception from one record is logged with its gid, and the loop goes on to the next
        // record.
        try {
            // A final status marks the session row deactive in temp_db whether or not a progress
            // window is open.
            if (isFinal(status))
                temp_db->updateSingleTable(Record{{u"gid"_s, gid}, {u"status"_s, u"deactive"_s}});
            if (const auto line = trayToolTipLine(record))
                tool_tip += *line;

            // Stays empty unless the gid is a part of a video finder job whose record exists. Its
            // presence decides whether downloadEnded treats the record as a job member.
            std::optional<JobProgress> job;
            if (all_video_finder_gid_list.contains(gid)) {
                if (const auto job_record = zelvaronix_db->searchGidInVideoFinderTable(gid)) {
                    const QString video_gid = text(*job_record, u"video_gid"_s);
                    if (auto *finder = qobject_cast<VideoFinder *>(video_finder_threads_dict.value(video_gid)))
                        finder->takePartStatus(gid, status);
                    // The record is read again after the finder has taken the status, and the
                    // fresh values are used when found, the earlier record otherwise.
                    const auto fresh = zelvaronix_db->searchGidInVideoFinderTable(gid).value_or(*job_record);
                    // Built from three booleans in order: whether this gid is the job's video
                    // part, then whether the video and audio parts are marked "yes".
                    job = JobProgress{gid == video_gid, text(fresh, u"video_completed"_s) == u"yes"_s,
                                      text(fresh, u"audio_completed"_s) == u"yes"_s};
                }
            }
            // Runs before the progress window check, so the disk space notice comes even when no
            // window is open for the gid.
            if (status == u"error"_s)
                checkFreeSpace(record);

            // From here on, only gids with a progress window count, so downloadEnded and its
            // notices run only for downloads that have one.
            if (!progress_windows_.contains(gid))
                continue;
            if (ProgressView *view = progress_windows_.view(gid))
                view->showFigures(progressFigures(record, job));
            // job.has_value() is passed along, so a finished job part keeps its window and gets no
            // completion notice here.
            if (isFinal(status))
                downloadEnded(record, job.has_value());
        } catch (const std::exception &e) {
            sendToLog(u"Error occurred while updating download table"_s, u"ERROR");
            sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
        }
    }
    system_tray_icon->setToolTip(tool_tip);
}

// Closes out one final record. Stopped and error always close the window and notify. A plain
// completion closes it, notifies and may open the after-download dialog. A job part that completes
// does none of these. Every branch then removes the session, resets the gids in the add-link table
// and checks for a pending shutdown.
void MainWindow::downloadEnded(const Record &record, bool job_member)
{
    const QString gid = text(record, u"gid"_s);
    const QString status = text(record, u"status"_s);
    const QString file_name = text(record, u"file_name"_s);
    // Closes the widget when there is one, and always drops the gid's entry, even with no widget.
    const auto closeWindow = [this, &gid] {
        if (QWidget *window = progress_windows_.window(gid))
            window->close();
        progress_windows_.remove(gid);
    };
    if (status == u"stopped"_s) {
        sendToLog(u"Download stopped - GID : "_s + gid, u"DOWNLOADS");
        notifySend(mainwindow_src_ui_tr::tr("Download Stopped"), file_name, 10000, Sign::no);
        closeWindow();
    } else if (status == u"error"_s) {
        // Falls back to "Error" when the record carries no error text.
        const QString error = record.contains(u"error"_s) ? text(record, u"error"_s) : u"Error"_s;
        sendToLog(u"Download failed - GID : "_s + gid + u"- Message : "_s + error, u"DOWNLOAD ERROR");
        notifySend(mainwindow_src_ui_tr::tr("Error - ") + error, file_name, 10000, Sign::fail);
        closeWindow();
    } else if (!job_member) {
        closeWindow();
        sendToLog(u"Download complete - GID : "_s + gid, u"DOWNLOADS");
        notifySend(mainwindow_src_ui_tr::tr("Download Complete"), file_name, 10000, Sign::ok);
        openAfterDownload(record);
    }

    removeSession(gid);
    zelvaronix_db->setDefaultGidInAddlinkTable(gid, true, true, true);
    const auto session_row = temp_db->returnGid(gid);
    // A session row marked "wait" is moved to "shutdown" once, after the warning notice. Rows with
    // any other value are left as they are.
    if (session_row && text(*session_row, u"shutdown"_s) == u"wait"_s) {
        notifySend(mainwindow_src_ui_tr::tr("Zelvaronix is shutting down"),
                   mainwindow_src_ui_tr::tr("your system in 20 seconds"), 15000, Sign::warning);
        temp_db->updateSingleTable(Record{{u"gid"_s, gid}, {u"shutdown"_s, u"shutdown"_s}});
    }
}

// Warns about disk space for a failed download. It stays silent when there is no add-link record,
// no download path, no free space reading, or when the size cannot be compared.
void MainWindow::checkFreeSpace(const Record &record)
{
    const QString gid = text(record, u"gid"_s);
    const auto request = zelvaronix_db->searchGidInAddLinkTable(gid);
    const QString folder = request ? text(*request, u"download_path"_s) : QString();
    if (folder.isEmpty())
        return;
    const auto free_bytes = freeSpace(folder);
    if (!free_bytes)
        return;
    // An undecidable comparison (nullopt) counts as enough space.
    if (lessSpaceThanSize(text(record, u"size"_s), *free_bytes).value_or(false)) {
        sendToLog(u"Download failed - GID : "_s + gid + u"- Message : "_s + u"Insufficient disk space!"_s,
                  u"DOWNLOAD ERROR");
        notifySend(mainwindow_src_ui_tr::tr("Error: ") + mainwindow_src_ui_tr::tr("Insufficient disk space!"),
                   mainwindow_src_ui_tr::tr(
                       "There is not enough disk space available at the download folder! Please choose another "
                       "one or clear some space."),
                   10000, Sign::fail);
    }
}

void MainWindow::openAfterDownload(const Record &record)
{
    // QSettings::sync writes pending changes and reloads any made elsewhere, so the after-dialog
    // flag is current.
    zelvaronix_setting.sync();
    // The setting and a registered dialog maker are both needed. A null dialog from the maker also
    // ends the method quietly.
    if (!settingFlag(zelvaronix_setting, u"settings/after-dialog"_s) || !window_makers_.after_download)
        return;
    QWidget *dialog = window_makers_.after_download(*this, record);
    if (dialog == nullptr)
        return;
    // The dialog is kept in afterdownload_list after it is shown.
    afterdownload_list.append(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::removeSession(const QString &gid)
{
    // The session is removed on its own registered thread rather than in the GUI thread.
    auto *thread = new RemoveItemFromSessionListThread(gid, download_sessions_list_, zelvaronix_db.get(), this);
    registerThread(thread);
    thread->start();
}

// Every command that rebuilds the list goes through this. The half is queued, and only the first
// one queued starts a WaitThread, or runs at once when checking_flag already reads 2. Example: A
// arrives, the deque holds 1, and a WaitThread starts. B arrives while it waits, the deque holds
// 2, and B just returns. On QTABLEREADY, A then B run, and the flag goes to 0.
void MainWindow::runLocked(std::function<void()> second_half)
{
    // One request of the table at a time: a command that comes while
    // another waits for the table (or runs, and asks from inside) runs
    // under the same grant, after it. Two waiters at once could otherwise
    // take the grant from each other and leave the polling thread waiting.
    locked_halves_.push_back(std::move(second_half));
    // The front half is popped only after it returns, so a half that calls runLocked from inside
    // still finds the deque non-empty and is appended to the running loop.
    if (locked_halves_.size() > 1)
        return;
    if (checking_flag.load() == 2) {
        runLockedHalves();
        return;
    }
    auto *wait = new WaitThread(this);
    connect(wait, &WaitThread::QTABLEREADY, this, &MainWindow::runLockedHalves, Qt::QueuedConnection);
    registerThread(wait);
    wait->start();
}

// Runs the queued halves in order, including any added while they run. An exception is logged and
// the deque still advances. Only after the deque is empty is checking_flag reset to 0.
void MainWindow::runLockedHalves()
{
    while (!locked_halves_.empty()) {
        try {
            locked_halves_.front()();
        } catch (const std::exception &e) {
            sendToLog(QString::fromUtf8(e.what()), u"ERROR");
        }
        locked_halves_.pop_front();
    }
    checking_flag.store(0);
}

}  // namespace zdm::gui
