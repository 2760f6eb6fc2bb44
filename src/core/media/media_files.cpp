#include "media_files.h"

#include "engine/file_names.h"
#include "support/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// More taken names than any folder of real downloads holds: beyond it the
// search is not worth going on with.
constexpr int kMaxNumberedNames = 1000;
// A cookie folder without its lock file is being made; after this long it
// was left by a process that died while making it.
constexpr qint64 kUnlockedCopyAgeSeconds = 60;

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// 0 when something is at `path` (a link counts, not followed), ENOENT when
// nothing is, else the error that keeps us from knowing.
int presence(const QString &path)
{
    struct stat info {};
    return ::lstat(encoded(path).constData(), &info) == 0 ? 0 : errno;
}

// The gid a claim file names; no value when it cannot be read as ours (a
// link, not a regular file, another user's).
std::optional<QString> claimOwner(const QString &claim_path, int &error)
{
    error = 0;
    UniqueFd fd(::open(encoded(claim_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        error = errno;
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return QString();  // there, but not a claim of ours
    char buffer[256];
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    return got > 0 ? QString::fromUtf8(buffer, got).trimmed() : QString();
}

QString failure(const QString &path, int error)
{
    return u"Zelvaronix can not claim "_s + path + u": "_s + errnoText(error);
}

}  // namespace

QString mediaClaimPath(const QString &output_path) { return output_path + u".zdm"_s; }

bool isPlainGid(const QString &gid)
{
    static const QRegularExpression plain(u"^[A-Za-z0-9_-]{1,64}$"_s);
    return plain.match(gid).hasMatch();
}

MediaClaim claimMediaOutput(const QString &folder, const QString &name, const QString &gid)
{
    MediaClaim claim;
    const QDir dir(folder);
    for (int n = 0; n <= kMaxNumberedNames; ++n) {
        const QString path = dir.filePath(n == 0 ? name : numberedFileName(name, n));
        const QString claim_path = mediaClaimPath(path);
        int error = 0;
        const std::optional<QString> owner = claimOwner(claim_path, error);
        if (owner) {
            if (*owner != gid)
                continue;  // another download's name
            claim.path = path;
            claim.resumed = true;
            return claim;
        }
        if (error == ELOOP)
            continue;  // a link where a claim would be: someone else's
        if (error != ENOENT) {
            claim.error = failure(claim_path, error);
            return claim;
        }
        // No claim: the name is free only when neither the file nor its
        // partial file is there.
        bool taken = false;
        for (const QString &existing : {path, path + u".part"_s}) {
            const int state = presence(existing);
            if (state == 0) {
                taken = true;
            } else if (state != ENOENT) {
                claim.error = failure(existing, state);
                return claim;
            }
        }
        if (taken)
            continue;
        UniqueFd fd(::open(encoded(claim_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           S_IRUSR | S_IWUSR));
        if (!fd.valid()) {
            if (errno == EEXIST) {
                --n;  // made meanwhile: look at this name again
                continue;
            }
            claim.error = failure(claim_path, errno);
            return claim;
        }
        const QByteArray text = gid.toUtf8() + '\n';
        if (::write(fd.get(), text.constData(), static_cast<size_t>(text.size())) != text.size()) {
            const int write_error = errno;
            ::unlink(encoded(claim_path).constData());
            claim.error = failure(claim_path, write_error);
            return claim;
        }
        claim.path = path;
        return claim;
    }
    claim.error = u"Zelvaronix found no free file name for "_s + dir.filePath(name);
    return claim;
}

void releaseMediaClaim(const QString &output_path, const QString &gid)
{
    const QString claim_path = mediaClaimPath(output_path);
    int error = 0;
    if (claimOwner(claim_path, error) == gid)
        ::unlink(encoded(claim_path).constData());
}

namespace {

// Unlinks a file or a link (never its target); a folder stays.
void removeFileOrLink(const QString &path)
{
    struct stat info {};
    if (::lstat(encoded(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode))
        ::unlink(encoded(path).constData());
}

}  // namespace

void removeClaimedMediaData(const QString &folder, const QString &gid)
{
    if (folder.isEmpty() || !isPlainGid(gid))
        return;
    const QDir dir(folder);
    const QStringList claims = dir.entryList({u"*.zdm"_s}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString &claim_name : claims) {
        const QString claim_path = dir.filePath(claim_name);
        int error = 0;
        if (claimOwner(claim_path, error) != gid)
            continue;
        const QString output_name = claim_name.chopped(4);
        const QString output = dir.filePath(output_name);
        // yt-dlp writes "<name>.part", keeps its resume state in
        // "<name>.ytdl" and fetches fragments as "<name>.part-Frag<n>".
        for (const QString &made : {output, output + u".part"_s, output + u".ytdl"_s})
            removeFileOrLink(made);
        const QString fragments = output_name + u".part-Frag"_s;
        for (const QString &name : dir.entryList({fragments + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive)) {
            if (name.startsWith(fragments))  // the filter's wildcards are not the name's
                removeFileOrLink(dir.filePath(name));
        }
        removeFileOrLink(claim_path);
    }
}

QString mediaLockFolder(const QString &database_path)
{
    return QFileInfo(database_path).absoluteDir().filePath(u"media-locks"_s);
}

bool lockIfStillThere(int fd, const QString &path)
{
    errno = 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0 || ::lstat(encoded(path).constData(), &named) != 0)
        return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::optional<MediaRunLock> MediaRunLock::take(const QString &folder, const QString &gid, QString &error)
{
    if (!isPlainGid(gid)) {
        error = u"the download's gid is not a plain name"_s;
        return std::nullopt;
    }
    if (!makePrivateFolder(folder)) {
        error = u"the folder of the download locks cannot be made: "_s + folder;
        return std::nullopt;
    }
    MediaRunLock lock;
    lock.path_ = QDir(folder).filePath(gid + u".lock"_s);
    // A cleaner may remove an unheld file between our open and our lock:
    // the lock then holds a file no one else sees, so it is taken again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        lock.fd_.reset(::open(encoded(lock.path_).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR));
        if (!lock.fd_.valid()) {
            error = u"the download's lock cannot be made: "_s + errnoText(errno);
            return std::nullopt;
        }
        if (lockIfStillThere(lock.fd_.get(), lock.path_))
            return lock;
        if (errno == EWOULDBLOCK) {
            error = u"another runner of this download is at work"_s;
            lock.fd_.reset();
            return std::nullopt;
        }
    }
    error = u"the download's lock cannot be taken"_s;
    lock.fd_.reset();
    return std::nullopt;
}

MediaRunLock::~MediaRunLock()
{
    // Removed while still held, so no one takes the file we give up.
    if (fd_.valid())
        ::unlink(encoded(path_).constData());
}

void cleanStaleMediaLeftovers(const QString &lock_folder)
{
    const QDir locks(lock_folder);
    for (const QString &name : locks.entryList({u"*.lock"_s}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = locks.filePath(name);
        UniqueFd fd(::open(encoded(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (fd.valid() && lockIfStillThere(fd.get(), path))
            ::unlink(encoded(path).constData());
    }

    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QDir::isAbsolutePath(temp))
        return;
    const QDir temp_dir(temp);
    const QString prefix = QString::fromLatin1(kCookieCopyPrefix);
    for (const QString &name : temp_dir.entryList({prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString folder = temp_dir.filePath(name);
        struct stat info {};
        if (::lstat(encoded(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const QString lock_path = QDir(folder).filePath(QString::fromLatin1(kCookieCopyLockName));
        UniqueFd fd(::open(encoded(lock_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        bool stale = false;
        if (fd.valid())
            stale = lockIfStillThere(fd.get(), lock_path);
        else if (errno == ENOENT)
            stale = QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(info.st_mtime) > kUnlockedCopyAgeSeconds;
        if (stale)
            QDir(folder).removeRecursively();
    }
}

}  // namespace zdm
