// A queue that holds video-and-audio jobs, on a real main window with the
// real yt-dlp and ffmpeg against media that ffmpeg made, served by nginx and
// by the fault server: the runner downloads each job's two parts one after
// the other, goes on to the next row only once the job's joining has ended,
// and a part that failed and is tried again in the next pass still gets its
// job joined.

#include "queue_fixture.h"

#include "media_site.h"

#include "forms/download_table.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace zdm::test {
namespace {

constexpr qint64 KiB = 1024;

class QueueMediaTest : public QueueWindowTest {
protected:
    static void SetUpTestSuite()
    {
        clearProxyEnvironment();
        try {
            site_ = std::make_unique<MediaSite>();
            site_->hlsMaster();
            const QString soundless = makeScratchDir(u"soundless"_s) + u"/video.mp4"_s;
            runFfmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=160x90:rate=10:duration=1"_s, u"-c:v"_s,
                       u"libx264"_s, u"-preset"_s, u"ultrafast"_s, u"-pix_fmt"_s, u"yuv420p"_s, soundless});
            soundless_ = readFile(soundless);
        } catch (const std::exception &error) {
            setup_error_ = QString::fromStdString(error.what());
            site_.reset();
        }
    }
    static void TearDownTestSuite() { site_.reset(); }

    void SetUp() override
    {
        QueueWindowTest::SetUp();
        ASSERT_FALSE(MediaSite::ytdlp().isEmpty()) << "yt-dlp is not installed (see setup.sh)";
        ASSERT_FALSE(QStandardPaths::findExecutable(u"ffprobe"_s).isEmpty());
        ASSERT_TRUE(site_) << setup_error_.toStdString();
    }

    Record partRequest(const QString &link, const QString &out) const { return mediaPartRequest(link, out, folder_); }

    static inline std::unique_ptr<MediaSite> site_;
    static inline QString setup_error_;
    static inline QByteArray soundless_;  // an MP4 with a picture and no sound
};

TEST_F(QueueMediaTest, AQueueGoesOnToItsNextRowOnceAJobHasJoinedItsPartsOrFailedTo)
{
    server_.setRoute("/plain.bin", FaultRoute::pattern(96 * KiB, kQueueSeed));
    // A soundless "audio" part, turned away once: its retry in the next pass
    // completes the job, which ffmpeg then cannot join.
    FaultRoute soundless;
    soundless.body = soundless_;
    soundless.headers = {{"Content-Type", "video/mp4"}};
    soundless.refuse_first = 1;
    soundless.over_limit_status = 404;
    server_.setRoute("/b_audio.mp4", soundless);
    // The oldest download of the queue: the bottom row, the last to run.
    plan({{u"2790000000000001"_s, u"plain.bin"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    // Each new job comes on top.
    const MediaJobGids joined = addMediaJobForLater(*window,
                              {partRequest(site_->url(u"/hls/v.m3u8"_s), u"a_video.mp4"_s),
                               partRequest(site_->url(u"/hls/a.m3u8"_s), u"a_audio.m4a"_s)},
                              u"Night"_s);
    const MediaJobGids failing = addMediaJobForLater(*window,
                               {partRequest(site_->url(u"/hls/v.m3u8"_s), u"b_video.mp4"_s),
                                partRequest(server_.url(u"/b_audio.mp4"_s), u"b_audio.m4a"_s)},
                               u"Night"_s);
    const QStringList top_first = {failing.audio_gid, failing.video_gid, joined.audio_gid, joined.video_gid,
                                   u"2790000000000001"_s};
    ASSERT_EQ(tableColumn(*window, gui::Column::gid), top_first);

    // Whether the first job had been joined when each row first began.
    struct Begun {
        QString gid;
        bool joined_done;
    };
    QList<Begun> begun;
    const gui::DownloadTableModel &model = *window->download_table->downloadModel();
    window->startQueueAction->trigger();
    const bool completed = QTest::qWaitFor(
        [&] {
            for (int row = 0; row < model.rowCount(); ++row) {
                const QString gid = model.text(row, gui::Column::gid);
                if (model.text(row, gui::Column::status) != u"stopped"_s &&
                    std::none_of(begun.cbegin(), begun.cend(), [&](const Begun &b) { return b.gid == gid; }))
                    begun << Begun{gid, model.rowOfGid(joined.audio_gid) < 0};
            }
            return noteCount(u"Zelvaronix"_s, u"Queue completed!"_s) == 1;
        },
        150000);
    ASSERT_TRUE(completed) << "rows begun: " << begun.size();
    EXPECT_EQ(noteCount(u"Zelvaronix"_s, u"Queue Stopped!"_s), 0);

    QStringList order;
    for (const Begun &b : std::as_const(begun))
        order << b.gid;
    EXPECT_EQ(order, top_first);
    if (order == top_first) {
        // The joined file was in place before the plain download began.
        EXPECT_FALSE(begun[3].joined_done);
        EXPECT_TRUE(begun[4].joined_done);
    }
    // The second job was joined (and failed) before the queue ended.
    const auto all = notes();
    const qsizetype muxing_error = all.indexOf(qMakePair(u"an error occurred"_s, u"muxing error"_s));
    EXPECT_GE(muxing_error, 0);
    EXPECT_LT(muxing_error, all.indexOf(qMakePair(u"Zelvaronix"_s, u"Queue completed!"_s)));
    EXPECT_EQ(noteCount(u"an error occurred"_s, u"muxing error"_s), 1);

    // The joined job: one row showing the joined file, the parts gone.
    ZelvaronixDB &db = window->database();
    EXPECT_FALSE(db.searchGidInDownloadTable(joined.audio_gid));
    EXPECT_FALSE(db.searchGidInVideoFinderTable(joined.video_gid));
    const QString joined_path = text(*db.searchGidInAddLinkTable(joined.video_gid), u"download_path"_s);
    EXPECT_EQ(streamKinds(joined_path), (QStringList{u"audio"_s, u"video"_s})) << joined_path.toStdString();
    EXPECT_EQ(storedStatus(*window, joined.video_gid), u"complete"_s);
    EXPECT_EQ(text(*db.searchGidInDownloadTable(joined.video_gid), u"file_name"_s), QFileInfo(joined_path).fileName());
    EXPECT_FALSE(QFile::exists(folder_ + u"/a_video.mp4"_s));
    EXPECT_FALSE(QFile::exists(folder_ + u"/a_audio.m4a"_s));
    // The job that could not be joined keeps both complete parts for the
    // muxing button; its audio part was fetched on its second try.
    for (const QString &gid : {failing.video_gid, failing.audio_gid})
        EXPECT_EQ(storedStatus(*window, gid), u"complete"_s) << gid.toStdString();
    EXPECT_EQ(readFile(folder_ + u"/b_audio.m4a"_s), soundless_);
    EXPECT_TRUE(QFile::exists(folder_ + u"/b_video.mp4"_s));
    EXPECT_EQ(text(*db.searchGidInVideoFinderTable(failing.video_gid), u"muxing_status"_s), u"error"_s);
    // The plain download ran once, whole.
    EXPECT_EQ(storedStatus(*window, u"2790000000000001"_s), u"complete"_s);
    EXPECT_EQ(firstPatternMismatch(folder_ + u"/plain.bin"_s, kQueueSeed, 96 * KiB), -1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->startQueueAction->isEnabled(); }, 5000));
}

}  // namespace
}  // namespace zdm::test
