// The life of a download session around its workers: the status and its
// waits, the run from start to close, times of day and the control calls.

#include "download.h"

#include "engine/completion.h"
#include "engine/session_host.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QFile>

#include <chrono>

using namespace Qt::StringLiterals;

namespace zdm {

bool Download::isActive() const
{
    const DownloadStatus s = download_status_.load();
    return s == DownloadStatus::Downloading || s == DownloadStatus::Paused;
}

bool Download::transition(DownloadStatus to)
{
    // One compare-and-swap per move, so that a stop made by another thread
    // at the same moment is never overwritten.
    DownloadStatus current = download_status_.load();
    while (allowedMove(current, to)) {
        if (download_status_.compare_exchange_weak(current, to)) {
            wakeUp();
            return true;
        }
    }
    return false;
}

void Download::failDownload(FailureKind kind, const QString &cause)
{
    setError(kind, cause);
    sendToLog(failureKindText(kind) + u" - "_s + cause + u" - GID: "_s + gid_, u"ERROR");
    transition(DownloadStatus::Error);
}

void Download::waitFor(double seconds, const std::function<bool()> &done)
{
    // `done` is checked under the lock before sleeping, so a change made
    // just before the wait is never missed.
    std::unique_lock lock(wake_mutex_);
    wake_.wait_for(lock, std::chrono::duration<double>(seconds), done);
}

void Download::wakeUp()
{
    const std::lock_guard lock(wake_mutex_);
    wake_.notify_all();
}

int Download::currentMinute() const
{
    const QTime now = clock_();
    return now.hour() * 60 + now.minute();
}

void Download::start()
{
    createSession();
    if (!start_time_.isEmpty())
        transition(DownloadStatus::Scheduled);
    try {
        host_.database().updateDownloadTable(
            {Record{{u"gid"_s, gid_}, {u"status"_s, statusText(status())}, {u"last_try_date"_s, nowDate()}}});
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
    }
    if (!start_time_.isEmpty() && status() == DownloadStatus::Scheduled) {
        sendToLog(u"Download starts at "_s + start_time_ + u" - GID: "_s + gid_, u"DOWNLOADS");
        waitForStartTime();
        if (status() == DownloadStatus::Scheduled) {
            try {
                host_.database().setDefaultGidInAddlinkTable(gid_, true);
            } catch (const std::exception &e) {
                sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
            }
        }
    }
    if (status() == DownloadStatus::Stopped)
        return cancelBeforeTransfer();
    getFileSize();
    setRetry();
    // A stop during the probe ends the download before anything is made.
    if (status() == DownloadStatus::Stopped)
        return cancelBeforeTransfer();
    if (probe_failed_)
        return endWithoutTransfer();
    if (!transition(DownloadStatus::Downloading))
        return status() == DownloadStatus::Stopped ? cancelBeforeTransfer() : endWithoutTransfer();
    if (!end_time_.isEmpty())
        end_time_watcher_ = std::jthread([this] { endTimeWatcher(); });
    resumingSupport();
    getFileName();
    getFileTag();
    createControlFile();
    if (!setup_failed_) {
        definePartSizes();
        startFiles();
    }
    if (setup_failed_) {
        transition(DownloadStatus::Error);
        sendToLog(u"Download Error - GID: "_s + gid_, u"DOWNLOADS");
    } else {
        if (isActive())
            runDownloadThreads();
        checkDownloadProgress();
    }
    close();
}

void Download::cancelBeforeTransfer()
{
    sendToLog(u"Download Canceled"_s, u"DOWNLOADS");
    session_.reset();
    close_status_ = true;
}

void Download::endWithoutTransfer()
{
    transition(DownloadStatus::Error);
    sendToLog(u"Download Error - GID: "_s + gid_, u"DOWNLOADS");
    session_.reset();
    sendToLog(u"zelvaronix_lib is closed!"_s, u"DOWNLOADS");
    close_status_ = true;
}

void Download::waitForStartTime()
{
    const auto start = minuteOfDay(start_time_);
    while (start && currentMinute() != *start && status() == DownloadStatus::Scheduled)
        waitFor(2.1, [this] { return status() != DownloadStatus::Scheduled; });
}

void Download::endTimeWatcher()
{
    sendToLog(u"End time is activated: "_s + end_time_ + u" - GID: "_s + gid_, u"DOWNLOADS");
    const auto end = minuteOfDay(end_time_);
    if (!end)
        return;
    while (currentMinute() != *end && isActive())
        waitFor(2.1, [this] { return !isActive(); });
    if (!isActive())
        return;
    sendToLog(u"Time is up! - GID:"_s + gid_, u"DOWNLOADS");
    downloadStop();
    try {
        host_.database().setDefaultGidInAddlinkTable(gid_, false, true);
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
    }
}

void Download::close()
{
    workers_.clear();  // joins every worker
    if (saver_.joinable())
        saver_.join();
    if (status() == DownloadStatus::Complete) {
        files_.removeControl();
        const auto settings = openSettings();
        QString final_path = filePath();
        if (host_.filesFinishedDownloads() && settingText(*settings, u"settings/download_path"_s) == download_path_) {
            const QString name = controlSnapshot().file_name;
            const QString target =
                findDownloadPath(name, download_path_, settingText(*settings, u"settings/subfolder"_s));
            CompletionContext context{gid_, filePath(), name, fileSize(),
                                      [this](const QString &title, const QString &text, int ms, const QString &sign) {
                                          host_.notifySend(title, text, ms, sign);
                                      }};
            files_.close();
            final_path = downloadCompleteAction(context, target);
        }
        try {
            if (host_.database().searchGidInAddLinkTable(gid_))
                host_.database().updateAddLinkTable({Record{{u"gid"_s, gid_}, {u"download_path"_s, final_path}}});
        } catch (const std::exception &e) {
            sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
        }
    } else if (files_ready_) {
        // The last state of the parts, so a later run fetches only what is
        // missing; the bytes it counts are flushed first.
        saveControl(true);
    }
    files_.close();
    if (sampler_.joinable())
        sampler_.join();
    if (end_time_watcher_.joinable())
        end_time_watcher_.join();
    session_.reset();
    sendToLog(u"zelvaronix_lib is closed!"_s, u"DOWNLOADS");
    close_status_ = true;
}

void Download::downloadPause() { transition(DownloadStatus::Paused); }

void Download::downloadUnpause()
{
    // Only a paused download is let go on; a waiting one starts by itself.
    if (status() == DownloadStatus::Paused && transition(DownloadStatus::Downloading))
        download_infromation_list_.restartJudging();
}

void Download::downloadStop() { transition(DownloadStatus::Stopped); }

void Download::limitSpeed(int limit_value)
{
    const int dial = std::clamp(limit_value, 0, 10);
    sleep_for_speed_limiting_ = (10 - dial) * 0.005 * number_of_active_connections_.load();
}

Record Download::tellStatus() const
{
    const auto size = fileSize();
    Record status;
    status[u"gid"_s] = gid_;
    {
        const std::lock_guard lock(fields_mutex_);
        status[u"file_name"_s] = file_name_;
        status[u"rate"_s] = download_speed_str_;
        status[u"estimate_time_left"_s] = eta_ == u"0s"_s ? QString() : eta_;
    }
    status[u"error"_s] = errorMessage();
    status[u"status"_s] = statusText(download_status_.load());
    status[u"size"_s] = size ? humanReadableSize(double(*size)).text() : u" "_s;
    status[u"downloaded_size"_s] = humanReadableSize(double(downloaded_size_.load())).text();
    status[u"percent"_s] = QString::number(download_percent_.load()) + u'%';
    status[u"connections"_s] = QString::number(number_of_active_connections_.load());
    status[u"link"_s] = link_;
    return status;
}

}  // namespace zdm
