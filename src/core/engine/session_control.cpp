/*
 * Names the session statuses and the moves allowed between them, and parses "H:M" times into
 * minutes of the day. SessionControl keeps the status in an atomic that only transition() changes,
 * by compare-and-swap, and each successful move wakes every waitFor() caller through one mutex and
 * condition variable. The scheduled start wait and the end-time watcher poll an injectable clock
 * every 2.1 seconds and return early once the status leaves what they wait on. Database writes go
 * through the SessionHost, and their failures are logged, never thrown.
 */
#include "session_control.h"

#include "engine/session_host.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QStringList>

#include <chrono>

using namespace Qt::StringLiterals;

namespace zdm {

// Error, and any value outside the listed cases, reaches the final return and reads "error".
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

bool allowedMove(DownloadStatus from, DownloadStatus to)
{
    using S = DownloadStatus;
    // A move to the same status is never allowed (Downloading to Downloading gives false), so
    // transition() to the current status returns false.
    switch (from) {
    case S::Waiting:
        return to == S::Scheduled || to == S::Downloading || to == S::Stopped || to == S::Error;
    case S::Scheduled:
        return to == S::Downloading || to == S::Stopped || to == S::Error;
    case S::Downloading:
        return to == S::Paused || to == S::Stopped || to == S::Complete || to == S::Error;
    case S::Paused:
        return to == S::Downloading || to == S::Stopped || to == S::Complete || to == S::Error;
    case S::Stopped:
        return to == S::Complete;
    case S::Complete:
    case S::Error:
        break;
    }
    return false;
}

std::optional<int> minuteOfDay(const QString &time_of_day)
{
    // Example: " 7:05 " splits into "7" and "05", giving 7 * 60 + 5 = 425; "24:00", "7:" and
    // "7:5:0" give no value.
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

bool SessionControl::isActive() const
{
    const DownloadStatus s = status_.load();
    return s == DownloadStatus::Downloading || s == DownloadStatus::Paused;
}

bool SessionControl::transition(DownloadStatus to)
{
    DownloadStatus current = status_.load();
    // A failed exchange reloads `current` with the status another thread set, and the move is
    // checked again against it. If Stopped arrived meanwhile, Downloading to Paused is no longer
    // allowed and false is returned.
    while (allowedMove(current, to)) {
        if (status_.compare_exchange_weak(current, to)) {
            wakeUp();
            return true;
        }
    }
    return false;
}

void SessionControl::waitFor(double seconds, const std::function<bool()> &done)
{
    std::unique_lock lock(wake_mutex_);
    // The predicate is checked before sleeping and after each wake, and it runs while wake_mutex_
    // is held, so `done` must not call wakeUp() or transition(). On timeout the call returns even
    // when `done` is false.
    wake_.wait_for(lock, std::chrono::duration<double>(seconds), done);
}

void SessionControl::wakeUp()
{
    const std::lock_guard lock(wake_mutex_);
    wake_.notify_all();
}

int SessionControl::currentMinute() const
{
    // Example: 13:07 gives 13 * 60 + 7 = 787.
    const QTime now = clock_();
    return now.hour() * 60 + now.minute();
}

namespace {

void logDatabaseError(const std::exception &e, const QString &gid)
{
    sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
}

}  // namespace

void SessionControl::recordStart(SessionHost &host, const QString &gid) const
{
    try {
        // A database failure is only logged, so the session still starts.
        host.database().updateDownloadTable(
            {Record{{u"gid"_s, gid}, {u"status"_s, statusText(status())}, {u"last_try_date"_s, nowDate()}}});
    } catch (const std::exception &e) {
        logDatabaseError(e, gid);
    }
}

void SessionControl::waitForStartTime(SessionHost &host, const QString &gid, const QString &start_time)
{
    if (status() != DownloadStatus::Scheduled)
        return;
    sendToLog(u"Download starts at "_s + start_time + u" - GID: "_s + gid, u"DOWNLOADS");
    const auto start = minuteOfDay(start_time);
    // An unparsable start_time leaves `start` empty, so the session goes on at once. Polling every
    // 2.1 seconds checks each minute many times, so an exact match is not skipped.
    while (start && currentMinute() != *start && status() == DownloadStatus::Scheduled)
        waitFor(2.1, [this] { return status() != DownloadStatus::Scheduled; });
    // The status moved during the wait (for example to stopped), so the start time stays in the
    // record.
    if (status() != DownloadStatus::Scheduled)
        return;
    try {
        host.database().setDefaultGidInAddlinkTable(gid, true);
    } catch (const std::exception &e) {
        logDatabaseError(e, gid);
    }
}

void SessionControl::watchEndTime(SessionHost &host, const QString &gid, const QString &end_time,
                                  const std::function<void()> &stop)
{
    sendToLog(u"End time is activated: "_s + end_time + u" - GID: "_s + gid, u"DOWNLOADS");
    const auto end = minuteOfDay(end_time);
    // An unparsable end time sets no watch, though "activated" was already logged.
    if (!end)
        return;
    while (currentMinute() != *end && isActive())
        waitFor(2.1, [this] { return !isActive(); });
    // The session may have ended or stopped in the same minute; a session that is no longer active
    // is not stopped again.
    if (!isActive())
        return;
    sendToLog(u"Time is up! - GID:"_s + gid, u"DOWNLOADS");
    // The session is stopped before the record is updated, so a database failure cannot keep it
    // running.
    stop();
    try {
        host.database().setDefaultGidInAddlinkTable(gid, false, true);
    } catch (const std::exception &e) {
        logDatabaseError(e, gid);
    }
}

}  // namespace zdm
