// The browser message exchange with the real executable as the test user:
// the answer comes first and framed, one framed message is read, its links
// are handed over, and no malformed message crashes the program. Also the
// lock file that another user could have prepared.

#include "zelvaronix_run.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

using namespace zdm::test;

namespace {

// Passed as the only argument, it makes a start count as one from the browser. Every exchange
// below uses it, so every run must produce the same first answer frame.
const QString kOrigin = QStringLiteral("chrome-extension://zelvaronixtestextension/");

// Prefixes the text with its length as a 32-bit count. memcpy copies the in-memory bytes, so the
// count is in host byte order: on a little-endian machine, "abc" becomes 03 00 00 00 followed by
// abc.
QByteArray framed(const QByteArray &text)
{
    const quint32 length = static_cast<quint32>(text.size());
    QByteArray bytes(sizeof length, '\0');
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes + text;
}

// The first frame the program writes. The tests compare whole output bytes, so this text must
// match the program's byte for byte, spaces included.
QByteArray expectedAnswer() { return framed(QByteArray(R"({"enable": true, "version": "1.85"})")); }
// After the links are stored: how many were taken.
QByteArray takenAnswer(qsizetype count) { return framed(R"({"taken": )" + QByteArray::number(count) + '}'); }

// One row of the hand-off table, with the three columns that handedRows reads.
struct Handed {
    QString link;
    QString out;
    QString referer;
};

// Reads the table read-only and in ID order. A missing file gives an empty list, so a run that
// never created the table compares equal to one that stored no rows.
QList<Handed> handedRows(const ProgramHome &home)
{
    const QString path = home.scratchFolder() + QStringLiteral("/plugins.db");
    QList<Handed> rows;
    if (!QFile::exists(path))
        return rows;
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT link, out, referer FROM plugins_db_table ORDER BY ID");
    while (query.executeStep())
        rows.append({QString::fromStdString(query.getColumn(0).getString()),
                     QString::fromStdString(query.getColumn(1).getString()),
                     QString::fromStdString(query.getColumn(2).getString())});
    return rows;
}

// links and outs are the expected link and out columns of the stored rows, in order. The size of
// links is also the count the program must report as taken.
struct MessageCase {
    const char *name;
    QByteArray input;  // what the browser writes
    QStringList links;
    QStringList outs;
};

// Test names and failures show the case by its name.
void PrintTo(const MessageCase &c, std::ostream *os) { *os << c.name; }

// Each case gets a fresh ProgramHome and its own running instance. TearDown ends the instance even
// when an assertion in the body failed.
class BrowserExchangeTest : public ::testing::TestWithParam<MessageCase> {
protected:
    void SetUp() override
    {
        if (!home_.usable())
            GTEST_SKIP() << home_.reason().toStdString();
        // A running instance, so that each browser start is a messenger.
        home_.prepare(instance_);
        instance_.start();
        // A failing ASSERT here skips the test body, but TearDown still ends whatever was started.
        ASSERT_TRUE(instance_.waitForStarted(10000));
        ASSERT_TRUE(waitForRunningInstance(home_, instance_));
    }
    void TearDown() override { endProgram(instance_); }

    ProgramHome home_;
    QProcess instance_;
};

TEST_P(BrowserExchangeTest, AnswersThenHandsOverTheLinksOfOneMessage)
{
    const MessageCase &c = GetParam();
    const ProgramRun run = runProgram(home_, {kOrigin}, c.input);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    // The output must be exactly these two frames in order. For TwoLinksOneWithoutUrl, c.links has
    // one entry, so the second frame is {"taken": 1}: the entry without a url is neither stored
    // nor counted.
    EXPECT_EQ(run.out, expectedAnswer() + takenAnswer(c.links.size()));
    QStringList links;
    QStringList outs;
    for (const Handed &row : handedRows(home_)) {
        links << row.link;
        outs << row.out;
    }
    EXPECT_EQ(links, c.links);
    EXPECT_EQ(outs, c.outs);
    // The ready marker must exist exactly when at least one row was stored, so a case with no
    // links must leave no marker behind.
    EXPECT_EQ(QFile::exists(home_.scratchFolder() + QStringLiteral("/zelvaronix-plugin-ready")), !c.links.isEmpty());
    // A browser start never asks for the window.
    EXPECT_FALSE(QFile::exists(home_.scratchFolder() + QStringLiteral("/show-window")));
}

// Only the four-byte length prefix, in host byte order, so a case can announce more bytes than
// actually follow.
QByteArray lengthOnly(quint32 length)
{
    QByteArray bytes(sizeof length, '\0');
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes;
}

// The last argument names each test after its case, so every name must be unique and use only
// letters, digits and underscores. FewerBytesThanAnnounced announces 100 bytes but sends 15, and
// HugeLength announces 0xFFFFFFFF. Every malformed case must still exit 0 with taken 0.
INSTANTIATE_TEST_SUITE_P(
    Messages, BrowserExchangeTest,
    ::testing::Values(
        MessageCase{"TwoLinksOneWithoutUrl",
                    framed(R"({"url_links": [{"url": "http://127.0.0.1:9/one.iso", "filename": "/home/ana/Down/x/one.iso",
                                "referrer": "http://127.0.0.1:9/"}, {"filename": "skipped.bin"}]})"),
                    {QStringLiteral("http://127.0.0.1:9/one.iso")}, {QStringLiteral("one.iso")}},
        MessageCase{"TwoLinksInOrder",
                    framed(R"({"url_links": [{"url": "http://127.0.0.1:9/a"}, {"url": "http://127.0.0.1:9/b",
                                "filename": "b.txt"}]})"),
                    {QStringLiteral("http://127.0.0.1:9/a"), QStringLiteral("http://127.0.0.1:9/b")},
                    {QString(), QStringLiteral("b.txt")}},
        MessageCase{"NoUrlLinks", framed(R"({"something": 1})"), {}, {}},
        MessageCase{"EmptyMessage", framed(QByteArray()), {}, {}},
        MessageCase{"NotJson", framed("{\"url_links\": [{\"url\": "), {}, {}},
        MessageCase{"JsonArray", framed(R"([{"url": "http://127.0.0.1:9/a"}])"), {}, {}},
        MessageCase{"UrlLinksNotAnArray", framed(R"({"url_links": {"url": "http://127.0.0.1:9/a"}})"), {}, {}},
        MessageCase{"TwoLengthBytesOnly", QByteArray("\x05\x00", 2), {}, {}},
        MessageCase{"FewerBytesThanAnnounced", lengthOnly(100) + QByteArray(R"({"url_links": [])"), {}, {}},
        MessageCase{"HugeLength", lengthOnly(0xFFFFFFFFu) + QByteArray("{}"), {}, {}},
        MessageCase{"NothingAtAll", QByteArray(), {}, {}}),
    [](const ::testing::TestParamInfo<MessageCase> &case_info) { return std::string(case_info.param.name); });

TEST_F(BrowserExchangeTest, LinksThatCannotBeStoredAreAnsweredWithNothingTaken)
{
    // The hand-off table cannot be opened: a folder stands where it was
    // (the running instance keeps the file it has open).
    const QString table = home_.scratchFolder() + QStringLiteral("/plugins.db");
    const QString aside = table + QStringLiteral(".aside");
    // Waits until the running instance has created the table, so there is a file to move aside.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(table); }, 10000));
    ASSERT_TRUE(QFile::rename(table, aside));
    // With a folder at the old path, opening the table there fails, while the instance's open
    // handle follows the renamed file.
    ASSERT_TRUE(QDir().mkdir(table));
    const ProgramRun run = runProgram(home_, {kOrigin}, framed(R"({"url_links": [{"url": "http://127.0.0.1:9/a"}]})"));
    // Put back before checking, so handedRows reads the original file and shows that no row
    // reached it.
    QDir().rmdir(table);
    ASSERT_TRUE(QFile::rename(aside, table));
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, expectedAnswer() + takenAnswer(0));
    EXPECT_TRUE(handedRows(home_).isEmpty());
    EXPECT_FALSE(QFile::exists(home_.scratchFolder() + QStringLiteral("/zelvaronix-plugin-ready")));
}

// Standard input is left open, so the answer can only come first if it is written without waiting
// for input. The message is sent only after the whole answer has arrived.
TEST(BrowserAnswerTest, IsWrittenBeforeAnythingIsRead)
{
    ProgramHome home;
    if (!home.usable())
        GTEST_SKIP() << home.reason().toStdString();
    QProcess instance;
    home.prepare(instance);
    instance.start();
    ASSERT_TRUE(instance.waitForStarted(10000));
    ASSERT_TRUE(waitForRunningInstance(home, instance));

    QProcess browser;
    home.prepare(browser);
    // With these arguments instead of kOrigin, the same answer frame is still expected.
    browser.setArguments({QStringLiteral("--parent-window"), QStringLiteral("0")});
    browser.start();
    ASSERT_TRUE(browser.waitForStarted(10000));
    // Standard input stays open and empty while the answer is awaited.
    QByteArray answer;
    EXPECT_TRUE(waitUntil(
        [&] {
            // Each poll waits up to 20 ms and appends what has arrived, since the frame can come
            // in pieces. The loop ends at the answer's size, and the exact comparison after it
            // catches any extra bytes.
            browser.waitForReadyRead(20);
            answer += browser.readAllStandardOutput();
            return answer.size() >= expectedAnswer().size();
        },
        15000));
    EXPECT_EQ(answer, expectedAnswer());
    // Still running after answering shows the process is waiting on its open input, not ending on
    // its own.
    EXPECT_EQ(browser.state(), QProcess::Running);
    browser.write(framed(R"({"url_links": [{"url": "http://127.0.0.1:9/late"}]})"));
    // Closing the write channel gives end of input right after the one frame.
    browser.closeWriteChannel();
    EXPECT_TRUE(browser.waitForFinished(15000));
    EXPECT_EQ(browser.exitCode(), 0);
    EXPECT_EQ(browser.readAllStandardOutput(), takenAnswer(1));
    // ASSERT first, so at(0) is never reached on an empty list.
    ASSERT_EQ(handedRows(home).size(), 1);
    EXPECT_EQ(handedRows(home).at(0).link, QStringLiteral("http://127.0.0.1:9/late"));
    endProgram(instance);
}

TEST(BrowserStartTest, WithoutLinksOpensTheProgramOnlyWhenTheSettingSaysYes)
{
    // Each pass gets a fresh home, so the "no" pass leaves no settings or lock behind for the
    // "yes" pass.
    for (const bool open : {false, true}) {
        ProgramHome home;
        if (!home.usable())
            GTEST_SKIP() << home.reason().toStdString();
        QDir().mkpath(home.configFolder());
        {
            // A current installation: the start-up keeps its settings as they are.
            QSettings settings(home.settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("version/version"), QStringLiteral("5.1"));
            settings.setValue(QStringLiteral("settings/browser-zelvaronix"),
                              open ? QStringLiteral("yes") : QStringLiteral("no"));
        }
        home.handOver();
        QProcess browser;
        home.prepare(browser);
        browser.setArguments({kOrigin});
        browser.start();
        ASSERT_TRUE(browser.waitForStarted(10000));
        // A message without url_links, so no link is handed over and the setting alone decides.
        browser.write(framed(R"({"enable": true})"));
        browser.closeWriteChannel();
        // The process the browser started ends either way: opened, the
        // program goes on in a process of its own that holds the lock and
        // no longer belongs to the browser's connection.
        EXPECT_TRUE(browser.waitForFinished(15000)) << "browser-zelvaronix " << open;
        EXPECT_EQ(browser.exitCode(), 0);
        if (open) {
            // Waits until lockHolder reports a nonzero process for the lock file.
            EXPECT_TRUE(waitUntil([&] { return lockHolder(home.lockFile()) != 0; }, 15000));
            const qint64 program = lockHolder(home.lockFile());
            EXPECT_NE(program, browser.processId());
            // A process whose session id equals its own pid leads its own session, so it is
            // outside the session of the process the browser started.
            EXPECT_EQ(::getsid(static_cast<pid_t>(program)), static_cast<pid_t>(program));
            endProcess(program);
        }
        // After either pass no process may still hold the lock: with "no" nothing took it, and
        // with "yes" the program was just ended.
        EXPECT_FALSE(lockHeld(home.lockFile()));
        endProgram(browser);
    }
}

TEST(LockFileTest, OneThatIsALinkOrNotTheUsersIsRefusedInOneLine)
{
    for (const bool as_link : {true, false}) {
        ProgramHome home;
        if (!home.usable())
            GTEST_SKIP() << home.reason().toStdString();
        // This path must never come into being. If the program followed the link and created the
        // lock through it, this file would appear.
        const QString target = home.path() + QStringLiteral("/elsewhere");
        if (as_link) {
            // The lock file path becomes a symbolic link to target, which does not exist yet.
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(home.lockFile()).constData()), 0);
        } else {
            // A file that belongs to someone else (root here).
            if (::getuid() != 0)
                GTEST_SKIP() << "needs root to make a file of another user";
            // Written by the test running as root, so the file belongs to root rather than to the
            // program's user.
            writeFile(home.lockFile(), QByteArray());
        }
        const ProgramRun run = runProgram(home, {}, {}, true, 15000);
        EXPECT_EQ(run.exit_code, 1) << as_link;
        // Exactly one newline on standard error: the refusal takes a single line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("lock file")) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(target));
    }
}

}  // namespace
