#pragma once
// Shared by the media session and job tests: the local media site, a host,
// a folder, the log, and a look at the processes a session started.

#include "media_test_host.h"
#include "ytdlp_test_support.h"

#include "support/useful_tools.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zdm::test {

class MediaSessionTest : public YtdlpSiteTest {
protected:
    void SetUp() override
    {
        YtdlpSiteTest::SetUp();
        folder = makeScratchDir(QStringLiteral("media"));
        log_start = logText().size();
    }
    static QString logText()
    {
        return QString::fromUtf8(readFile(determineConfigFolder() + QStringLiteral("/downloads_log_file.log")));
    }
    // Whether this test logged `line` (the log is shared by the whole run).
    bool logHas(const QString &line) const { return logText().mid(log_start).contains(line); }
    // A gid of its own for each download of the process.
    static QString newGid()
    {
        static int counter = 0;
        return QStringLiteral("%1").arg(++counter, 16, 16, QLatin1Char('0'));
    }

    MediaTestHost host;
    QString folder;
    qsizetype log_start = 0;
};

// A media session on its own DownloadLink thread, as the main window runs it.
struct RunningMedia {
    RunningMedia(MediaTestHost &host, const Record &record)
        : download(record, host, text(record, QStringLiteral("gid"))),
          link(text(record, QStringLiteral("gid")), download, host)
    {
    }
    bool finish(int timeout_ms) { return link.wait(timeout_ms) && download.closeStatus(); }
    Ytdp_Download download;
    DownloadLink link;
};

// The processes whose parent is `parent`.
inline QList<pid_t> childrenOf(pid_t parent)
{
    QList<pid_t> children;
    const QByteArray wanted = QByteArray::number(parent);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!numeric || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == wanted)
            children << pid;
    }
    return children;
}

// A process that still runs (a zombie counts as gone).
inline bool isRunning(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

inline QByteArray commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    text.replace('\0', ' ');
    return text;
}

// Bytes a size text of a status record stands for (0 when it is not one).
inline double bytesOf(const Record &status, const char *key)
{
    return static_cast<double>(convertToByte(text(status, QString::fromLatin1(key))).value_or(0));
}

}  // namespace zdm::test
