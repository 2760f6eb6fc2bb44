// The life of a download session around its workers: the status and its
// waits, the run from start to close, times of day and the control calls.

#include "download.h"

#include "engine/completion.h"
#include "engine/session_host.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace zdm {

// Used by verifyChecksum for an unreadable or mismatched file. It records the cause, logs it under
// ERROR with the failure kind and GID, then moves to Error.
void Download::failDownload(FailureKind kind, const QString &cause)
{
    setError(kind, cause);
    sendToLog(failureKindText(kind) + u" - "_s + cause + u" - GID: "_s + gid_, u"ERROR");
    transition(DownloadStatus::Error);
}

void Download::start()
{
    createSession();
    // With a start time, the download shows Scheduled while waitForStartTime blocks.
    if (!start_time_.isEmpty())
        transition(DownloadStatus::Scheduled);
    control_.recordStart(host_, gid_);
    if (!start_time_.isEmpty())
        control_.waitForStartTime(host_, gid_, start_time_);
    // A stop during the wait ends here, before the probe or any file exists.
    if (status() == DownloadStatus::Stopped)
        return cancelBeforeTransfer();
    getFileSize();
    setRetry();
    // A stop during the probe ends the download before anything is made.
    if (status() == DownloadStatus::Stopped)
        return cancelBeforeTransfer();
    // A failed probe ends in Error without a control file or output file.
    if (probe_failed_)
        return endWithoutTransfer();
    // A refused transition ends as a cancel if a stop came in meanwhile, otherwise as an error.
    if (!transition(DownloadStatus::Downloading))
        return status() == DownloadStatus::Stopped ? cancelBeforeTransfer() : endWithoutTransfer();
    // The watcher thread calls downloadStop when the end time comes; close joins it.
    if (!end_time_.isEmpty())
        end_time_watcher_ =
            std::jthread([this] { control_.watchEndTime(host_, gid_, end_time_, [this] { downloadStop(); }); });
    resumingSupport();
    getFileName();
    getFileTag();
    createControlFile();
    if (!setup_failed_) {
        definePartSizes();
        startFiles();
    }
    // Checked again because definePartSizes or startFiles can also set setup_failed_.
    if (setup_failed_) {
        transition(DownloadStatus::Error);
        sendToLog(u"Download Error - GID: "_s + gid_, u"DOWNLOADS");
    } else {
        if (isActive())
            runDownloadThreads();
        checkDownloadProgress();
    }
    // close runs after every setup attempt, failed ones included, so workers and threads are
    // joined and the files are closed.
    close();
}

void Download::cancelBeforeTransfer()
{
    sendToLog(u"Download Canceled"_s, u"DOWNLOADS");
    session_.reset();
    // The status stays Stopped; only the session is dropped and the run is marked closed.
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

void Download::close()
{
    // Workers and the saver are joined first, so nothing writes the files while they are flushed,
    // saved or moved.
    workers_.clear();  // joins every worker
    if (saver_.joinable())
        saver_.join();
    if (status() == DownloadStatus::Complete) {
        // The data reaches the disk before the control file that guards it goes.
        if (const int rc = files_.sync(); rc != 0)
            sendToLog(u"Error - the file could not be flushed: "_s + errnoText(rc) + u" - GID: "_s + gid_, u"ERROR");
        files_.removeControl();
        const auto settings = openSettings();
        QString final_path = filePath();
        // The completion action runs only when the host asks for it and this download uses the
        // folder from the settings; the file is closed first and final_path becomes the path it
        // returns.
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
        // A database failure is logged and does not stop the close.
        try {
            if (host_.database().hasAddLinkRecord(gid_))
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
    if (files_ready_)
        rememberConnections();
    // Joining these threads is the last step before the session is dropped.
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
    // The dial is clamped to 0..10. Dial 10 gives no sleep; dial 0 with 4 active connections gives
    // 10 × 0.005 × 4 = 0.2.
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
        // An eta of "0s" shows as empty; during verification verify_percent_ is 0 or more, and the
        // eta field shows "verifying N%" instead.
        status[u"estimate_time_left"_s] = eta_ == u"0s"_s ? QString() : eta_;
        if (const int verifying = verify_percent_.load(); verifying >= 0)
            status[u"estimate_time_left"_s] = u"verifying "_s + QString::number(verifying) + u'%';
    }
    status[u"error"_s] = errorMessage();
    status[u"status"_s] = statusText(control_.status());
    // An unknown size shows as a single space.
    status[u"size"_s] = size ? humanReadableSize(double(*size)).text() : u" "_s;
    status[u"downloaded_size"_s] = humanReadableSize(double(downloaded_size_.load())).text();
    status[u"percent"_s] = QString::number(download_percent_.load()) + u'%';
    status[u"connections"_s] = QString::number(number_of_active_connections_.load());
    status[u"link"_s] = link_;
    return status;
}

}  // namespace zdm
