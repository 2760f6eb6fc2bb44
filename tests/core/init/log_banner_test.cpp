// The banner each start adds to a log, and the trimming of long logs.

#include "init/log_banner.h"
#include "test_env.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QDateTime kStart(QDate(2026, 3, 4), QTime(5, 6, 7));
const QByteArray kBanner = "Zelvaronix Download Manager, 2026/03/04 05:06:07\n";
const QByteArray kSeparator = QByteArray(51, '=') + '\n';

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

TEST(LogBanner, LinesBeforeAndAfterByLength)
{
    struct Case {
        int lines;
        bool final_line_feed;
        qsizetype after;
        bool trimmed;
    };
    const Case cases[] = {{0, true, 2, false},     {1, true, 3, false},      {1, false, 3, false},
                          {299, true, 301, false}, {299, false, 301, false}, {300, true, 201, true},
                          {300, false, 201, true}, {301, true, 201, true},   {1000, true, 201, true}};
    for (const Case &c : cases) {
        const QByteArray before = numberedLines(c.lines, c.final_line_feed);
        const BannerEdit edit = bannerEdit(before, kStart);
        const QByteArray after = edit.trimmed ? edit.text : before + edit.text;
        EXPECT_EQ(edit.trimmed, c.trimmed) << c.lines;
        EXPECT_EQ(countLines(after), c.after) << c.lines << " lines, final line feed " << c.final_line_feed;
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
    ASSERT_TRUE(writeLogBanner(missing, kStart));
    EXPECT_EQ(readFile(missing), kSeparator + kBanner);
    EXPECT_EQ(fileMode(missing), 0600);

    // A writer that holds the log open keeps appending after the cut.
    const QString path = writeFile(folder + u"/long.log"_s, numberedLines(300));
    QFile holder(path);
    ASSERT_TRUE(holder.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_TRUE(writeLogBanner(path, kStart));
    holder.write("later entry\n");
    holder.close();
    const QByteArray text = readFile(path);
    EXPECT_EQ(countLines(text), 202);
    EXPECT_TRUE(text.startsWith("entry 101\n"));
    EXPECT_TRUE(text.endsWith(kBanner + "later entry\n"));
}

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
