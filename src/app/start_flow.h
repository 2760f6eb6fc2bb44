#pragma once
// The part of a start that needs no interface: the command line, a
// browser's message, the links handed to the running instance and the
// markers. A second start runs only this, so the program that it is made
// of links Qt Core and SQLite and nothing of the interface; it hands its
// links over and ends in a few milliseconds of work.

#include <QSettings>

#include <cstdio>
#include <functional>

namespace zdm::app {

class InstanceLock;

void printLine(std::FILE *stream, const QString &line);

// Refuses the superuser and takes the per-user lock (or adopts
// `inherited_lock`, see InstanceLock), then runs `then` with the lock held;
// the result is the process's exit code.
int lockedStart(int inherited_lock, const std::function<int(InstanceLock &)> &then);

// What only the running instance does: initialise the configuration
// folder, and open the application.
class RunningInstance {
public:
    virtual ~RunningInstance() = default;
    virtual void prepare() = 0;
    virtual int open(int &argc, char **argv, QSettings &settings, bool start_in_tray) = 0;
};

// The start after the lock: `running` is the running instance's part, or
// nullptr in a process that does not hold the lock. The result is the
// process's exit code.
int runStart(int &argc, char **argv, RunningInstance *running);

// The environment variable through which a start that took the lock hands
// the locked descriptor to the program it becomes.
inline constexpr const char *kLockDescriptorVariable = "ZELVARONIX_LOCK_FD";

}  // namespace zdm::app
