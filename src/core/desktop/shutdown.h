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

#include <atomic>
#include <chrono>
#include <functional>

namespace zdm {

class SessionHost;
class TempDB;

inline constexpr std::chrono::seconds kShutdownPollInterval{5};
inline constexpr std::chrono::seconds kShutdownDelay{20};

// Sleeps for the given time. Returns false when the program is leaving:
// shutDown then ends without shutting anything down.
using ShutdownSleep = std::function<bool(std::chrono::milliseconds)>;

// Plain sleeping, never interrupted.
bool sleepFor(std::chrono::milliseconds time);
// Sleeping that ends early, with false, as soon as `shutdown_notification`
// (the program's exit flag, which must outlive the waiting) leaves 0.
ShutdownSleep sleepUnlessLeaving(const std::atomic<int> &shutdown_notification);

// The sudo of the system, looked up only in the system's own folders: it
// is handed a password, so a folder the user controls never supplies it.
// Empty when there is none.
QString systemSudo();
// The same, "/usr/bin/sudo" when there is none; never looked up through
// PATH, which a user's own folders come first in.
QString defaultSudoPath();

// What the requester does before it starts shutDown's thread: sets the row
// to "wait", also over what an earlier request left there.
void requestShutdown(TempDB &table, const QString &gid, const QString &category);

// The system's command and whether it reads the password on its standard
// input.
struct ShutdownCommand {
    QStringList arguments;
    bool takes_password = false;
};
// Linux: sudo -S poweroff; macOS: sudo -S shutdown -h now; the BSD systems:
// sudo -S shutdown -p now; Windows: shutdown -S. `sudo` is the path of sudo.
ShutdownCommand shutdownCommand(const QString &os, const QString &sudo = defaultSudoPath());

// Marks the row "wait" when it has no value (a request withdrawn before
// the thread got here stays withdrawn), reads it every 5 seconds while it
// is "wait", and on "shutdown" logs "Shutting down in 20 seconds", waits 20
// seconds and runs the system's command, with `sudo` as the path of sudo and
// `password` on its standard input. Any other value, a missing row, a
// failing session table, or `sleep` reporting that the program leaves (also
// during the 20 seconds) ends it without doing anything. Blocks: callers
// run it on a thread of its own, with sleepUnlessLeaving.
void shutDown(SessionHost &host, const QString &gid, const QString &category, QString password,
              const ShutdownSleep &sleep = sleepFor, const QString &sudo = defaultSudoPath());

}  // namespace zdm
