#include "private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zdm {

#ifdef Q_OS_UNIX

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Sets the mode of a folder (followed through a link: the link is the
// user's way to place it) or of a regular file. A link in place of a file
// is left alone: what it points to is not the program's.
bool narrow(const QByteArray &name, mode_t mode, bool folder)
{
    struct stat info {};
    if ((folder ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0)
        return errno == ENOENT && !folder;
    if (!folder && S_ISLNK(info.st_mode))
        return true;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return false;
    if ((info.st_mode & 07777) == mode)
        return true;
    return ::chmod(name.constData(), mode) == 0;
}

}  // namespace

bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    if (::mkdir(name.constData(), kFolderMode) != 0) {
        if (errno == ENOENT) {
            // The parents are not the program's own folders: they keep the
            // user's umask.
            if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
                (::mkdir(name.constData(), kFolderMode) != 0 && errno != EEXIST))
                return false;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    // Also when just made: an umask such as 0277 takes owner bits away.
    return narrow(name, kFolderMode, true);
}

bool createPrivateFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd >= 0) {
        const bool ok = ::fchmod(fd, kFileMode) == 0;
        return (::close(fd) == 0) && ok;
    }
    if (errno != EEXIST)
        return false;
    return narrow(name, kFileMode, false);
}

bool narrowPrivateFile(const QString &path)
{
    return narrow(QFile::encodeName(path), kFileMode, false);
}

#else

bool makePrivateFolder(const QString &path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

bool createPrivateFile(const QString &path)
{
    QFile file(path);
    if (file.exists())
        return true;
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool narrowPrivateFile(const QString &)
{
    return true;
}

#endif

}  // namespace zdm
