#pragma once
// The per-user lock that makes one process the user's running instance: an
// exclusive, non-blocking lock on "zelvaronix_exec.lock" in the user's
// private runtime folder, held until the process ends. A file in the shared
// "/tmp" could be made first by another local user, who would then block
// the program or share its lock.

#include <QString>

namespace zdm::app {

// The folder of the lock: $XDG_RUNTIME_DIR when it is a folder of this user
// that nobody else may write to, else `config_folder` (made private when
// missing).
QString privateLockFolder(const QString &runtime_dir, const QString &config_folder);
// "zelvaronix_exec.lock" in privateLockFolder() of the running user.
QString lockFilePath();

class InstanceLock {
public:
    enum class State {
        Running,    // this process holds the lock
        Messenger,  // another process holds it
        Refused,    // the file is not one this user may trust (see message())
    };

    // Opens `path` for writing without following a link (created 0600 when
    // missing), refuses anything but a regular file owned by this user, and
    // tries the lock. The descriptor stays open for the object's life.
    // `inherited`, when not -1, is a descriptor of `path` that the process
    // which started this one locked and left open across exec: it is taken
    // (Running) when it is that file and holds the lock, and closed at exec
    // from then on; otherwise `path` is opened as above.
    explicit InstanceLock(const QString &path, int inherited = -1);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return state_; }
    // For Refused: one line that says what is wrong and what to do.
    QString message() const { return message_; }
    // The locked descriptor, for a process that replaces itself with the
    // program and hands the lock to it (-1 when none is open).
    int descriptor() const { return fd_; }

private:
    bool adopt(const QString &path, int inherited);

    int fd_ = -1;
    State state_ = State::Refused;
    QString message_;
};

}  // namespace zdm::app
