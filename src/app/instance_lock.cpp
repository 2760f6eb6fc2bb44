#include "instance_lock.h"

#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdm::app {

QString lockUserName(const QString &home)
{
    // The home folder's own name: "/home/ana" gives "ana". Its third
    // component alone would give "lib" to every user whose home lies under
    // /var/lib, and one such user's program would block the others'.
    const QStringList parts = home.split(QLatin1Char('/'));
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        if (!parts.at(i).isEmpty())
            return parts.at(i);
    }
    return QStringLiteral("user");
}

QString lockFilePath(const QString &home)
{
    return QStringLiteral("/tmp/zelvaronix_exec_") + lockUserName(home) + QStringLiteral(".lock");
}

InstanceLock::InstanceLock(const QString &path)
{
    const QByteArray native = path.toLocal8Bit();
    fd_ = ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd_ < 0) {
        const int error = errno;
        message_ = QStringLiteral("Cannot open the lock file ") + path + QStringLiteral(" (") +
                   QString::fromLocal8Bit(std::strerror(error)) +
                   (error == ELOOP ? QStringLiteral("; it is a link") : QString()) +
                   QStringLiteral("): remove it, or ask the one who owns it to, and start zelvaronix again.");
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        message_ = QStringLiteral("The lock file ") + path +
                   QStringLiteral(" is not a file of yours: remove it, or ask the one who owns it to, and start "
                                  "zelvaronix again.");
        ::close(fd_);
        fd_ = -1;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Running;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::Messenger;
        return;
    }
    message_ = QStringLiteral("Cannot lock ") + path + QStringLiteral(" (") +
               QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral("): start zelvaronix again.");
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace zdm::app
