/*
 * Tests sendToLog end to end by reading back the log files it writes in the configuration folder.
 * The type word of each call picks one or two of three files (initialization, downloads, errors).
 * Each line carries a millisecond timestamp, the file's word, a level and the message. The tests
 * check this routing, that multi-line text is written as given, that a file emptied from outside
 * gets later entries at its new end, that concurrent writers never mix lines, and that huge
 * entries are clipped and full files moved aside to a ".1" copy.
 */
#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

using namespace zdm;

namespace {

// Log files sit directly in the folder determineConfigFolder returns, so tests find them by bare
// file name.
QString logPath(const char *file) { return QDir(determineConfigFolder()).filePath(QString::fromLatin1(file)); }
QStringList logLines(const char *file)
{
    // Empty pieces are dropped, so the newline after the last entry yields no empty last line; an
    // entry that itself holds a newline shows up here as two lines.
    return QString::fromUtf8(test::readFile(logPath(file))).split(u'\n', Qt::SkipEmptyParts);
}

// Matches one whole entry line: date and time with milliseconds after a comma, the file's word,
// the level in capture 2, and the message in capture 3.
const QRegularExpression kEntry(
    QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2},\\d{3} - (initialization|downloads|errors) - "
                   "(INFO|ERROR) - (.*)$"));

TEST(Logger, TypeWordsRouteToFilesAndLevels)
{
    struct Case {
        QString type;
        bool init, downloads, errors;
        const char *level;
    };
    // Each row says which files must end with the entry and which level it carries. An unknown
    // type word such as SOMETHING ELSE behaves as INFO and goes to the initialization file. In
    // this table DOWNLOAD ERROR is the only word written to two files.
    const Case cases[] = {
        {u"INITIALIZATION"_s, true, false, false, "INFO"},
        {u"DOWNLOADS"_s, false, true, false, "INFO"},
        {u"ERROR"_s, false, false, true, "ERROR"},
        {u"DOWNLOAD ERROR"_s, false, true, true, "ERROR"},
        {u"INFO"_s, true, false, false, "INFO"},
        {u"SOMETHING ELSE"_s, true, false, false, "INFO"},
    };
    int n = 0;
    for (const Case &c : cases) {
        // The running counter makes every text unique, so a last line left by an earlier row can't
        // pass for this row's entry.
        const QString text = QStringLiteral("entry %1 - GID: 0123456789abcdef").arg(++n);
        sendToLog(text, c.type);
        const std::pair<const char *, bool> files[] = {
            {kInitializationLogFile, c.init}, {kDownloadsLogFile, c.downloads}, {kErrorsLogFile, c.errors}};
        for (const auto &[file, expected] : files) {
            const QStringList lines = logLines(file);
            // The entry must be the newest line of each file it belongs in and must not be the
            // newest line of the others.
            const bool found = !lines.isEmpty() && lines.last().endsWith(QStringLiteral(" - ") + text);
            EXPECT_EQ(found, expected) << file << " for " << c.type.toStdString();
            if (found) {
                const auto match = kEntry.match(lines.last());
                ASSERT_TRUE(match.hasMatch()) << lines.last().toStdString();
                EXPECT_EQ(match.captured(2), QString::fromLatin1(c.level));
                EXPECT_EQ(match.captured(3), text);
            }
        }
    }
    // The default type word is INFO.
    sendToLog(QStringLiteral("default type"));
    EXPECT_TRUE(logLines(kInitializationLogFile).last().endsWith(QStringLiteral(" - initialization - INFO - default type")));
}

TEST(Logger, FilesAreCreatedAndTextIsKeptAsGiven)
{
    // The embedded newline is neither escaped nor split into two entries; the file ends with the
    // text as given plus one trailing newline.
    sendToLog(QStringLiteral("first\nsecond line"), u"DOWNLOADS"_s);
    // A single call leaves all three files in place, even the two it writes nothing to.
    for (const char *file : {kInitializationLogFile, kDownloadsLogFile, kErrorsLogFile})
        EXPECT_TRUE(QFileInfo::exists(logPath(file))) << file;
    const QString content = QString::fromUtf8(test::readFile(logPath(kDownloadsLogFile)));
    EXPECT_TRUE(content.endsWith(QStringLiteral(" - downloads - INFO - first\nsecond line\n")));
}

TEST(Logger, EmptiedFileGetsLaterEntriesAtItsNewEnd)
{
    sendToLog(QStringLiteral("before"), u"ERROR"_s);
    // The log window empties a file while it is open.
    QFile(logPath(kErrorsLogFile)).resize(0);
    sendToLog(QStringLiteral("after"), u"ERROR"_s);
    const QByteArray content = test::readFile(logPath(kErrorsLogFile));
    // An entry written at an offset kept from before the resize would leave a run of zero bytes
    // before it; no '\0' and a single line mean it landed at the file's new end.
    EXPECT_FALSE(content.contains('\0'));
    EXPECT_EQ(logLines(kErrorsLogFile).size(), 1);
    EXPECT_TRUE(content.endsWith(" - errors - ERROR - after\n"));
}

TEST(Logger, ManyThreadsLeaveOnlyWholeLines)
{
    constexpr int kThreads = 8;
    constexpr int kEntries = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // Each thread writes its own letter in a run of its own length (100 + 7t), so a line
            // mixed from two threads fails the body pattern or the filler comparison.
            const QString filler(100 + t * 7, QChar(u'a' + t));
            for (int i = 0; i < kEntries; ++i)
                sendToLog(QStringLiteral("t%1 n%2 ").arg(t).arg(i) + filler, u"DOWNLOAD ERROR"_s);
        });
    }
    for (auto &thread : threads)
        thread.join();
    for (const char *file : {kDownloadsLogFile, kErrorsLogFile}) {
        const QStringList lines = logLines(file);
        // DOWNLOAD ERROR writes every entry to both files, so each must hold exactly 8 × 2000 =
        // 16000 lines.
        ASSERT_EQ(lines.size(), kThreads * kEntries) << file;
        // next[t] is the entry number expected next from thread t.
        std::vector<int> next(kThreads, 0);
        static const QRegularExpression body(QStringLiteral("^t(\\d) n(\\d+) ([a-z]+)$"));
        for (const QString &line : lines) {
            const auto entry = kEntry.match(line);
            ASSERT_TRUE(entry.hasMatch()) << line.toStdString();
            const auto parts = body.match(entry.captured(3));
            ASSERT_TRUE(parts.hasMatch()) << line.toStdString();
            const int t = parts.captured(1).toInt();
            // Each thread's entries arrive whole and in its own order.
            EXPECT_EQ(parts.captured(2).toInt(), next[t]++);
            EXPECT_EQ(parts.captured(3), QString(100 + t * 7, QChar(u'a' + t)));
        }
    }
}

TEST(Logger, AHugeEntryIsClippedAndAFullLogStartsAnew)
{
    const QString path = logPath(kInitializationLogFile);
    const qint64 before = QFileInfo(path).size();
    // 50 << 20 characters, far past kMaxLogEntryChars.
    const qsizetype huge = qsizetype(50) << 20;
    sendToLog(QString(huge, u'z'), u"INITIALIZATION"_s);
    // The file grows by at most the clipped entry plus room for the prefix and the cut note.
    EXPECT_LE(QFileInfo(path).size() - before, kMaxLogEntryChars + 200);
    const QString last = logLines(kInitializationLogFile).last();
    // The note counts the characters dropped: huge minus kMaxLogEntryChars.
    EXPECT_TRUE(last.endsWith(u"z [... "_s + QString::number(huge - kMaxLogEntryChars) + u" characters cut]"_s))
        << last.right(80).toStdString();

    // Entries go on past the bound: the full log moves aside to ".1" and a
    // new one begins; neither grows past the bound.
    const QString entry(60000, u'r');
    // About twice kMaxLogFileBytes worth of 60000-character entries, numbered so the last one can
    // be found again.
    for (int i = 0; i < 2 * kMaxLogFileBytes / entry.size(); ++i)
        sendToLog(entry + QString::number(i), u"INITIALIZATION"_s);
    const QString older = path + u".1"_s;
    ASSERT_TRUE(QFileInfo::exists(older));
    EXPECT_LE(QFileInfo(path).size(), kMaxLogFileBytes);
    EXPECT_LE(QFileInfo(older).size(), kMaxLogFileBytes);
    // The file begun after the move has owner-only read and write permissions.
    EXPECT_EQ(test::fileMode(path), 0600);
    EXPECT_TRUE(logLines(kInitializationLogFile).last().endsWith(
        entry + QString::number(2 * kMaxLogFileBytes / entry.size() - 1)));
}

}  // namespace
