// The progress window of a download: what a poll's figures do to the bar
// and the title, the smooth bar, the buttons and the dial on a real session
// against a local server, the "After download" shutdown with a stand-in
// sudo, closing, and its pictures.

#include "progress_windows_fixture.h"

#include "dialogs/progress.h"
#include "engine/download.h"
#include "fault_server.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Bytes in one mebibyte (1024 × 1024).
constexpr qint64 MiB = 1048576;
// Windows made by openProgress use this fixed 16-character gid, so tests can add it to the
// temporary database first.
const QString kGid = u"a1b2c3d4e5f60718"_s;

// Only the status, percent and file name change; the other figures come from sampleStatus.
Record statusRecord(const QString &status, const QString &percent, const QString &file_name = u"movie.mkv"_s)
{
    return sampleStatus(kGid, file_name, status, percent);
}

class ProgressWindowTest : public ProgressWindowsTest {
protected:
    std::unique_ptr<gui::ProgressWindow> openProgress(gui::MainWindow &main)
    {
        // The sudo program is the one acceptingSudo builds, which accepts only "right horse"; the
        // password tests rely on that word.
        auto window = std::make_unique<gui::ProgressWindow>(main, kGid, *settings_);
        window->afterDownload().setSudoProgram(acceptingSudo(u"right horse"_s));
        return window;
    }
    // Turns a status record into figures and shows them, as one poll would.
    static void show(gui::ProgressWindow &window, const Record &record)
    {
        window.showFigures(gui::progressFigures(record, std::nullopt));
    }
    // The bar moves one step at a time, so reading it is only reliable once the move ends; false
    // after 5 s.
    static bool settled(gui::ProgressWindow &window)
    {
        return QTest::qWaitFor([&] { return !window.download_progressBar->animating(); }, 5000);
    }
};

TEST_F(ProgressWindowTest, FormStartsWithTheDesignedWidgetsAndTexts)
{
    auto main = makeWindow();
    auto window = openProgress(*main);
    EXPECT_EQ(window->windowTitle(), u"Zelvaronix Download Manager"_s);
    EXPECT_EQ(window->minimumSize(), QSize(595, 284));
    EXPECT_EQ(window->size(), QSize(617, 304));
    EXPECT_EQ(window->pos(), QPoint(300, 300));
    EXPECT_EQ(window->progress_tabWidget->currentWidget(), window->information_tab);
    // At 10 the dial gives the maximum speed, matching the label.
    EXPECT_EQ(window->limit_dial->value(), 10);
    EXPECT_EQ(window->limit_label->text(), u"Speed : Maximum"_s);
    // The "After download" frame is disabled until its check box is checked.
    EXPECT_FALSE(window->after_frame->isEnabled());
    EXPECT_EQ(window->after_comboBox->count(), 1);
    EXPECT_EQ(window->after_comboBox->itemText(0), u"Shut Down"_s);
    EXPECT_EQ(window->download_progressBar->format(), u"%p%"_s);
    EXPECT_EQ(window->download_progressBar->value(), 0);
    EXPECT_EQ(window->status(), QString());
    expectAccessibleNames(*window);
}

TEST_F(ProgressWindowTest, PercentDecidesBarAndTitle)
{
    auto main = makeWindow();
    struct Case {
        const char *percent;
        QString file_name;
        bool busy;
        int value;
        QString title;
    };
    // "0%" and a bare "%" both give the busy bar (minimum and maximum 0) and a title without a
    // percent; the "***" file name falls back to the default title; HTML in a name is kept as
    // plain text.
    const Case cases[] = {
        {"0%", u"movie.mkv"_s, true, 0, u"movie.mkv"_s},
        {"37%", u"movie.mkv"_s, false, 37, u"(37%)movie.mkv"_s},
        {"100%", u"movie.mkv"_s, false, 100, u"(100%)movie.mkv"_s},
        {"%", u"movie.mkv"_s, true, 0, u"movie.mkv"_s},
        {"37%", u"***"_s, false, 37, u"Zelvaronix Download Manager"_s},
        {"5%", u"<b>bold</b>.bin"_s, false, 5, u"(5%)<b>bold</b>.bin"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent + (u" "_s + c.file_name).toStdString());
        // A new window per case, so no earlier bar state or title carries over.
        auto window = openProgress(*main);
        show(*window, statusRecord(u"downloading"_s, QString::fromLatin1(c.percent), c.file_name));
        ASSERT_TRUE(settled(*window));
        QProgressBar &bar = *window->download_progressBar;
        EXPECT_EQ(bar.minimum() == 0 && bar.maximum() == 0, c.busy);
        // The value means nothing on a busy bar, so it is checked only otherwise.
        if (!c.busy) {
            EXPECT_EQ(bar.value(), c.value);
        }
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(window->status(), u"downloading"_s);
    }
}

TEST_F(ProgressWindowTest, PollFillsLabelsAndButtonsByStatus)
{
    auto main = makeWindow();
    auto window = openProgress(*main);
    struct Case {
        const char *status;
        bool resume, pause, stop;
    };
    // One window is fed each status in turn, so the button states follow the latest poll: pause
    // only while downloading, resume only while paused, stop in all four.
    for (const Case &c : {Case{"downloading", false, true, true}, Case{"paused", true, false, true},
                          Case{"waiting", false, false, true}, Case{"scheduled", false, false, true}}) {
        SCOPED_TRACE(c.status);
        show(*window, statusRecord(QString::fromLatin1(c.status), u"37%"_s));
        EXPECT_EQ(window->resume_pushButton->isEnabled(), c.resume);
        EXPECT_EQ(window->pause_pushButton->isEnabled(), c.pause);
        EXPECT_EQ(window->stop_pushButton->isEnabled(), c.stop);
        EXPECT_EQ(window->status_label->text(), u"<b>Status</b>: "_s + QString::fromLatin1(c.status));
    }
    // The link tooltip repeats the label text.
    EXPECT_EQ(window->link_label->text(), u"<b>Link</b>: http://127.0.0.1/movie.mkv"_s);
    EXPECT_EQ(window->link_label->toolTip(), window->link_label->text());
    // 8 MiB are left at 1 MiB/s, which gives the 8 seconds shown.
    EXPECT_EQ(window->downloaded_label->text(), u"<b>Downloaded</b>: 4 MiB/12 MiB"_s);
    EXPECT_EQ(window->rate_label->text(), u"<b>Transfer rate</b>: 1 MiB/s"_s);
    EXPECT_EQ(window->time_label->text(), u"<b>Estimated time left</b>: 8s"_s);
    EXPECT_EQ(window->connections_label->text(), u"<b>Connections</b>: 4"_s);
}

TEST_F(ProgressWindowTest, BarMovesInSingleStepsOneMoveAtATime)
{
    auto main = makeWindow();
    auto window = openProgress(*main);
    gui::MyProgressBar &bar = *window->download_progressBar;
    // Starts at 20 and waits until the bar has arrived there.
    bar.setValueSmoothly(20);
    ASSERT_TRUE(settled(*window));
    ASSERT_EQ(bar.value(), 20);

    QSignalSpy steps(&bar, &QProgressBar::valueChanged);
    // Starts a move to 60 that goes one step at a time.
    bar.setValueSmoothly(60);
    EXPECT_TRUE(bar.animating());
    // A second value during a move is dropped, not queued.
    bar.setValueSmoothly(30);  // arrives during the move: ignored
    ASSERT_TRUE(settled(*window));
    // Delivers any queued signals before the spy is read.
    QCoreApplication::processEvents();
    QList<int> seen;
    for (const QList<QVariant> &step : steps)
        seen << step.at(0).toInt();
    // 21 to 60: forty signals, one per step and none skipped.
    QList<int> expected;
    for (int value = 21; value <= 60; ++value)
        expected << value;
    EXPECT_EQ(seen, expected);

    // Downwards too, and 100 at once without a move.
    steps.clear();
    // Downwards from 60 to 55 takes five steps.
    bar.setValueSmoothly(55);
    ASSERT_TRUE(settled(*window));
    QCoreApplication::processEvents();
    EXPECT_EQ(steps.size(), 5);
    EXPECT_EQ(bar.value(), 55);
    steps.clear();
    // 100 is set at once: no move and a single signal.
    bar.setValueSmoothly(100);
    EXPECT_FALSE(bar.animating());
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(steps.size(), 1);
}

TEST_F(ProgressWindowTest, MoveWhoseTargetIsOvertakenEndsAndLeavesTheBarAlone)
{
    auto main = makeWindow();
    auto window = openProgress(*main);
    gui::MyProgressBar &bar = *window->download_progressBar;
    struct Case {
        const char *name;
        std::function<void()> overtake;
        std::function<void()> check;
    };
    // A move is overtaken either by 100 or by the busy bar.
    const Case cases[] = {
        {"set to 100", [&] { bar.setValueSmoothly(100); }, [&] { EXPECT_EQ(bar.value(), 100); }},
        {"busy", [&] { bar.showBusyIndicator(); }, [&] { EXPECT_EQ(bar.maximum(), 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 1, then begins a long move to 90.
        bar.setValueSmoothly(1);
        ASSERT_TRUE(settled(*window));
        bar.setValueSmoothly(90);
        ASSERT_TRUE(bar.animating());
        c.overtake();
        ASSERT_TRUE(settled(*window));
        // Leaves time for a late step of the old move to show up if one were still pending.
        QTest::qWait(50);
        c.check();
        // The lock is free again: the next value moves the bar.
        bar.setValueSmoothly(3);
        ASSERT_TRUE(settled(*window));
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.value(), 3);
    }
}

TEST_F(ProgressWindowTest, ButtonsActOnTheSessionOnlyInTheirStatus)
{
    auto main = makeWindow();
    struct Case {
        const char *status;  // empty: before the first poll
        void (gui::ProgressWindow::*press)();
        QStringList calls;
    };
    const Case cases[] = {
        {"waiting", &gui::ProgressWindow::pausePushButtonPressed, {}},
        {"downloading", &gui::ProgressWindow::pausePushButtonPressed, {u"pause"_s}},
        {"downloading", &gui::ProgressWindow::resumePushButtonPressed, {}},
        {"paused", &gui::ProgressWindow::resumePushButtonPressed, {u"unpause"_s}},
        {"", &gui::ProgressWindow::stopPushButtonPressed, {u"stop"_s}},
        {"paused", &gui::ProgressWindow::stopPushButtonPressed, {u"stop"_s}},
        {"stopped", &gui::ProgressWindow::stopPushButtonPressed, {}},
    };
    // Each case gets its own gid: round 1 formats as "0000000000000001".
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const QString gid = QStringLiteral("%1").arg(++round, 16, 16, QLatin1Char('0'));
        // Records which calls the buttons make on the session.
        auto session = std::make_shared<RecordingSession>(gid);
        main->sessions().add(gid, session);
        main->temp_db->insertInSingleTable(gid);
        // A waiting shutdown, so each case can see whether the press withdraws it.
        main->temp_db->updateSingleTable(Record{{u"gid"_s, gid}, {u"shutdown"_s, u"wait"_s}});
        gui::ProgressWindow window(*main, gid, *settings_);
        // An empty status skips the poll: the window has no status yet, and Stop still stops.
        if (*c.status) {
            Record record = statusRecord(QString::fromLatin1(c.status), u"10%"_s);
            record[u"gid"_s] = gid;
            show(window, record);
        }
        (window.*c.press)();
        EXPECT_EQ(session->calls(), c.calls);
        const bool stop = c.press == &gui::ProgressWindow::stopPushButtonPressed;
        // Stop withdraws a waiting shutdown whatever the download does.
        EXPECT_EQ(text(*main->temp_db->returnGid(gid), u"shutdown"_s), stop ? u"canceled"_s : u"wait"_s);
    }
}

TEST_F(ProgressWindowTest, PauseResumeDialAndStopDriveARealDownload)
{
    FaultServer server;
    FaultRoute route = FaultRoute::pattern(16 * MiB, 25);
    // Throttles the server so the download is still running while the buttons and the dial are
    // tried.
    route.rate_limit = 256 * 1024;
    server.setRoute("/slow.bin", route);
    // Lets the poll open a progress window for the new download.
    settings_->setValue(u"settings/show-progress"_s, u"yes"_s);
    auto main = makeWindow();
    gui::installProgressWindowMaker(main->windowMakers());
    Record request;
    // Every add-link field is present but empty, except the ones set below; the gid is removed so
    // the main window assigns one.
    for (const QString &key : addLinkFields())
        request.insert(key, std::nullopt);
    request.remove(u"gid"_s);
    request[u"link"_s] = server.url(u"/slow.bin"_s);
    request[u"download_path"_s] = makeScratchDir(u"downloads"_s);
    request[u"connections"_s] = u"2"_s;
    main->callBack(request, false, u"Single Downloads"_s);
    // Row 0 holds the only download, so its gid names the new window.
    const QString gid = main->download_table->downloadModel()->text(0, gui::Column::gid);

    // The poll opens and feeds the window.
    auto *window = dynamic_cast<gui::ProgressWindow *>(main->progressWindows().view(gid));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Waits up to 30 s for the window's status to become the given one.
    const auto waitFor = [&](const QString &status) {
        return QTest::qWaitFor([&] { return window->status() == status; }, 30000);
    };
    ASSERT_TRUE(waitFor(u"downloading"_s));
    EXPECT_EQ(window->windowTitle().endsWith(u"slow.bin"_s), true);
    auto download = std::dynamic_pointer_cast<Download>(main->sessions().latest(gid));
    ASSERT_TRUE(download);

    // Real mouse clicks on real buttons, answered by the running session.
    QTest::mouseClick(window->pause_pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor(u"paused"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->resume_pushButton->isEnabled(); }, 5000));
    EXPECT_FALSE(window->pause_pushButton->isEnabled());
    QTest::mouseClick(window->resume_pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitFor(u"downloading"_s));

    // The wheel only moves the label; letting go of the mouse slows the download.
    window->progress_tabWidget->setCurrentWidget(window->options_tab);
    QDial &dial = *window->limit_dial;
    dial.setFocus();
    // Home moves the dial to 0 and the label to the minimum, but no limit is sent yet.
    QTest::keyClick(&dial, Qt::Key_Home);
    EXPECT_EQ(dial.value(), 0);
    EXPECT_EQ(window->limit_label->text(), u"Speed : Minimum"_s);
    EXPECT_EQ(download->speedLimitPause(), 0.0);
    // One step up from 0 changes the label to just "Speed".
    QTest::keyClick(&dial, Qt::Key_Right);
    EXPECT_EQ(window->limit_label->text(), u"Speed"_s);
    // A point below the dial's lowest mark: the mouse asks for the minimum.
    const QPoint low = dial.rect().center() + QPoint(-dial.width() / 12, dial.height() / 2 - 3);
    // Letting go of the mouse sends the limit, which shows up in the download's pause time.
    QTest::mousePress(&dial, Qt::LeftButton, {}, low);
    QTest::mouseRelease(&dial, Qt::LeftButton, {}, low);
    EXPECT_EQ(dial.value(), 0);
    EXPECT_EQ(window->limit_label->text(), u"Speed : Minimum"_s);
    EXPECT_GT(download->speedLimitPause(), 0.0);

    QTest::mouseClick(window->stop_pushButton, Qt::LeftButton);
    // The main window closes (hides) the window once the download has stopped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 30000));
    // A closed window is removed from the main window's progress windows.
    EXPECT_FALSE(main->progressWindows().contains(gid));
    auto *model = main->download_table->downloadModel();
    EXPECT_EQ(model->text(model->rowOfGid(gid), gui::Column::status), u"stopped"_s);
}

TEST_F(ProgressWindowTest, WrongPasswordsAreAskedAgainAndTheRightOneStartsOneShutdown)
{
    auto main = makeWindow();
    main->temp_db->insertInSingleTable(kGid);
    auto window = openProgress(*main);
    window->show();
    // Checking the box enables the frame and its button.
    QTest::mouseClick(window->after_checkBox, Qt::LeftButton);
    EXPECT_TRUE(window->after_frame->isEnabled());

    // Three wrong passwords and then the one the sudo program accepts.
    PasswordAnswers answers({u"wrong 1"_s, u"wrong 2"_s, u"wrong 3"_s, u"right horse"_s});
    QTest::mouseClick(window->after_pushButton, Qt::LeftButton);
    // The button stays disabled while the password is asked.
    EXPECT_FALSE(window->after_pushButton->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shutdownThreads(*main).isEmpty(); }, 20000));
    const QString wrong = u"Wrong Password!\nPlease try again."_s;
    // The first prompt asks for the password; each wrong answer is asked again with a different
    // text.
    EXPECT_EQ(answers.prompts, (QStringList{u"Please enter root password:"_s, wrong, wrong, wrong}));
    EXPECT_EQ(answers.titles, QStringList(4, u"PassWord"_s));
    EXPECT_TRUE(answers.hidden_input);
    // Every password is tried once by running sudo with "-S echo hello".
    EXPECT_EQ(stand_ins_.calls(u"sudo"_s), QList<QStringList>(4, {u"-S"_s, u"echo"_s, u"hello"_s}));

    // One waiting shutdown, which the unchecked box withdraws; nothing powers off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(*main->temp_db->returnGid(kGid), u"shutdown"_s) == u"wait"_s; },
                                5000));
    // Gives a second thread time to appear, so the count of one is meaningful.
    QTest::qWait(200);
    ASSERT_EQ(shutdownThreads(*main).size(), 1);
    EXPECT_FALSE(window->afterDownload().testing());
    // Unchecking the box withdraws the waiting shutdown.
    QTest::mouseClick(window->after_checkBox, Qt::LeftButton);
    EXPECT_EQ(text(*main->temp_db->returnGid(kGid), u"shutdown"_s), u"canceled"_s);
    QThread *thread = shutdownThreads(*main).first();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread->isFinished(); }, 15000));
    EXPECT_TRUE(stand_ins_.calls(u"poweroff"_s).isEmpty());
    // Still four sudo calls: cancelling tries no further password.
    EXPECT_EQ(stand_ins_.calls(u"sudo"_s).size(), 4);

    // The password is in no log.
    for (const QString &file : {QString::fromLatin1(kInitializationLogFile), QString::fromLatin1(kDownloadsLogFile),
                                QString::fromLatin1(kErrorsLogFile)}) {
        EXPECT_FALSE(readFile(QDir(determineConfigFolder()).filePath(file)).contains("right horse"));
    }
}

TEST_F(ProgressWindowTest, CancellingThePasswordUnchecksTheBoxAtEitherPrompt)
{
    auto main = makeWindow();
    main->temp_db->insertInSingleTable(kGid);
    struct Case {
        // An empty optional cancels the prompt: the first case cancels at once, the second after
        // one wrong password.
        std::deque<std::optional<QString>> answers;
        bool offer_again_by_box;  // else by a change of the action
    };
    for (const Case &c : {Case{{std::nullopt}, false}, Case{{u"wrong"_s, std::nullopt}, true}}) {
        SCOPED_TRACE(c.answers.size());
        // Every case starts with a waiting shutdown, so "canceled" below must come from the
        // cancel.
        main->temp_db->updateSingleTable(Record{{u"gid"_s, kGid}, {u"shutdown"_s, u"wait"_s}});
        auto window = openProgress(*main);
        window->show();
        window->after_checkBox->setChecked(true);
        PasswordAnswers answers(c.answers);
        QTest::mouseClick(window->after_pushButton, Qt::LeftButton);
        // Waits until every answer was used and the box was unchecked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allGiven() && !window->after_checkBox->isChecked(); },
                                    20000));
        EXPECT_FALSE(window->after_frame->isEnabled());
        // isEnabledTo looks past the disabled frame to the button's own state.
        EXPECT_FALSE(window->after_pushButton->isEnabledTo(window->after_frame));
        EXPECT_EQ(text(*main->temp_db->returnGid(kGid), u"shutdown"_s), u"canceled"_s);
        // After a cancel the button is offered again either by checking the box or by choosing
        // another action.
        if (c.offer_again_by_box) {
            window->after_checkBox->setChecked(true);
            EXPECT_TRUE(window->after_pushButton->isEnabled());
        } else {
            window->after_comboBox->addItem(u"Other"_s);
            window->after_comboBox->setCurrentIndex(1);
            EXPECT_TRUE(window->after_pushButton->isEnabledTo(window->after_frame));
        }
    }
    // No case leaves a shutdown thread behind.
    EXPECT_TRUE(shutdownThreads(*main).isEmpty());
}

TEST_F(ProgressWindowTest, WithoutAWorkingSudoTheRequestIsDropped)
{
    auto main = makeWindow();
    main->temp_db->insertInSingleTable(kGid);
    // An empty program path and a path to no file both drop the request.
    for (const QString &sudo : {QString(), stand_ins_.folder() + u"/missing-sudo"_s}) {
        SCOPED_TRACE(sudo.toStdString());
        auto window = openProgress(*main);
        window->afterDownload().setSudoProgram(sudo);
        window->after_checkBox->setChecked(true);
        PasswordAnswers answers({u"right horse"_s});
        QTest::mouseClick(window->after_pushButton, Qt::LeftButton);
        // Dropping the request unchecks the box and cancels the shutdown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->after_checkBox->isChecked(); }, 10000));
        EXPECT_FALSE(window->afterDownload().testing());
        EXPECT_EQ(text(*main->temp_db->returnGid(kGid), u"shutdown"_s), u"canceled"_s);
    }
    EXPECT_TRUE(shutdownThreads(*main).isEmpty());
}

TEST_F(ProgressWindowTest, QuittingDoesNotWaitForAWaitingShutdown)
{
    auto main = makeWindow();
    main->temp_db->insertInSingleTable(kGid);
    auto window = openProgress(*main);
    window->after_checkBox->setChecked(true);
    PasswordAnswers answers({u"right horse"_s});
    QTest::mouseClick(window->after_pushButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(*main->temp_db->returnGid(kGid), u"shutdown"_s) == u"wait"_s; },
                                20000));
    // The window goes first, then the main window, whose exit sequence runs as it is destroyed.
    window.reset();
    main.reset();
    // The exit sequence names every thread that outlived its wait.
    const QString errors = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    // No thread named ShutDownThread was left waiting at exit, and nothing powered off.
    EXPECT_FALSE(readFile(errors).contains("ShutDownThread"));
    EXPECT_TRUE(stand_ins_.calls(u"poweroff"_s).isEmpty());
}

TEST_F(ProgressWindowTest, ClosingHidesAndKeepsTheGeometry)
{
    auto main = makeWindow();
    auto window = openProgress(*main);
    window->show();
    window->resize(700, 320);
    window->move(120, 140);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // Synced so the stored size and position are read as written.
    settings_->sync();
    EXPECT_EQ(settings_->value(u"ProgressWindow/size"_s).toSize(), QSize(700, 320));
    EXPECT_EQ(settings_->value(u"ProgressWindow/position"_s).toPoint(), window->pos());
    // A new window opens at the stored size.
    auto again = openProgress(*main);
    EXPECT_EQ(again->size(), QSize(700, 320));
}

TEST_F(ProgressWindowTest, Pictures)
{
    auto main = makeWindow();
    auto window = openProgress(*main);
    // Pictures are taken only once the bar has reached 37%.
    show(*window, statusRecord(u"downloading"_s, u"37%"_s));
    ASSERT_TRUE(settled(*window));
    takeScreenshots(*window, u"progress-window"_s);
    window->progress_tabWidget->setCurrentWidget(window->options_tab);
    // The options tab with the "After download" frame enabled.
    window->after_checkBox->setChecked(true);
    takeScreenshots(*window, u"progress-window-options"_s);
}

}  // namespace
}  // namespace zdm::test
