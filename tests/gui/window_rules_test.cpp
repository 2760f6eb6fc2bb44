// The small rules behind the live list: the actions a selected row allows,
// the tray tool tip line, the free-space check of a failed download, the
// figures of a progress window, the gate that keeps actions without an
// operation disabled, the session registry and the notification queue.

#include "mainwindow/action_table.h"
#include "mainwindow/notification_queue.h"
#include "mainwindow/progress_view.h"
#include "mainwindow/session_registry.h"
#include "mainwindow/status_texts.h"
#include "mainwindow/process_state.h"
#include "mainwindow/window_threads.h"

#include "stand_in_session.h"

#include <QAction>
#include <QTest>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

using gui::DownloadActionStates;

// resume, pause, stop, properties, progress, open folder, open file, move files;
// -1 leaves the action as it is.
struct ActionCase {
    // Status text as the live list stores it; "***" in the cases stands for a status outside the
    // known set.
    const char *status;
    const char *category;
    // One entry per action in the order of the comment above, each 1 for enabled, 0 for disabled
    // or -1 for untouched.
    std::array<int, 8> states;
};

// Maps a table entry to the optional the action states use: state(-1) is nullopt, state(1) is
// true, and 0 or any other value is false.
std::optional<bool> state(int value) { return value < 0 ? std::nullopt : std::optional(value == 1); }

TEST(ActionTable, EveryStatusInSingleDownloadsAndInAQueue)
{
    // "Night" is a queue category; in a queue, resume, pause and stop are enabled for every
    // status, while in Single Downloads an unknown status turns all eight off and in a queue it
    // leaves the last five as they are.
    const ActionCase cases[] = {
        {"scheduled", "Single Downloads", {0, 0, 1, 0, 1, 0, 0, 0}},
        {"stopped", "Single Downloads", {1, 0, 0, 1, 0, 0, 0, 0}},
        {"error", "Single Downloads", {1, 0, 0, 1, 0, 0, 0, 0}},
        {"downloading", "Single Downloads", {0, 1, 1, 0, 1, 0, 0, 0}},
        {"waiting", "Single Downloads", {0, 0, 1, 0, 1, 0, 0, 0}},
        {"complete", "Single Downloads", {0, 0, 0, 1, 0, 1, 1, 1}},
        {"paused", "Single Downloads", {1, 0, 1, 0, 1, 0, 0, 0}},
        {"***", "Single Downloads", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"complete", "Night", {1, 1, 1, 1, 0, 1, 1, 1}},
        {"stopped", "Night", {1, 1, 1, 1, 0, 0, 0, 0}},
        {"error", "Night", {1, 1, 1, 1, 0, 0, 0, 0}},
        {"scheduled", "Night", {1, 1, 1, 0, 0, 0, 0, 0}},
        {"downloading", "Night", {1, 1, 1, 0, 0, 0, 0, 0}},
        {"paused", "Night", {1, 1, 1, 0, 0, 0, 0, 0}},
        {"waiting", "Night", {1, 1, 1, 0, 0, 0, 0, 0}},
        {"***", "Night", {1, 1, 1, -1, -1, -1, -1, -1}},
    };
    for (const ActionCase &c : cases) {
        // Names the failing row, since every case runs through the same assertion.
        SCOPED_TRACE(std::string(c.status) + " in " + c.category);
        const auto &s = c.states;
        const DownloadActionStates expected{state(s[0]), state(s[1]), state(s[2]), state(s[3]),
                                            state(s[4]), state(s[5]), state(s[6]), state(s[7])};
        EXPECT_EQ(gui::downloadActionStates(QString::fromLatin1(c.status), QString::fromLatin1(c.category)),
                  expected);
    }
}

// The gid is fixed, so only name, status and percent vary between cases.
Record statusRecord(const QString &name, const QString &status, const QString &percent)
{
    return Record{{u"gid"_s, u"abc"_s}, {u"file_name"_s, name}, {u"status"_s, status}, {u"percent"_s, percent}};
}

TEST(StatusTexts, TrayToolTipLines)
{
    struct Case {
        Record record;
        std::optional<QString> line;
    };
    // Each line starts with a newline so lines can be appended to the tool tip; names over 20
    // characters keep their first 19 plus "...", e.g. the 25-letter name becomes
    // "abcdefghijklmnopqrs...", while exactly 20 stay whole; 0%, a status other than downloading
    // or an empty name give no line.
    const Case cases[] = {
        {statusRecord(u"movie.mkv"_s, u"downloading"_s, u"37%"_s), u"\nmovie.mkv: 37%"_s},
        {statusRecord(u"abcdefghijklmnopqrstuvwxy"_s, u"downloading"_s, u"5%"_s), u"\nabcdefghijklmnopqrs...: 5%"_s},
        {statusRecord(u"abcdefghijklmnopqrst"_s, u"downloading"_s, u"5%"_s), u"\nabcdefghijklmnopqrst: 5%"_s},
        {statusRecord(u"movie.mkv"_s, u"downloading"_s, u"0%"_s), std::nullopt},
        {statusRecord(u"movie.mkv"_s, u"paused"_s, u"37%"_s), std::nullopt},
        {statusRecord(QString(), u"downloading"_s, u"37%"_s), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gui::trayToolTipLine(c.record), c.line) << text(c.record, u"file_name"_s).toStdString();
}

TEST(StatusTexts, FreeSpaceIsComparedInTheSizesUnit)
{
    // 2^30 bytes; the sizes below are binary units.
    constexpr qint64 GiB = 1073741824;
    struct Case {
        const char *size;
        qint64 free_bytes;
        std::optional<bool> less;
    };
    // Free bytes are converted to the size's unit and cut to whole units before comparing: 700 MiB
    // plus 1000 bytes counts as 700, not less than 700, while one byte short of 700 MiB counts as
    // 699, which is less. Equal is not less, 1024 GiB is less than 1.5 TiB, and empty, blank,
    // unparsable or unknown-unit sizes give no answer.
    const Case cases[] = {
        {"2 GiB", GiB * 3 / 2, true},
        {"2 GiB", GiB * 3, false},
        {"2 GiB", GiB * 2, false},
        {"1.5 TiB", GiB * 1024, true},
        {"700 MiB", 700 * 1048576 + 1000, false},  // cut to whole MiB
        {"700 MiB", 699 * 1048576 + 1048575, true},
        {"3 KiB", 2048, true},
        {"900 B", 899, true},
        {"", GiB, std::nullopt},
        {" ", GiB, std::nullopt},
        {"***", GiB, std::nullopt},
        {"12 XB", GiB, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gui::lessSpaceThanSize(QString::fromLatin1(c.size), c.free_bytes), c.less) << c.size;
}

TEST(ProgressFigures, LabelsTitleBarAndButtonsFollowTheRecord)
{
    Record record{{u"gid"_s, u"g1"_s},           {u"file_name"_s, u"movie.mkv"_s},
                  {u"status"_s, u"downloading"_s}, {u"size"_s, u"8 MiB"_s},
                  {u"downloaded_size"_s, u"3 MiB"_s}, {u"percent"_s, u"37%"_s},
                  {u"connections"_s, u"4"_s},      {u"rate"_s, u"1.2 MiB/s"_s},
                  {u"estimate_time_left"_s, u"4s"_s}, {u"link"_s, u"http://127.0.0.1/m"_s}};
    // No job progress means an ordinary download: no part texts, and connections are labelled
    // Connections.
    gui::ProgressFigures f = gui::progressFigures(record, std::nullopt);
    EXPECT_EQ(f.link_text, u"<b>Link</b>: http://127.0.0.1/m"_s);
    Record marked = record;
    // The link is HTML-escaped before it goes into the rich-text label, so markup and ampersands
    // show literally.
    marked[u"link"_s] = u"http://127.0.0.1/<i>a</i>&b"_s;
    EXPECT_EQ(gui::progressFigures(marked, std::nullopt).link_text,
              u"<b>Link</b>: http://127.0.0.1/&lt;i&gt;a&lt;/i&gt;&amp;b"_s);
    EXPECT_EQ(f.downloaded_text, u"<b>Downloaded</b>: 3 MiB/8 MiB"_s);
    EXPECT_EQ(f.rate_text, u"<b>Transfer rate</b>: 1.2 MiB/s"_s);
    EXPECT_EQ(f.time_text, u"<b>Estimated time left</b>: 4s"_s);
    EXPECT_EQ(f.connections_text, u"<b>Connections</b>: 4"_s);
    EXPECT_EQ(f.status_text, u"<b>Status</b>: downloading"_s);
    // The percent text is parsed to a number for the progress bar, and the title puts it in
    // brackets before the file name.
    EXPECT_EQ(f.percent, 37);
    EXPECT_EQ(f.title, u"(37%)movie.mkv"_s);
    EXPECT_EQ(f.buttons, (std::array{false, true, true}));
    EXPECT_FALSE(f.video_text.has_value());

    struct Case {
        const char *status;
        const char *percent;
        const char *name;
        const char *size;
        std::optional<QString> title;
        std::optional<std::array<bool, 3>> buttons;
        QString downloaded;
    };
    // A 0% or unparsable percent leaves the title as the bare name, the name "***" gives no title
    // at all, a complete download gives no button states, and a blank size drops the "/size" half
    // of the Downloaded text.
    const Case cases[] = {
        {"waiting", "0%", "movie.mkv", " ", u"movie.mkv"_s, std::array{false, true, false},
         u"<b>Downloaded</b>: 3 MiB"_s},
        {"paused", "50%", "***", "8 MiB", std::nullopt, std::array{true, true, false},
         u"<b>Downloaded</b>: 3 MiB/8 MiB"_s},
        {"scheduled", "x", "movie.mkv", "8 MiB", u"movie.mkv"_s, std::array{false, true, false},
         u"<b>Downloaded</b>: 3 MiB/8 MiB"_s},
        {"complete", "100%", "movie.mkv", "8 MiB", u"(100%)movie.mkv"_s, std::nullopt,
         u"<b>Downloaded</b>: 3 MiB/8 MiB"_s},
    };
    // The record is reused; each case overwrites only these four keys and keeps the rest from the
    // first check.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        record[u"status"_s] = QString::fromLatin1(c.status);
        record[u"percent"_s] = QString::fromLatin1(c.percent);
        record[u"file_name"_s] = QString::fromLatin1(c.name);
        record[u"size"_s] = QString::fromLatin1(c.size);
        f = gui::progressFigures(record, std::nullopt);
        EXPECT_EQ(f.title, c.title);
        EXPECT_EQ(f.buttons, c.buttons);
        EXPECT_EQ(f.downloaded_text, c.downloaded);
    }
    // Missing keys are shown as "None" on both sides of the slash.
    record.remove(u"size"_s);
    record.remove(u"downloaded_size"_s);
    EXPECT_EQ(gui::progressFigures(record, std::nullopt).downloaded_text, u"<b>Downloaded</b>: None/None"_s);
}

TEST(ProgressFigures, AJobPartShowsBothPartsAndItsFragments)
{
    const Record audio{{u"gid"_s, u"audio"_s},     {u"status"_s, u"complete"_s}, {u"percent"_s, u""_s},
                       {u"connections"_s, u"7"_s}, {u"file_name"_s, u"a.m4a"_s}};
    // With job progress, the connections count is labelled as fragments and the three part lines
    // are filled from the flags together with this record.
    const gui::ProgressFigures f = gui::progressFigures(audio, gui::JobProgress{false, false, true});
    EXPECT_EQ(f.gid, u"audio"_s);
    EXPECT_EQ(f.connections_text, u"<b>Fragments</b>: 7"_s);
    EXPECT_EQ(f.video_text, u"<b>Video file status: </b>Not completed"_s);
    EXPECT_EQ(f.audio_text, u"<b>Audio file status: </b>Completed"_s);
    EXPECT_EQ(f.muxing_text, u"<b>Muxing status: </b>Not started!"_s);
    // A completed part inside a job leaves all three buttons off.
    EXPECT_EQ(f.buttons, (std::array{false, false, false}));

    Record video = audio;
    video[u"gid"_s] = u"video"_s;
    video[u"status"_s] = u"downloading"_s;
    const gui::ProgressFigures g = gui::progressFigures(video, gui::JobProgress{true, false, true});
    // An empty percent is shown as 0% in the part's line.
    EXPECT_EQ(g.video_text, u"<b>Video file status: </b>0% downloaded"_s);
    const gui::ProgressFigures both = gui::progressFigures(video, gui::JobProgress{true, true, true});
    EXPECT_EQ(both.muxing_text, u"<b>Muxing status: </b>Started!"_s);
}

TEST(ActionGate, AnActionWithoutOperationStaysOffAndGetsItsLastStateWithOne)
{
    QAction plain;
    QAction dialog;
    QAction shortcut_only;
    gui::ActionGate gate;
    // Watching an action turns it off and keeps it off: the setEnabled(true) below has no effect
    // while it has no operation.
    gate.watch({&plain, &dialog, &shortcut_only});
    EXPECT_FALSE(plain.isEnabled());
    plain.setEnabled(true);
    EXPECT_FALSE(plain.isEnabled());
    plain.setEnabled(false);

    int runs = 0;
    QObject context;
    // Connecting an operation applies the last state asked for while gated, which was off, so the
    // action stays disabled until enabled again.
    gate.connectOperation(&plain, nullptr, &context, [&runs] { ++runs; });
    EXPECT_FALSE(plain.isEnabled()) << "the last state asked for was off";
    plain.setEnabled(true);
    EXPECT_TRUE(plain.isEnabled());
    plain.trigger();
    EXPECT_EQ(runs, 1);

    bool dialog_exists = false;
    dialog.setEnabled(true);
    // The predicate adds a second gate: asked-for on is held off while it returns false, and
    // refresh() re-applies it after the condition changes.
    gate.connectOperation(&dialog, nullptr, &context, [] {}, [&dialog_exists] { return dialog_exists; });
    EXPECT_FALSE(dialog.isEnabled());
    dialog_exists = true;
    gate.refresh();
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_FALSE(gate.hasOperation(&shortcut_only));
}

TEST(SessionRegistry, TheLatestSessionOfAGidAnswersAndRemovalTakesOnlyTheOneAsked)
{
    gui::SessionRegistry registry;
    auto first = std::make_shared<StandInSession>(true);
    auto again = std::make_shared<StandInSession>(true);
    auto other = std::make_shared<StandInSession>(true);
    // Two sessions under "a" with "b" in between: latest answers with the last one added, first
    // with the entry of the first one, and the snapshot lists entries in order of adding.
    registry.add(u"a"_s, first);
    registry.add(u"b"_s, other);
    registry.add(u"a"_s, again);
    EXPECT_EQ(registry.latest(u"a"_s), again);
    EXPECT_EQ(registry.first(u"a"_s)->download_session, first);
    EXPECT_EQ(registry.latest(u"missing"_s), nullptr);
    const auto snapshot = registry.snapshot();
    ASSERT_EQ(snapshot.size(), 3);
    EXPECT_EQ(snapshot.at(1).gid, u"b"_s);

    // Removal matches the exact session pointer, so a second removal of the same one fails and the
    // later session under "a" stays.
    EXPECT_TRUE(registry.remove(u"a"_s, first));
    EXPECT_FALSE(registry.remove(u"a"_s, first));
    EXPECT_EQ(registry.latest(u"a"_s), again);
    EXPECT_EQ(snapshot.size(), 3) << "a snapshot is a copy";
    EXPECT_EQ(registry.size(), 2);
}

// Holds every notification until released, recording the order.
class GatedNotifier final : public Notifier {
public:
    // Blocks until release(); if the queue delivered on the caller's thread, the loop in the test
    // would hang before reaching release().
    void notifySend(const QString &title, const QString &, int, const QString &) override
    {
        std::unique_lock lock(mutex_);
        open_.wait(lock, [this] { return released_; });
        titles_ << title;
        done_.notify_all();
    }
    // Release is one way: once set, every waiting and later call passes.
    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        open_.notify_all();
    }
    // Returns a copy of the titles once at least count have arrived, blocking until then.
    QStringList waitFor(qsizetype count)
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return titles_.size() >= count; });
        return titles_;
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    std::condition_variable done_;
    bool released_ = false;
    QStringList titles_;
};

TEST(NotificationQueue, TheCallerNeverWaitsAndTheOrderIsKept)
{
    GatedNotifier target;
    gui::NotificationQueue queue(target);
    // The target blocks, yet each call returns.
    for (int i = 0; i < 5; ++i)
        queue.notifySend(QString::number(i), QString(), 100, Sign::no);
    // Released only after all five calls have returned; the titles then have to come out in the
    // order they were queued.
    target.release();
    EXPECT_EQ(target.waitFor(5), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
}

// The flags are the process's; each case starts from a running program.
class TableLockThreads : public ::testing::Test {
protected:
    // The three flags are process-wide atomics, so each case resets them to 0, and TearDown
    // repeats this so a later test does not inherit a granted lock or a shutdown.
    void SetUp() override
    {
        gui::shutdown_notification.store(0);
        gui::checking_flag.store(0);
        gui::button_pressed_counter.store(0);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(TableLockThreads, AWaiterAsksForTheLockAndEndsSilentlyWhenTheProgramExitsFirst)
{
    gui::WaitThread granted;
    QSignalSpy ready(&granted, &gui::WaitThread::QTABLEREADY);
    granted.start();
    // 1 means the waiter has asked for the table lock; setting 2 grants it, and the waiter then
    // emits QTABLEREADY and ends.
    ASSERT_TRUE(QTest::qWaitFor([] { return gui::checking_flag.load() == 1; }, 5000));
    gui::checking_flag.store(2);  // as the polling thread grants it
    EXPECT_TRUE(ready.wait(5000));
    EXPECT_TRUE(granted.wait(5000));

    gui::checking_flag.store(0);
    gui::WaitThread waiting;
    QSignalSpy never(&waiting, &gui::WaitThread::QTABLEREADY);
    waiting.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return gui::checking_flag.load() == 1; }, 5000));
    // A shutdown while the lock is still only asked for ends the waiter without the signal.
    gui::shutdown_notification.store(1);
    EXPECT_TRUE(waiting.wait(5000));
    // Delivers any queued cross-thread signal first, so an empty spy really means no signal was
    // sent.
    QCoreApplication::processEvents();
    EXPECT_TRUE(never.isEmpty());
}

TEST_F(TableLockThreads, MovePressesHoldTheLockUntilTwoSecondsAfterTheLastOne)
{
    // The lock is held (2) with one press counted; the thread gives the lock back only after two
    // quiet seconds.
    gui::checking_flag.store(2);
    gui::button_pressed_counter.store(1);
    gui::ButtonPressedThread release;
    release.start();
    // Another press while the thread waits keeps the lock.
    QTest::qWait(1000);
    gui::button_pressed_counter.fetch_add(1);
    QTest::qWait(1500);
    // At 2.5 seconds the last press was only 1.5 seconds ago, so the lock is still held; the
    // thread then ends and sets the flag back to 0.
    EXPECT_EQ(gui::checking_flag.load(), 2);
    EXPECT_TRUE(release.wait(10000));
    EXPECT_EQ(gui::checking_flag.load(), 0);
}

}  // namespace
}  // namespace zdm::test
