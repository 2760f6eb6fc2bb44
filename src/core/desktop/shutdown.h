#pragma once
// Shutting the computer down once a download, a queue or a video-and-audio
// job has finished.
//
// The request lives in the "shutdown" column of the work's row in the
// session tables: the single-download table by gid, or the queue table by
// category (a queue's name, or "video_finder_" and a job's video gid).
//   "wait"      set by shutDown: it waits for the work to end
//   "shutdown"  set by whoever finishes the work: shut down
//   "canceled"  set when the request is withdrawn
//
// The administrator password reaches only the command's standard input; it
// is never logged, shown or stored.

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace zdm {

class SessionHost;

inline constexpr std::chrono::seconds kShutdownPollInterval{5};
inline constexpr std::chrono::seconds kShutdownDelay{20};

// Sleeps for the given time. Returns false when the program is leaving:
// shutDown then ends without shutting anything down.
using ShutdownSleep = std::function<bool(std::chrono::milliseconds)>;

// Plain sleeping, never interrupted.
bool sleepFor(std::chrono::milliseconds time);

// The system's command and whether it reads the password on its standard
// input.
struct ShutdownCommand {
    QStringList arguments;
    bool takes_password = false;
};
// Linux: sudo -S poweroff; macOS: sudo -S shutdown -h now; the BSD systems:
// sudo -S shutdown -p now; Windows: shutdown -S.
ShutdownCommand shutdownCommand(const QString &os);

// Marks the row "wait", reads it every 5 seconds while it stays so, and on
// "shutdown" logs "Shutting down in 20 seconds", waits 20 seconds and runs
// the system's command with `password` on its standard input. Any other
// value, a missing row or a failing session table ends it without doing
// anything. Blocks: callers run it on a thread of its own.
void shutDown(SessionHost &host, const QString &gid, const QString &category, QString password,
              const ShutdownSleep &sleep = sleepFor);

}  // namespace zdm
