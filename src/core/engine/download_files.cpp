/*
 * Implements the two files of one download session on POSIX calls. claim walks the numbered names
 * and hands each to tryName, which inspects the control file and the output file with lstat and
 * then either creates both files (createBoth) or reopens a partial download (openExisting); both
 * paths end by taking an exclusive flock on the output file. The device and inode of the control
 * file this session last opened or wrote are kept, so later cleanup touches only that file.
 * saveControl and the folder flush work through the folder descriptor opened in claim, so claim
 * must succeed before any save.
 */
#include "download_files.h"

#include "engine/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Names tried before giving up: name, name_1 ... name_9999.
constexpr int kNameTries = 10000;

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// Only used to word log lines; the mode comes from lstat, so a link is named as a link and not as
// its target.
QString kindOfFile(mode_t mode)
{
    if (S_ISLNK(mode))
        return u"a symbolic link"_s;
    if (S_ISFIFO(mode))
        return u"a FIFO"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"a device"_s;
    if (S_ISDIR(mode))
        return u"a folder"_s;
    if (S_ISSOCK(mode))
        return u"a socket"_s;
    return u"not a regular file"_s;
}

// Opens an existing regular file for reading and writing, never through a
// link and never blocking on a FIFO. -1 with errno set otherwise (ELOOP for
// a link, EINVAL for anything that is not a regular file).
int openRegular(const QString &path, struct stat &info)
{
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // fstat checks the object actually opened, not whatever the path names later; O_NONBLOCK only
    // kept a FIFO from blocking the open and is cleared below once the file is known to be
    // regular.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close so that close cannot overwrite it; an fstat failure is also reported as
        // EINVAL.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int createNew(const QString &path)
{
    // O_EXCL with O_NOFOLLOW fails with EEXIST if anything, a dangling link included, already
    // stands at the path; the 0666 mode is narrowed by the umask.
    return ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Returns 0 or the errno; short writes and EINTR carry on at the next offset, so a 3 MiB write
// that stops after 1 MiB resumes at offset+1 MiB; pwrite leaves the descriptor's file offset
// unchanged.
int writeAll(int fd, const char *data, std::size_t length, off_t offset)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, data + done, length - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += std::size_t(n);
    }
    return 0;
}

// Gives the file its final length with real blocks, never a sparse hole,
// using a bounded buffer where the file system cannot allocate directly.
int presize(int fd, qint64 size)
{
    if (size <= 0)
        return 0;
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // posix_fallocate returns the error number instead of setting errno; only the three "not
    // supported here" results fall through to writing zeros, while any other failure, such as
    // ENOSPC, is returned.
    const int rc = ::posix_fallocate(fd, 0, size);
    if (rc == 0 || (rc != EOPNOTSUPP && rc != EINVAL && rc != ENOSYS))
        return rc;
#endif
    // For 2.5 MiB the loop writes 1 MiB, 1 MiB and then 0.5 MiB.
    const std::vector<char> zeros(1 << 20, 0);
    for (qint64 written = 0; written < size;) {
        const auto n = static_cast<std::size_t>(std::min<qint64>(size - written, qint64(zeros.size())));
        if (const int failed = writeAll(fd, zeros.data(), n, off_t(written)); failed != 0)
            return failed;
        written += qint64(n);
    }
    return 0;
}

}  // namespace

// The result of sync_file_range is ignored, and a length of zero or less asks for nothing.
void startWriteback(int fd, qint64 offset, qint64 length)
{
#if defined(Q_OS_LINUX)
    if (length > 0)
        ::sync_file_range(fd, off_t(offset), off_t(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
    (void)offset;
    (void)length;
#endif
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

UniqueFd &UniqueFd::operator=(UniqueFd &&other) noexcept
{
    // The self-move check keeps reset from closing the descriptor it is about to take over.
    if (this != &other)
        reset(other.release());
    return *this;
}

int UniqueFd::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

DownloadFiles::Outcome DownloadFiles::claim(const QString &folder, const QString &name, const Log &log, int &error)
{
    // Dropping the previous output file releases its lock; the folder descriptor kept here is what
    // saveControl and syncFolder use later.
    close();
    folder_.reset(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_.valid()) {
        error = errno;
        return Outcome::Failed;
    }
    for (int n = 0; n < kNameTries; ++n) {
        const QString candidate = n == 0 ? name : numberedFileName(name, n);
        // A control file that vanished between reading it and locking the
        // file (its download just completed) is looked at once more.
        Try outcome = Try::Again;
        // A name that keeps answering Again three times is passed over like Next.
        for (int again = 0; outcome == Try::Again && again < 3; ++again)
            outcome = tryName(folder, candidate, log, error);
        switch (outcome) {
        case Try::Use:
            file_name_ = candidate;
            return Outcome::Claimed;
        case Try::NameTooLong:
            return Outcome::NameTooLong;
        case Try::Failed:
            return Outcome::Failed;
        case Try::Next:
        case Try::Again:
            break;
        }
    }
    // All 10000 names were passed over.
    error = EEXIST;
    return Outcome::Failed;
}

QString DownloadFiles::saveFileName(const QString &control_name) { return control_name + u'~'; }

DownloadFiles::Try DownloadFiles::tryName(const QString &folder, const QString &candidate, const Log &log,
                                          int &error)
{
    // Per-candidate state is cleared so that nothing left from a rejected name is mistaken for
    // this one.
    output_.reset();
    control_device_ = 0;
    control_inode_ = 0;
    file_path_ = QDir(folder).filePath(candidate);
    control_path_ = file_path_ + u".zelvaronix"_s;
    // Every name of ours must fit, the one a save writes first included.
    if (encoded(saveFileName(candidate + u".zelvaronix"_s)).size() > kMaxNameBytes)
        return Try::NameTooLong;
    struct stat info {};
    // lstat, so a link at the control path is reported as a link and never followed.
    if (::lstat(encoded(control_path_).constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            log(u"The control file "_s + control_path_ + u" is "_s + kindOfFile(info.st_mode) +
                u"; it is left alone and another name is used"_s);
            return Try::Next;
        }
        return openExisting(log, error);
    }
    // Only ENOENT, nothing there, lets the output path be examined.
    if (errno == ENAMETOOLONG)
        return Try::NameTooLong;
    if (errno != ENOENT) {
        error = errno;
        return Try::Failed;
    }
    // Reached only with no control file, so any file here is someone else's and is skipped
    // whatever its type; only a non-regular one is logged.
    if (::lstat(encoded(file_path_).constData(), &info) == 0) {
        // Not a partial download of ours: never touched.
        if (!S_ISREG(info.st_mode))
            log(file_path_ + u" is "_s + kindOfFile(info.st_mode) + u"; it is left alone and another name is used"_s);
        return Try::Next;
    }
    if (errno == ENAMETOOLONG)
        return Try::NameTooLong;
    if (errno != ENOENT) {
        error = errno;
        return Try::Failed;
    }
    return createBoth(log, error);
}

DownloadFiles::Try DownloadFiles::lockOutput(int &error)
{
    // LOCK_NB returns at once; EWOULDBLOCK means another descriptor, in this process or another,
    // holds the lock, and the lock lasts until output_ is closed.
    if (::flock(output_.get(), LOCK_EX | LOCK_NB) == 0)
        return Try::Use;
    error = errno;
    output_.reset();
    return error == EWOULDBLOCK ? Try::Next : Try::Failed;
}

void DownloadFiles::rememberControl(int fd)
{
    struct stat info {};
    // On fstat failure the previous identity is kept.
    if (::fstat(fd, &info) == 0) {
        control_device_ = info.st_dev;
        control_inode_ = info.st_ino;
    }
}

bool DownloadFiles::controlIsOurs() const
{
    struct stat at_path {};
    // An inode of 0 means no control file is known; the file now at the path must be the same
    // regular file by device and inode.
    return control_inode_ != 0 && ::lstat(encoded(control_path_).constData(), &at_path) == 0 &&
           S_ISREG(at_path.st_mode) && at_path.st_ino == control_inode_ && at_path.st_dev == control_device_;
}

DownloadFiles::Try DownloadFiles::createBoth(const Log &log, int &error)
{
    // The control descriptor closes at the end of this function; only its identity is kept.
    const UniqueFd control(createNew(control_path_));
    if (!control.valid()) {
        error = errno;
        if (error == ENAMETOOLONG)
            return Try::NameTooLong;
        // EEXIST here means another session created the control file after tryName's lstat, so the
        // name is examined again.
        return error == EEXIST ? Try::Again : Try::Failed;
    }
    rememberControl(control.get());
    // The control file is created first, so a session that finds this output file also finds its
    // control file and does not take the output for a stranger's file.
    output_.reset(createNew(file_path_));
    if (!output_.valid()) {
        error = errno;
        // Only the empty file made here a moment ago, not one another session wrote since.
        if (controlIsOurs())
            ::unlink(encoded(control_path_).constData());
        // A file appeared at the output path after tryName looked; it is someone else's.
        if (error == EEXIST)
            return Try::Next;
        log(u"Zelvaronix can not create "_s + file_path_ + u": "_s + errnoText(error));
        return error == ENAMETOOLONG ? Try::NameTooLong : Try::Failed;
    }
    if (const Try locked = lockOutput(error); locked != Try::Use)
        return locked;
    // A new download: nothing stored, and an existing output file of 0 bytes.
    stored_.reset();
    disk_ = DiskFacts{true, 0};
    return Try::Use;
}

DownloadFiles::Try DownloadFiles::openExisting(const Log &log, int &error)
{
    struct stat info {};
    std::optional<ControlData> stored;
    {
        const UniqueFd control(openRegular(control_path_, info));
        if (!control.valid()) {
            // The control file disappeared after tryName's lstat.
            if (errno == ENOENT)
                return Try::Again;
            if (errno == ELOOP || errno == EINVAL) {
                log(u"The control file "_s + control_path_ + u" is not a regular file; it is left alone"_s);
                return Try::Next;
            }
            error = errno;
            return Try::Failed;
        }
        // The name is still used, but storedControl then has no value.
        if (info.st_size > kMaxControlFileBytes) {
            log(u"The control file "_s + control_path_ + u" is larger than "_s +
                QString::number(kMaxControlFileBytes) + u" bytes; it is not read"_s);
        } else {
            QByteArray bytes(qsizetype(info.st_size), '\0');
            // A short read is truncated to what arrived; a read error leaves stored empty.
            const ssize_t got = ::pread(control.get(), bytes.data(), std::size_t(bytes.size()), 0);
            if (got >= 0) {
                bytes.truncate(qsizetype(got));
                stored = parseControl(bytes);
            }
        }
        // The identity recorded is that of the file actually read.
        rememberControl(control.get());
    }
    bool made_output = false;
    output_.reset(openRegular(file_path_, info));
    if (!output_.valid()) {
        if (errno == ELOOP || errno == EINVAL) {
            log(file_path_ + u" is not a regular file; it is left alone and another name is used"_s);
            return Try::Next;
        }
        if (errno != ENOENT) {
            error = errno;
            return Try::Failed;
        }
        // Our control file without its file (the user removed it): start afresh.
        output_.reset(createNew(file_path_));
        if (!output_.valid()) {
            error = errno;
            return error == EEXIST ? Try::Again : Try::Failed;
        }
        made_output = true;
        // The new file is empty, so the length seen on disk is 0.
        info = {};
    }
    if (const Try locked = lockOutput(error); locked != Try::Use) {
        if (locked == Try::Next)
            log(file_path_ + u" is being downloaded by another session; another name is used"_s);
        return locked;
    }
    // Locked, but the control file read before may be gone or replaced by
    // now: a session that held the file just completed or saved.
    if (!controlIsOurs()) {
        // Dropping output_ releases the lock before the name is examined again.
        output_.reset();
        return Try::Again;
    }
    stored_ = std::move(stored);
    // For a reopened file, disk_ carries its current length on disk.
    disk_ = DiskFacts{true, made_output ? 0 : qint64(info.st_size)};
    return Try::Use;
}

int DownloadFiles::saveControl(const ControlData &data)
{
    // Needs a successful claim: the lock shows the save file is ours, and the folder descriptor
    // anchors openat and renameat.
    if (!output_.valid() || !folder_.valid())
        return EBADF;
    const QByteArray bytes = serializeControl(data);
    // Bare names resolved against folder_, the folder opened in claim.
    const QByteArray control_name = encoded(QFileInfo(control_path_).fileName());
    const QByteArray save_name = encoded(saveFileName(QFileInfo(control_path_).fileName()));
    const int dir = folder_.get();
    // A save file left by a run that died mid-save is ours (this session
    // holds the download's lock); a new one is made each time.
    UniqueFd save(::openat(dir, save_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!save.valid() && errno == EEXIST) {
        ::unlinkat(dir, save_name.constData(), 0);
        save.reset(::openat(dir, save_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    }
    if (!save.valid())
        return errno;
    // Write, fsync, then rename: the control path always holds either the old content or the new,
    // complete content.
    int rc = writeAll(save.get(), bytes.constData(), std::size_t(bytes.size()), 0);
    if (rc == 0 && ::fsync(save.get()) != 0)
        rc = errno;
    if (rc == 0 && ::renameat(dir, save_name.constData(), dir, control_name.constData()) != 0)
        rc = errno;
    // On failure the save file is removed and the old control file stays as it was.
    if (rc != 0) {
        ::unlinkat(dir, save_name.constData(), 0);
        return rc;
    }
    // The rename keeps the save file's inode, so this becomes the control file's identity.
    rememberControl(save.get());
    syncFolder();
    return 0;
}

void DownloadFiles::syncFolder() const
{
    if (folder_.valid())
        ::fsync(folder_.get());
}

int DownloadFiles::startAfresh(std::optional<qint64> size)
{
    if (!output_.valid())
        return EBADF;
    // Truncating to 0 first drops old data, so presize writes zeros over the whole length. For 5
    // MiB, disk_ records 5 MiB on success and 0 on failure.
    if (::ftruncate(output_.get(), 0) != 0)
        return errno;
    const int rc = size ? presize(output_.get(), *size) : 0;
    disk_ = DiskFacts{true, rc == 0 ? size.value_or(0) : 0};
    return rc;
}

int DownloadFiles::sync() const
{
    // With no open file there is nothing to flush, and 0 is returned.
    if (!output_.valid())
        return 0;
#if defined(Q_OS_MACOS)
    return ::fsync(output_.get()) == 0 ? 0 : errno;
#else
    return ::fdatasync(output_.get()) == 0 ? 0 : errno;
#endif
}

std::optional<QString> DownloadFiles::outputProblem(std::optional<qint64> expected_size) const
{
    if (!output_.valid())
        return u"the file is not open"_s;
    struct stat open_file {};
    struct stat at_path {};
    // An open file whose link count is 0 no longer has a name on disk.
    if (::fstat(output_.get(), &open_file) != 0 || open_file.st_nlink == 0)
        return u"the file was deleted during the download"_s;
    // The path must still lead to the same inode as the open descriptor.
    if (::lstat(encoded(file_path_).constData(), &at_path) != 0 || at_path.st_ino != open_file.st_ino ||
        at_path.st_dev != open_file.st_dev)
        return u"the file was moved or replaced during the download"_s;
    // With expected size 100 and 60 bytes on disk, the text reads "60 bytes instead of 100".
    if (expected_size && qint64(open_file.st_size) != *expected_size)
        return u"the file on disk has %1 bytes instead of %2"_s.arg(qint64(open_file.st_size)).arg(*expected_size);
    return std::nullopt;
}

void DownloadFiles::removeControl()
{
    // Only the file this session wrote: whatever else stands at the path now is left.
    if (controlIsOurs() && ::unlink(encoded(control_path_).constData()) == 0)
        syncFolder();
    // The identity is forgotten even when the unlink was skipped or failed.
    control_device_ = 0;
    control_inode_ = 0;
}

void DownloadFiles::close()
{
    // Closing the output descriptor releases its flock.
    output_.reset();  // releases the lock
    folder_.reset();
    control_device_ = 0;
    control_inode_ = 0;
}

}  // namespace zdm
