/*
 * Picks a private folder for the lock file and takes the per-user lock there. The lock is either
 * adopted from a descriptor handed across exec or taken by opening and locking the file anew. The
 * constructor tries adoption first. Its fallback open refuses links, non-regular files and files
 * of other users, and a non-blocking flock then decides between Running and Messenger. Any other
 * failure leaves the object Refused with a message. The destructor closes the descriptor, which
 * releases the lock.
 */
#include "instance_lock.h"

#include "support/private_files.h"
#include "support/useful_tools.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdm::app {

// For example, a runtime folder with mode 0775 is writable by its group, so the lock goes to the
// config folder instead.
QString privateLockFolder(const QString &runtime_dir, const QString &config_folder)
{
    if (!runtime_dir.isEmpty()) {
        struct stat info {};
        const QByteArray native = QFile::encodeName(runtime_dir);
        // lstat: a link in place of the folder is not the user's folder.
        if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
            (info.st_mode & (S_IWGRP | S_IWOTH)) == 0)
            return runtime_dir;
    }
    makePrivateFolder(config_folder);
    return config_folder;
}

QString lockFilePath()
{
    return privateLockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), determineConfigFolder()) +
           QStringLiteral("/zelvaronix_exec.lock");
}

bool InstanceLock::adopt(const QString &path, int inherited)
{
    struct stat held {};
    struct stat named {};
    const QByteArray native = path.toLocal8Bit();
    // The inherited descriptor must be a regular file of this user, with the same device and inode
    // as the path names now. Because lstat is used, a link placed at the path does not match. On
    // any mismatch the constructor opens the path itself.
    if (::fstat(inherited, &held) != 0 || ::lstat(native.constData(), &named) != 0 || !S_ISREG(held.st_mode) ||
        held.st_uid != ::getuid() || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return false;
    // The lock is this open file's already: taking it again cannot wait.
    if (::flock(inherited, LOCK_EX | LOCK_NB) != 0)
        return false;
    ::fcntl(inherited, F_SETFD, FD_CLOEXEC);
    fd_ = inherited;
    state_ = State::Running;
    return true;
}

InstanceLock::InstanceLock(const QString &path, int inherited)
{
    if (inherited >= 0 && adopt(path, inherited))
        return;
    const QByteArray native = path.toLocal8Bit();
    // O_NOFOLLOW makes a link at the path fail with ELOOP, which the message reports. O_NONBLOCK
    // keeps the open from waiting on something that is not a regular file.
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
    // EWOULDBLOCK means another open file holds the lock. Any other errno ends Refused, the
    // default state, with the message below.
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
