// The running part of a download: the workers and their pieces, the
// saver, the speed sampler and the progress watch.

#include "download.h"

#include "support/logger.h"

#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm {

// Collects a response body into pieces of chunk-size bytes and writes, of
// each piece, only the bytes that are new for the part and lie inside it:
// nothing before what the part already has, nothing past its end. Only a
// response for this very file, starting where it was asked to, is taken.
class Download::PartWriter final : public BodySink {
public:
    PartWriter(Download &download, int worker, qint64 part_start, qint64 first, qint64 count_from,
               qint64 asked_end, std::vector<char> &buffer)
        : d_(download), worker_(worker), part_(part_start), fd_(download.files_.output()), first_(first),
          count_from_(count_from), asked_end_(asked_end), buffer_(buffer), writeback_from_(count_from)
    {
    }

    bool begin(long status, const ResponseHeaders &headers) override
    {
        // Only identity encoding is asked for; an encoding the server adds
        // anyway (a .tar.gz sent as "gzip") is stored as sent: the bytes are
        // the file, and nothing decodes them.
        const std::optional<qint64> size = d_.fileSize();
        if (status == 206) {
            const auto range = parseContentRange(headers.value(u"Content-Range"_s).value_or(QString()));
            if (range && size && range->total && *range->total != *size)
                return changedOnServer(*range->total, *size);
            if (!range || range->first != first_)
                return refuse(u"the server answered with another range than the one asked for"_s);
        } else {
            if (const auto length = contentLength(headers); size && length && *length != *size)
                return changedOnServer(*length, *size);
            // The whole file to a request for a part of it: the server
            // ignores ranges, and the download goes on over this one
            // connection from the first byte.
            if (first_ != 0 || (size && asked_end_ < *size)) {
                if (!size)
                    return refuse(u"the server ignored the requested range"_s);
                if (!d_.rangesIgnored(worker_)) {
                    superseded_ = true;  // another connection carries the whole file already
                    return false;
                }
                part_ = 0;
                asked_end_ = *size;
                count_from_ = d_.download_infromation_list_.range(0, size).downloaded;
            }
        }
        // The same size is not the same file: a validator the probe saw
        // must still be the one the server sends.
        if (differs(d_.etag_, headers.value(u"ETag"_s)) || differs(d_.last_modified_, headers.value(u"Last-Modified"_s))) {
            changed_ = true;
            return refuse(u"the file changed on the server"_s);
        }
        write_offset_ = status == 206 ? first_ : 0;
        return true;
    }

    bool data(const char *bytes, std::size_t length) override
    {
        d_.noteData(worker_);
        // A pause holds the response where it is, even inside a piece.
        d_.waitWhilePaused();
        while (length > 0) {
            const std::size_t take = std::min(buffer_.size() - used_, length);
            std::memcpy(buffer_.data() + used_, bytes, take);
            used_ += take;
            bytes += take;
            length -= take;
            if (used_ == buffer_.size() && !flush())
                return false;
        }
        const qint64 reached = write_offset_ + qint64(used_);
        if (const std::optional<qint64> size = d_.fileSize()) {
            const PartTable::Reach reach = d_.download_infromation_list_.noteReceived(part_, worker_, reached, *size);
            // The other connection of a race brought the rest first.
            if (reach.frontier >= reach.end) {
                complete_ = true;
                return false;
            }
            // A part that a split shortened ends where it now ends, without
            // waiting for a full piece; the rest of its answer is not wanted.
            if (reach.end < asked_end_ && reached >= reach.end && used_ > 0)
                return flush();
        }
        return true;
    }

    // A response that is no longer wanted ends even while no byte comes.
    bool stopRequested() const override { return !d_.isActive() || d_.allBytesIn(); }

    // Writes what is left of the last piece.
    void finish()
    {
        if (used_ > 0 && !stopped_ && write_errno_ == 0 && !complete_)
            flush();
        used_ = 0;
    }

    qint64 counted() const { return counted_; }
    // The part written: the first one once the server turned out to ignore ranges.
    qint64 part() const { return part_; }
    bool stopped() const { return stopped_ || superseded_; }
    int writeErrno() const { return write_errno_; }
    bool changed() const { return changed_; }
    const QString &refuseReason() const { return refuse_reason_; }

private:
    bool refuse(const QString &reason)
    {
        refuse_reason_ = reason;
        return false;
    }

    static bool differs(const std::optional<QString> &probed, const std::optional<QString> &now)
    {
        return probed && now && probed->trimmed() != now->trimmed();
    }

    bool changedOnServer(qint64 now, qint64 before)
    {
        changed_ = true;
        return refuse(u"the file changed on the server: it has %1 bytes now instead of %2"_s.arg(now).arg(before));
    }

    bool flush()
    {
        PartTable &table = d_.download_infromation_list_;
        if (!d_.isActive()) {
            stopped_ = true;
            table.markStopped(part_);
            return false;
        }
        const qint64 piece_end = write_offset_ + qint64(used_);
        qint64 count_to = 0;
        {
            // The part's end and what of it is on disk are read again for
            // every piece: a split may have moved the end closer, the other
            // connection of a race may have written ahead. The write and its
            // count happen under the hold, so neither moves in between; the
            // speed-limit pause and a pause come after it.
            const auto holding = table.holdForWriting();
            std::unique_lock<std::mutex> turn;
            PartRange range = table.range(part_, d_.fileSize());
            if (range.raced) {
                turn = table.raceTurn();
                range = table.range(part_, d_.fileSize());  // the other writer may have gone ahead
            }
            count_to = range.end;
            count_from_ = std::max(count_from_, range.start + range.downloaded);
            const qint64 from = std::max(write_offset_, count_from_);
            const qint64 to = std::min(piece_end, count_to);
            qint64 written = 0;
            while (from + written < to) {
                const ssize_t n = ::pwrite(fd_, buffer_.data() + (from - write_offset_) + written,
                                           std::size_t(to - from - written), off_t(from + written));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    write_errno_ = n < 0 ? errno : EIO;
                    break;
                }
                written += qint64(n);
            }
            if (written > 0) {
                count_from_ += written;
                counted_ += written;
                d_.countPiece(part_, written);
            }
        }
        write_offset_ = piece_end;
        used_ = 0;
        if (write_errno_ != 0)
            return false;
        // The disk starts on what this part wrote while the part goes on,
        // instead of all of it at the final flush.
        if (count_from_ - writeback_from_ >= kWritebackBytes || count_from_ >= count_to) {
            startWriteback(fd_, writeback_from_, count_from_ - writeback_from_);
            writeback_from_ = count_from_;
        }
        if (count_from_ >= count_to) {
            complete_ = true;  // the part has all its bytes; more of the body is not wanted
            d_.wakeUp();       // the progress watch may find the file complete
            return false;
        }
        const double pause = d_.sleep_for_speed_limiting_.load();
        if (pause > 0)
            d_.sleepWhileActive(pause);
        d_.waitWhilePaused();
        return d_.isActive() || (stopped_ = true, false);
    }

    Download &d_;
    const int worker_;
    qint64 part_;  // the part's start, which names it
    const int fd_;
    const qint64 first_;
    qint64 count_from_;
    qint64 asked_end_;  // where the part ended when its request was made
    std::vector<char> &buffer_;
    std::size_t used_ = 0;
    qint64 write_offset_ = 0;
    qint64 counted_ = 0;
    qint64 writeback_from_;  // where this part's bytes not yet handed to the disk start
    static constexpr qint64 kWritebackBytes = 8 * 1024 * 1024;
    bool stopped_ = false;
    bool complete_ = false;
    bool changed_ = false;
    bool superseded_ = false;
    int write_errno_ = 0;
    QString refuse_reason_;
};

void Download::countPiece(qint64 part_start, qint64 bytes)
{
    download_infromation_list_.count(part_start, bytes);
    downloaded_size_ += bytes;
}

void Download::waitWhilePaused() const
{
    while (status() == DownloadStatus::Paused)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void Download::sleepWhileActive(double seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (isActive() && Clock::now() < until) {
        const Clock::duration left = until - Clock::now();
        std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(50)));
    }
}

void Download::runDownloadThreads()
{
    if (!resuming_suppurt_)
        number_of_threads_ = 1;
    startConnections(number_of_threads_.load());
    const int threads = number_of_threads_.load();
    number_of_active_connections_ = threads;
    sampler_ = std::jthread([this] { downloadSpeed(); });
    // The saver runs from the first worker on: starting 64 workers takes
    // 6.4 seconds, too long to go without a save.
    saver_ = std::jthread([this] { saveInfo(); });
    workers_.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        if (t > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // A worker started now would find nothing to claim and end at
            // once; the workers already running finish the download.
            if (!isActive() || !download_infromation_list_.hasClaimable(max_tries_))
                break;
        }
        workers_.emplace_back([this, t] { threadHandler(t); });
        started_threads_ = t + 1;
    }
}

std::optional<qint64> Download::askForNewPart(int thread_number)
{
    // Claims take turns. A worker that finds another one claiming backs off
    // for a random 1 to 3 seconds (cut short when the status changes).
    // When nothing is left to claim, the worker takes the second half of
    // the part that would hold the download back longest, or races a part
    // too small to cut whose connection has gone slow, or waits while a
    // part is still held.
    while (isActive()) {
        qint64 start = 0;
        switch (download_infromation_list_.claim(max_tries_, thread_number, start)) {
        case PartTable::Claim::Taken:
            return start;
        case PartTable::Claim::Busy:
            // The download may end while this worker waits: the last part's
            // writer wakes it, so the end is not held back by this wait.
            waitFor(1.0 + QRandomGenerator::global()->bounded(2.0), [this] { return !isActive() || allBytesIn(); });
            if (allBytesIn())
                return std::nullopt;
            continue;
        case PartTable::Claim::None:
            break;
        }
        if (status() == DownloadStatus::Paused) {
            // Nothing is split while paused: no new connection opens.
            waitFor(0.25, [this] { return status() != DownloadStatus::Paused; });
            continue;
        }
        switch (splitSlowestPart(thread_number, start)) {
        case PartTable::Split::Taken:
        case PartTable::Split::Raced:
            return start;
        case PartTable::Split::Never:
            return std::nullopt;
        case PartTable::Split::Later:
            waitFor(0.25, [this] { return !isActive() || allBytesIn(); });
            break;
        }
    }
    return std::nullopt;
}

PartTable::Split Download::splitSlowestPart(int thread_number, qint64 &start)
{
    // Only byte ranges of a file of known size can be split.
    const std::optional<qint64> size = fileSize();
    if (!resuming_suppurt_ || !size)
        return PartTable::Split::Never;
    return download_infromation_list_.split(thread_number, *size, SplitRules{}, start);
}

void Download::threadHandler(int thread_number)
{
    HttpTransfer transfer(*session_);
    std::vector<char> buffer(static_cast<std::size_t>(chunk_bytes_));
    int paced_in_a_row = 0;
    while (isActive()) {
        // A host that paces its clients gets no more connections than it allows.
        if (!takeConnection()) {
            if (allBytesIn())
                break;
            waitFor(0.25, [this] { return !isActive() || allBytesIn(); });
            continue;
        }
        const std::optional<qint64> claimed = askForNewPart(thread_number);
        if (!claimed) {
            transferring_ -= 1;
            break;
        }
        qint64 part = *claimed;
        const std::optional<qint64> size = fileSize();
        const PartRange range = download_infromation_list_.range(part, size);
        const qint64 count_from = range.start + range.downloaded;
        TransferResult result;
        qint64 counted = 0;
        bool finished_body = false;
        bool failed = false;
        if (count_from < range.end) {
            const qint64 first = resuming_suppurt_ ? count_from : 0;
            PartWriter writer(*this, thread_number, part, first, count_from, range.end, buffer);
            result = transfer.get(link_, first, size ? std::optional<qint64>(range.end - 1) : std::nullopt, writer);
            writer.finish();
            counted = writer.counted();
            part = writer.part();
            if (writer.writeErrno() != 0) {
                // The disk, not the network: trying again cannot help.
                failDownload(FailureKind::Other, errnoText(writer.writeErrno()));
            } else if (writer.changed()) {
                failDownload(FailureKind::Other, writer.refuseReason());
            } else if (writer.stopped()) {
                result.failure = FailureKind::None;
            } else if (result.refused) {
                result.failure = FailureKind::Other;
                result.failure_text = writer.refuseReason();
            }
            failed = result.failure != FailureKind::None;
            finished_body = !failed && writer.writeErrno() == 0 && !writer.changed() && !writer.stopped() &&
                            !result.abandoned;
        }
        const Pacing pacing = failed ? handlePacing(thread_number, result) : Pacing::None;
        transferring_ -= 1;
        const bool keep_try = pacing == Pacing::WaitKeepTry;
        if (failed && !keep_try) {
            setError(result.failure, result.failure_text);
            sendToLog(failureKindText(result.failure) + u" - "_s + result.failure_text + u" - GID: "_s + gid_,
                      u"ERROR");
        }
        paced_in_a_row = pacing == Pacing::None ? 0 : paced_in_a_row + 1;
        const PartState state =
            download_infromation_list_.release(part, thread_number, size, finished_body, counted > 0 || keep_try);
        if (!size && state == PartState::Complete)
            file_size_ = downloaded_size_.load();
        // The server asked this connection to wait before it tries again:
        // as long as "Retry-After" says, else a second, doubled each time.
        if (pacing != Pacing::None) {
            const auto wait = result.retry_after ? *result.retry_after
                                                 : std::chrono::milliseconds(1000 << std::min(paced_in_a_row - 1, 5));
            waitFor(std::chrono::duration<double>(wait).count(), [this] { return !isActive() || allBytesIn(); });
        }
    }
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
    data.parts = download_infromation_list_.snapshot(data.number_of_parts);
    return data;
}

bool Download::saveControl(bool flush_first)
{
    // The counts are taken first and the data flushed after: every byte the
    // control file counts was written before the snapshot, so it is on disk
    // before the control file says so.
    const ControlData snapshot = controlSnapshot();
    if (flush_first) {
        if (const int rc = files_.sync(); rc != 0) {
            sendToLog(u"Error - the file could not be flushed: "_s + errnoText(rc) + u" - GID: "_s + gid_,
                      u"ERROR");
            return false;  // the old control file still tells the truth
        }
    }
    const int rc = files_.saveControl(snapshot);
    if (rc != 0)
        sendToLog(u"Error - the control file could not be written: "_s + errnoText(rc) +
                      u" - GID: "_s + gid_,
                  u"ERROR");
    return rc == 0;
}

void Download::saveInfo()
{
    waitFor(1.0, [this] { return !isActive(); });
    while (isActive()) {
        const auto size = fileSize();
        // Once every byte is in, the control file is about to be deleted:
        // flushing the whole file now would only hold up the end.
        if (size && downloaded_size_.load() == *size)
            break;
        if (const auto problem = files_.outputProblem(size)) {
            failDownload(FailureKind::Other, *problem);
            break;
        }
        saveControl(true);
        waitFor(1.0, [this] { return !isActive(); });
    }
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
        // Workers that wait for a host that paces its clients hold no connection.
        number_of_active_connections_ =
            std::min(started_threads_.load() - finished_threads_.load(), connection_limit_.load());
        waitFor(1.0, [&] { return !watching(); });
    }
    // The workers end once the bytes are in or the run stops; the parts are
    // judged after they have let go of them.
    workers_.clear();
    percent();
    number_of_active_connections_ = 0;
    if (verifiedComplete() && verifyChecksum() && transition(DownloadStatus::Complete)) {
        sendToLog(u"Download complete. - GID: "_s + gid_, u"DOWNLOADS");
    } else if (status() == DownloadStatus::Stopped) {
        sendToLog(u"Download stopped. - GID: "_s + gid_, u"DOWNLOADS");
    } else {
        transition(DownloadStatus::Error);
        sendToLog(u"Download Error - GID: "_s + gid_, u"DOWNLOADS");
    }
}

bool Download::verifiedComplete()
{
    // Every part has its bytes, and the file on disk is still the one they
    // were written to, with the size it must have.
    const auto size = fileSize();
    if (!size || downloaded_size_.load() != *size || !download_infromation_list_.allComplete(*size))
        return false;
    if (const auto problem = files_.outputProblem(size)) {
        setError(FailureKind::Other, *problem);
        sendToLog(u"Error - "_s + *problem + u" - GID: "_s + gid_, u"ERROR");
        return false;
    }
    return true;
}

}  // namespace zdm
