#pragma once
// The status of a download session and the waits on it, shared by both
// kinds of session (the segmented Download and the media Ytdp_Download).
//
// The status moves by compare-and-swap, only as allowedMove() lets it, so a
// stop made by another thread at the same moment is never overwritten.
// Every move wakes the waits, which re-check what they wait for under the
// wake lock: a change made just before a wait begins is never missed.

#include <QString>
#include <QTime>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace zdm {

class SessionHost;

enum class DownloadStatus { Waiting, Scheduled, Downloading, Paused, Stopped, Complete, Error };
QString statusText(DownloadStatus status);
// The moves a session's status may make. "stopped" may still become
// "complete" when every byte was already on disk; nothing leaves
// "complete" or "error".
bool allowedMove(DownloadStatus from, DownloadStatus to);

// Minute of the day for an "H:M" text; no value when it is not one.
std::optional<int> minuteOfDay(const QString &time_of_day);

class SessionControl {
public:
    DownloadStatus status() const { return status_.load(); }
    // "downloading" or "paused".
    bool isActive() const;
    // Moves the status when allowedMove() lets it; false otherwise.
    bool transition(DownloadStatus to);

    // Sleeps up to `seconds`, or until `done` holds; checked again at every
    // wakeUp() (every move of the status is one).
    void waitFor(double seconds, const std::function<bool()> &done);
    void wakeUp();

    // Lets tests put the clock on the minute they need.
    void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }
    int currentMinute() const;

    // Writes the status and the date of this start into the download table.
    void recordStart(SessionHost &host, const QString &gid) const;
    // The scheduled wait of a session that is "scheduled": until the
    // minute of `start_time` comes (checked every 2.1 seconds) or the
    // status moves; when it came, the request record's start time is cleared.
    void waitForStartTime(SessionHost &host, const QString &gid, const QString &start_time);
    // The end-time watcher: when the minute of `end_time` comes while the
    // session is active, `stop` is called and the request record's end time
    // is cleared.
    void watchEndTime(SessionHost &host, const QString &gid, const QString &end_time,
                      const std::function<void()> &stop);

private:
    std::atomic<DownloadStatus> status_{DownloadStatus::Waiting};
    std::mutex wake_mutex_;
    std::condition_variable wake_;
    std::function<QTime()> clock_ = [] { return QTime::currentTime(); };
};

}  // namespace zdm
