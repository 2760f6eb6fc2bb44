#include "init/log_banner.h"

#include "support/private_files.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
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

BannerEdit bannerEdit(const QByteArray &content, const QDateTime &start)
{
    const QByteArray banner = bannerLine(start).toUtf8() + '\n';
    const qsizetype lines = countLines(content);
    // A last line without its line feed is ended before the banner.
    const QByteArray line_end = !content.isEmpty() && !content.endsWith('\n') ? QByteArray("\n") : QByteArray();
    if (lines < kLogTrimAt)
        return BannerEdit{false, line_end + QByteArray(51, '=') + '\n' + banner};

    // The start of the last kLogLinesKept lines.
    qsizetype skip = lines - kLogLinesKept;
    qsizetype from = 0;
    while (skip-- > 0)
        from = content.indexOf('\n', from) + 1;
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

QByteArray readAll(int fd)
{
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return content;
        content.append(buffer, got);
    }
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
    const BannerEdit edit = bannerEdit(readAll(fd), start);
    // The log stays the same file: the logger keeps it open.
    bool ok = !edit.trimmed || ::ftruncate(fd, 0) == 0;
    ok = ok && writeAll(fd, edit.text);
    return ::close(fd) == 0 && ok;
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
    const BannerEdit edit = bannerEdit(file.readAll(), start);
    file.close();
    if (!file.open(edit.trimmed ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(edit.text) == edit.text.size();
}

#endif

}  // namespace zdm
