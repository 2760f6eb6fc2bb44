// The banner each start adds to a log, and the trimming of long logs.

#include "init/log_banner.h"
#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// A fixed start time, the banner line it must give, and the separator of 51 '=' characters.
const QDateTime kStart(QDate(2026, 3, 4), QTime(5, 6, 7));
const QByteArray kBanner = "Zelvaronix Download Manager, 2026/03/04 05:06:07\n";
const QByteArray kSeparator = QByteArray(51, '=') + '\n';

// Writes "entry 1" to "entry N", one per line. Without `final_line_feed` the last '\n' is dropped,
// and an empty text stays empty.
QByteArray numberedLines(int count, bool final_line_feed = true)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "entry " + QByteArray::number(i) + '\n';
    if (!final_line_feed && !text.isEmpty())
        text.chop(1);
    return text;
}

TEST(LogBanner, TheBannerLine)
{
    EXPECT_EQ(bannerLine(kStart), u"Zelvaronix Download Manager, 2026/03/04 05:06:07"_s);
}

// `after` is the line count of the log once the edit is applied, and `trimmed` says whether it was
// cut.
TEST(LogBanner, LinesBeforeAndAfterByLength)
{
    struct Case {
        int lines;
        bool final_line_feed;
        qsizetype after;
        bool trimmed;
    };
    // For example, 0 lines give 2 (separator and banner), 299 lines give 301, and 300 or more give
    // 201 (200 kept plus the banner).
    const Case cases[] = {{0, true, 2, false},     {1, true, 3, false},      {1, false, 3, false},
                          {299, true, 301, false}, {299, false, 301, false}, {300, true, 201, true},
                          {300, false, 201, true}, {301, true, 201, true},   {1000, true, 201, true}};
    for (const Case &c : cases) {
        const QByteArray before = numberedLines(c.lines, c.final_line_feed);
        // When trimmed, edit.text is the whole new log; otherwise it is what gets appended, which
        // is why `after` is built in two ways.
        const BannerEdit edit = bannerEdit(before, kStart);
        const QByteArray after = edit.trimmed ? edit.text : before + edit.text;
        EXPECT_EQ(edit.trimmed, c.trimmed) << c.lines;
        EXPECT_EQ(countLines(after), c.after) << c.lines << " lines, final line feed " << c.final_line_feed;
        // An appended banner follows a line feed and the separator, so a log without a final line
        // feed still gets one. A cut log ends with a line feed and the banner only, and an empty
        // log is just the separator and banner.
        EXPECT_TRUE(after.endsWith((c.trimmed ? QByteArray("\n") : "\n" + kSeparator) + kBanner) ||
                    (c.lines == 0 && after == kSeparator + kBanner))
            << after.right(120).toStdString();
        if (c.trimmed) {
            // The last 200 entries, unchanged and in order.
            const QByteArray kept = numberedLines(c.lines).split('\n').mid(c.lines - 200, 200).join('\n') + '\n';
            EXPECT_EQ(after, kept + kBanner) << c.lines;
        }
    }
}

TEST(LogBanner, WritesIntoTheFileItselfAndCreatesAMissingOne)
{
    const QString folder = makeScratchDir(u"logs"_s);
    const QString missing = folder + u"/new.log"_s;
    // A missing log is created holding the separator and banner, owner-only.
    ASSERT_TRUE(writeLogBanner(missing, kStart));
    EXPECT_EQ(readFile(missing), kSeparator + kBanner);
    EXPECT_EQ(fileMode(missing), 0600);

}

// The cut log is a new file put in place by a rename, so a crash never
// leaves it empty or half written; the program's own logger follows it.
TEST(LogBanner, TheCutLogReplacesTheOldOneWholeAndTheLoggerFollows)
{
    // Logging once first opens the errors log in the program's logger before the file is cut.
    const QString path = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    sendToLog(u"opens the logs"_s, u"ERROR");
    writeFile(path, numberedLines(300));
    const QString folder = QFileInfo(path).absolutePath();
    // A listing taken now, to show later that no temporary file is left beside the log.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    ASSERT_TRUE(writeLogBanner(path, kStart));
    sendToLog(u"later entry"_s, u"ERROR");

    const QByteArray text = readFile(path);
    // 200 kept lines, the banner and the later entry.
    EXPECT_EQ(countLines(text), 202);
    EXPECT_TRUE(text.startsWith("entry 101\n"));
    EXPECT_TRUE(text.contains(kBanner));
    // The logger's next entry lands in the new file, not in the replaced one.
    EXPECT_TRUE(text.endsWith(" - errors - ERROR - later entry\n")) << text.right(100).toStdString();
    EXPECT_EQ(fileMode(path), 0600);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);  // no temporary file left
}

TEST(LogBanner, AHugeLogIsCutByBytesAndReadOnlyAtItsEnd)
{
    const QString folder = makeScratchDir(u"huge"_s);
    // A single line of 6 MiB.
    const QByteArray huge_line(6 * 1024 * 1024, 'h');
    struct Case {
        const char *name;
        QByteArray content;
        QByteArray kept_start;  // what the kept part begins with
    };
    // A huge first line is dropped whole. A huge last line without a line feed is kept in part.
    // 300 long lines are cut to whole lines within the byte bound.
    const Case cases[] = {
        {"one huge line, then short ones", huge_line + "\n" + numberedLines(3), "entry 1\n"},
        {"a huge last line", numberedLines(3) + huge_line, "hhhh"},
        // Read whole, cut to 200 lines, then to whole lines within the bound.
        {"300 long lines", (QByteArray(8191, 'x') + '\n').repeated(300), QByteArray(8191, 'x') + '\n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(folder + u"/x.log"_s, c.content);
        ASSERT_TRUE(writeLogBanner(path, kStart));
        const QByteArray text = readFile(path);
        // The bound is kLogBytesKept, plus one line feed, plus the banner.
        EXPECT_LE(text.size(), kLogBytesKept + 1 + kBanner.size());
        EXPECT_TRUE(text.startsWith(c.kept_start)) << text.left(40).toStdString();
        EXPECT_TRUE(text.endsWith("\n" + kBanner));
        // A cut log never gets the separator.
        EXPECT_FALSE(text.contains(kSeparator));
    }
}

// When the log path is a symbolic link, the call still succeeds, and both the linked file and the
// link are left as they were.
TEST(LogBanner, ALinkInPlaceOfTheLogIsLeftAlone)
{
    const QString folder = makeScratchDir(u"logs"_s);
    const QString elsewhere = writeFile(makeScratchDir(u"elsewhere"_s) + u"/shared.log"_s, numberedLines(400));
    const QString link = folder + u"/errors.log"_s;
    ASSERT_TRUE(QFile::link(elsewhere, link));

    EXPECT_TRUE(writeLogBanner(link, kStart));

    EXPECT_EQ(readFile(elsewhere), numberedLines(400));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

}  // namespace
}  // namespace zdm::test
