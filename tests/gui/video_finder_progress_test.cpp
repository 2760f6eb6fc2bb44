// The progress window of a video-and-audio job: its extra tab and hidden
// controls, the state of both parts, Stop on the part that reported last,
// the job's shutdown request, and its pictures.

#include "progress_windows_fixture.h"

#include "dialogs/video_finder_progress.h"
#include "media/video_finder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Gids of the two parts; the window gets them video first, so the video gid names the job until a
// part reports, and the shutdown row is always built from it.
const QString kVideo = u"1111111111111111"_s;
const QString kAudio = u"2222222222222222"_s;

// Every part record carries the file name clip.mp4, which is why the expected window title reads
// "(42%)clip.mp4".
Record partRecord(const QString &gid, const QString &status, const QString &percent)
{
    return sampleStatus(gid, u"clip.mp4"_s, status, percent);
}

class VideoFinderProgressTest : public ProgressWindowsTest {
protected:
    // The order of the list matters: the first gid becomes gid() on opening and is the one
    // appended to "video_finder_" for the job's shutdown row.
    std::unique_ptr<gui::VideoFinderProgressWindow> openJobWindow(gui::MainWindow &main)
    {
        return std::make_unique<gui::VideoFinderProgressWindow>(main, QStringList{kVideo, kAudio}, *settings_);
    }
};

TEST_F(VideoFinderProgressTest, OpensOnItsStatusTabWithoutPauseResumeOrDial)
{
    auto main = makeWindow();
    auto window = openJobWindow(*main);
    window->show();
    // A job window has a third tab, Status, and opens with it current instead of the ordinary
    // first tab.
    EXPECT_EQ(window->progress_tabWidget->count(), 3);
    EXPECT_EQ(window->progress_tabWidget->tabText(2), u"Status"_s);
    EXPECT_EQ(window->progress_tabWidget->currentWidget(), window->status_tab);
    EXPECT_EQ(window->video_status_label->text(), u"<b>Video file status: </b>"_s);
    EXPECT_EQ(window->audio_status_label->text(), u"<b>Audio file status: </b>"_s);
    EXPECT_EQ(window->muxing_status_label->text(), u"<b>Mixing status: </b>"_s);
    EXPECT_TRUE(window->limit_frame->isHidden());
    EXPECT_TRUE(window->pause_pushButton->isHidden());
    EXPECT_TRUE(window->resume_pushButton->isHidden());
    EXPECT_FALSE(window->stop_pushButton->isHidden());
    EXPECT_FALSE(window->after_frame->isEnabled());
    // The dial and its label keep their values although the limit frame that holds them is hidden.
    EXPECT_EQ(window->limit_dial->value(), 10);
    EXPECT_EQ(window->limit_label->text(), u"Speed : Maximum"_s);
    EXPECT_EQ(window->size(), QSize(595, 284));  // the default, raised to the form's minimum
    EXPECT_EQ(window->gid(), kVideo);
    EXPECT_EQ(window->shutdownRow(), u"video_finder_"_s + kVideo);
    expectAccessibleNames(*window);
}

TEST_F(VideoFinderProgressTest, ShowsBothPartsAndStopsThePartThatReportedLast)
{
    auto main = makeWindow();
    // A recording session per gid lets the test tell which part Stop reached by the calls each one
    // logged.
    auto video = std::make_shared<RecordingSession>(kVideo);
    auto audio = std::make_shared<RecordingSession>(kAudio);
    main->sessions().add(kVideo, video);
    main->sessions().add(kAudio, audio);
    // The job's shutdown row starts at "wait" so that pressing Stop can be seen to turn it to
    // "canceled".
    main->temp_db->insertInQueueTable(jobShutdownRow(kVideo));
    main->temp_db->updateQueueTable(Record{{u"category"_s, jobShutdownRow(kVideo)}, {u"shutdown"_s, u"wait"_s}});
    auto window = openJobWindow(*main);

    // The video part is done; the audio part downloads.
    window->showFigures(gui::progressFigures(partRecord(kAudio, u"downloading"_s, u"42%"_s),
                                             gui::JobProgress{false, true, false}));
    // The figures came from the audio record, so the window now answers with the audio gid: the
    // part that reported last is the one Stop acts on.
    EXPECT_EQ(window->gid(), kAudio);
    EXPECT_EQ(window->video_status_label->text(), u"<b>Video file status: </b>Completed"_s);
    EXPECT_EQ(window->audio_status_label->text(), u"<b>Audio file status: </b>42% downloaded"_s);
    EXPECT_EQ(window->muxing_status_label->text(), u"<b>Muxing status: </b>Not started!"_s);
    EXPECT_EQ(window->connections_label->text(), u"<b>Fragments</b>: 4"_s);
    EXPECT_EQ(window->windowTitle(), u"(42%)clip.mp4"_s);

    // Stop reaches only the audio session, leaves the video session untouched and withdraws the
    // job's waiting shutdown.
    QTest::mouseClick(window->stop_pushButton, Qt::LeftButton);
    EXPECT_EQ(audio->calls(), QStringList{u"stop"_s});
    EXPECT_TRUE(video->calls().isEmpty());
    EXPECT_EQ(text(*main->temp_db->returnCategory(jobShutdownRow(kVideo)), u"shutdown"_s), u"canceled"_s);

    // A part that has completed leaves nothing to press, and Stop stops nothing.
    window->showFigures(gui::progressFigures(partRecord(kAudio, u"complete"_s, u"100%"_s),
                                             gui::JobProgress{false, true, true}));
    // With these flags and a complete part, the figures give no button to press, so Stop is
    // disabled.
    EXPECT_FALSE(window->stop_pushButton->isEnabled());
    EXPECT_EQ(window->muxing_status_label->text(), u"<b>Muxing status: </b>Started!"_s);
    // The slot is called directly because a click on a disabled button would never reach it; the
    // audio session still logs only the earlier single stop.
    window->stopPushButtonPressed();
    EXPECT_EQ(audio->calls(), QStringList{u"stop"_s});
}

TEST_F(VideoFinderProgressTest, JobShutdownWaitsOnTheJobRowAndUncheckingWithdrawsIt)
{
    auto main = makeWindow();
    const QString row = jobShutdownRow(kVideo);
    main->temp_db->insertInQueueTable(row);
    auto window = openJobWindow(*main);
    window->afterDownload().setSudoProgram(acceptingSudo(u"open sesame"_s));
    window->show();
    window->after_checkBox->setChecked(true);
    PasswordAnswers answers({u"nope"_s, u"open sesame"_s});
    QTest::mouseClick(window->after_pushButton, Qt::LeftButton);
    // The row turns to "wait" only after the password round trip, so this polls for up to 20
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(*main->temp_db->returnCategory(row), u"shutdown"_s) == u"wait"_s; },
                                20000));
    ASSERT_EQ(shutdownThreads(*main).size(), 1);
    EXPECT_EQ(answers.prompts.size(), 2);

    // Unchecking writes "canceled" at once, and the waiting thread then ends without calling
    // poweroff.
    window->after_checkBox->setChecked(false);
    EXPECT_EQ(text(*main->temp_db->returnCategory(row), u"shutdown"_s), u"canceled"_s);
    QThread *thread = shutdownThreads(*main).first();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread->isFinished(); }, 15000));
    EXPECT_TRUE(stand_ins_.calls(u"poweroff"_s).isEmpty());
    EXPECT_EQ(stand_ins_.calls(u"sudo"_s).size(), 2);
}

TEST_F(VideoFinderProgressTest, EscapeHidesItAndKeepsTheSharedGeometry)
{
    auto main = makeWindow();
    auto window = openJobWindow(*main);
    window->show();
    window->resize(640, 300);
    // Escape hides the window rather than destroying it, and the geometry is stored on the way
    // out.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // The keys of the ordinary progress window, as another reader of the store sees them.
    EXPECT_EQ(openSettings()->value(u"ProgressWindow/size"_s).toSize(), QSize(640, 300));
    // A freshly opened job window reads the same stored size back.
    EXPECT_EQ(openJobWindow(*main)->size(), QSize(640, 300));
}

TEST_F(VideoFinderProgressTest, Pictures)
{
    auto main = makeWindow();
    auto window = openJobWindow(*main);
    window->showFigures(gui::progressFigures(partRecord(kVideo, u"downloading"_s, u"64%"_s),
                                             gui::JobProgress{true, false, false}));
    // Waiting for the bar to stop animating makes the screenshots show the settled 64% instead of
    // a frame in between.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->download_progressBar->animating(); }, 5000));
    takeScreenshots(*window, u"video-finder-progress-window"_s);
}

}  // namespace
}  // namespace zdm::test
