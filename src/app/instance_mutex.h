#pragma once
// On Windows the running instance is the process that created the named
// mutex "zelvaronix_download_manager"; a process that finds it existing
// already hands over to that instance. The system's calls sit behind
// `NamedMutexSystem`, so the decision is the same code on every system.

#include "instance_lock.h"

#include <QString>

#include <memory>

namespace zdm::app {

inline const QString kInstanceMutexName = QStringLiteral("zelvaronix_download_manager");

class NamedMutexSystem {
public:
    enum class Created {
        New,       // made now, owned by this process
        Existing,  // another process made it first
        Failed,    // could not be made (see error())
    };
    virtual ~NamedMutexSystem() = default;
    // Creates the mutex owned by this process and keeps its handle until
    // the object goes (the mutex goes with the last handle).
    virtual Created createOwned(const QString &name) = 0;
    // The system's text for the last failure.
    virtual QString error() const = 0;
};

// The named mutex of the Windows API; null on other systems.
std::unique_ptr<NamedMutexSystem> systemNamedMutex();

// The per-user instance check in its Windows form, with the same states as
// the lock file's.
class InstanceMutex {
public:
    explicit InstanceMutex(std::unique_ptr<NamedMutexSystem> system);

    InstanceLock::State state() const { return state_; }
    QString message() const { return message_; }

private:
    std::unique_ptr<NamedMutexSystem> system_;
    InstanceLock::State state_ = InstanceLock::State::Refused;
    QString message_;
};

}  // namespace zdm::app
