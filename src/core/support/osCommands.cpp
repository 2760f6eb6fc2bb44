/*
 * Wraps file and desktop operations in calls that report an outcome instead of throwing. The core
 * is moveFileToFreeName, which on Unix tries each candidate name with a no-replace rename, falling
 * back to link plus unlink. When the target is on another file system, it writes a flushed hidden
 * copy into the target folder and places that copy the same way before deleting the source.
 * moveFile is a one-candidate use of it. xdgOpen starts the platform's opener detached, and on
 * other Unix desktops asks xdg-mime which file manager to address.
 */
#include "osCommands.h"

#include "fs_path.h"
#include "logger.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <filesystem>
#include <functional>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <shellapi.h>
#endif

using namespace Qt::StringLiterals;

namespace fs = std::filesystem;

namespace zdm::osCommands {

bool touch(const QString &file_path)
{
    QFile file(file_path);
    // An existing file returns at once; opening in Append mode creates a missing file without
    // truncating anything.
    if (QFileInfo(file_path).isFile())
        return true;
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

QString remove(const QString &file_path)
{
    const QFileInfo info(file_path);
    // A folder or a missing path both give kNo, so only regular files (or links to them) are
    // deleted.
    if (!info.isFile())
        return kNo;
    std::error_code ec;
    return fs::remove(toFsPath(file_path), ec) && !ec ? kOk : kCant;
}

QString removeDir(const QString &folder_path)
{
    const QFileInfo info(folder_path);
    // A link to a folder gives kNo, so remove_all is never applied through a link.
    if (!info.isDir() || info.isSymLink())
        return kNo;
    std::error_code ec;
    fs::remove_all(toFsPath(folder_path), ec);
    // Success needs both no error and the path being gone afterwards.
    return ec || QFileInfo::exists(folder_path) ? kCant : kOk;
}

QString makeDirs(const QString &folder_path)
{
    // The mkpath result is ignored; the path comes back whether or not it was created.
    QDir().mkpath(folder_path);
    return folder_path;
}

QString findMountPoint(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
#if defined(Q_OS_UNIX)
    // A mount point is where the device changes, or the root itself.
    auto device = [](const QString &p, dev_t &dev) {
        struct stat st {};
        if (::stat(QFile::encodeName(p).constData(), &st) != 0)
            return false;
        dev = st.st_dev;
        return true;
    };
    // A path that does not exist (yet) lies on the file system of its
    // nearest existing parent.
    dev_t here = 0;
    // Walks up until stat succeeds, e.g. a missing /home/u/new/dir is measured from /home/u, and a
    // root that cannot be stat'ed is returned as is.
    while (!device(current, here)) {
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            return current;
        current = parent;
    }
    while (true) {
        const QString parent = QFileInfo(current).absolutePath();
        dev_t above = 0;
        // Example: with /home on its own partition, /home/u/x and /home/u share a device, /home
        // and / do not, so /home is returned.
        if (parent == current || !device(current, here) || !device(parent, above) || here != above)
            return current;
        current = parent;
    }
#else
    // Windows and other systems: the root of the absolute path, e.g. "C:/" for "C:/Users/x".
    const QString root = fromFsPath(toFsPath(current).root_path());
    return root.isEmpty() ? current : root;
#endif
}

namespace {

// Taken means the name is occupied and the next candidate may be tried; OtherFileSystem means only
// a copy can reach the target.
enum class Placed { Yes, Taken, OtherFileSystem, Failed };

#if defined(Q_OS_UNIX)
// Gives `from` the name `to` unless something already has that name; the
// test and the rename are one step, so a file that appears meanwhile is
// never replaced.
Placed placeWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Placed::Yes;
    if (errno == EEXIST)
        return Placed::Taken;
    if (errno == EXDEV)
        return Placed::OtherFileSystem;
    // EINVAL, ENOSYS, ENOTSUP and EOPNOTSUPP mean the file system does not offer this rename, so
    // the link path below is tried instead.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return Placed::Failed;
#endif
    // File systems without that rename: a second link, then the first goes.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Placed::Yes;
    }
    if (errno == EEXIST)
        return Placed::Taken;
    return errno == EXDEV ? Placed::OtherFileSystem : Placed::Failed;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        // Interrupted writes are retried; a zero-byte write counts as failure so the loop cannot
        // spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Copies `from` to a new hidden file in `folder`, flushed to the disk;
// returns its path, or an empty text when the copy failed (nothing is left).
QByteArray copyBeside(const QByteArray &from, const QString &folder)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return {};
    struct stat info {};
    QByteArray temporary = QFile::encodeName(QDir(folder).filePath(u".zdm-XXXXXX.moving"_s));
    // The suffix length 7 is the length of ".moving", so mkstemps fills only the six X characters
    // before it and creates the file exclusively.
    const int out = ::fstat(in, &info) == 0 ? ::mkstemps(temporary.data(), 7) : -1;
    if (out < 0) {
        ::close(in);
        return {};
    }
    // The copy gets the source's permission bits (masked to 07777) before any data lands in it.
    bool ok = ::fchmod(out, info.st_mode & 07777) == 0;
    char buffer[1 << 16];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // End of file (n == 0) is success; a read error stops the copy as failed.
            ok = n == 0;
            break;
        }
        ok = writeAll(out, buffer, n);
    }
    ok = ok && ::fsync(out) == 0;
    // close is called even when ok is already false, and its failure also fails the copy.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok) {
        ::unlink(temporary.constData());
        return {};
    }
    return temporary;
}

void syncFolder(const QString &folder)
{
    // Flushing the folder itself makes the new directory entry durable before the source is
    // removed.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#endif

}  // namespace

QString moveFileToFreeName(const QString &old_file_path, const std::function<QString(int)> &candidate, int attempts)
{
    if (!QFileInfo(old_file_path).isFile() || attempts < 1)
        return {};
#if defined(Q_OS_UNIX)
    const QByteArray from = QFile::encodeName(old_file_path);
    int n = 0;
    // candidate must give the same name for the same n, because the chosen name is computed again
    // to return it and to find the target folder.
    for (; n < attempts; ++n) {
        const Placed placed = placeWithoutReplacing(from, QFile::encodeName(candidate(n)));
        if (placed == Placed::Yes)
            return candidate(n);
        if (placed == Placed::OtherFileSystem)
            break;
        if (placed == Placed::Failed)
            return {};
    }
    // Every candidate was taken on the same file system, so nothing moved.
    if (n == attempts)
        return {};
    // Another file system: a flushed copy beside the target takes the first
    // free name, and only then does the source go.
    const QString folder = QFileInfo(candidate(n)).absolutePath();
    const QByteArray copy = copyBeside(from, folder);
    if (copy.isEmpty())
        return {};
    for (; n < attempts; ++n) {
        const Placed placed = placeWithoutReplacing(copy, QFile::encodeName(candidate(n)));
        if (placed == Placed::Yes) {
            syncFolder(folder);
            ::unlink(from.constData());
            return candidate(n);
        }
        // Any result other than Taken ends the search; the copy is then deleted and the source
        // stays.
        if (placed != Placed::Taken)
            break;
    }
    ::unlink(copy.constData());
    return {};
#else
    // QFile::rename never replaces an existing file (it copies across
    // volumes and removes the source only after a complete copy).
    for (int n = 0; n < attempts; ++n) {
        const QString target = candidate(n);
        // Names that exist are skipped before the rename is attempted.
        if (QFileInfo::exists(target))
            continue;
        if (QFile::rename(old_file_path, target))
            return target;
    }
    return {};
#endif
}

bool moveFile(const QString &old_file_path, const QString &new_path, MoveTarget new_path_type)
{
    QString target = new_path;
    if (new_path_type == MoveTarget::Folder) {
        if (!QFileInfo(new_path).isDir())
            return false;
        // Folder mode joins the folder with the source's file name, e.g. /dl and /tmp/a.zip give
        // /dl/a.zip.
        target = QDir(new_path).filePath(QFileInfo(old_file_path).fileName());
    }
    // A single attempt means an occupied target fails instead of picking another name.
    return !moveFileToFreeName(old_file_path, [&](int) { return target; }, 1).isEmpty();
}

QString findFileManager()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                QStringLiteral("inode/directory")});
    process.closeWriteChannel();
    // xdg-mime gets 5 seconds; on timeout it is killed and given 1 more second to exit.
    if (!process.waitForFinished(5000)) {
        sendToLog(process.errorString(), u"ERROR"_s);
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString why = QString::fromUtf8(process.readAllStandardError()).trimmed();
        sendToLog(why.isEmpty() ? QStringLiteral("xdg-mime failed") : why, u"ERROR"_s);
        return QString();
    }
    // Lower-casing the output lets highlightCommand compare against lower-case desktop-file names.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toLower();
}

QString containingFolder(const QString &file_path)
{
    const QString name = QFileInfo(file_path).fileName();
    // Example: "/a/b/file.txt" gives name "file.txt" at index 5, so "/a/b/" is returned; a path
    // ending in a separator has no name and comes back whole.
    const qsizetype at = name.isEmpty() ? -1 : file_path.lastIndexOf(name);
    return at < 0 ? file_path : file_path.left(at);
}

QStringList highlightCommand(const QString &handler, const QString &file_path)
{
    // Dolphin and the Deepin manager are matched by substring, so vendor-prefixed desktop names
    // also match; the others need the exact name.
    if (handler.contains(u"dolphin"_s))
        return {QStringLiteral("dolphin"), QStringLiteral("--select"), file_path};
    if (handler.contains(u"dde-file-manager"_s))
        return {QStringLiteral("dde-file-manager"), QStringLiteral("--show-item"), file_path};
    if (handler == u"org.gnome.nautilus.desktop"_s)
        return {QStringLiteral("nautilus"), file_path};
    if (handler == u"nemo.desktop"_s)
        return {QStringLiteral("nemo"), file_path};
    if (handler == u"io.elementary.files.desktop"_s)
        return {QStringLiteral("io.elementary.files"), file_path};
    // Unknown or empty handlers, such as a failed findFileManager, only open the containing folder
    // without selecting the file.
    return {QStringLiteral("xdg-open"), containingFolder(file_path)};
}

namespace {

void startDetached(const QStringList &command)
{
    QProcess process;
    // command must be non-empty; highlightCommand and the callers below always pass at least a
    // program name.
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    // The desktop program never shares our terminal or our pipes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        sendToLog(QStringLiteral("couldn't start ") + command.first(), u"ERROR"_s);
}

}  // namespace

void xdgOpen(const QString &file_path, OpenKind f_type, OpenKind path)
{
    // Selection is shown only for the Folder/File pair; every other pair opens file_path directly.
    const bool highlight = f_type == OpenKind::Folder && path == OpenKind::File;
#if defined(Q_OS_MACOS)
    if (highlight)
        startDetached({QStringLiteral("open"), QStringLiteral("-R"), file_path});
    else
        startDetached({QStringLiteral("open"), file_path});
#elif defined(Q_OS_WIN)
    if (highlight) {
        // Explorer expects "/select," with backslash separators followed by the path.
        startDetached({QStringLiteral("explorer.exe"), QStringLiteral("/select,"), QDir::toNativeSeparators(file_path)});
    } else {
        const std::wstring target = QDir::toNativeSeparators(file_path).toStdWString();
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
#else
    if (highlight)
        startDetached(highlightCommand(findFileManager(), file_path));
    else
        startDetached({QStringLiteral("xdg-open"), file_path});
#endif
}

}  // namespace zdm::osCommands
