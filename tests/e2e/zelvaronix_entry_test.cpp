// The zelvaronix entry, end to end: the real executable as the test user,
// with its own home. The superuser refusal, the per-user lock and what a
// second start hands to the running instance, the clean-up options, the
// options that print, and a start without a display.

#include "zelvaronix_run.h"
#include "test_env.h"

#include "storage/data_base.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

using namespace zdm::test;

namespace {

// The rows of the hand-off table, read without writing.
QStringList handedLinks(const ProgramHome &home)
{
    // A missing table file gives an empty list, the same as a table with no rows.
    const QString path = home.scratchFolder() + QStringLiteral("/plugins.db");
    if (!QFile::exists(path))
        return {};
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    // Ordered by ID, so two hand-offs come back in the order TheMarkerWaitsForTheRowsToCommit
    // checks.
    SQLite::Statement query(db, "SELECT link FROM plugins_db_table ORDER BY ID");
    QStringList links;
    while (query.executeStep())
        links << QString::fromStdString(query.getColumn(0).getString());
    return links;
}

// Only tests that call startInstance have a running instance, but TearDown calls endProgram on
// instance_ in every test.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!home_.usable())
            GTEST_SKIP() << home_.reason().toStdString();
    }
    void TearDown() override { endProgram(instance_); }

    // Starts the running instance and waits until it has initialised.
    void startInstance()
    {
        home_.prepare(instance_);
        instance_.start();
        ASSERT_TRUE(instance_.waitForStarted(10000));
        ASSERT_TRUE(waitForRunningInstance(home_, instance_)) << instance_.readAllStandardError().toStdString();
    }
    // The path of a named marker in the scratch folder, for example scratchFolder() followed by
    // /show-window.
    QString marker(const char *name) const { return home_.scratchFolder() + QLatin1Char('/') + QLatin1String(name); }

    ProgramHome home_;
    QProcess instance_;
};

// Runs the executable directly, without a prepared home, and only as root. Since --version would
// otherwise print and end with 0, exit 1 and the message show that the refusal comes first.
TEST(EntryAsRootTest, RefusesTheSuperuserWithItsMessageAndCodeOne)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "not running as root";
    QProcess process;
    process.setProgram(zelvaronix());
    process.setArguments({QStringLiteral("--version")});
    process.start();
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("Do not run zelvaronix as root.\n"));
    // section with 2,2 takes the third slash-separated field of testHome(), so /home/u gives u
    // (the empty field before the first slash is index 0). No lock file named after that user may
    // appear.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/zelvaronix_exec_") + testHome().section(QLatin1Char('/'), 2, 2) +
                               QStringLiteral(".lock")));
}

TEST_F(EntryTest, VersionAndHelpPrintAndEnd)
{
    const ProgramRun version = runProgram(home_, {QStringLiteral("--version")});
    EXPECT_EQ(version.exit_code, 0);
    // ZDM_VERSION is a string macro joined to the literal at compile time.
    EXPECT_EQ(version.out, QByteArray("Zelvaronix Download Manager " ZDM_VERSION "\n"));

    const ProgramRun help = runProgram(home_, {QStringLiteral("--help")});
    EXPECT_EQ(help.exit_code, 0);
    for (const char *text : {"Zelvaronix Download Manager", "--link <link>", "Download link.(Use \"\" for links)",
                             "Set an http referrer (Referer).", "Set cookies file path.",
                             "Set user agent for HTTP(S) downloads.", "Append HEADER to HTTP request header.",
                             "The  file  name  of  the downloaded file.", "restore default setting",
                             "Clear download list and user setting!", "Zelvaronix is starting in tray icon.",
                             "this switch is used for chrome native messaging in Windows", "--version"})
        // Qt wraps the help texts to the terminal; compare with spaces folded.
        EXPECT_TRUE(QString::fromUtf8(help.out).simplified().contains(QString::fromUtf8(text).simplified())) << text;
}

TEST_F(EntryTest, TheRunningInstanceHoldsTheLockForItsLife)
{
    startInstance();
    const QString errors_log = home_.configFolder() + QStringLiteral("/errors_log_file.log");
    const QString failure = QStringLiteral(" - ERROR - Traceback: the main window could not be built");
    // A one-second pause gives the instance time to log any failure to build its window before the
    // log is read.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(QString::fromUtf8(readFile(errors_log)).contains(failure)) << readFile(errors_log).toStdString();
    EXPECT_EQ(instance_.state(), QProcess::Running);
    // /proc/<pid>/comm holds the process name followed by a newline, and for the instance it must
    // read zelvaronixdm.
    EXPECT_EQ(readFile(QStringLiteral("/proc/%1/comm").arg(instance_.processId())), QByteArray("zelvaronixdm\n"));
    endProgram(instance_);
    // Once the instance has ended, the lock must be free again.
    EXPECT_FALSE(lockHeld(home_.lockFile()));
}

TEST_F(EntryTest, ASecondStartWithoutLinksAsksForTheWindowAndEnds)
{
    startInstance();
    QProcess second;
    home_.prepare(second);
    second.start();
    ASSERT_TRUE(second.waitForStarted(10000));
    // The marker shows up, and the running instance takes it (that its
    // window comes back is seen end to end, through the accessibility tree).
    bool marker_seen = false;
    // Polls in 1 ms steps until the second start has ended and the marker was seen at least once.
    // The loop stops early if the process ended without the marker ever having been seen.
    while (second.state() != QProcess::NotRunning || !marker_seen) {
        marker_seen = marker_seen || QFile::exists(marker("show-window"));
        if (second.state() == QProcess::NotRunning && !marker_seen)
            break;
        second.waitForFinished(1);
    }
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(marker_seen);
    // The marker counts as taken when it disappears again.
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(marker("show-window")); }, 10000));
    EXPECT_FALSE(QFile::exists(marker("zelvaronix-plugin-ready")));
    EXPECT_TRUE(handedLinks(home_).isEmpty());
    EXPECT_EQ(instance_.state(), QProcess::Running);
}

TEST_F(EntryTest, ASecondStartWithALinkHandsItOverAndWritesTheMarkerAfterTheRow)
{
    startInstance();
    QProcess second;
    home_.prepare(second);
    second.setArguments({QStringLiteral("--link"), QStringLiteral("http://127.0.0.1:9/a.bin"), QStringLiteral("--name"),
                         QStringLiteral("b.bin")});
    second.start();
    ASSERT_TRUE(second.waitForStarted(10000));
    // The moment the marker shows, the row is already there.
    QStringList seen;
    // The table is read the moment the marker exists, so an empty list here would mean the marker
    // came before the row.
    const bool marked = waitUntil(
        [&] {
            if (!QFile::exists(marker("zelvaronix-plugin-ready")))
                return false;
            seen = handedLinks(home_);
            return true;
        },
        15000);
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(marked);
    // Only the link is checked; the --name value b.bin is not part of this comparison.
    EXPECT_EQ(seen, QStringList{QStringLiteral("http://127.0.0.1:9/a.bin")});
    EXPECT_FALSE(QFile::exists(marker("show-window")));
}

TEST_F(EntryTest, TheMarkerWaitsForTheRowsToCommit)
{
    startInstance();
    // A first hand-off makes the table; its marker is then taken away.
    ASSERT_EQ(runProgram(home_, {QStringLiteral("--link"), QStringLiteral("http://127.0.0.1:9/1")}).exit_code, 0);
    // Removed so that any marker seen later can only come from the second hand-off.
    ASSERT_TRUE(QFile::remove(marker("zelvaronix-plugin-ready")));
    QProcess second;
    {
        // While another writer holds the table, the second hand-off waits,
        // and so does its marker.
        SQLite::Database db((home_.scratchFolder() + QStringLiteral("/plugins.db")).toStdString(),
                            SQLite::OPEN_READWRITE);
        // BEGIN IMMEDIATE takes the database's write lock, so the second run cannot insert its row
        // until COMMIT.
        db.exec("BEGIN IMMEDIATE");
        home_.prepare(second);
        second.setArguments({QStringLiteral("--link"), QStringLiteral("http://127.0.0.1:9/2")});
        second.start();
        ASSERT_TRUE(second.waitForStarted(10000));
        // For 1.5 seconds no marker may appear while the process keeps running, which shows it
        // waits for the lock instead of giving up.
        EXPECT_FALSE(waitUntil([&] { return QFile::exists(marker("zelvaronix-plugin-ready")); }, 1500));
        EXPECT_EQ(second.state(), QProcess::Running);
        db.exec("COMMIT");
    }
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(marker("zelvaronix-plugin-ready")));
    // Both links are present, in hand-off order, after the lock is released.
    EXPECT_EQ(handedLinks(home_), (QStringList{QStringLiteral("http://127.0.0.1:9/1"), QStringLiteral("http://127.0.0.1:9/2")}));
}

TEST_F(EntryTest, ClearEmptiesTheDownloadListAndTheSettingsEvenWhileAnInstanceRuns)
{
    startInstance();
    {
        // Fills the database through the same class the program uses, and closes its connections
        // before the run.
        zdm::ZelvaronixDB db(home_.configFolder() + QStringLiteral("/zelvaronix.db"));
        db.createTables();
        db.insertInCategoryTable(zdm::CategoryRecord{{{QStringLiteral("category"), QStringLiteral("Films")}}, std::nullopt});
        db.closeConnections();
        QSettings settings(home_.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("settings/font"), QStringLiteral("Serif"));
    }
    home_.handOver();
    const ProgramRun clear = runProgram(home_, {QStringLiteral("--clear")});
    EXPECT_EQ(clear.exit_code, 0);
    EXPECT_TRUE(clear.out.isEmpty());
    zdm::ZelvaronixDB db(home_.configFolder() + QStringLiteral("/zelvaronix.db"));
    // Only the three built-in categories remain, so Films is gone.
    EXPECT_EQ(db.categoriesList(), (QStringList{QStringLiteral("All Downloads"), QStringLiteral("Single Downloads"),
                                                QStringLiteral("Scheduled Downloads")}));
    // Every key written earlier, settings/font included, must be gone.
    EXPECT_TRUE(QSettings(home_.settingsFile(), QSettings::IniFormat).allKeys().isEmpty());
}

TEST_F(EntryTest, DefaultClearsTheSettingsAndSaysSo)
{
    QDir().mkpath(home_.configFolder());
    QSettings(home_.settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("settings/style"), QStringLiteral("Fusion"));
    home_.handOver();
    const ProgramRun run = runProgram(home_, {QStringLiteral("--default")});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, QByteArray("Zelvaronix restored default\n"));
    EXPECT_TRUE(QSettings(home_.settingsFile(), QSettings::IniFormat).allKeys().isEmpty());
}

TEST_F(EntryTest, WithoutADisplayTheRunningInstanceSaysSoInOneLine)
{
    const ProgramRun run = runProgram(home_, {}, {}, false);
    EXPECT_EQ(run.exit_code, 1);
    // One newline: the complaint about the missing graphical session takes a single line.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("graphical session")) << run.err.toStdString();
}

}  // namespace
