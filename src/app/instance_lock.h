#pragma once
// The per-user lock that makes one process the user's running instance: an
// exclusive, non-blocking lock on "/tmp/zelvaronix_exec_<user>.lock", held
// until the process ends.

#include <QString>

namespace zdm::app {

// The user name of the lock: the last non-empty component of the home
// folder's path (so "/home/ana" gives "ana"), else "user".
QString lockUserName(const QString &home);
// "/tmp/zelvaronix_exec_" + lockUserName(home) + ".lock".
QString lockFilePath(const QString &home);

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
    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return state_; }
    // For Refused: one line that says what is wrong and what to do.
    QString message() const { return message_; }

private:
    int fd_ = -1;
    State state_ = State::Refused;
    QString message_;
};

}  // namespace zdm::app
