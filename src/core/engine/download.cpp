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
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm {

QString statusText(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::Waiting:
        return u"waiting"_s;
    case DownloadStatus::Scheduled:
        return u"scheduled"_s;
    case DownloadStatus::Downloading:
        return u"downloading"_s;
    case DownloadStatus::Paused:
        return u"paused"_s;
    case DownloadStatus::Stopped:
        return u"stopped"_s;
    case DownloadStatus::Complete:
        return u"complete"_s;
    case DownloadStatus::Error:
        break;
    }
    return u"error"_s;
}

std::optional<int> minuteOfDay(const QString &time_of_day)
{
    const QStringList parts = time_of_day.trimmed().split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    bool ok_hours = false, ok_minutes = false;
    const int hours = parts[0].toInt(&ok_hours);
    const int minutes = parts[1].toInt(&ok_minutes);
    if (!ok_hours || !ok_minutes || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return std::nullopt;
    return hours * 60 + minutes;
}

namespace {

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Gives the file its final length with real blocks, never a sparse hole,
// using a bounded buffer where the file system cannot allocate directly.
int presize(int fd, qint64 size)
{
    if (size <= 0)
        return 0;
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const int rc = ::posix_fallocate(fd, 0, size);
    if (rc == 0 || (rc != EOPNOTSUPP && rc != EINVAL && rc != ENOSYS))
        return rc;
#endif
    std::vector<char> zeros(1 << 20, 0);
    qint64 written = 0;
    while (written < size) {
        const auto n = static_cast<std::size_t>(std::min<qint64>(size - written, qint64(zeros.size())));
        const ssize_t done = ::pwrite(fd, zeros.data(), n, written);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += done;
    }
    return 0;
}

}  // namespace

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
    timeout_ = std::max(1, settingInt(*settings, u"settings/timeout"_s, 5));
    max_tries_ = std::max(0, settingInt(*settings, u"settings/max-tries"_s, 5));
    retry_wait_ = std::max(0, settingInt(*settings, u"settings/retry-wait"_s, 1));
    chunk_bytes_ = std::clamp(settingInt(*settings, u"settings/chunk-size"_s, 100), 1, 64 * 1024) * 1024;
    verify_certificate_ = settingText(*settings, u"settings/dont-check-certificate"_s) != u"yes"_s;

    bool ok = false;
    int connections = text(record_, u"connections"_s).toInt(&ok);
    if (!ok)
        connections = settingInt(*settings, u"settings/connections"_s, 64);
    number_of_threads_ = std::clamp(connections, 1, kPartSlots);
    number_of_active_connections_ = number_of_threads_.load();
    part_thread_dict_.fill(-1);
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
    options.timeout_seconds = timeout_;
    options.verify_certificate = verify_certificate_;
    options.max_tries = max_tries_;
    options.retry_wait_seconds = retry_wait_;
    session_ = std::make_unique<HttpSession>(std::move(options));
}

std::optional<qint64> Download::getFileSize()
{
    const ProbeResult probe = session_->head(link_);
    FailureKind kind = probe.failure;
    QString why = probe.failure_text;
    if (kind == FailureKind::None) {
        file_header_ = probe.headers;
        if (const auto size = contentLength(file_header_)) {
            file_size_ = *size;
            return size;
        }
        kind = FailureKind::Other;
        why = file_header_.value(u"content-length"_s) ? u"malformed Content-Length"_s : u"no Content-Length"_s;
    } else {
        file_header_.clear();
    }
    setError(kind);
    sendToLog(failureKindText(kind) + u" - "_s + why + u" - GID: "_s + gid_, u"DOWNLOAD ERROR");
    return std::nullopt;
}

void Download::setRetry() { session_->setRetry(true); }

void Download::resumingSupport()
{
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

void Download::getFileTag() { etag_ = file_header_.value(u"ETag"_s); }

void Download::fail(const QString &log_text)
{
    setup_failed_ = true;
    sendToLog(log_text + u" - GID: "_s + gid_, u"DOWNLOAD ERROR");
    if (errorMessage().isEmpty())
        setError(FailureKind::Other);
}

void Download::createControlFile()
{
    std::optional<QString> name;
    {
        const std::lock_guard lock(fields_mutex_);
        name = file_name_;
    }
    if (!name) {
        fail(u"Zelvaronix couldn't find a usable file name for this link"_s);
        return;
    }
    osCommands::makeDirs(download_path_);
    auto setPaths = [&](const QString &file_name) {
        const std::lock_guard lock(fields_mutex_);
        file_name_ = file_name;
        file_path_ = QDir(download_path_).filePath(file_name);
        control_json_file_path_ = file_path_ + u".zelvaronix"_s;
    };
    setPaths(*name);

    auto createExclusive = [&]() {
        const int fd = ::open(QFile::encodeName(controlFilePath()).constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd >= 0) {
            ::close(fd);
            return 0;
        }
        return errno;
    };
    int rc = createExclusive();
    if (rc == ENAMETOOLONG) {
        // The file system limits each name, so that is what must fit.
        const qsizetype excess = (*name + u".zelvaronix"_s).toUtf8().size() - kMaxNameBytes;
        const auto shorter = shortenFileName(*name, excess);
        if (!shorter) {
            fail(u"File name is too long and can not be shortened"_s);
            return;
        }
        setPaths(*shorter);
        rc = createExclusive();
    }
    resume_ = false;
    if (rc == EEXIST) {
        QFile control(controlFilePath());
        if (control.open(QIODevice::ReadOnly))
            stored_control_ = parseControl(control.readAll());
        if (stored_control_) {
            if (stored_control_->has_etag_key)
                resume_ = stored_control_->etag == etag_;
            else if (stored_control_->has_size_key)
                resume_ = stored_control_->file_size == fileSize();
        }
    } else if (rc != 0) {
        fail(u"Zelvaronix can not create the control file: "_s + errnoText(rc));
        return;
    }
    if (!resuming_suppurt_)
        resume_ = false;
    if (resume_ && !QFileInfo(filePath()).isFile())
        resume_ = false;
    if (resume_ && stored_control_) {
        // A stored layout that cannot belong to a file of this size is not resumed.
        const auto size = fileSize();
        for (int i = 0; i < stored_control_->number_of_parts && size; ++i) {
            const auto &slot = stored_control_->parts[static_cast<std::size_t>(i)];
            const qint64 end = partEnd(stored_control_->parts, stored_control_->number_of_parts, i, *size);
            if (slot.start < 0 || slot.downloaded < 0 || slot.start + slot.downloaded > end)
                resume_ = false;
        }
    }
    if (resume_)
        return;
    const int fd = ::open(QFile::encodeName(filePath()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        fail(u"Zelvaronix can not create the file: "_s + errnoText(errno));
        return;
    }
    const int presized = fileSize() ? presize(fd, *fileSize()) : 0;
    ::close(fd);
    if (presized != 0)
        fail(u"Zelvaronix can not reserve room for the file: "_s + errnoText(presized));
}

void Download::definePartSizes()
{
    const std::lock_guard lock(parts_mutex_);
    if (resume_ && stored_control_) {
        number_of_parts_ = stored_control_->number_of_parts;
        download_infromation_list_ = stored_control_->parts;
        downloaded_size_ = resumeParts(download_infromation_list_, number_of_parts_);
    } else {
        // Without byte ranges every transfer starts at the first byte, so the
        // whole file is one part fetched over one connection.
        const std::optional<qint64> size = resuming_suppurt_ ? fileSize() : std::nullopt;
        PartLayout layout = zdm::definePartSizes(size, number_of_threads_.load());
        if (!resuming_suppurt_ && fileSize()) {
            layout.parts[0] = PartSlot{0, 0, u"pending"_s, -1};
            for (int i = 1; i < kPartSlots; ++i)
                layout.parts[static_cast<std::size_t>(i)] = PartSlot{*fileSize(), 0, u"complete"_s, -1};
        }
        number_of_parts_ = layout.number_of_parts;
        download_infromation_list_ = layout.parts;
        number_of_threads_ = layout.number_of_threads;
    }
    part_thread_dict_.fill(-1);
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
    return size < 0 ? std::nullopt : std::optional<qint64>(size);
}

QString Download::errorMessage() const
{
    const std::lock_guard lock(fields_mutex_);
    return error_message_;
}

PartTable Download::partTable() const
{
    const std::lock_guard lock(parts_mutex_);
    return download_infromation_list_;
}

void Download::setError(FailureKind kind)
{
    const std::lock_guard lock(fields_mutex_);
    error_message_ = failureKindText(kind);
}

}  // namespace zdm
