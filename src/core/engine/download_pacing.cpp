// Hosts that pace their clients: a server that answers 429 or 503, refuses
// or resets connections, or stops sending on some of them while others
// still bring data, wants fewer connections at once. The download lowers
// its number of connections (never below one) and goes on; the number that
// worked is remembered for the host's next download.

#include "download.h"

#include "engine/host_connections.h"
#include "support/logger.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool Download::allBytesIn() const
{
    const std::optional<qint64> size = fileSize();
    return size && downloaded_size_.load() >= *size;
}

void Download::noteData(int thread_number)
{
    last_data_[static_cast<std::size_t>(thread_number)].store(nowNs(), std::memory_order_relaxed);
}

bool Download::othersBringData(int thread_number) const
{
    // "Still" means within the time a single read may wait.
    const qint64 window = qint64(std::max(timeout_, 2)) * 1000000000;
    const qint64 now = nowNs();
    for (int t = 0; t < kPartSlots; ++t) {
        const qint64 last = last_data_[static_cast<std::size_t>(t)].load(std::memory_order_relaxed);
        if (t != thread_number && last != 0 && now - last < window)
            return true;
    }
    return false;
}

bool Download::takeConnection()
{
    int now = transferring_.load();
    while (now < connection_limit_.load()) {
        if (transferring_.compare_exchange_weak(now, now + 1))
            return true;
    }
    return false;
}

void Download::lowerConnections()
{
    // The connections that still work are what the server allows; this one
    // (still counted) is not among them.
    int limit = connection_limit_.load();
    int target = std::max(1, std::min(limit - 1, transferring_.load() - 1));
    while (target < limit && !connection_limit_.compare_exchange_weak(limit, target))
        target = std::max(1, std::min(limit - 1, transferring_.load() - 1));
}

Download::Pacing Download::handlePacing(int thread_number, const TransferResult &result)
{
    if (!pacingSign(result))
        return Pacing::None;
    const bool asked_to_wait = result.failure == FailureKind::Http;  // 429 or 503
    const bool others = othersBringData(thread_number);
    if (!others && !asked_to_wait)
        return Pacing::None;
    lowerConnections();
    if (!paced_.exchange(true))
        sendToLog(u"The server asks for fewer connections ("_s + failureKindText(result.failure) + u": "_s +
                      result.failure_text + u"); the download goes on with at most "_s +
                      QString::number(connection_limit_.load()) + u" - GID: "_s + gid_,
                  u"DOWNLOADS");
    // While no connection brings anything, the tries count as usual.
    return others ? Pacing::WaitKeepTry : Pacing::Wait;
}

void Download::startConnections(int asked)
{
    asked_connections_ = asked;
    remembered_ = HostConnections().recall(HostConnections::hostKey(link_));
    const int connections = std::clamp(remembered_ ? std::min(asked, *remembered_) : asked, 1, kPartSlots);
    number_of_threads_ = connections;
    connection_limit_ = connections;
}

void Download::rememberConnections()
{
    const QString host = HostConnections::hostKey(link_);
    int connections = 0;
    if (paced_.load()) {
        connections = connection_limit_.load();
    } else if (remembered_ && *remembered_ < asked_connections_ && status() == DownloadStatus::Complete) {
        // The host took all it was given without a complaint: it may take
        // twice as many next time (a host that paces again is met with a
        // single refusal and a wait; one that stopped pacing gets its
        // connections back within a few downloads).
        connections = std::min(asked_connections_, 2 * *remembered_);
    } else {
        return;
    }
    if (HostConnections().remember(host, connections))
        sendToLog(u"Downloads from "_s + host + u" start with "_s + QString::number(connections) +
                      u" connections from now on - GID: "_s + gid_,
                  u"DOWNLOADS");
}

bool Download::rangesIgnored(int thread_number)
{
    const std::optional<qint64> size = fileSize();
    if (!size)
        return false;
    // The first connection to find out carries the file; the others step aside.
    if (!resuming_suppurt_.exchange(false))
        return false;
    sendToLog(u"The server answers ranges with the whole file: the download goes on over one connection - GID: "_s + gid_,
              u"DOWNLOADS");
    download_infromation_list_.becomeOnePart(thread_number, *size, downloaded_size_);
    return true;
}

}  // namespace zdm
