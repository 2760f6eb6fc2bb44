/*
 * Sets up one download before any part is fetched. It reads limits from the settings, then probes
 * the link for size, range support, name and ETag. It claims a file and control file under a name
 * that fits, decides whether to resume, and lays out the parts. Then it writes the table and sizes
 * the output file. The set-up steps run in the header's order, each using fields the earlier ones
 * filled: file_header_ from the probe, file_name_ before the claim, resume_ before the layout.
 * Failures record an error kind and cause; texts other threads read are guarded by fields_mutex_.
 */
#include "download.h"

#include "engine/file_names.h"
#include "engine/session_host.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/fs_path.h"
#include "support/logger.h"
#include "support/osCommands.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace zdm {

Download::Download(Record add_link_dictionary, SessionHost &host, QString gid)
    : host_(host),
      record_(std::move(add_link_dictionary)),
      gid_(std::move(gid)),
      link_(text(record_, u"link"_s)),
      name_(text(record_, u"out"_s)),
      download_path_(text(record_, u"download_path"_s)),
      start_time_(text(record_, u"start_time"_s)),
      end_time_(text(record_, u"end_time"_s))
{
    const auto settings = openSettings();
    // The timeout is at least one second, and the tries and the wait are never negative.
    timeout_ = std::max(1, settingInt(*settings, u"settings/timeout"_s, 5));
    max_tries_ = std::max(0, settingInt(*settings, u"settings/max-tries"_s, 5));
    retry_wait_ = std::max(0, settingInt(*settings, u"settings/retry-wait"_s, 1));
    // The chunk size is in KiB, kept within 1 to 65536 and then turned into bytes: the default 100
    // gives 102400.
    chunk_bytes_ = std::clamp(settingInt(*settings, u"settings/chunk-size"_s, 100), 1, 64 * 1024) * 1024;
    // Certificates are checked unless the setting is exactly "yes"; checksum files are looked for
    // unless it is exactly "no".
    verify_certificate_ = settingText(*settings, u"settings/dont-check-certificate"_s) != u"yes"_s;
    look_for_checksum_files_ = settingText(*settings, u"settings/look-for-checksum-files"_s) != u"no"_s;

    bool ok = false;
    // The record's own count wins when it parses as a whole number, else the setting (default 64);
    // either is clamped to 1..kPartSlots, so 0 becomes 1.
    int connections = text(record_, u"connections"_s).toInt(&ok);
    if (!ok)
        connections = settingInt(*settings, u"settings/connections"_s, 64);
    number_of_threads_ = std::clamp(connections, 1, kPartSlots);
    number_of_active_connections_ = number_of_threads_.load();
}

Download::~Download()
{
    downloadStop();
    // Threads are std::jthread and join here if start() did not run to its end.
}

void Download::createSession()
{
    // The field keeps the user agent the requests send.
    if (!field(record_, u"user_agent"_s))
        record_[u"user_agent"_s] = defaultUserAgent();
    SessionOptions options = sessionOptionsFromRecord(record_, HeaderPrecedence::HeaderTextWins);
    // Values read in the constructor replace whatever the record gave for these options.
    options.timeout_seconds = timeout_;
    options.verify_certificate = verify_certificate_;
    options.max_tries = max_tries_;
    options.retry_wait_seconds = retry_wait_;
    options.proxy_from_environment = proxy_from_environment_;
    session_ = std::make_unique<HttpSession>(std::move(options));
}

std::optional<qint64> Download::getFileSize()
{
    // Both requests get the stop check, and after each one a stop returns nothing, with no error
    // set and nothing logged.
    const auto stopped = [this] { return status() == DownloadStatus::Stopped; };
    const auto logFailure = [this](const ProbeResult &result) {
        if (result.failure != FailureKind::None)
            sendToLog(failureKindText(result.failure) + u" - "_s + result.failure_text + u" - GID: "_s + gid_,
                      u"DOWNLOAD ERROR");
    };
    ProbeResult probe = session_->head(link_, stopped);
    if (stopped())
        return std::nullopt;
    logFailure(probe);
    // Some servers refuse HEAD, and some report no length or an empty file
    // to it: a GET that stops after its headers tells what the file really is.
    if (probe.failure != FailureKind::None || contentLength(probe.headers).value_or(0) == 0) {
        ProbeResult get = session_->getHeaders(link_, stopped);
        if (stopped())
            return std::nullopt;
        logFailure(get);
        // A successful GET replaces the HEAD answer, and so does a failed GET after a failed HEAD;
        // a failed GET after a usable HEAD keeps the HEAD, even one that reported length 0.
        if (get.failure == FailureKind::None || probe.failure != FailureKind::None)
            probe = std::move(get);
    }
    if (probe.failure != FailureKind::None) {
        // Nothing answered: there is nothing to download, and nothing is created.
        file_header_.clear();
        probe_failed_ = true;
        setError(probe.failure, probe.failure_text);
        return std::nullopt;
    }
    file_header_ = probe.headers;
    if (const auto size = contentLength(file_header_)) {
        file_size_ = *size;
        return size;
    }
    const QString why = file_header_.value(u"content-length"_s) ? u"malformed Content-Length"_s
                                                                : u"no Content-Length"_s;
    setError(FailureKind::Other, why);
    sendToLog(failureKindText(FailureKind::Other) + u" - "_s + why + u" - GID: "_s + gid_, u"DOWNLOAD ERROR");
    return std::nullopt;
}

void Download::setRetry() { session_->setRetry(true); }

void Download::resumingSupport()
{
    // Only the exact value "bytes" turns ranges on; any other value or no header turns them off.
    resuming_suppurt_ = file_header_.value(u"Accept-Ranges"_s) == u"bytes"_s;
    if (resuming_suppurt_)
        sendToLog(u"Server supports multi thread downloading and resuming download! - GID: "_s + gid_, u"DOWNLOADS");
    else
        sendToLog(u"Server dosn't support multi thread downloading and resuming download! - GID: "_s + gid_,
                  u"DOWNLOAD ERROR");
}

void Download::getFileName()
{
    // Every source is reduced to a bare name; one that leaves nothing usable
    // gives way to the next.
    std::optional<QString> name = safeFileName(name_);
    if (!name)
        name = serverFileName(file_header_.value(u"Content-Disposition"_s), link_);
    const std::lock_guard lock(fields_mutex_);
    file_name_ = name;
}

void Download::getFileTag()
{
    etag_ = file_header_.value(u"ETag"_s);
    // Not stored, but every answer of this run must carry the same one.
    last_modified_ = file_header_.value(u"Last-Modified"_s);
}

void Download::fail(const QString &log_text, const QString &cause)
{
    setup_failed_ = true;
    sendToLog(log_text + u" - GID: "_s + gid_, u"DOWNLOAD ERROR");
    setError(FailureKind::Other, cause);
}

void Download::createControlFile()
{
    std::optional<QString> name;
    {
        const std::lock_guard lock(fields_mutex_);
        // Copied under the lock, then used without it.
        name = file_name_;
    }
    if (!name) {
        fail(u"Zelvaronix couldn't find a usable file name for this link"_s, u"no usable file name"_s);
        return;
    }
    osCommands::makeDirs(download_path_);
    const auto log = [this](const QString &line) { sendToLog(line + u" - GID: "_s + gid_, u"DOWNLOAD ERROR"); };
    int error = 0;
    DownloadFiles::Outcome outcome = files_.claim(download_path_, *name, log, error);
    // The file system limits each name; "_1" and the like must fit as well.
    for (int attempt = 0; outcome == DownloadFiles::Outcome::NameTooLong && attempt < 3; ++attempt) {
        // The excess is how many bytes the name plus ".zelvaronix" passes kMaxNameBytes, at least
        // 1, plus 6 per earlier attempt. Were that limit 255 and the total 260, the first try asks
        // for 5, and a refused retry asks for its new overflow (at least 1) plus 6.
        const qsizetype excess =
            std::max<qsizetype>(1, (*name + u".zelvaronix"_s).toUtf8().size() - kMaxNameBytes) + attempt * 6;
        name = shortenFileName(*name, excess);
        if (!name)
            break;
        outcome = files_.claim(download_path_, *name, log, error);
    }
    if (outcome == DownloadFiles::Outcome::NameTooLong || !name) {
        fail(u"File name is too long and can not be shortened"_s, u"the file name is too long"_s);
        return;
    }
    if (outcome == DownloadFiles::Outcome::Failed) {
        fail(u"Zelvaronix can not create the control file: "_s + errnoText(error), errnoText(error));
        return;
    }
    {
        const std::lock_guard lock(fields_mutex_);
        // The claim may have settled on another name, so the final name and paths are taken from
        // files_.
        file_name_ = files_.fileName();
        file_path_ = files_.filePath();
        control_json_file_path_ = files_.controlPath();
    }
    const ResumeDecision decision =
        decideResume(files_.storedControl(), ServerFacts{fileSize(), etag_, resuming_suppurt_.load()}, files_.disk());
    resume_ = decision.resume;
    // Logged only when an older control file existed and was set aside.
    if (!resume_ && files_.storedControl())
        sendToLog(u"Download starts afresh: "_s + decision.reason + u" - GID: "_s + gid_, u"DOWNLOADS");
}

void Download::definePartSizes()
{
    if (resume_) {
        const ControlData &stored = *files_.storedControl();
        // A resume takes the stored table as it is, and the downloaded count the table reports
        // becomes the starting total.
        downloaded_size_ = download_infromation_list_.resume(stored.parts, stored.number_of_parts);
        return;
    }
    // Without byte ranges every transfer starts at the first byte, so the
    // whole file is one part fetched over one connection.
    const PartLayout layout = resuming_suppurt_ ? zdm::definePartSizes(fileSize(), number_of_threads_.load())
                                                : singlePart(fileSize());
    download_infromation_list_.reset(layout);
    // The layout's thread count replaces the one asked for.
    number_of_threads_ = layout.number_of_threads;
}

void Download::startFiles()
{
    if (!resume_) {
        // The new table is stored before the old file is emptied, so the
        // control file never describes bytes that are gone.
        if (const int rc = files_.saveControl(controlSnapshot()); rc != 0) {
            fail(u"Zelvaronix can not write the control file: "_s + errnoText(rc), errnoText(rc));
            return;
        }
        if (const int rc = files_.startAfresh(fileSize()); rc != 0) {
            fail(u"Zelvaronix can not reserve room for the file: "_s + errnoText(rc), errnoText(rc));
            return;
        }
    }
    // Reached only on a resume or after both writes succeeded; any failure above leaves
    // files_ready_ false.
    files_ready_ = true;
}

QString Download::filePath() const
{
    const std::lock_guard lock(fields_mutex_);
    return file_path_;
}

QString Download::controlFilePath() const
{
    const std::lock_guard lock(fields_mutex_);
    return control_json_file_path_;
}

std::optional<qint64> Download::fileSize() const
{
    const qint64 size = file_size_.load();
    // -1 stands for an unknown size and is given back as no value.
    return size < 0 ? std::nullopt : std::optional<qint64>(size);
}

PartSlots Download::partTable() const
{
    int number_of_parts = 0;
    // The part count that snapshot reports is not needed here.
    return download_infromation_list_.snapshot(number_of_parts);
}

QString Download::errorMessage() const
{
    const std::lock_guard lock(fields_mutex_);
    // The cause is joined only when both texts are present; a kind without a cause is shown alone.
    if (error_message_.isEmpty() || error_cause_.isEmpty())
        return error_message_;
    return error_message_ + u": "_s + error_cause_;
}

void Download::setError(FailureKind kind, const QString &cause)
{
    const std::lock_guard lock(fields_mutex_);
    // Each call replaces both texts, so the status shows the last failure.
    error_message_ = failureKindText(kind);
    error_cause_ = cause;
}

}  // namespace zdm
