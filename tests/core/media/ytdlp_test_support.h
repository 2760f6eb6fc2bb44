#pragma once
// Shared by the tests that run the real yt-dlp against the local media site.

#include "media/ytdlp_adapter.h"
#include "media_site.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <mutex>

namespace zdm::test {

// Collects what the logger routes instead of writing the log files.
class CapturingLogger : public Ytdp_Logger {
public:
    struct Entry {
        QString type;
        QString message;
    };
    QList<Entry> entries() const
    {
        const std::lock_guard lock(mutex_);
        return entries_;
    }
    QList<QString> messagesOfType(const QString &type) const
    {
        QList<QString> messages;
        for (const Entry &entry : entries())
            if (entry.type == type)
                messages << entry.message;
        return messages;
    }

protected:
    void write(const QString &message, QStringView type) override
    {
        const std::lock_guard lock(mutex_);
        entries_.append({type.toString(), message});
    }

private:
    mutable std::mutex mutex_;
    QList<Entry> entries_;
};

// One media site for all tests of a process; each test checks that it came up.
class YtdlpSiteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        clearProxyEnvironment();
        try {
            site_ = std::make_unique<MediaSite>();
        } catch (const std::exception &error) {
            setup_error_ = QString::fromStdString(error.what());
        }
    }
    static void TearDownTestSuite() { site_.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(MediaSite::ytdlp().isEmpty()) << "yt-dlp is not installed (see setup.sh)";
        ASSERT_TRUE(site_) << setup_error_.toStdString();
    }

    static MediaSite &site() { return *site_; }
    static QString ytdlp() { return MediaSite::ytdlp(); }

    static inline std::unique_ptr<MediaSite> site_;
    static inline QString setup_error_;
};

// Processes whose parent is this test process.
inline QList<pid_t> childProcesses()
{
    QList<pid_t> children;
    const QString self = QString::number(::getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            children << pid;
    }
    return children;
}

// The command line of every process that can be read, arguments joined by blanks.
inline QList<std::pair<pid_t, QByteArray>> allCommandLines()
{
    QList<std::pair<pid_t, QByteArray>> lines;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QByteArray text = cmdline.readAll();
        text.replace('\0', ' ');
        lines.append({pid, text});
    }
    return lines;
}

}  // namespace zdm::test
