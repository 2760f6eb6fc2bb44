// Shutting down after the work: the request protocol, the waits and the
// command, with a stand-in "sudo" first on PATH and the waits handed in.

#include "desktop/shutdown.h"
#include "engine/session_host.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace zdm::test {
namespace {

// The same gid serves the single-download row and the Job row, whose category is built as
// "video_finder_" followed by this gid.
const QString kGid = u"0123456789abcdef"_s;
// Holds a space, dollar signs and single quotes. The tests check that it reaches sudo's standard
// input unchanged, followed by one newline, and that it never shows up in any log.
const QString kPassword = u"s3cret pa$$ 'word'"_s;

// A SessionHost whose main database lives in memory and whose TempDB gets its tables on
// construction. Thread registration and notifications do nothing, so shutDown can only reach the
// two databases.
class ShutdownHost final : public SessionHost {
public:
    ShutdownHost() : database_(u":memory:"_s, std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile))
    {
        // The tables must exist before any test inserts rows; the Row helpers below write straight
        // into them.
        temp_.createTables();
    }
    ZelvaronixDB &database() override { return database_; }
    TempDB &tempDatabase() override { return temp_; }
    void registerThread(QThread *) override {}
    void notifySend(const QString &, const QString &, int, const QString &) override {}

private:
    ZelvaronixDB database_;
    TempDB temp_;
};

// Records each wait instead of sleeping; `on_wait` may change the row
// meanwhile, as the rest of the program would.
struct Waits {
    // Every duration shutDown asked for, in order. Tests compare the whole list, e.g. {5s, 5s,
    // 20s} for two polls followed by the countdown.
    QList<std::chrono::milliseconds> asked;
    // The default returns true, meaning go on. The result is handed back to shutDown as the
    // sleep's result; in the "leaving" case below, returning false ends the request after one wait
    // with no command run.
    std::function<bool(int, std::chrono::milliseconds)> on_wait = [](int, std::chrono::milliseconds) { return true; };

    // The returned function captures this, so the Waits must outlive the shutDown call that uses
    // it. The call number given to on_wait is 1-based and is counted after the duration is
    // recorded.
    ShutdownSleep sleep()
    {
        return [this](std::chrono::milliseconds time) {
            asked << time;
            return on_wait(static_cast<int>(asked.size()), time);
        };
    }
};

// Names the TempDB row that holds a request: the single-download table keyed by gid, or the queue
// table keyed by category.
struct Row {
    QString gid;
    QString category;  // empty: the single-download table

    // A non-empty category picks the queue table, and only the category is stored there, not the
    // gid.
    void insert(TempDB &temp) const
    {
        if (category.isEmpty())
            temp.insertInSingleTable(gid);
        else
            temp.insertInQueueTable(category);
    }
    // Returns "(no row)" when the lookup finds nothing, so a missing row shows as its own value in
    // a failure message rather than as an empty string.
    QString shutdown(TempDB &temp) const
    {
        const std::optional<Record> row = category.isEmpty() ? temp.returnGid(gid) : temp.returnCategory(category);
        return row ? text(*row, u"shutdown"_s) : u"(no row)"_s;
    }
    // Writes only the shutdown column, keyed the same way as insert. Tests use it to change the
    // request in the middle of a wait.
    void set(TempDB &temp, const QString &value) const
    {
        if (category.isEmpty())
            temp.updateSingleTable(Record{{u"gid"_s, gid}, {u"shutdown"_s, value}});
        else
            temp.updateQueueTable(Record{{u"category"_s, category}, {u"shutdown"_s, value}});
    }
};

class ShutDown : public ::testing::Test {
protected:
    // The PATH "sudo" and the absolute "system-sudo" are both recorded. Tests require the PATH one
    // to have no calls, which shows shutDown runs the path it is given and never resolves sudo by
    // name. system-sudo copies its standard input into sudo.stdin.
    void SetUp() override
    {
        // A "sudo" of the user's own, first on PATH: it must never run.
        stand_ins_.add(u"sudo"_s);
        // The system's sudo, called by its path.
        stand_ins_.add(u"system-sudo"_s, u"cat > '"_s + stdinPath() + u"'"_s);
    }
    QString sudoPath() const { return stand_ins_.folder() + u"/system-sudo"_s; }
    QString stdinPath() const { return stand_ins_.folder() + u"/sudo.stdin"_s; }
    QList<QStringList> sudoCalls() const { return stand_ins_.calls(u"system-sudo"_s); }
    QList<QStringList> pathSudoCalls() const { return stand_ins_.calls(u"sudo"_s); }
    // Joins the three log files into one buffer, so a test can search for a line without knowing
    // which logger wrote it.
    static QByteArray allLogs()
    {
        const QDir config(determineConfigFolder());
        return readFile(config.filePath(QString::fromLatin1(kInitializationLogFile))) +
               readFile(config.filePath(QString::fromLatin1(kDownloadsLogFile))) +
               readFile(config.filePath(QString::fromLatin1(kErrorsLogFile)));
    }

    ShutdownHost host_;
    StandInPath stand_ins_;
};

// Each TEST_P on this fixture runs once for every Row listed in INSTANTIATE_TEST_SUITE_P below.
class ShutDownRows : public ShutDown, public ::testing::WithParamInterface<Row> {};

TEST_P(ShutDownRows, WaitsForTheWorkThenRunsTheCommandAfter20Seconds)
{
    const Row row = GetParam();
    TempDB &temp = host_.tempDatabase();
    row.insert(temp);
    Waits waits;
    // By the first poll the row reads "wait". During the second poll the row is set to "shutdown",
    // as finished work would set it, and that starts the 20 s countdown as the third wait. Every
    // call checks that sudo has not run yet.
    waits.on_wait = [&](int call, std::chrono::milliseconds) {
        if (call == 1) {
            EXPECT_EQ(row.shutdown(temp), u"wait"_s);
        }
        if (call == 2)
            row.set(temp, u"shutdown"_s);
        // Nothing runs before the last wait is over.
        EXPECT_TRUE(sudoCalls().isEmpty());
        return true;
    };

    // Callers run it on a thread of their own.
    std::thread waiter([&] { shutDown(host_, row.gid, row.category, kPassword, waits.sleep(), sudoPath()); });
    waiter.join();

    // Trace: poll 1 sees "wait" (5s), poll 2 changes the row to "shutdown" (5s), then the
    // countdown follows (20s).
    EXPECT_EQ(waits.asked, (QList<std::chrono::milliseconds>{5s, 5s, 20s}));
    // After the absolute sudo path, the only arguments are -S, which makes sudo read the password
    // from standard input, and poweroff.
    EXPECT_EQ(sudoCalls(), (QList<QStringList>{{u"-S"_s, u"poweroff"_s}}));
    EXPECT_TRUE(pathSudoCalls().isEmpty());
    EXPECT_EQ(readFile(stdinPath()), kPassword.toUtf8() + '\n');
    const QByteArray logs = allLogs();
    EXPECT_TRUE(logs.contains(" - initialization - INFO - Shutting down in 20 seconds\n"));
    EXPECT_FALSE(logs.contains(kPassword.toUtf8()));
}

// The first sleep writes "canceled". After that 5 s wait shutDown reads it and stops: one wait, no
// command, and the row keeps "canceled".
TEST_P(ShutDownRows, ACanceledRequestEndsWithinOnePollAndRunsNothing)
{
    const Row row = GetParam();
    TempDB &temp = host_.tempDatabase();
    row.insert(temp);
    Waits waits;
    waits.on_wait = [&](int, std::chrono::milliseconds) {
        row.set(temp, u"canceled"_s);
        return true;
    };

    shutDown(host_, row.gid, row.category, kPassword, waits.sleep(), sudoPath());

    EXPECT_EQ(waits.asked, QList<std::chrono::milliseconds>{5s});
    EXPECT_TRUE(sudoCalls().isEmpty());
    EXPECT_EQ(row.shutdown(temp), u"canceled"_s);
}

// Download has a gid and no category, Queue has a category and an empty gid, and Job has both.
// gtest parameter names may hold only letters, digits and underscores, so each index maps to a
// fixed name rather than to the row's text, which contains spaces.
INSTANTIATE_TEST_SUITE_P(ShutDown, ShutDownRows,
                         ::testing::Values(Row{kGid, QString()}, Row{QString(), u"Night queue"_s},
                                           Row{kGid, u"video_finder_"_s + kGid}),
                         [](const ::testing::TestParamInfo<Row> &param) {
                             return std::string(param.index == 0 ? "Download" : param.index == 1 ? "Queue" : "Job");
                         });

TEST_F(ShutDown, EndsWithoutShuttingDownWhenTheRequestCannotBeFollowed)
{
    // name labels failures, prepare fills the table, on_wait drives each poll, and waits is the
    // number of sleeps expected.
    struct Case {
        const char *name;
        std::function<void(TempDB &)> prepare;
        std::function<bool(int, std::chrono::milliseconds)> on_wait;
        int waits;
    };
    const Row row{kGid, QString()};
    // Expected sleep counts: "leaving" 1, "leaving late" 2 (a poll, then a countdown cut short),
    // "no row" 0 because shutDown returns before sleeping, and "other value" 1.
    const Case cases[] = {
        // The program leaves while the request waits.
        {"leaving", [&](TempDB &temp) { row.insert(temp); }, [](int, auto) { return false; }, 1},
        // The program leaves during the last 20 seconds.
        {"leaving late", [&](TempDB &temp) { row.insert(temp); },
         [&](int call, auto) {
             row.set(host_.tempDatabase(), u"shutdown"_s);
             // The first poll returns true after setting "shutdown". The second sleep is the
             // countdown, and returning false there ends it without a command.
             return call == 1;
         },
         2},
        // No row for the request.
        {"no row", [](TempDB &) {}, [](int, auto) { return true; }, 0},
        // Some other value than the three.
        {"other value", [&](TempDB &temp) { row.insert(temp); },
         [&](int, auto) {
             // "reboot" is none of "wait", "canceled" or "shutdown", so shutDown stops after the
             // one poll that read it.
             row.set(host_.tempDatabase(), u"reboot"_s);
             return true;
         },
         1},
    };
    for (const Case &c : cases) {
        // The table is reset between cases so no row carries over. The sudo call record is not
        // reset, so each isEmpty check also covers every earlier case.
        host_.tempDatabase().resetDataBase();
        c.prepare(host_.tempDatabase());
        Waits waits;
        waits.on_wait = c.on_wait;
        shutDown(host_, row.gid, row.category, kPassword, waits.sleep(), sudoPath());
        EXPECT_EQ(waits.asked.size(), c.waits) << c.name;
        EXPECT_TRUE(sudoCalls().isEmpty()) << c.name;
    }
}

TEST_F(ShutDown, ACancelWrittenBeforeTheThreadStartsIsHonoured)
{
    const Row row{kGid, QString()};
    TempDB &temp = host_.tempDatabase();
    row.insert(temp);
    // requestShutdown sets the row to "wait", as the next line checks.
    requestShutdown(temp, row.gid, row.category);
    EXPECT_EQ(row.shutdown(temp), u"wait"_s);
    // Stop pressed before the waiting thread got going.
    row.set(temp, u"canceled"_s);
    Waits waits;

    // The row already reads "canceled", so shutDown returns before any sleep and does not
    // overwrite it.
    shutDown(host_, row.gid, row.category, kPassword, waits.sleep(), sudoPath());

    EXPECT_EQ(row.shutdown(temp), u"canceled"_s);
    EXPECT_TRUE(waits.asked.isEmpty());
    EXPECT_TRUE(sudoCalls().isEmpty());

    // A new request after the cancel is followed again.
    requestShutdown(temp, row.gid, row.category);
    waits.on_wait = [&](int, std::chrono::milliseconds) {
        row.set(temp, u"shutdown"_s);
        return true;
    };
    shutDown(host_, row.gid, row.category, kPassword, waits.sleep(), sudoPath());
    EXPECT_EQ(sudoCalls().size(), 1);
}

TEST_F(ShutDown, QuittingDuringTheCountdownRunsNothing)
{
    const Row row{kGid, QString()};
    TempDB &temp = host_.tempDatabase();
    row.insert(temp);
    row.set(temp, u"shutdown"_s);  // the work ended already
    // The real sleep is used here: sleepUnlessLeaving reads this flag, and a nonzero value means
    // the program is leaving.
    std::atomic<int> shutdown_notification{0};
    // With the flag at 0, a short sleep returns true, so any false result later comes from the
    // flag.
    EXPECT_TRUE(sleepUnlessLeaving(shutdown_notification)(1ms));

    // The row already reads "shutdown", so shutDown goes straight to the countdown. This thread
    // waits for the countdown's log line, then raises the flag, and the sleep's result then keeps
    // sudo from running.
    std::jthread quit([&] {
        // Once the countdown has begun, the user quits.
        waitUntil([&] { return allLogs().contains("Shutting down in 20 seconds"); }, 10000);
        shutdown_notification = 1;
    });
    shutDown(host_, row.gid, row.category, kPassword, sleepUnlessLeaving(shutdown_notification), sudoPath());
    quit.join();

    EXPECT_EQ(shutdown_notification.load(), 1);
    EXPECT_TRUE(sudoCalls().isEmpty());
    EXPECT_TRUE(pathSudoCalls().isEmpty());
}

TEST_F(ShutDown, AClosedSessionTableIsLoggedAndRunsNothing)
{
    Row{kGid, QString()}.insert(host_.tempDatabase());
    // With the connections closed, the row lookup fails. That is logged on the errors log and ends
    // the request before any wait.
    host_.tempDatabase().closeConnections();
    Waits waits;

    shutDown(host_, kGid, QString(), kPassword, waits.sleep(), sudoPath());

    EXPECT_TRUE(sudoCalls().isEmpty());
    EXPECT_TRUE(waits.asked.isEmpty());
    EXPECT_TRUE(allLogs().contains(" - errors - ERROR - The shutdown request could not be followed: "));
}

// Linux, macOS and the BSDs run the given sudo path with -S followed by the system's own command.
// Windows runs shutdown -S directly. takes_password is true exactly where sudo leads the command.
TEST(ShutdownCommand, ByOperatingSystem)
{
    struct Case {
        QString os;
        QStringList arguments;
        bool takes_password;
    };
    const Case cases[] = {
        {Os::LINUX, {u"/sbin/sudo"_s, u"-S"_s, u"poweroff"_s}, true},
        {Os::DARWIN, {u"/sbin/sudo"_s, u"-S"_s, u"shutdown"_s, u"-h"_s, u"now"_s}, true},
        {Os::FREEBSD, {u"/sbin/sudo"_s, u"-S"_s, u"shutdown"_s, u"-p"_s, u"now"_s}, true},
        {Os::OPENBSD, {u"/sbin/sudo"_s, u"-S"_s, u"shutdown"_s, u"-p"_s, u"now"_s}, true},
        {Os::WINDOWS, {u"shutdown"_s, u"-S"_s}, false},
    };
    for (const Case &c : cases) {
        const ShutdownCommand command = shutdownCommand(c.os, u"/sbin/sudo"_s);
        EXPECT_EQ(command.arguments, c.arguments) << c.os.toStdString();
        EXPECT_EQ(command.takes_password, c.takes_password) << c.os.toStdString();
    }
    // Never a name for PATH to resolve, whatever PATH holds.
    StandInPath user_bin;
    // The user's folder holds a "sudo". The default path must be absolute and outside that folder,
    // and the one-argument shutdownCommand must start with an absolute path too.
    user_bin.add(u"sudo"_s);
    EXPECT_TRUE(QFileInfo(defaultSudoPath()).isAbsolute());
    EXPECT_FALSE(defaultSudoPath().startsWith(user_bin.folder()));
    EXPECT_TRUE(QFileInfo(shutdownCommand(Os::LINUX).arguments.first()).isAbsolute());
}

}  // namespace
}  // namespace zdm::test
