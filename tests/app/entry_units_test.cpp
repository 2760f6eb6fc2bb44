// The entry's small units: the browser message's links, the lock's user
// name, the lock itself within one process pair, its Windows form over a
// stand-in for the system's named mutexes, and the command line.

#include "browser_message.h"
#include "command_line.h"
#include "instance_lock.h"
#include "instance_mutex.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zdm;
using namespace zdm::app;

namespace {

// name becomes the test's name through the generator at the end of INSTANTIATE_TEST_SUITE_P, so it
// must be letters and digits only.
struct LinkCase {
    const char *name;
    QByteArray message;
    // Each expected link as "link|out|referer|header|user_agent|load_cookies",
    // "-" for no value.
    QStringList links;
};

// An absent value prints as "-", so each record flattens to a fixed six-part line.
QString show(const Value &value) { return value ? *value : QStringLiteral("-"); }

// Test names and failures show the case by its name.
void PrintTo(const LinkCase &c, std::ostream *os) { *os << c.name; }

class BrowserLinksTest : public ::testing::TestWithParam<LinkCase> {};

// Records are flattened in the order link, out, referer, header, user_agent, load_cookies. The
// whole list is compared, so count and order both matter.
TEST_P(BrowserLinksTest, BecomeRecords)
{
    QStringList got;
    for (const Record &r : linksFromBrowserMessage(GetParam().message))
        got << QStringList{show(r.value(QStringLiteral("link"))),       show(r.value(QStringLiteral("out"))),
                           show(r.value(QStringLiteral("referer"))),    show(r.value(QStringLiteral("header"))),
                           show(r.value(QStringLiteral("user_agent"))), show(r.value(QStringLiteral("load_cookies")))}
                   .join(QLatin1Char('|'));
    EXPECT_EQ(got, GetParam().links);
}

// "/a/b/c.zip" keeps only "c.zip", while "dir/", ".." and "x/." give no name and "../.profile"
// keeps ".profile". Elements without a url, and non-objects like 7, are skipped. A message that is
// empty, broken, not an object, or whose url_links is no array gives no records.
INSTANTIATE_TEST_SUITE_P(
    Messages, BrowserLinksTest,
    ::testing::Values(
        LinkCase{"AllFields",
                 R"({"url_links": [{"url": "http://h/f", "filename": "/a/b/c.zip", "referrer": "http://r/",
                     "header": "X: 1", "useragent": "UA", "load_cookies": "/tmp/c.txt"}]})",
                 {QStringLiteral("http://h/f|c.zip|http://r/|X: 1|UA|/tmp/c.txt")}},
        LinkCase{"EmptyMembersHaveNoValue", R"({"url_links": [{"url": "http://h/f", "filename": "", "referrer": ""}]})",
                 {QStringLiteral("http://h/f|-|-|-|-|-")}},
        LinkCase{"ElementWithoutUrlSkipped", R"({"url_links": [{"filename": "x"}, {"url": "u"}, 7]})",
                 {QStringLiteral("u|-|-|-|-|-")}},
        LinkCase{"FolderNameOnly", R"({"url_links": [{"url": "u", "filename": "dir/"}]})",
                 {QStringLiteral("u|-|-|-|-|-")}},
        LinkCase{"DotNamesAreNoFileNames",
                 R"({"url_links": [{"url": "a", "filename": ".."}, {"url": "b", "filename": "x/."},
                     {"url": "c", "filename": "../.profile"}]})",
                 {QStringLiteral("a|-|-|-|-|-"), QStringLiteral("b|-|-|-|-|-"), QStringLiteral("c|.profile|-|-|-|-")}},
        LinkCase{"NoUrlLinks", R"({"url": "u"})", {}}, LinkCase{"Empty", "", {}},
        LinkCase{"Broken", R"({"url_links": [)", {}}, LinkCase{"NotAnObject", R"("text")", {}},
        LinkCase{"UrlLinksIsText", R"({"url_links": "u"})", {}}),
    [](const ::testing::TestParamInfo<LinkCase> &case_info) { return std::string(case_info.param.name); });

TEST(BrowserAnswerTest, IsTheThirtyFiveBytesWithTheirLength)
{
    const QByteArray answer = framedAnswer();
    // The answer is 39 bytes: a 4-byte length, then the 35-byte body. memcpy reads the length in
    // this machine's byte order.
    ASSERT_EQ(answer.size(), 39);
    quint32 length = 0;
    std::memcpy(&length, answer.constData(), 4);
    EXPECT_EQ(length, 35u);
    EXPECT_EQ(answer.mid(4), QByteArray(R"({"enable": true, "version": "1.85"})"));
}

TEST(BrowserAnswerTest, TheTakenAnswerCountsTheStoredLinks)
{
    // The counts 0, 1 and 250 each check that the length prefix matches the body and that the body
    // parses to {"taken": count}.
    for (const qsizetype count : {qsizetype(0), qsizetype(1), qsizetype(250)}) {
        const QByteArray answer = framedTakenAnswer(count);
        quint32 length = 0;
        std::memcpy(&length, answer.constData(), 4);
        EXPECT_EQ(length, static_cast<quint32>(answer.size() - 4));
        const QJsonDocument document = QJsonDocument::fromJson(answer.mid(4));
        EXPECT_EQ(document.object(), (QJsonObject{{QStringLiteral("taken"), static_cast<int>(count)}}));
    }
}

// Every case must end with the fixed 39-byte answer written, whether or not a whole message came
// in.
TEST(BrowserExchangeUnitTest, ReadsOneFramedMessageAfterAnswering)
{
    struct Case {
        QByteArray input;
        bool complete;
        QByteArray message;
    };
    const QByteArray body("{\"a\":1}");
    QByteArray framed_body(4, '\0');
    const quint32 length = static_cast<quint32>(body.size());
    std::memcpy(framed_body.data(), &length, 4);
    framed_body += body;
    // In order: an exact frame; a frame with trailing bytes, which are ignored; the length plus 2
    // body bytes, which is incomplete; a single byte; nothing; a zero length, which is complete
    // with an empty message; and a length far beyond the 2 bytes that follow it.
    const Case cases[] = {
        {framed_body, true, body},
        {framed_body + QByteArray("trailing"), true, body},
        {framed_body.left(6), false, {}},
        {QByteArray("\x01", 1), false, {}},
        {QByteArray(), false, {}},
        {QByteArray("\0\0\0\0", 4), true, {}},
        {QByteArray("\xff\xff\xff\xff{}", 6), false, {}},
    };
    for (const Case &c : cases) {
        // The input is written to a temporary file and rewound, so exchangeWithBrowser reads it
        // from the start like a pipe.
        std::FILE *in = std::tmpfile();
        std::FILE *out = std::tmpfile();
        std::fwrite(c.input.constData(), 1, static_cast<std::size_t>(c.input.size()), in);
        std::rewind(in);
        const BrowserExchange exchange = exchangeWithBrowser(in, out);
        EXPECT_EQ(exchange.complete, c.complete) << c.input.toHex().toStdString();
        EXPECT_EQ(exchange.message, c.message) << c.input.toHex().toStdString();
        std::rewind(out);
        char written[64] = {};
        // Exactly 39 bytes must be written, not more, even when the input was broken or empty.
        EXPECT_EQ(std::fread(written, 1, sizeof written, out), 39u);
        EXPECT_EQ(QByteArray(written + 4, 35), QByteArray(kBrowserAnswer));
        std::fclose(in);
        std::fclose(out);
    }
}

// Only the existing private folder is returned. An empty name, a folder open to all (01777), a
// link to the private folder, or a missing path each fall back to config.
TEST(PrivateLockFolderTest, IsTheUsersOwnRuntimeFolderElseTheConfigurationFolder)
{
    const QString base = test::makeScratchDir(QStringLiteral("lockfolder"));
    const QString config = base + QStringLiteral("/config");
    const QString runtime = base + QStringLiteral("/runtime");
    const QString open_folder = base + QStringLiteral("/open");
    const QString link = base + QStringLiteral("/link");
    for (const QString &folder : {runtime, open_folder})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    // A folder everyone may write to (as /tmp) could hold another user's file.
    ASSERT_EQ(::chmod(QFile::encodeName(open_folder).constData(), 01777), 0);
    // The link points at the accepted folder, so refusing it shows that the link itself is judged,
    // not its target.
    ASSERT_EQ(::symlink(QFile::encodeName(runtime).constData(), QFile::encodeName(link).constData()), 0);
    const std::pair<QString, QString> cases[] = {
        {runtime, runtime}, {QString(), config}, {open_folder, config}, {link, config},
        {base + QStringLiteral("/missing"), config}};
    for (const auto &[given, expected] : cases)
        EXPECT_EQ(privateLockFolder(given, config), expected) << given.toStdString();
    // The configuration folder it falls back to is made, and made private.
    EXPECT_EQ(QFile::permissions(config) & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup |
                                            QFile::ReadGroup | QFile::ExeOther | QFile::ExeGroup),
              0);
}

// Whether a child process finds the lock at `path` held (Messenger).
bool anotherProcessMeetsTheLock(const QString &path)
{
    // The lock is tried in a separate process, so what the parent holds is seen from outside.
    // _exit skips the test framework's teardown in the child, and only a Messenger result gives
    // status 0.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(InstanceLock(path).state() == InstanceLock::State::Messenger ? 0 : 1);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// While first lives, another process finds the lock held and group and others cannot read or write
// the file. After first is gone, a new lock runs again.
TEST(InstanceLockTest, OneHolderAtATimeAndTheLockGoesWithIt)
{
    const QString path = test::makeScratchDir(QStringLiteral("lock")) + QStringLiteral("/x.lock");
    {
        const InstanceLock first(path);
        EXPECT_EQ(first.state(), InstanceLock::State::Running);
        // Another process meets the held lock.
        EXPECT_TRUE(anotherProcessMeetsTheLock(path));
        EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup), 0);
    }
    EXPECT_EQ(InstanceLock(path).state(), InstanceLock::State::Running);
}

TEST(InstanceLockTest, TheLockHandedOverAcrossExecIsTakenOnlyForItsOwnFile)
{
    const QString folder = test::makeScratchDir(QStringLiteral("handed-lock"));
    const QString path = folder + QStringLiteral("/x.lock");
    const QString other = folder + QStringLiteral("/other.lock");
    int handed = -1;
    {
        const InstanceLock first(path);
        ASSERT_EQ(first.state(), InstanceLock::State::Running);
        // The start that took the lock leaves its descriptor open for the
        // program it becomes (here: a copy of it, as exec keeps it).
        handed = ::fcntl(first.descriptor(), F_DUPFD, 3);
        ASSERT_GE(handed, 3);
    }
    {
        // first was destroyed at the end of the block above. The test expects the handed copy
        // alone to keep the lock held for adopted.
        const InstanceLock adopted(path, handed);
        EXPECT_EQ(adopted.state(), InstanceLock::State::Running);
        EXPECT_EQ(adopted.descriptor(), handed);
        // Children of the program do not inherit it.
        EXPECT_EQ(::fcntl(handed, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        // Still the one holder.
        EXPECT_TRUE(anotherProcessMeetsTheLock(path));

        // A descriptor of another file, or none, is not the lock: the named
        // file is locked as usual, and here someone holds it.
        const InstanceLock stranger_file(other, ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC));
        // This Running means other.lock was locked afresh by its own name, and the descriptor of
        // path was not adopted.
        EXPECT_EQ(stranger_file.state(), InstanceLock::State::Running);
        // Descriptor 9999 is not open here, so path is locked as usual and adopted's hold makes
        // this a Messenger.
        EXPECT_EQ(InstanceLock(path, 9999).state(), InstanceLock::State::Messenger);
    }
    // With adopted and stranger_file gone, nothing holds path any more.
    EXPECT_EQ(InstanceLock(path).state(), InstanceLock::State::Running);
}

// A link to a missing file and a folder are both refused with a one-line message. The target is
// never created, so the link is not followed.
TEST(InstanceLockTest, ALinkOrAFolderIsRefused)
{
    const QString folder = test::makeScratchDir(QStringLiteral("lock"));
    const QString target = folder + QStringLiteral("/target");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder + QStringLiteral("/l")).constData()), 0);
    QDir().mkpath(folder + QStringLiteral("/d"));
    for (const QString &name : {QStringLiteral("/l"), QStringLiteral("/d")}) {
        const InstanceLock lock(folder + name);
        EXPECT_EQ(lock.state(), InstanceLock::State::Refused) << name.toStdString();
        EXPECT_FALSE(lock.message().isEmpty());
        EXPECT_FALSE(lock.message().contains(QLatin1Char('\n')));
    }
    EXPECT_FALSE(QFile::exists(target));
}

// The system's named mutexes as the Windows kernel keeps them: a name exists
// while some handle to it is open.
struct MutexTable {
    // The multiset keeps one entry per open handle, so a name exists while its count is above
    // zero.
    std::multiset<QString> handles;
    bool broken = false;
};

class FakeNamedMutex : public NamedMutexSystem {
public:
    explicit FakeNamedMutex(MutexTable &table) : table_(table) {}
    ~FakeNamedMutex() override
    {
        // Only one handle of the name is erased, found by iterator, so handles of the same name
        // held by other objects stay. An object that never created a mutex leaves the table alone.
        if (!name_.isEmpty())
            table_.handles.erase(table_.handles.find(name_));
    }
    // Failed when the table is broken. Otherwise the handle is always recorded: Existing if
    // another handle already had the name, New if not.
    Created createOwned(const QString &name) override
    {
        if (table_.broken)
            return Created::Failed;
        const bool existed = table_.handles.count(name) > 0;
        table_.handles.insert(name);
        name_ = name;
        return existed ? Created::Existing : Created::New;
    }
    // A fixed text that the refusal test looks for inside the lock's message.
    QString error() const override { return QStringLiteral("error 5"); }

private:
    MutexTable &table_;
    QString name_;
};

// first gets New and runs. second, while first lives, gets Existing and hands over. Each
// messenger's end removes only its own handle, so the table is empty only after first ends.
TEST(InstanceMutexTest, TheFirstCreatorRunsUntilItEndsAndLaterOnesHandOver)
{
    MutexTable table;
    {
        const InstanceMutex first(std::make_unique<FakeNamedMutex>(table));
        EXPECT_EQ(first.state(), InstanceLock::State::Running);
        EXPECT_EQ(*table.handles.begin(), QStringLiteral("zelvaronix_download_manager"));
        {
            const InstanceMutex second(std::make_unique<FakeNamedMutex>(table));
            EXPECT_EQ(second.state(), InstanceLock::State::Messenger);
        }
        // A messenger that ended leaves the instance's mutex in place.
        EXPECT_EQ(InstanceMutex(std::make_unique<FakeNamedMutex>(table)).state(), InstanceLock::State::Messenger);
    }
    EXPECT_TRUE(table.handles.empty());
    EXPECT_EQ(InstanceMutex(std::make_unique<FakeNamedMutex>(table)).state(), InstanceLock::State::Running);
}

// A system that fails to create, and no system at all, are both Refused with one nonempty line.
// The failure's message carries the system's error text.
TEST(InstanceMutexTest, AMutexThatCannotBeMadeOrNoSystemIsRefusedInOneLine)
{
    MutexTable table;
    table.broken = true;
    const InstanceMutex failed(std::make_unique<FakeNamedMutex>(table));
    const InstanceMutex none(nullptr);
    for (const InstanceMutex *lock : {&failed, &none}) {
        EXPECT_EQ(lock->state(), InstanceLock::State::Refused);
        EXPECT_FALSE(lock->message().isEmpty());
        EXPECT_FALSE(lock->message().contains(QLatin1Char('\n')));
    }
    EXPECT_TRUE(failed.message().contains(QStringLiteral("error 5")));
#ifndef Q_OS_WIN
    // Outside Windows there is no named-mutex system, so the Windows form gets nullptr there.
    EXPECT_EQ(systemNamedMutex(), nullptr);
#endif
}

struct LineCase {
    QStringList arguments;
    bool browser_start;
    bool tray;
    QString link;  // "-" when no link
    QString out;
};

// Each case is parsed with a fresh parser. Origins, manifest paths, --parent-window and unknown
// options mark a browser start. A bare https link and --name alone give no --link record.
TEST(CommandLineTest, ReadsTheOptionsAndToleratesTheRest)
{
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    const LineCase cases[] = {
        {{}, false, false, s("-"), s("-")},
        {{s("--tray")}, false, true, s("-"), s("-")},
        {{s("--link"), s("http://h/a"), s("--name"), s("n.bin")}, false, false, s("http://h/a"), s("n.bin")},
        {{s("--link=http://h/b")}, false, false, s("http://h/b"), s("-")},
        {{s("chrome-extension://id/")}, true, false, s("-"), s("-")},
        {{s("/usr/lib/mozilla/manifest.json"), s("ext@id")}, true, false, s("-"), s("-")},
        {{s("--parent-window"), s("0")}, true, false, s("-"), s("-")},
        {{s("--unknown-option")}, true, false, s("-"), s("-")},
        // A bare link is handed over like "--link" and is no browser's mark.
        {{s("https://h/c.iso")}, false, false, s("-"), s("-")},
        {{s("--name"), s("only-name")}, false, false, s("-"), s("-")},
    };
    for (const LineCase &c : cases) {
        QCommandLineParser parser;
        addOptions(parser);
        const CommandLine line = readCommandLine(parser, QStringList{s("zelvaronix")} + c.arguments);
        const QString what = c.arguments.join(QLatin1Char(' '));
        EXPECT_EQ(line.browser_start, c.browser_start) << what.toStdString();
        EXPECT_EQ(line.tray, c.tray) << what.toStdString();
        EXPECT_EQ(line.link ? show(line.link->value(s("link"))) : s("-"), c.link) << what.toStdString();
        EXPECT_EQ(line.link ? show(line.link->value(s("out"))) : s("-"), c.out) << what.toStdString();
        EXPECT_FALSE(line.help) << what.toStdString();
    }
    // Bare links, each one a link record of its own; a terminal on standard
    // input means a person started the program, never a browser.
    {
        QCommandLineParser parser;
        addOptions(parser);
        // With a terminal on standard input, http and HTTPS links become bare link records.
        // chrome-extension and ftp arguments land in unknown, and nothing counts as a browser
        // start.
        const CommandLine line =
            readCommandLine(parser, {s("zelvaronix"), s("http://h/a"), s("chrome-extension://id/"), s("HTTPS://h/b"),
                                     s("ftp://h/c")},
                            true);
        QStringList bare;
        for (const Record &record : line.bare_links)
            bare << show(record.value(s("link")));
        EXPECT_EQ(bare, (QStringList{s("http://h/a"), s("HTTPS://h/b")}));
        EXPECT_EQ(line.unknown, (QStringList{s("chrome-extension://id/"), s("ftp://h/c")}));
        EXPECT_FALSE(line.browser_start);
    }
    // Every help option the usage text lists asks for the usage text, and
    // none of them is mistaken for a browser's start.
    for (const QString &option : {s("-h"), s("--help"), s("--help-all")}) {
        QCommandLineParser parser;
        addOptions(parser);
        const CommandLine line = readCommandLine(parser, QStringList{s("zelvaronix"), option});
        EXPECT_TRUE(line.help) << option.toStdString();
        EXPECT_FALSE(line.browser_start) << option.toStdString();
    }
}

}  // namespace
