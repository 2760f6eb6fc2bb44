// Leaving the program: the exit sequence with a real download running, its
// bounded waits for a session and a thread that will not end, hiding on
// close, the tray's click and the minimise entry; and pictures of the
// window with downloads running and of the tray menu.

#include "main_window_fixture.h"
#include "progress_windows_fixture.h"

#include "fault_server.h"
#include "mainwindow/exit_sequence.h"
#include "mainwindow/intake_threads.h"
#include "mainwindow/process_state.h"
#include "stand_in_session.h"
#include "support/logger.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include <atomic>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

using gui::ffmpeg_is_installed;
using gui::media_library_installed;
using gui::plugin_links_checked;
using gui::shutdown_notification;

// Binary mebibyte, so 32 * MiB below is 33554432 bytes.
constexpr qint64 MiB = 1048576;

// Reads one of the program's log files from the config folder as UTF-8 text, so tests can search
// it for a logged line.
QString logText(const char *file) { return QString::fromUtf8(readFile(determineConfigFolder() + u'/' + QLatin1String(file))); }

// Adds a local FaultServer to serve the downloads and a scratch folder to save them into.
class MainWindowExitTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Sound and the after-download dialog are switched off so nothing else pops up or blocks
        // while a download runs or stops.
        settings_->setValue(u"settings/sound"_s, u"no"_s);
        settings_->setValue(u"settings/notification"_s, u"QT notification"_s);
        settings_->setValue(u"settings/after-dialog"_s, u"no"_s);
        // Written out before any window is made, so the window starts with these values.
        settings_->sync();
        folder_ = makeScratchDir(u"exit-downloads"_s);
    }

    // Every add-link field is present but null, so the window sees a full record, and gid is
    // removed so the record carries none. The link points at the fault server and the download
    // uses four connections.
    Record request(const QString &path) const
    {
        Record record;
        for (const QString &key : addLinkFields())
            record.insert(key, std::nullopt);
        record.remove(u"gid"_s);
        record[u"link"_s] = server_.url(path);
        record[u"download_path"_s] = folder_;
        record[u"connections"_s] = u"4"_s;
        return record;
    }

    // A throttled download through callBack, waited for until it runs.
    QString startDownloading(gui::MainWindow &window, const QByteArray &path)
    {
        // A 32 MiB body under a 256 KiB rate cap keeps the transfer going while the test acts on
        // it.
        FaultRoute route = FaultRoute::pattern(32 * MiB, 29);
        route.rate_limit = 256 * 1024;
        server_.setRoute(path, route);
        window.callBack(request(QString::fromLatin1(path)), false, u"Single Downloads"_s);
        // Row 0 is taken as the row of the download just added.
        const QString gid = window.download_table->downloadModel()->text(0, gui::Column::gid);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                auto *model = window.download_table->downloadModel();
                // The row is looked up by gid on every poll because rows can move when another
                // download is added, as in the screenshot test.
                return model->text(model->rowOfGid(gid), gui::Column::status) == u"downloading"_s;
            },
            20000));
        return gid;
    }

    FaultServer server_;
    QString folder_;
};

TEST_F(MainWindowExitTest, ExitStopsTheDownloadWaitsForItsSessionAndEndsEveryThread)
{
    auto window = makeWindow();
    window->show();
    const QString gid = startDownloading(*window, "/exit.bin");
    // The session is taken before exit so it can still be inspected after the window has shut it
    // down.
    const auto session = window->sessions().latest(gid);
    ASSERT_TRUE(session);
    // A dot-file in the window's temporary folder is removed on exit, while a plain file there is
    // kept.
    const QString hidden = writeFile(window->zelvaronix_tmp + u"/.clipboard-import"_s, "x");
    const QString kept = writeFile(window->zelvaronix_tmp + u"/kept.txt"_s, "x");

    window->exitAction->trigger();

    // A nonzero shutdown_notification marks that the program is shutting down.
    EXPECT_NE(shutdown_notification.load(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->system_tray_icon->isVisible());
    // The session was stopped and had closed before the exit went on, and
    // its last status is what the list keeps.
    EXPECT_TRUE(session->closeStatus());
    EXPECT_EQ(text(session->tellStatus(), u"status"_s), u"stopped"_s);
    // Stopping leaves the partial file with the .zelvaronix suffix on disk.
    EXPECT_TRUE(QFile::exists(folder_ + u"/exit.bin.zelvaronix"_s));
    for (QThread *thread : window->threadPool().snapshot())
        EXPECT_TRUE(thread->isFinished()) << thread->metaObject()->className();
    EXPECT_FALSE(QFile::exists(hidden));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(logText(kInitializationLogFile).contains(u" - INFO - Zelvaronix closed!"_s));
    // The exit saved the window's state, showing it as not maximised and at its current size.
    EXPECT_EQ(settings_->value(u"MainWindow/maximized"_s).toString(), u"no"_s);
    EXPECT_EQ(settings_->value(u"MainWindow/size"_s).toSize(), window->size());
    // The window is destroyed first, so the database is opened only after the window is done with
    // it.
    window.reset();

    ZelvaronixDB db;
    // The stopped status was also written to the database.
    EXPECT_EQ(text(*db.searchGidInDownloadTable(gid), u"status"_s), u"stopped"_s);
    db.closeConnections();
}

TEST_F(MainWindowExitTest, ClosingHidesWithHideWindowAndExitsWithout)
{
    // With hide-window set to yes, closing only hides the window. The shutdown flag stays 0 and
    // the minimise entry changes its text to offer showing the window.
    settings_->setValue(u"settings/hide-window"_s, u"yes"_s);
    auto window = makeWindow();
    window->show();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shutdown_notification.load(), 0);
    EXPECT_EQ(window->minimizeAction->text(), u"Show main Window"_s);

    // A plain click on the tray icon brings it back; other clicks do nothing.
    window->systemTrayPressed(QSystemTrayIcon::Context);
    EXPECT_FALSE(window->isVisible());
    window->systemTrayPressed(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->minimizeAction->text(), u"Minimize to system tray"_s);
    window->minimizeAction->trigger();
    EXPECT_FALSE(window->isVisible());
    window->showMainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());

    // The setting is read at the moment of closing, so changing it now makes this close a real
    // exit.
    settings_->setValue(u"settings/hide-window"_s, u"no"_s);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(shutdown_notification.load(), 0);
    EXPECT_TRUE(logText(kInitializationLogFile).contains(u"Zelvaronix closed!"_s));
}

// A thread that runs until the test lets it go.
class StuckThread : public QThread {
public:
    // Atomic because the test thread sets it while run() reads it on the worker thread.
    std::atomic<bool> release{false};

protected:
    void run() override
    {
        // Polls every 20 ms, so after release the thread ends within about one poll.
        while (!release.load())
            msleep(20);
    }
};

TEST(ExitSequenceTest, GivesUpOnWhatDoesNotEndAndSaysSo)
{
    // Reset so the stop_all step can check that the sequence itself set the flag to 1.
    shutdown_notification.store(0);
    gui::SessionRegistry sessions;
    gui::ThreadRegistry threads;
    sessions.add(u"00000000000000e1"_s, std::make_shared<StandInSession>(false));
    StuckThread stuck;
    stuck.start();
    threads.add(&stuck);
    const QString scratch = makeScratchDir(u"exit-scratch"_s);
    writeFile(scratch + u"/.a"_s, "a");
    writeFile(scratch + u"/b"_s, "b");
    QDir().mkpath(scratch + u"/.folder"_s);
    // A dot-named symlink points at a file outside the scratch folder. Cleanup must leave both the
    // link and its target as they are, just like the dot-folder.
    const QString outside = writeFile(makeScratchDir(u"exit-outside"_s) + u"/.target"_s, "keep");
    ASSERT_TRUE(QFile::link(outside, scratch + u"/.link"_s));

    QStringList order;
    // The sequence works on the registries and the scratch folder it is given. Each step is a
    // callback, so the order of the steps can be recorded.
    gui::ExitSequence exit(sessions, threads, scratch);
    gui::ExitSequence::Steps steps;
    steps.save_window = [&] { order << u"save"_s; };
    steps.hide_window = [&] { order << u"hide"_s; };
    steps.stop_all = [&] {
        order << u"stop all"_s;
        EXPECT_EQ(shutdown_notification.load(), 1) << "nothing may start a download while it stops them";
    };
    steps.hide_tray = [&] { order << u"tray"_s; };
    steps.record_statuses = [&](const RecordList &) { order << u"statuses"_s; };
    steps.close_databases = [&] {
        order << u"databases"_s;
        // The databases are closed while the stuck thread still runs, so the wait for threads gave
        // up instead of blocking.
        EXPECT_FALSE(stuck.isFinished());
    };
    // Three 200 ms limits bound the waits, so run() returns even though one session and one thread
    // never end.
    const gui::ExitSequence::Limits limits{std::chrono::milliseconds(200), std::chrono::milliseconds(200),
                                           std::chrono::milliseconds(200)};
    EXPECT_TRUE(exit.run(steps, limits));
    // The closed session had no status to write; nothing else is skipped.
    EXPECT_EQ(order, (QStringList{u"save"_s, u"hide"_s, u"stop all"_s, u"tray"_s, u"databases"_s}));
    // leftRunning() lists the threads that were still running when the sequence gave up on them.
    EXPECT_EQ(exit.leftRunning(), QList<QThread *>{&stuck});
    const QString errors = logText(kErrorsLogFile);
    EXPECT_TRUE(errors.contains(u"A download did not close in time at exit - GID: 00000000000000e1"_s));
    EXPECT_TRUE(errors.contains(u"A background thread did not end in time at exit"_s));
    EXPECT_FALSE(QFile::exists(scratch + u"/.a"_s));
    EXPECT_TRUE(QFile::exists(scratch + u"/b"_s));
    EXPECT_TRUE(QFileInfo(scratch + u"/.folder"_s).isDir());
    EXPECT_TRUE(QFileInfo(scratch + u"/.link"_s).isSymLink());
    EXPECT_EQ(readFile(outside), QByteArray("keep"));
    // A second Exit while the first runs does nothing.
    EXPECT_FALSE(exit.run(steps, limits));
    // The thread is released and joined before `stuck` is destroyed, because destroying a QThread
    // that is still running aborts the program.
    stuck.release.store(true);
    stuck.wait();
    // Cleared so later tests in the same process start with the program marked as running.
    shutdown_notification.store(0);
}

TEST(KeepAwakeStateTest, NudgesAnIdleCursorAwayAndBackInTurn)
{
    gui::KeepAwakeState state;
    const struct {
        QPoint cursor;
        std::optional<bool> nudge;
    } ticks[] = {{{0, 0}, true}, {{0, 0}, false}, {{5, 5}, std::nullopt}, {{5, 5}, true}, {{5, 5}, false},
                 {{6, 6}, std::nullopt}, {{6, 6}, true}};
    // Traced: the first tick at (0,0) nudges (true), and the next tick at the same spot nudges
    // back (false). A move to (5,5) gives no nudge (nullopt), then two still ticks give true and
    // false again. The move to (6,6) gives nullopt again. An idle cursor alternates between away
    // and back, and any move resets the turn.
    for (const auto &tick : ticks)
        EXPECT_EQ(state.tick(tick.cursor), tick.nudge) << tick.cursor.x();
}

TEST_F(MainWindowExitTest, ScreenshotsOfDownloadsRunningAndOfTheTrayMenu)
{
    settings_->setValue(u"MainWindow/size"_s, QSize(1380, 520));
    // Progress windows are switched off so only the main window is in the pictures.
    settings_->setValue(u"settings/show-progress"_s, u"no"_s);
    auto window = makeWindow();
    window->show();
    startDownloading(*window, "/first-running.bin");
    startDownloading(*window, "/second-running.bin");
    QTest::qWait(2500);  // polls and a progress sample: figures in every column
    takeScreenshots(*window, u"mainwindow-downloading"_s);

    // The tray menu is found by its object name, since it is not reached through a public member
    // here.
    auto *menu = window->findChild<QMenu *>(u"tray_menu"_s);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{u"Add New Download Link..."_s, u"Find Video Links..."_s,
                                    u"Stop All Active Downloads"_s, u"Import Links from Clipboard..."_s,
                                    u"Minimize to System Tray"_s, u"Exit"_s}));
    // The menu has never been shown, so it is sized to its entries before the picture.
    menu->adjustSize();
    takeScreenshots(*menu, u"tray-menu"_s);
    menu->hide();

    // "Stop All Active Downloads" stops both.
    const QStringList gids{window->download_table->downloadModel()->text(0, gui::Column::gid),
                           window->download_table->downloadModel()->text(1, gui::Column::gid)};
    window->stopAllAction->trigger();
    for (const QString &gid : gids) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto session = window->sessions().latest(gid);
                // A download whose session is already gone also counts as stopped.
                return !session || text(session->tellStatus(), u"status"_s) == u"stopped"_s;
            },
            10000))
            << gid.toStdString();
    }
}

}  // namespace
}  // namespace zdm::test
