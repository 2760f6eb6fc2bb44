// The running part of a download: the workers and their pieces, the
// saver, the speed sampler and the progress watch.

#include "download.h"

#include "support/logger.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm {

// Collects a response body into pieces of chunk-size bytes, writes each
// piece at its place in the file and counts the bytes that are new for the
// part. Only a response that starts where it was asked to is accepted.
class PartSink final : public BodySink {
public:
    PartSink(Download &download, int index, int fd, qint64 first, qint64 count_from, qint64 count_to,
             std::vector<char> &buffer)
        : d_(download), index_(index), fd_(fd), first_(first), count_from_(count_from), count_to_(count_to),
          buffer_(buffer)
    {
    }

    bool begin(long status, const ResponseHeaders &headers) override
    {
        if (status == 206) {
            const auto start = contentRangeStart(headers.value(u"Content-Range"_s).value_or(QString()));
            if (!start || *start != first_) {
                refuse_reason_ = u"the server answered with another range than the one asked for"_s;
                return false;
            }
        } else if (first_ != 0) {
            refuse_reason_ = u"the server ignored the requested range"_s;
            return false;
        }
        write_offset_ = status == 206 ? first_ : 0;
        return true;
    }

    bool data(const char *bytes, std::size_t length) override
    {
        // A pause holds the response where it is, even inside a piece.
        waitWhilePaused();
        while (length > 0) {
            const std::size_t room = buffer_.size() - used_;
            const std::size_t take = std::min(room, length);
            std::memcpy(buffer_.data() + used_, bytes, take);
            used_ += take;
            bytes += take;
            length -= take;
            if (used_ == buffer_.size() && !flush())
                return false;
        }
        return true;
    }

    bool stopRequested() const override { return !d_.isActive(); }

    // Writes what is left of the last piece.
    void finish()
    {
        if (used_ > 0 && !stopped_ && write_errno_ == 0 && !complete_)
            flush();
        used_ = 0;
    }

    qint64 counted() const { return counted_; }
    bool stopped() const { return stopped_; }
    int writeErrno() const { return write_errno_; }
    const QString &refuseReason() const { return refuse_reason_; }

private:
    bool flush()
    {
        if (!d_.isActive()) {
            stopped_ = true;
            std::lock_guard lock(d_.parts_mutex_);
            d_.download_infromation_list_[static_cast<std::size_t>(index_)].state = u"stopped"_s;
            return false;
        }
        std::size_t done = 0;
        while (done < used_) {
            const ssize_t n = ::pwrite(fd_, buffer_.data() + done, used_ - done, write_offset_ + qint64(done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                write_errno_ = errno;
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        // Only bytes beyond what the part already had count, so a transfer
        // that starts earlier (a server without ranges) never counts twice.
        const qint64 piece_end = write_offset_ + qint64(used_);
        const qint64 fresh = std::max<qint64>(0, std::min(piece_end, count_to_) - std::max(write_offset_, count_from_));
        if (fresh > 0) {
            count_from_ += fresh;
            counted_ += fresh;
            {
                std::lock_guard lock(d_.parts_mutex_);
                d_.download_infromation_list_[static_cast<std::size_t>(index_)].downloaded += fresh;
            }
            d_.downloaded_size_ += fresh;
        }
        write_offset_ = piece_end;
        used_ = 0;
        if (count_from_ >= count_to_) {
            complete_ = true;  // the part has all its bytes; a longer body is not needed
            d_.wakeUp();       // the progress watch may find the file complete
            return false;
        }
        const double pause = d_.sleep_for_speed_limiting_.load();
        if (pause > 0)
            sleepWhileActive(pause);
        waitWhilePaused();
        return d_.isActive() || (stopped_ = true, false);
    }

    void waitWhilePaused() const
    {
        while (d_.status() == DownloadStatus::Paused)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    void sleepWhileActive(double seconds)
    {
        using Clock = std::chrono::steady_clock;
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (d_.isActive() && Clock::now() < until) {
            const Clock::duration left = until - Clock::now();
            std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(50)));
        }
    }

    Download &d_;
    const int index_;
    const int fd_;
    const qint64 first_;
    qint64 count_from_;
    const qint64 count_to_;
    std::vector<char> &buffer_;
    std::size_t used_ = 0;
    qint64 write_offset_ = 0;
    qint64 counted_ = 0;
    bool stopped_ = false;
    bool complete_ = false;
    int write_errno_ = 0;
    QString refuse_reason_;
};

namespace {

void syncData(int fd)
{
#if defined(Q_OS_MACOS)
    ::fsync(fd);
#else
    ::fdatasync(fd);
#endif
}

}  // namespace

void Download::runDownloadThreads()
{
    if (!resuming_suppurt_)
        number_of_threads_ = 1;
    const int threads = number_of_threads_.load();
    number_of_active_connections_ = threads;
    const ControlData before_workers = controlSnapshot();
    sampler_ = std::jthread([this] { downloadSpeed(); });
    workers_.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        if (t > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // A worker started now would find nothing to claim and end at
            // once; the workers already running finish the download.
            if (!isActive() || !hasClaimablePart())
                break;
        }
        workers_.emplace_back([this, t] { threadHandler(t); });
        started_threads_ = t + 1;
    }
    saver_ = std::jthread([this, before_workers] { saveInfo(before_workers); });
}

bool Download::hasClaimablePart() const
{
    const std::lock_guard lock(parts_mutex_);
    for (int i = 0; i < number_of_parts_; ++i) {
        const PartSlot &slot = download_infromation_list_[static_cast<std::size_t>(i)];
        if (slot.state != u"downloading"_s && slot.state != u"complete"_s && slot.tries != max_tries_)
            return true;
    }
    return false;
}

std::optional<int> Download::askForNewPart()
{
    // Claims take turns. A worker that finds another one claiming backs off
    // for a random 1 to 3 seconds (cut short when the status changes).
    std::unique_lock claiming(claim_mutex_, std::try_to_lock);
    while (!claiming.owns_lock()) {
        if (!isActive())
            return std::nullopt;
        waitFor(1.0 + QRandomGenerator::global()->bounded(2.0), [this] { return !isActive(); });
        claiming.try_lock();
    }
    const std::lock_guard lock(parts_mutex_);
    for (int i = 0; i < number_of_parts_; ++i) {
        PartSlot &slot = download_infromation_list_[static_cast<std::size_t>(i)];
        if (slot.state != u"downloading"_s && slot.state != u"complete"_s && slot.tries != max_tries_) {
            slot.state = u"downloading"_s;
            slot.tries += 1;
            return i;
        }
    }
    return std::nullopt;
}

void Download::threadHandler(int thread_number)
{
    const int fd = ::open(QFile::encodeName(filePath()).constData(), O_WRONLY);
    if (fd < 0) {
        setError(FailureKind::Other);
        sendToLog(u"Error - "_s + QString::fromLocal8Bit(std::strerror(errno)) + u" - GID: "_s + gid_, u"ERROR");
    }
    HttpTransfer transfer(*session_);
    std::vector<char> buffer(static_cast<std::size_t>(chunk_bytes_));
    while (fd >= 0 && isActive()) {
        const std::optional<int> claimed = askForNewPart();
        if (!claimed)
            break;
        const int index = *claimed;
        const auto at = static_cast<std::size_t>(index);
        PartSlot slot;
        {
            const std::lock_guard lock(parts_mutex_);
            part_thread_dict_[at] = thread_number;
            slot = download_infromation_list_[at];
        }
        const std::optional<qint64> size = fileSize();
        const qint64 end = size ? partEnd(download_infromation_list_, number_of_parts_, index, *size)
                                : std::numeric_limits<qint64>::max();
        const qint64 count_from = slot.start + slot.downloaded;
        FailureKind kind = FailureKind::None;
        QString why;
        qint64 counted = 0;
        bool finished_body = false;
        if (count_from < end) {
            const qint64 first = resuming_suppurt_ ? count_from : 0;
            PartSink sink(*this, index, fd, first, count_from, end, buffer);
            const TransferResult result =
                transfer.get(link_, first, size ? std::optional<qint64>(end - 1) : std::nullopt, sink);
            sink.finish();
            counted = sink.counted();
            if (sink.writeErrno() != 0) {
                kind = FailureKind::Other;
                why = QString::fromLocal8Bit(std::strerror(sink.writeErrno()));
            } else if (result.refused) {
                kind = FailureKind::Other;
                why = sink.refuseReason();
            } else if (result.failure != FailureKind::None && !sink.stopped()) {
                kind = result.failure;
                why = result.failure_text;
            }
            finished_body = kind == FailureKind::None && !sink.stopped() && !result.abandoned;
        }
        if (kind != FailureKind::None) {
            setError(kind);
            sendToLog(failureKindText(kind) + u" - "_s + why + u" - GID: "_s + gid_, u"ERROR");
        }
        const std::lock_guard lock(parts_mutex_);
        PartSlot &current = download_infromation_list_[at];
        if (size) {
            current.state = current.start + current.downloaded >= end ? u"complete"_s : u"error"_s;
        } else if (finished_body) {
            file_size_ = downloaded_size_.load();
            current.state = u"complete"_s;
        } else {
            current.state = u"error"_s;
        }
        // A transfer that ended early after bringing new bytes does not use up a try.
        if (current.state == u"error"_s && counted > 0)
            current.tries -= 1;
        part_thread_dict_[at] = -1;
    }
    if (fd >= 0)
        ::close(fd);
    finished_threads_ += 1;
    wakeUp();
}

ControlData Download::controlSnapshot() const
{
    ControlData data;
    data.etag = etag_;
    {
        const std::lock_guard lock(fields_mutex_);
        data.file_name = file_name_.value_or(QString());
    }
    data.file_size = fileSize();
    const std::lock_guard lock(parts_mutex_);
    data.number_of_parts = number_of_parts_;
    data.parts = download_infromation_list_;
    return data;
}

void Download::saveInfo(const ControlData &before_workers)
{
    // Bytes reach the disk before the control file says they are there. The
    // first save holds the table as it was before the workers ran, which
    // needs no flush; a download that ends within its first second never
    // waits for one.
    const int fd = ::open(QFile::encodeName(filePath()).constData(), O_WRONLY);
    writeControlFile(controlFilePath(), before_workers);
    waitFor(1.0, [this] { return !isActive(); });
    while (isActive()) {
        const ControlData snapshot = controlSnapshot();
        // Once every byte is in, the control file is about to be deleted:
        // flushing the whole file now would only hold up the end.
        if (snapshot.file_size && downloaded_size_.load() == *snapshot.file_size)
            break;
        if (fd >= 0)
            syncData(fd);
        writeControlFile(controlFilePath(), snapshot);
        waitFor(1.0, [this] { return !isActive(); });
    }
    if (fd >= 0)
        ::close(fd);
}

void Download::downloadSpeed()
{
    using Clock = std::chrono::steady_clock;
    qint64 last_bytes = downloaded_size_.load();
    auto last_time = Clock::now();
    bool first = true;
    while (isActive()) {
        const qint64 now_bytes = downloaded_size_.load();
        const auto now = Clock::now();
        const qint64 s = first ? 0 : now_bytes - last_bytes;
        const double t = first ? 0.0 : std::chrono::duration<double>(now - last_time).count();
        first = false;
        const SizeText amount = humanReadableSize(double(s), SizeKind::Speed);
        const double speed = t > 0 ? amount.number.toDouble() / t : 0.0;
        double left = 0;
        if (const auto size = fileSize(); size && s > 0 && t > 0)
            left = double(*size - now_bytes) / (double(s) / t);
        {
            const std::lock_guard lock(fields_mutex_);
            download_speed_str_ = shortDecimal(speed, 2) + u' ' + amount.unit + u"/s"_s;
            eta_ = convertTime(left);
        }
        last_bytes = now_bytes;
        last_time = now;
        waitFor(2.0, [this] { return !isActive(); });
    }
}

void Download::checkDownloadProgress()
{
    sendToLog(u"Download starts! - GID:"_s + gid_, u"DOWNLOADS");
    auto percent = [this] {
        const auto size = fileSize();
        if (size && *size > 0)
            download_percent_ = static_cast<int>(double(downloaded_size_.load()) / double(*size) * 100.0);
    };
    auto watching = [this] {
        return fileSize() != downloaded_size_.load() && isActive() &&
               finished_threads_.load() < started_threads_.load();
    };
    while (watching()) {
        percent();
        number_of_active_connections_ = started_threads_.load() - finished_threads_.load();
        waitFor(1.0, [&] { return !watching(); });
    }
    percent();
    number_of_active_connections_ = 0;
    if (fileSize() == downloaded_size_.load()) {
        setStatus(DownloadStatus::Complete);
        sendToLog(u"Download complete. - GID: "_s + gid_, u"DOWNLOADS");
    } else if (status() != DownloadStatus::Stopped) {
        setStatus(DownloadStatus::Error);
        sendToLog(u"Download Error - GID: "_s + gid_, u"DOWNLOADS");
    } else {
        sendToLog(u"Download stopped. - GID: "_s + gid_, u"DOWNLOADS");
    }
}

}  // namespace zdm
