// Stops are never lost, whenever they come: before the start, during the
// probe, while scheduled, while paused, against a pause at the same moment
// and from the end-time watcher; and a server that never answers ends the
// download in well under a minute at the default settings.

#include "fault_test_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

// Adds two helpers to the fault fixture: startSlow, which hands back a download that is
// mid-transfer, and logHas, which sees only the log lines written since this test's SetUp.
class StopTest : public FaultTest {
protected:
    // A download that is fetching bytes slowly, so it is "downloading" for a while.
    std::unique_ptr<Running> startSlow(const QByteArray &path)
    {
        // 8 MiB at 256 KiB/s takes about 32 seconds, so the download is still fetching while the
        // test pauses or stops it. Every path gets the same seed, 5.
        FaultRoute route = FaultRoute::pattern(8 * MiB, 5);
        route.rate_limit = 256 * KiB;
        server.setRoute(path, route);
        const Record r = record(QString::fromLatin1(path), 2);
        host.addDownload(r);
        auto running = std::make_unique<Running>(host, r);
        running->start();
        // This is EXPECT rather than ASSERT because gtest allows ASSERT only in functions
        // returning void. If no byte arrives within 10 s, the test fails but still gets the
        // running download back.
        EXPECT_TRUE(waitUntil([&] { return running->download.downloadedSize() > 0; }, 10000));
        return running;
    }
    void SetUp() override
    {
        FaultTest::SetUp();
        // Records how long the shared log already is, so that logHas skips every line written
        // before this test began.
        log_start = logText("downloads_log_file.log").size();
    }
    // Whether this test logged `line` (the log is shared by the whole run).
    bool logHas(const QString &line) const { return logText("downloads_log_file.log").mid(log_start).contains(line); }
    // A character offset into the log text, taken from QString::size.
    qsizetype log_start = 0;
};

TEST_F(StopTest, AStopBeforeTheStartIsKept)
{
    server.setRoute("/early.bin", FaultRoute::pattern(64 * KiB, 1));
    // Twenty rounds. In each, the stop is given to the Download before start is called, and the
    // session must still end Stopped.
    for (int i = 0; i < 20; ++i) {
        const Record r = record(u"/early.bin"_s);
        host.addDownload(r);
        Running running(host, r);
        running.download.downloadStop();
        running.start();
        ASSERT_TRUE(running.finish(5000)) << i;
        EXPECT_EQ(running.download.status(), DownloadStatus::Stopped) << i;
    }
    // Counted over all twenty rounds, so not one of them probed the server.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(StopTest, AStopRightAfterTheStartIsKept)
{
    // The stop races with the start itself: whatever the order, the session
    // ends "stopped" and never "complete" or still running.
    FaultRoute route = FaultRoute::pattern(4 * MiB, 2);
    route.rate_limit = 512 * KiB;
    server.setRoute("/race.bin", route);
    // Odd rounds are scheduled for 23:59 while the clock stays at 1:00, so the stop meets the
    // scheduled wait. Even rounds meet the probe or the first bytes instead.
    for (int i = 0; i < 30; ++i) {
        Record r = record(u"/race.bin"_s);
        if (i % 2 == 1)
            r[u"start_time"_s] = u"23:59"_s;  // scheduled, for a minute that is far away
        host.addDownload(r);
        Running running(host, r);
        running.download.setClock([] { return QTime(1, 0); });
        running.start();
        // A random 0 to 3 ms delay moves where the stop lands relative to the start from one round
        // to the next.
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(3000)));
        running.download.downloadStop();
        ASSERT_TRUE(running.finish(10000)) << i;
        EXPECT_EQ(running.download.status(), DownloadStatus::Stopped) << i;
    }
}

TEST_F(StopTest, AStopDuringTheProbeEndsItAtOnceAndMakesNothing)
{
    // A server that dribbles its head one byte every 0.2 seconds would hold
    // the probe for half a minute.
    FaultRoute route = FaultRoute::pattern(MiB, 3);
    // Each header byte comes 200 ms after the one before, so the probe is still in progress when
    // the stop comes.
    route.dribble_headers_ms = 200;
    server.setRoute("/slow-head.bin", route);
    for (int i = 0; i < 5; ++i) {
        server.clearLog();
        const Record r = record(u"/slow-head.bin"_s);
        host.addDownload(r);
        Running running(host, r);
        running.start();
        // Waits for the probe request to reach the server, then lets 300 ms pass, so the stop
        // surely lands inside the probe.
        ASSERT_EQ(server.waitForRequests(1, 5000).size(), 1) << i;
        QThread::msleep(300);
        QElapsedTimer timer;
        timer.start();
        running.download.downloadStop();
        ASSERT_TRUE(running.finish(5000)) << i;
        // The stop must end the session within 1.5 s, not after the half minute the dribbled head
        // would take.
        EXPECT_LT(timer.elapsed(), 1500) << i;
        EXPECT_EQ(running.download.status(), DownloadStatus::Stopped) << i;
        // The start line must be missing from this test's part of the log, so the download never
        // went past the probe.
        EXPECT_FALSE(logHas(u"Download starts! - GID:"_s + text(r, u"gid"_s))) << i;
    }
    // Checked after all five rounds: no data or control file was left in the folder.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(StopTest, AStopWhilePausedEndsTheWorkersAtOnce)
{
    for (int i = 0; i < 4; ++i) {
        auto running = startSlow("/paused" + QByteArray::number(i) + ".bin");
        running->download.downloadPause();
        ASSERT_EQ(running->download.status(), DownloadStatus::Paused);
        // Gives the workers 300 ms to settle into the pause before the stop is timed.
        QThread::msleep(300);
        QElapsedTimer timer;
        timer.start();
        running->download.downloadStop();
        ASSERT_TRUE(running->finish(5000)) << i;
        EXPECT_LT(timer.elapsed(), 1500) << i;
        EXPECT_EQ(running->download.status(), DownloadStatus::Stopped) << i;
        // The control file keeps what was fetched, for the next run.
        const auto control = parseControl(readFile(running->download.controlFilePath()));
        ASSERT_TRUE(control.has_value()) << i;
        // The stopped session's control file must hold a part table that is valid for the 8 MiB
        // file.
        EXPECT_TRUE(validPartTable(control->parts, control->number_of_parts, 8 * MiB)) << i;
    }
}

TEST_F(StopTest, AStopRacingWithPausesIsNeverLost)
{
    for (int i = 0; i < 5; ++i) {
        auto running = startSlow("/toggle" + QByteArray::number(i) + ".bin");
        Download &d = running->download;
        std::atomic<bool> go{false};
        // Both threads spin on go so that they start together. The toggler makes 20000 pause and
        // unpause pairs while the stopper fires one stop among them.
        std::jthread toggler([&] {
            while (!go.load()) {
            }
            for (int n = 0; n < 20000; ++n) {
                d.downloadPause();
                d.downloadUnpause();
            }
        });
        std::jthread stopper([&] {
            while (!go.load()) {
            }
            // A random 0 to 2 ms delay places the stop at a different point among the toggles each
            // round.
            std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(2000)));
            d.downloadStop();
        });
        go = true;
        toggler.join();
        stopper.join();
        // Checked right after the joins and again after finish, so that none of the later pauses
        // or unpauses turned Stopped back into another status.
        EXPECT_EQ(d.status(), DownloadStatus::Stopped) << i;
        ASSERT_TRUE(running->finish(5000)) << i;
        EXPECT_EQ(d.status(), DownloadStatus::Stopped) << i;
    }
}

TEST_F(StopTest, TheEndTimeStopsEvenWhilePausesComeAndGo)
{
    for (int i = 0; i < 3; ++i) {
        FaultRoute route = FaultRoute::pattern(8 * MiB, 6);
        route.rate_limit = 256 * KiB;
        server.setRoute("/end.bin", route);
        Record r = record(u"/end.bin"_s, 2);
        r[u"end_time"_s] = u"4:00"_s;
        host.addDownload(r);
        // Minutes since midnight, so 3 * 60 + 59 reads as 3:59, one minute before the 4:00 end
        // time. The clock lambda reads this atomic, so the test thread can move time forward.
        std::atomic<int> minute{3 * 60 + 59};
        Running running(host, r);
        running.download.setClock([&] { return QTime(minute / 60, minute % 60); });
        running.start();
        ASSERT_TRUE(waitUntil([&] { return running.download.downloadedSize() > 0; }, 10000));
        std::atomic<bool> done{false};
        std::jthread toggler([&] {
            while (!done.load()) {
                running.download.downloadPause();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                running.download.downloadUnpause();
            }
        });
        // 4 * 60 = 240 makes the clock read 4:00, the end time, while the toggler keeps pausing
        // and unpausing.
        minute = 4 * 60;
        ASSERT_TRUE(running.finish(10000)) << i;
        // The jthread joins when it is destroyed at the end of the loop body, so done must be true
        // by then or the join would never return.
        done = true;
        EXPECT_EQ(running.download.status(), DownloadStatus::Stopped) << i;
        EXPECT_TRUE(logHas(u"Time is up! - GID:"_s + text(r, u"gid"_s))) << i;
    }
}

TEST_F(StopTest, ASilentServerEndsInErrorWellUnderAMinute)
{
    openSettings()->clear();  // the default time-out, tries and retry wait
    struct Case {
        const char *what;
        bool silent_probe;
    };
    for (const Case &c : {Case{"silent to every request", true}, Case{"silent after the probe", false}}) {
        FaultRoute route = FaultRoute::pattern(512 * KiB, 7);
        // silent makes even the probe go unanswered. The other case lets the probe through but
        // holds every GET's headers for ten minutes.
        if (c.silent_probe)
            route.silent = true;
        else
            route.stall_before_headers_ms = 600000;  // every GET
        const QByteArray path = c.silent_probe ? "/mute.bin" : "/mute-get.bin";
        server.setRoute(path, route);
        QElapsedTimer timer;
        timer.start();
        auto done = run(record(QString::fromLatin1(path), 1), 60000);
        // The limit is 55 s, inside the 60 s that run waits, so the download has to end on its own
        // time-outs.
        EXPECT_LT(timer.elapsed(), 55000) << c.what;
        EXPECT_EQ(done->download.status(), DownloadStatus::Error) << c.what;
        EXPECT_TRUE(text(done->download.tellStatus(), u"error"_s).startsWith(u"Timeout error"_s))
            << c.what << ": " << text(done->download.tellStatus(), u"error"_s).toStdString();
    }
}

}  // namespace
