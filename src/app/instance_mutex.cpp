/*
 * Maps the outcome of creating a named mutex onto the lock's three states. On Windows,
 * systemNamedMutex gives an object that calls CreateMutexW. On other systems it gives null, and
 * InstanceMutex then stays Refused with a message. The system object lives as long as the
 * InstanceMutex, so the mutex handle stays open for that whole time.
 */
#include "instance_mutex.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zdm::app {

#ifdef Q_OS_WIN
namespace {

class WindowsNamedMutex : public NamedMutexSystem {
public:
    ~WindowsNamedMutex() override
    {
        if (handle_)
            ::CloseHandle(handle_);
    }

    Created createOwned(const QString &name) override
    {
        handle_ = ::CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(name.utf16()));
        // Read right after the call: CreateMutexW also returns a handle when the mutex exists
        // already, and only ERROR_ALREADY_EXISTS tells that case apart from a new one.
        const DWORD last = ::GetLastError();
        if (!handle_) {
            error_ = QStringLiteral("error %1").arg(last);
            return Created::Failed;
        }
        return last == ERROR_ALREADY_EXISTS ? Created::Existing : Created::New;
    }

    QString error() const override { return error_; }

private:
    HANDLE handle_ = nullptr;
    QString error_;
};

}  // namespace

std::unique_ptr<NamedMutexSystem> systemNamedMutex() { return std::make_unique<WindowsNamedMutex>(); }
#else
std::unique_ptr<NamedMutexSystem> systemNamedMutex() { return nullptr; }
#endif

InstanceMutex::InstanceMutex(std::unique_ptr<NamedMutexSystem> system) : system_(std::move(system))
{
    if (!system_) {
        message_ = QStringLiteral("This system has no named mutex to tell whether zelvaronix runs already.");
        return;
    }
    switch (system_->createOwned(kInstanceMutexName)) {
    case NamedMutexSystem::Created::New:
        state_ = InstanceLock::State::Running;
        return;
    case NamedMutexSystem::Created::Existing:
        state_ = InstanceLock::State::Messenger;
        return;
    // Refused is already the default state, so a failure only needs its message.
    case NamedMutexSystem::Created::Failed:
        message_ = QStringLiteral("Cannot create the mutex ") + kInstanceMutexName + QStringLiteral(" (") +
                   system_->error() + QStringLiteral("): start zelvaronix again.");
        return;
    }
}

}  // namespace zdm::app
