// The window's side of media downloads on a real main window: "Find Video
// Links" needs yt-dlp and ffmpeg (and says which is missing), a video and an
// audio stream become a job of two rows, and the end of a job: after a
// successful joining the audio row and both stream files go and the video
// row shows the joined file; after a failed one everything stays. A job
// resumed by hand ends through the same joining.

#include "main_window_fixture.h"

#include "bubble/bubble.h"
#include "dialogs/video_finder_addlink.h"
#include "forms/download_table.h"
#include "mainwindow/process_state.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

using namespace zdm;
using namespace zdm::test;
using namespace Qt::StringLiterals;

namespace {

using MainWindowMediaTest = MainWindowTest;

TEST_F(MainWindowMediaTest, FindVideoLinksNeedsYtdlpAndFfmpeg)
{
    auto window = makeWindow();
    // Both are installed here; the window finds them in the background.
    ASSERT_TRUE(waitUntil([] {
        return gui::tool_probes_running.load() == 0 && gui::media_library_installed.load() &&
               gui::ffmpeg_is_installed.load();
    }, 20000));

    gui::ffmpeg_is_installed = false;
    window->videoFinderAddLinkAction->trigger();
    auto *box = window->findChild<QMessageBox *>(u"video_finder_error_messageBox"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), u"Error!"_s);
    EXPECT_EQ(box->text(), u"ffmpeg is not installed!"_s);
    EXPECT_TRUE(window->addlinkwindows_list.isEmpty());
    box->close();

    // While a probe still runs, nothing is called missing: the dialog waits
    // for the probe and opens once it has found the tools.
    ++gui::tool_probes_running;
    window->showVideoFinderAddLinkWindow(Record{{u"link"_s, u"http://127.0.0.1:9/watch"_s}});
    QTest::qWait(300);
    EXPECT_TRUE(window->addlinkwindows_list.isEmpty());
    EXPECT_EQ(window->findChild<QMessageBox *>(u"video_finder_error_messageBox"_s), nullptr);
    gui::ffmpeg_is_installed = true;
    --gui::tool_probes_running;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->addlinkwindows_list.size() == 1; }, 2000));
    auto *dialog = qobject_cast<gui::VideoFinderAddLink *>(window->addlinkwindows_list[0].data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit *>(u"link_lineEdit"_s)->text(), u"http://127.0.0.1:9/watch"_s);
    dialog->close();
}

TEST_F(MainWindowMediaTest, AJobOfTwoStreamsEndsInTheJoinedFileOrKeepsItsPartsAfterAFailure)
{
    auto window = makeWindow();
    const QString folder = makeScratchDir(u"job"_s);
    for (const char *error : {"ffmpeg error", "no error"}) {
        SCOPED_TRACE(error);
        const QString video_part = writeFile(folder + u"/clip_video.mp4"_s, "video");
        const QString audio_part = writeFile(folder + u"/clip_audio.m4a"_s, "audio");
        // For later: two stopped rows, no thread.
        window->videoFinderCallBack({mediaPartRequest(u"http://127.0.0.1:9/v.m3u8"_s, u"clip_video.mp4"_s, folder),
                                     mediaPartRequest(u"http://127.0.0.1:9/a.m3u8"_s, u"clip_audio.m4a"_s, folder)},
                                    true, QString::fromLatin1(kSingleDownloads));
        ASSERT_EQ(window->all_video_finder_video_gid_list.size(), 1);
        const QString video_gid = window->all_video_finder_video_gid_list[0];
        const QString audio_gid = window->all_video_finder_audio_gid_list[0];
        ZelvaronixDB &db = window->database();
        const auto job = db.searchGidInVideoFinderTable(video_gid);
        ASSERT_TRUE(job);
        EXPECT_EQ(text(*job, u"audio_gid"_s), audio_gid);
        EXPECT_EQ(text(*job, u"muxing_status"_s), u"no"_s);
        EXPECT_EQ(text(*db.searchGidInDownloadTable(video_gid), u"status"_s), u"stopped"_s);
        EXPECT_EQ(text(*db.searchGidInVideoFinderTable2(audio_gid), u"fragments"_s), u"0/0"_s);
        const gui::DownloadTableModel &model = *window->download_table->downloadModel();
        ASSERT_GE(model.rowOfGid(video_gid), 0);
        ASSERT_GE(model.rowOfGid(audio_gid), 0);

        // The parts are complete on disk, and the job ends.
        db.updateAddLinkTable({Record{{u"gid"_s, video_gid}, {u"download_path"_s, video_part}},
                               Record{{u"gid"_s, audio_gid}, {u"download_path"_s, audio_part}}});
        const QString final_path = writeFile(folder + u"/Videos/clip%20video.mp4"_s, "joined");
        window->videoFinderCompleted(Record{{u"error"_s, QString::fromLatin1(error)},
                                            {u"final_path"_s, final_path},
                                            {u"final_size"_s, u"6 B"_s},
                                            {u"video_gid"_s, video_gid},
                                            {u"audio_gid"_s, audio_gid},
                                            {u"download_path"_s, folder},
                                            {u"category"_s, QString::fromLatin1(kSingleDownloads)}});
        if (qstrcmp(error, "no error") != 0) {
            // Nothing changes but the job's end: the muxing button can try again.
            QTest::qWait(300);
            EXPECT_TRUE(QFile::exists(video_part));
            EXPECT_TRUE(QFile::exists(audio_part));
            EXPECT_GE(model.rowOfGid(audio_gid), 0);
            EXPECT_TRUE(db.searchGidInVideoFinderTable(video_gid));
            // Clear the way for the successful run.
            db.deleteItemInDownloadTable(audio_gid, QString::fromLatin1(kSingleDownloads));
            db.deleteItemInDownloadTable(video_gid, QString::fromLatin1(kSingleDownloads));
            window->all_video_finder_gid_list.clear();
            window->all_video_finder_video_gid_list.clear();
            window->all_video_finder_audio_gid_list.clear();
            QFile::remove(final_path);
            continue;
        }
        ASSERT_TRUE(waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return model.rowOfGid(audio_gid) < 0;
            },
            10000));
        EXPECT_FALSE(QFile::exists(video_part));
        EXPECT_FALSE(QFile::exists(audio_part));
        EXPECT_TRUE(QFile::exists(final_path));
        EXPECT_FALSE(db.searchGidInDownloadTable(audio_gid));
        EXPECT_FALSE(db.searchGidInVideoFinderTable(video_gid));
        EXPECT_TRUE(window->all_video_finder_gid_list.isEmpty());
        EXPECT_EQ(text(*db.searchGidInAddLinkTable(video_gid), u"download_path"_s), final_path);
        const Record row = *db.searchGidInDownloadTable(video_gid);
        EXPECT_EQ(text(row, u"file_name"_s), u"clip video.mp4"_s);
        EXPECT_EQ(text(row, u"size"_s), u"6 B"_s);
        const int shown = model.rowOfGid(video_gid);
        ASSERT_GE(shown, 0);
        EXPECT_EQ(model.text(shown, gui::Column::file_name), u"clip video.mp4"_s);
        EXPECT_EQ(model.text(shown, gui::Column::downloaded_size), u"6 B"_s);
    }
}

TEST_F(MainWindowMediaTest, AJobResumedByHandEndsThroughTheWindowsJoining)
{
    settings_->setValue(u"settings/notification"_s, u"QT notification"_s);
    settings_->setValue(u"settings/sound"_s, u"no"_s);
    settings_->sync();
    auto window = makeWindow();
    QSignalSpy notes(window->findChild<gui::Bubble *>(), &gui::Bubble::TRAY_MESSAGE_SIGNAL);
    const QString folder = makeScratchDir(u"resumed"_s);
    const auto [video_gid, audio_gid] = addMediaJobForLater(
        *window,
        {mediaPartRequest(u"http://127.0.0.1:9/v.m3u8"_s, u"r_video.mp4"_s, folder),
         mediaPartRequest(u"http://127.0.0.1:9/a.m3u8"_s, u"r_audio.m4a"_s, folder)},
        QString::fromLatin1(kSingleDownloads));
    // Both parts are in, but are no media: the joining fails.
    ZelvaronixDB &db = window->database();
    db.updateAddLinkTable(
        {Record{{u"gid"_s, video_gid}, {u"download_path"_s, writeFile(folder + u"/r_video.mp4"_s, "not a video")}},
         Record{{u"gid"_s, audio_gid}, {u"download_path"_s, writeFile(folder + u"/r_audio.m4a"_s, "not a sound")}}});
    db.updateVideoFinderTable(
        {Record{{u"video_gid"_s, video_gid}, {u"video_completed"_s, u"yes"_s}, {u"audio_completed"_s, u"yes"_s}}});

    const gui::DownloadTableModel &model = *window->download_table->downloadModel();
    window->download_table->selectRow(model.rowOfGid(audio_gid));
    window->resumeButtonPressed();
    const auto told = [&] {
        for (const QList<QVariant> &note : notes)
            if (note.at(0).toString() == u"an error occurred"_s && note.at(1).toString() == u"muxing error"_s)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(told, 30000)) << "the window heard nothing of the job's end";
    EXPECT_EQ(text(*db.searchGidInVideoFinderTable(video_gid), u"muxing_status"_s), u"error"_s);
    EXPECT_GE(model.rowOfGid(audio_gid), 0);
}

}  // namespace
