// zelvaronix-get's command line: what it refuses before it makes anything,
// where it leaves a finished file, how it reports a failure, and its
// password prompt on a real terminal.

#include "fault_server.h"
#include "nginx_server.h"
#include "test_data.h"
#include "test_env.h"
#include "zelvaronix_get_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

extern char **environ;

using namespace Qt::StringLiterals;
using namespace zdm::test;

namespace {

std::string describe(const QStringList &arguments) { return arguments.join(u" | "_s).toStdString(); }

// Every entry of `folder`, hidden ones too, in QStringList::sort() order.
QStringList entriesOf(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    entries.sort();
    return entries;
}

QString folderWithOneFile()
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/a.bin"_s, 64 * 1024, 3);
    return root;
}

// A small file served by nginx, so that a command the tool wrongly accepted
// would really download it and leave files behind.
struct ServedFile {
    ServedFile() : server(folderWithOneFile()) {}
    NginxServer server;
};

TEST(ZelvaronixGet, EveryHelpOptionShowsTheUsageText)
{
    for (const QString &option : {u"-h"_s, u"--help"_s, u"--help-all"_s}) {
        const QString here = makeScratchDir(u"help"_s);
        const ToolRun run = runTool(QStringList{option}, here);
        EXPECT_EQ(run.exit_code, 0) << option.toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(u"Usage: "_s) && run.out.contains(u"--load-cookies <FILE>"_s))
            << option.toStdString() << ": " << run.out.toStdString();
        EXPECT_EQ(entriesOf(here), QStringList()) << option.toStdString();
    }
}

TEST(ZelvaronixGet, UsageErrorsExitWithTwo)
{
    ServedFile served;
    const QString url = served.server.url(u"/a.bin"_s);
    const struct {
        QStringList arguments;
        QString says;
    } cases[] = {
        {{}, u"exactly one URL"_s},
        {{u"-n"_s, u"0"_s, url}, u"-n takes"_s},
        {{u"-n"_s, u"65"_s, url}, u"-n takes"_s},
        {{u"--limit"_s, u"11"_s, url}, u"--limit takes"_s},
        {{u"--proxy"_s, u"nohost"_s, url}, u"--proxy takes"_s},
        {{u"--proxy"_s, u"127.0.0.1:1"_s, u"--proxy-type"_s, u"ftp"_s, url}, u"--proxy-type is"_s},
        {{u"--start"_s, u"25:00"_s, url}, u"times of day"_s},
        {{u"--no-such-option"_s, url}, u"no-such-option"_s},
        {{url, url}, u"exactly one URL"_s},
        // Only http and https links, with a host.
        {{u"ftp://127.0.0.1/a.bin"_s}, u"http or https"_s},
        {{u"file:///etc/passwd"_s}, u"http or https"_s},
        {{u"/tmp/x"_s}, u"http or https"_s},
        {{u"http://"_s}, u"http or https"_s},
        {{u"http:///a.bin"_s}, u"http or https"_s},
        {{u"localhost:9/a.bin"_s}, u"http or https"_s},
        // Proxy details mean nothing without a proxy.
        {{u"--proxy-user"_s, u"bob"_s, url}, u"need --proxy"_s},
        {{u"--proxy-type"_s, u"socks5"_s, url}, u"need --proxy"_s},
        // A line break would end the header and start another one.
        {{u"-H"_s, u"X-One: 1\r\nX-Two: 2"_s, url}, u"one line"_s},
        {{u"-H"_s, u"X-One: 1"_s, u"-H"_s, u"X-Two: 2\n"_s, url}, u"one line"_s},
        {{u"-H"_s, u"X-One: 1\r"_s, url}, u"one line"_s},
        {{u"-A"_s, u"agent/1.0\r\nX-Two: 2"_s, url}, u"one line"_s},
        {{u"--referer"_s, u"http://127.0.0.1/\nX-Two: 2"_s, url}, u"one line"_s},
        // A mistake in the command is told before any file is looked at.
        {{u"--load-cookies"_s, u"/no/such/file"_s, u"-n"_s, u"0"_s, url}, u"-n takes"_s},
    };
    for (const auto &c : cases) {
        // Run inside an empty folder, downloading into a folder not yet made.
        const QString here = makeScratchDir(u"usage"_s);
        const ToolRun run = runTool(QStringList{u"-d"_s, here + u"/target"_s} + c.arguments, here);
        EXPECT_EQ(run.exit_code, 2) << describe(c.arguments);
        EXPECT_TRUE(run.err.startsWith(u"zelvaronix-get: "_s)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << describe(c.arguments) << ": " << run.err.toStdString();
        EXPECT_EQ(entriesOf(here), QStringList()) << describe(c.arguments);
    }
    EXPECT_EQ(served.server.accessLog().size(), 0);
}

TEST(ZelvaronixGet, ACookieFileThatCannotBeReadIsAnErrorBeforeAnythingIsMade)
{
    ServedFile served;
    const QString folder_not_file = makeScratchDir(u"cookies.txt"_s);
    for (const QString &cookie_file : {u"/no/such/file"_s, folder_not_file}) {
        const QString here = makeScratchDir(u"cookies"_s);
        const ToolRun run = runTool(
            {u"-d"_s, here + u"/target"_s, u"--load-cookies"_s, cookie_file, served.server.url(u"/a.bin"_s)}, here);
        EXPECT_EQ(run.exit_code, 1) << cookie_file.toStdString();
        EXPECT_TRUE(run.err.startsWith(u"error: "_s)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(cookie_file)) << run.err.toStdString();
        EXPECT_EQ(entriesOf(here), QStringList()) << cookie_file.toStdString();
    }
    EXPECT_EQ(served.server.accessLog().size(), 0);
}

// The user's settings for the length of one test; the keys are removed
// afterwards, as other tests in this process share the store.
class UserSettings {
public:
    explicit UserSettings(const QVariantMap &values) : keys_(values.keys())
    {
        QSettings settings(u"zelvaronix_download_manager"_s, u"zelvaronix"_s);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    ~UserSettings()
    {
        QSettings settings(u"zelvaronix_download_manager"_s, u"zelvaronix"_s);
        for (const QString &key : keys_)
            settings.remove(key);
    }
    UserSettings(const UserSettings &) = delete;
    UserSettings &operator=(const UserSettings &) = delete;

private:
    QStringList keys_;
};

// The program files finished downloads of its default folder under kind
// subfolders (Compressed/, Audios/ ...); the tool leaves them where asked,
// also when that is the default folder.
TEST(ZelvaronixGet, FinishedFilesStayInTheFolderAskedForEvenWhenItIsTheDefaultOne)
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/a.zip"_s, 300 * 1024, 8);
    writePatternFile(root + u"/song.mp3"_s, 200 * 1024, 9);
    NginxServer server(root);
    const QString folder = makeScratchDir(u"Downloads"_s);
    const UserSettings settings({{u"settings/download_path"_s, folder}, {u"settings/subfolder"_s, u"yes"_s}});
    // The kind folders are there, as the program's own downloads have made
    // them: a file would be moved into them.
    const QStringList kind_folders = {u"Audios"_s, u"Compressed"_s};
    for (const QString &kind : kind_folders)
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + kind));
    const struct {
        QString name;
        qint64 size;
        std::uint64_t seed;
        QStringList folder_arguments;
        QString working_dir;
    } cases[] = {
        {u"a.zip"_s, 300 * 1024, 8, {u"-d"_s, folder}, QString()},
        {u"song.mp3"_s, 200 * 1024, 9, {}, folder},  // the current folder
    };
    QStringList expected_entries = kind_folders;
    for (const auto &c : cases) {
        const ToolRun run = runTool(c.folder_arguments + QStringList{server.url(u'/' + c.name)}, c.working_dir);
        ASSERT_EQ(run.exit_code, 0) << c.name.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, u"complete: "_s + folder + u'/' + c.name + u'\n');
        EXPECT_EQ(sha256OfFile(folder + u'/' + c.name), patternSha256(c.seed, c.size)) << c.name.toStdString();
        expected_entries << c.name;
        expected_entries.sort();
        EXPECT_EQ(entriesOf(folder), expected_entries);
    }
    for (const QString &kind : kind_folders)
        EXPECT_EQ(entriesOf(folder + u'/' + kind), QStringList()) << kind.toStdString();
}

// "error: " + the kind + ": " + the system's own words for what went wrong.
TEST(ZelvaronixGet, AFolderThatCannotBeUsedEndsWithTheKindAndTheSystemsReason)
{
    ServedFile served;
    const QString here = makeScratchDir(u"unusable"_s);
    // Neither stops root: a regular file where a folder should be, and a
    // link that points at itself.
    const QString regular = writeFile(here + u"/plain.txt"_s, "not a folder");
    const QString loop = here + u"/loop"_s;
    ASSERT_TRUE(QFile::link(loop, loop));
    const struct {
        QString folder;
        int error;
    } cases[] = {
        {regular + u"/sub"_s, ENOTDIR},
        {regular, ENOTDIR},
        {loop + u"/sub"_s, ELOOP},
    };
    for (const auto &c : cases) {
        const ToolRun run = runTool({u"-d"_s, c.folder, served.server.url(u"/a.bin"_s)});
        EXPECT_EQ(run.exit_code, 1) << c.folder.toStdString();
        const QString line = u"error: Error: "_s + QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_TRUE(hasLine(run.err, line)) << "wanted \"" << line.toStdString() << "\" in:\n" << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(u"complete"_s));
        EXPECT_EQ(entriesOf(here), (QStringList{u"loop"_s, u"plain.txt"_s}));
        EXPECT_EQ(readFile(regular), "not a folder");
    }
}

// The tool on a pseudo-terminal of its own, started as a shell starts it:
// a session leader whose standard input, output and error are the terminal.
// The test holds the master side, as a terminal window does, and an open
// slave to read the terminal's settings from.
class TerminalRun {
    // The array execve takes, pointing into `items`.
    static std::vector<char *> nullTerminated(std::vector<std::string> &items)
    {
        std::vector<char *> pointers;
        for (std::string &item : items)
            pointers.push_back(item.data());
        pointers.push_back(nullptr);
        return pointers;
    }

public:
    explicit TerminalRun(const QStringList &arguments)
    {
        // Everything the child needs is made before fork.
        std::vector<std::string> argument_storage{tool().toStdString()};
        for (const QString &argument : arguments)
            argument_storage.push_back(argument.toStdString());
        // The test's environment (its HOME and XDG folders) without the
        // passwords, so that the tool has to ask.
        std::vector<std::string> environment_storage;
        for (char **entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            if (!variable.starts_with("ZELVARONIX_PASSWORD=") && !variable.starts_with("ZELVARONIX_PROXY_PASSWORD="))
                environment_storage.emplace_back(variable);
        }
        std::vector<char *> argv = nullTerminated(argument_storage);
        std::vector<char *> envp = nullTerminated(environment_storage);

        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            return;
        ::fcntl(master_, F_SETFD, FD_CLOEXEC);
        ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
        echo_at_start_ = echoOn();
        pid_ = ::fork();
        if (pid_ == 0) {
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
                ::signal(signal_number, SIG_DFL);
            if (::login_tty(slave_) != 0)
                ::_exit(126);
            ::close_range(3, ~0U, 0);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~TerminalRun()
    {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
        for (const int fd : {master_, slave_}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    TerminalRun(const TerminalRun &) = delete;
    TerminalRun &operator=(const TerminalRun &) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    bool echoAtStart() const { return echo_at_start_; }
    const QByteArray &output() const { return output_; }

    // The terminal's ECHO flag as the slave has it. Linux also answers
    // tcgetattr on the master with the slave's settings; the tests check
    // that this holds too.
    bool echoOn() const { return echoOf(slave_); }
    bool masterSaysEchoOn() const { return echoOf(master_); }

    void type(const QByteArray &keys) const
    {
        const ssize_t written = ::write(master_, keys.constData(), std::size_t(keys.size()));
        EXPECT_EQ(written, keys.size());
    }

    // Reads what the tool writes to the terminal until `text` has come.
    bool waitForOutput(const QByteArray &text, int timeout_ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!output_.contains(text)) {
            if (std::chrono::steady_clock::now() >= deadline || ended())
                return output_.contains(text);
            readFor(50);
        }
        return true;
    }

    // The wait status once the tool has ended; no value if it did not in time.
    std::optional<int> waitForEnd(int timeout_ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!ended() && std::chrono::steady_clock::now() < deadline)
            readFor(50);
        readFor(0);
        return status_;
    }

private:
    static bool echoOf(int fd)
    {
        termios settings{};
        EXPECT_EQ(::tcgetattr(fd, &settings), 0) << std::strerror(errno);
        return (settings.c_lflag & ECHO) != 0;
    }

    bool ended()
    {
        if (status_)
            return true;
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = status;
        return status_.has_value();
    }

    void readFor(int timeout_ms)
    {
        pollfd ready{master_, POLLIN, 0};
        while (::poll(&ready, 1, timeout_ms) > 0 && (ready.revents & POLLIN) != 0) {
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof(buffer));
            if (n <= 0)
                return;
            output_.append(buffer, n);
            timeout_ms = 0;
        }
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool echo_at_start_ = false;
    std::optional<int> status_;
    QByteArray output_;
};

std::string describeWaitStatus(const std::optional<int> &status)
{
    if (!status)
        return "still running";
    if (WIFSIGNALED(*status))
        return "ended by signal " + std::to_string(WTERMSIG(*status));
    return "exited with " + std::to_string(WEXITSTATUS(*status));
}

// Echo goes off while the prompt waits, and comes back however the prompt
// ends: the interrupt key, a SIGTERM or a hang-up. The tool then ends by that
// same signal, as a program interrupted at a prompt does.
TEST(ZelvaronixGet, ThePasswordPromptGivesTheTerminalBackItsEchoWhenInterrupted)
{
    // The tool inherits the test's home, never the real one.
    ASSERT_EQ(qEnvironmentVariable("HOME"), testHome());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        ASSERT_TRUE(qEnvironmentVariable(variable).startsWith(testHome() + u'/')) << variable;
    // Nothing is fetched: every run ends at its prompt.
    const QString url = u"http://127.0.0.1:9/a.bin"_s;
    const QStringList user = {u"--user"_s, u"ana"_s, url};
    const QStringList proxy_user = {u"--proxy"_s, u"127.0.0.1:9"_s, u"--proxy-user"_s, u"bob"_s, url};
    const struct {
        const char *how;
        QStringList arguments;
        QByteArray prompt;
        QByteArray keys;   // typed at the prompt
        int signal_sent;   // or sent with kill()
        int ends_by;
    } cases[] = {
        {"Ctrl-C", user, "Password: ", "\x03", 0, SIGINT},
        {"SIGTERM", user, "Password: ", {}, SIGTERM, SIGTERM},
        {"hang-up", user, "Password: ", {}, SIGHUP, SIGHUP},
        {"Ctrl-C at the proxy's prompt", proxy_user, "Proxy password: ", "\x03", 0, SIGINT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        TerminalRun run(c.arguments);
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.echoAtStart());
        ASSERT_TRUE(run.waitForOutput(c.prompt, 60000)) << run.output().toStdString();
        // Off before the prompt shows: keys typed on seeing it never echo.
        EXPECT_FALSE(run.echoOn());
        EXPECT_EQ(run.masterSaysEchoOn(), run.echoOn());
        if (c.signal_sent != 0)
            ::kill(run.pid(), c.signal_sent);
        else
            run.type(c.keys);
        const std::optional<int> status = run.waitForEnd(60000);
        ASSERT_TRUE(status) << run.output().toStdString();
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.ends_by) << describeWaitStatus(status);
        EXPECT_TRUE(run.echoOn());
        EXPECT_EQ(run.masterSaysEchoOn(), run.echoOn());
    }
}

// Nobody types a password only to learn that the command was wrong.
TEST(ZelvaronixGet, AMistakeInTheCommandIsToldBeforeAnyPasswordIsAskedFor)
{
    const QString url = u"http://127.0.0.1:9/a.bin"_s;
    const QStringList cases[] = {
        {u"--user"_s, u"ana"_s, u"--limit"_s, u"11"_s, url},
        {u"--user"_s, u"ana"_s, u"--start"_s, u"25:00"_s, url},
        {u"--proxy"_s, u"127.0.0.1:9"_s, u"--proxy-user"_s, u"bob"_s, u"--end"_s, u"7:99"_s, url},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(describe(arguments));
        TerminalRun run(arguments);
        ASSERT_TRUE(run.started());
        const std::optional<int> status = run.waitForEnd(60000);
        ASSERT_TRUE(status) << run.output().toStdString();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << describeWaitStatus(status);
        EXPECT_FALSE(run.output().contains("assword")) << run.output().toStdString();
        EXPECT_TRUE(run.output().contains("zelvaronix-get: ")) << run.output().toStdString();
        EXPECT_TRUE(run.echoOn());
    }
}

TEST(ZelvaronixGet, APasswordTypedAtThePromptIsSentButNeverShown)
{
    FaultServer server;
    FaultRoute route = FaultRoute::pattern(200 * 1024, 12);
    route.auth_user = "ana";
    route.auth_password = "s3cret-word";
    server.setRoute("/private.bin", route);
    const QString folder = makeScratchDir(u"dl"_s);
    TerminalRun run({u"--user"_s, u"ana"_s, u"-d"_s, folder, server.url(u"/private.bin"_s)});
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitForOutput("Password: ", 60000)) << run.output().toStdString();
    EXPECT_FALSE(run.echoOn());
    run.type("s3cret-word\n");
    const std::optional<int> status = run.waitForEnd(60000);
    ASSERT_TRUE(status) << run.output().toStdString();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << describeWaitStatus(status) << "\n" << run.output().toStdString();
    EXPECT_TRUE(run.echoOn());
    EXPECT_FALSE(run.output().contains("s3cret")) << run.output().toStdString();
    EXPECT_TRUE(run.output().contains("complete: " + folder.toUtf8() + "/private.bin")) << run.output().toStdString();
    EXPECT_EQ(sha256OfFile(folder + u"/private.bin"_s), patternSha256(12, 200 * 1024));
}

}  // namespace
