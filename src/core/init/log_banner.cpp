#include "init/log_banner.h"

#include "support/logger.h"
#include "support/private_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

QString bannerLine(const QDateTime &start)
{
    return u"Zelvaronix Download Manager, "_s + start.toString(u"yyyy/MM/dd HH:mm:ss"_s);
}

qsizetype countLines(const QByteArray &content)
{
    qsizetype lines = content.count('\n');
    if (!content.isEmpty() && !content.endsWith('\n'))
        ++lines;
    return lines;
}

BannerEdit bannerEdit(const QByteArray &content, const QDateTime &start, bool only_the_end)
{
    const QByteArray banner = bannerLine(start).toUtf8() + '\n';
    const qsizetype lines = countLines(content);
    // A last line without its line feed is ended before the banner.
    const QByteArray line_end = !content.isEmpty() && !content.endsWith('\n') ? QByteArray("\n") : QByteArray();
    if (!only_the_end && lines < kLogTrimAt && content.size() <= kMaxLogFileBytes)
        return BannerEdit{false, line_end + QByteArray(51, '=') + '\n' + banner};

    // The start of the last kLogLinesKept lines.
    qsizetype skip = std::max<qsizetype>(lines - kLogLinesKept, 0);
    qsizetype from = 0;
    while (skip-- > 0)
        from = content.indexOf('\n', from) + 1;
    // And of no more than kLogBytesKept bytes of them, from a line start
    // when there is one.
    if (content.size() - from > kLogBytesKept) {
        from = content.size() - kLogBytesKept;
        if (const qsizetype next = content.indexOf('\n', from - 1); next >= 0 && next + 1 < content.size())
            from = next + 1;
    }
    return BannerEdit{true, content.mid(from) + line_end + banner};
}

#ifdef Q_OS_UNIX

namespace {

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += written;
    }
    return true;
}

// What the banner needs of a log: all of it while it is small, else only
// its end (a log left by an older version may have grown without bound).
bool readLog(int fd, qint64 size, QByteArray &content)
{
    const qint64 from = size > kMaxLogFileBytes ? size - kLogBytesKept - 1 : 0;
    if (::lseek(fd, from, SEEK_SET) < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        content.append(buffer, got);
    }
    if (from > 0) {
        // Starts at a line when the end holds one; a byte before the kept
        // part tells whether the first one is whole.
        const qsizetype line = content.indexOf('\n');
        content.remove(0, line >= 0 && line + 1 < content.size() ? line + 1 : 1);
    }
    return true;
}

// Replaces the log by `text` through a new file beside it, flushed and
// renamed over it: a crash leaves the old log or the new one, never half.
bool replaceLog(const QString &path, const QByteArray &text)
{
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

}  // namespace

bool writeLogBanner(const QString &path, const QDateTime &start)
{
    const QByteArray name = QFile::encodeName(path);
    if (!createPrivateFile(path))
        return false;
    // O_NOFOLLOW and the check below keep the banner out of anything the
    // log's name may point at; O_APPEND keeps entries that the log writes
    // at the same time whole.
    const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return true;
    }
    QByteArray content;
    if (!readLog(fd, info.st_size, content)) {
        ::close(fd);
        return false;
    }
    const BannerEdit edit = bannerEdit(content, start, content.size() < info.st_size);
    if (!edit.trimmed) {
        const bool ok = writeAll(fd, edit.text);
        return ::close(fd) == 0 && ok;
    }
    ::close(fd);
    if (!replaceLog(path, edit.text))
        return false;
    // The logger keeps its files open: it must write into the new one.
    reopenLogFiles();
    return true;
}

#else

bool writeLogBanner(const QString &path, const QDateTime &start)
{
    if (QFileInfo(path).isSymLink())
        return true;
    if (!createPrivateFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const BannerEdit edit = bannerEdit(file.readAll(), start, false);
    file.close();
    if (!file.open(edit.trimmed ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(edit.text) == edit.text.size();
}

#endif

}  // namespace zdm
