/*
 * Runs one media download as a session. The constructor reads the request record and the settings
 * and writes a waiting row. `start` waits for any start time, checks the file name and the
 * database, moves to downloading and launches the worker process on a thread (`runChild`). It then
 * calls `watch`, which rereads the progress row about once a second until the status leaves
 * downloading, and finally `close`, which ends the worker, joins the threads and writes the final
 * status. `fields_mutex_` guards the progress fields that the runner thread, `tellStatus` callers
 * and the starting thread all share.
 */
#include "ytdp_download.h"

#include "engine/session_host.h"
#include "media/media_worker_job.h"
#include "media/ytdlp_adapter.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/logger.h"

#include <QDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Maps a status text from the row back to its status by comparing it with `statusText` for each of
// the seven statuses. Unknown text gives no value, so the status is left as it is.
std::optional<DownloadStatus> statusFromText(const QString &text)
{
    for (DownloadStatus status : {DownloadStatus::Waiting, DownloadStatus::Scheduled, DownloadStatus::Downloading,
                                  DownloadStatus::Paused, DownloadStatus::Stopped, DownloadStatus::Complete,
                                  DownloadStatus::Error}) {
        if (statusText(status) == text)
            return status;
    }
    return std::nullopt;
}

Record statusRow(const QString &gid, DownloadStatus status)
{
    return Record{{u"gid"_s, gid}, {u"download_status"_s, statusText(status)}};
}

}  // namespace

// The timeout is held to at least 1 second (0 becomes 1) and the tries to at least 0. Only the
// exact text "yes" turns certificate checks off.
MediaSettings MediaSettings::read()
{
    const auto settings = openSettings();
    MediaSettings result;
    result.timeout = std::max(1, settingInt(*settings, u"settings/timeout"_s, 5));
    result.max_tries = std::max(0, settingInt(*settings, u"settings/max-tries"_s, 5));
    result.dont_check_certificate = settingText(*settings, u"settings/dont-check-certificate"_s) == u"yes"_s;
    return result;
}

YtdlpOptions mediaDownloadOptions(const Record &record, const MediaSettings &settings, const QString &output_path)
{
    YtdlpOptions options;
    options.quiet = options.no_playlist = options.no_warnings = true;
    options.no_check_certificate = settings.dont_check_certificate;
    options.retries = settings.max_tries;
    options.socket_timeout = settings.timeout;
    options.output_path = output_path;
    options.continue_partial = true;
    options.cookie_file = field(record, u"load_cookies"_s);
    options.referer = field(record, u"referer"_s);
    options.user_agent = field(record, u"user_agent"_s).value_or(defaultUserAgent());
    if (const Value ip = field(record, u"ip"_s)) {
        const QString type = field(record, u"proxy_type"_s).value_or(u"http"_s);
        options.proxy = proxyAddress(type, *ip, text(record, u"port"_s), field(record, u"proxy_user"_s),
                                     field(record, u"proxy_passwd"_s));
    }
    if (const Value user = field(record, u"download_user"_s)) {
        options.username = user;
        options.password = text(record, u"download_passwd"_s);
    }
    return options;
}

// The file name comes from the link and the `out` field. The waiting row is written here, at
// construction, before `start` runs.
Ytdp_Download::Ytdp_Download(Record add_link_dictionary, SessionHost &host, QString gid)
    : host_(host),
      record_(std::move(add_link_dictionary)),
      gid_(std::move(gid)),
      link_(text(record_, u"link"_s)),
      download_path_(text(record_, u"download_path"_s)),
      start_time_(text(record_, u"start_time"_s)),
      end_time_(text(record_, u"end_time"_s)),
      name_(mediaFileName(link_, text(record_, u"out"_s))),
      settings_(MediaSettings::read())
{
    progress_.file_name = name_.value_or(QString());
    file_path_ = QDir(download_path_).filePath(progress_.file_name);
    writeRow(statusRow(gid_, DownloadStatus::Waiting));
}

Ytdp_Download::~Ytdp_Download()
{
    downloadStop();
    // The threads are std::jthread and join here if start() did not run to its end.
}

// Database errors are logged, not thrown, so a failed write never ends the session.
void Ytdp_Download::writeRow(const Record &row) const
{
    try {
        host_.database().updateVideoFinderTable2(row);
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
    }
}

// The database is read outside the lock; only copying into the members holds it. The file path is
// recomputed because the reported file name may change.
void Ytdp_Download::refreshFromRow() const
{
    std::optional<Record> row;
    try {
        row = host_.database().searchGidInVideoFinderTable2(gid_);
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
    }
    if (!row)
        return;  // the members as they are
    const std::lock_guard lock(fields_mutex_);
    progress_ = progressFromRow(*row, progress_);
    file_path_ = QDir(download_path_).filePath(progress_.file_name);
    const std::optional<DownloadStatus> reported = statusFromText(progress_.download_status);
    // yt-dlp reports "finished" before it has tidied the file up: the
    // download is complete once the worker has ended well.
    if (reported == DownloadStatus::Complete && !(child_ended_.load() && child_outcome_.succeeded()))
        return;
    // `transition` may refuse a move. A report that arrives after a stop therefore cannot bring
    // the session back.
    if (reported && *reported != control_.status())
        control_.transition(*reported);
}

// The status shown comes from `control_`, not the row. A "complete" in the row that is not yet
// accepted still shows as downloading.
Record Ytdp_Download::tellStatus() const
{
    refreshFromRow();
    const std::lock_guard lock(fields_mutex_);
    MediaProgress progress = progress_;
    progress.download_status = statusText(control_.status());
    return mediaStatusRecord(gid_, link_, progress);
}

QString Ytdp_Download::filePath() const
{
    const std::lock_guard lock(fields_mutex_);
    return file_path_;
}

// The row is written only by the call that made the move, so repeated stops write it once.
void Ytdp_Download::downloadStop()
{
    if (control_.transition(DownloadStatus::Stopped))
        writeRow(statusRow(gid_, DownloadStatus::Stopped));
    // Also a worker that has not started yet: it never will.
    if (status() == DownloadStatus::Stopped)
        child_.terminate();
}

// The message is stored before the move, so `tellStatus` can show it. After a stop the move to
// error fails, and only the log gets the text.
void Ytdp_Download::fail(const QString &error_message, const QString &log_text)
{
    {
        const std::lock_guard lock(fields_mutex_);
        progress_.error_message = error_message;
    }
    if (control_.transition(DownloadStatus::Error)) {
        Record row = statusRow(gid_, DownloadStatus::Error);
        row[u"error_message"_s] = error_message;
        writeRow(row);
    }
    sendToLog(log_text + u" - GID: "_s + gid_, u"DOWNLOAD ERROR");
}

// The order matters: scheduled before waiting, a stop checked after the wait, and `watch` and
// `close` run on every path that does not return early.
void Ytdp_Download::start()
{
    if (!start_time_.isEmpty())
        control_.transition(DownloadStatus::Scheduled);
    writeRow(statusRow(gid_, status()));
    // The scheduled status goes to the database before `recordStart`.
    control_.recordStart(host_, gid_);
    if (!start_time_.isEmpty())
        control_.waitForStartTime(host_, gid_, start_time_);
    if (status() == DownloadStatus::Stopped) {
        sendToLog(u"Download Canceled"_s, u"DOWNLOADS");
        close_status_ = true;
        return;
    }
    // The worker opens the database by its path, so an in-memory database or one without a path
    // cannot be shared with it.
    const QString database_path = host_.database().filePath();
    if (!name_) {
        fail(u"no usable file name"_s, u"Zelvaronix couldn't find a usable file name for this link"_s);
    } else if (database_path == u":memory:"_s || database_path.isEmpty()) {
        fail(u"the media worker cannot reach a database in memory"_s,
             u"The media worker needs a database file; this one is in memory"_s);
    } else if (!control_.transition(DownloadStatus::Downloading)) {
        // A refused move that is not a stop falls through to `watch`, whose default case turns it
        // into an error.
        if (status() == DownloadStatus::Stopped) {
            sendToLog(u"Download Canceled"_s, u"DOWNLOADS");
            close_status_ = true;
            return;
        }
    } else {
        writeRow(statusRow(gid_, DownloadStatus::Downloading));
        if (!end_time_.isEmpty())
            end_time_watcher_ =
                std::jthread([this] { control_.watchEndTime(host_, gid_, end_time_, [this] { downloadStop(); }); });
        // The output path is the current file path. A cookie file is dropped when
        // `ytdlpMayHaveCookies` rejects the program, and the check is then marked as done for the
        // worker.
        MediaWorkerJob job{YtdlpProgram::defaultProgram(), link_, mediaDownloadOptions(record_, settings_, filePath())};
        if (job.options.cookie_file && !ytdlpMayHaveCookies(job.program, &host_))
            job.options.cookie_file.reset();
        job.options.cookies_checked = true;
        // The job is encoded before the thread starts. The lambda captures `this`, so `close` or
        // the destructor must join the thread.
        child_runner_ = std::jthread(
            [this, database_path, bytes = encodeMediaWorkerJob(job)] { runChild(database_path, bytes); });
        sendToLog(u"Download starts! - GID:"_s + gid_, u"DOWNLOADS");
    }
    watch();
    close();
}

// Runs on `child_runner_`. The last non-empty standard-error line is kept for the failure text,
// and the worker's environment gets the parent's process ID. The outcome is stored before
// `child_ended_` is set, so `watch` finds the outcome once it sees the flag.
void Ytdp_Download::runChild(const QString &database_path, const QByteArray &job)
{
    auto on_line = [this](ProcessGroupRun::Stream stream, const QByteArray &line) {
        if (stream == ProcessGroupRun::Stream::Error && !line.trimmed().isEmpty()) {
            const std::lock_guard lock(fields_mutex_);
            child_last_line_ = QString::fromUtf8(line).trimmed();
        }
    };
    const QString parent = QString::fromLatin1(kMediaWorkerParentVariable) + u'=' + QString::number(::getpid());
    const ProcessGroupRun::Outcome outcome =
        child_.run(mediaWorkerProgram(), mediaWorkerArguments(gid_, database_path), job, on_line, {parent});
    {
        const std::lock_guard lock(fields_mutex_);
        child_outcome_ = outcome;
    }
    child_ended_ = true;
    control_.wakeUp();
}

// Builds the failure reason from the outcome: not started, exit code, signal, or neither. For
// example, exit code 2 with the last line "ERROR: x" gives "the media worker ended with exit code
// 2 without a result: ERROR: x".
void Ytdp_Download::childEndedWithoutResult()
{
    QString why;
    {
        const std::lock_guard lock(fields_mutex_);
        const ProcessGroupRun::Outcome &outcome = child_outcome_;
        if (!outcome.started)
            why = u"the media worker could not be started: "_s + outcome.start_error;
        else if (outcome.exited)
            why = u"the media worker ended with exit code %1 without a result"_s.arg(outcome.exit_code);
        else if (outcome.signal != 0)
            why = u"the media worker was ended by signal %1 without a result"_s.arg(outcome.signal);
        else
            why = u"the media worker ended without a result"_s;
        if (!child_last_line_.isEmpty())
            why += u": "_s + child_last_line_;
    }
    fail(why, u"Media download ended: "_s + why);
}

// Each pass waits at most one second, waking early on a status change or when the worker ends.
void Ytdp_Download::watch()
{
    while (status() == DownloadStatus::Downloading) {
        control_.waitFor(1.0, [this] { return status() != DownloadStatus::Downloading || child_ended_.load(); });
        // Read before the row: what the worker wrote before it ended is then seen.
        const bool ended = child_ended_.load();
        refreshFromRow();
        // The worker ended, but the row never said how: the session fails.
        if (ended && status() == DownloadStatus::Downloading)
            childEndedWithoutResult();
    }
    switch (status()) {
    case DownloadStatus::Complete:
        sendToLog(u"Download complete. - GID: "_s + gid_, u"DOWNLOADS");
        break;
    case DownloadStatus::Stopped:
        sendToLog(u"Download stopped. - GID: "_s + gid_, u"DOWNLOADS");
        break;
    // Any other status that ends the loop, such as one left by a refused start, is moved to error.
    default:
        control_.transition(DownloadStatus::Error);
        sendToLog(u"Download Error - GID: "_s + gid_, u"DOWNLOAD ERROR");
        break;
    }
}

// The runner is joined before the final status is used, so the worker's outcome is settled. Only a
// complete download writes its final path back to the request table, and only when that record
// still exists.
void Ytdp_Download::close()
{
    // A worker that still runs after a stop or a failure ends now; a
    // complete one has ended already.
    if (status() != DownloadStatus::Complete)
        child_.terminate();
    if (child_runner_.joinable())
        child_runner_.join();
    if (status() == DownloadStatus::Complete) {
        refreshFromRow();  // the name yt-dlp reported last
        try {
            if (host_.database().hasAddLinkRecord(gid_))
                host_.database().updateAddLinkTable({Record{{u"gid"_s, gid_}, {u"download_path"_s, filePath()}}});
        } catch (const std::exception &e) {
            sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
        }
    }
    // The row ends as the session did, whatever the worker wrote last.
    writeRow(statusRow(gid_, status()));
    if (end_time_watcher_.joinable())
        end_time_watcher_.join();
    sendToLog(u"Media downloader is closed! - GID: "_s + gid_, u"DOWNLOADS");
    // Set last, so `closeStatus` reports true only after the final row is written and both threads
    // have been joined.
    close_status_ = true;
}

}  // namespace zdm
