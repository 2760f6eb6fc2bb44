// Video-and-audio jobs: in "Single Downloads" the job downloads the video
// part, then the audio part, and joins them with the real ffmpeg; a stop of
// the video part ends the job without joining and a new run resumes it. In
// a queue the job only waits for the queue's downloads. The muxing step's
// outcomes: the "Videos" subfolder, too little room, ffmpeg failing, a job
// folder whose free space cannot be read and a part whose file is gone.

#include "media_session_support.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gmock/gmock.h>

#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace zdm {
namespace {

using test::MediaSessionTest;

using test::streamKinds;

// Collects what a job reports.
struct Completions {
    // The handler runs on the thread that emits the signal while the test reads from its own
    // thread, so both sides take this mutex, and all() hands back a copy.
    std::mutex mutex;
    QList<Record> records;
    void follow(VideoFinder &finder)
    {
        QObject::connect(
            &finder, &VideoFinder::VIDEOFINDERCOMPLETED, &finder,
            [this](const Record &record) {
                const std::lock_guard lock(mutex);
                records << record;
            },
            Qt::DirectConnection);
    }
    QList<Record> all()
    {
        const std::lock_guard lock(mutex);
        return records;
    }
};

class VideoFinderTest : public MediaSessionTest {
protected:
    // A video-only and an audio-only file, made once for the process.
    static QString partFile(const char *kind)
    {
        // Built once per process on first use; each part lasts one second and is encoded with fast
        // settings so that making them stays quick.
        static const QString parts = [] {
            const QString dir = test::makeScratchDir(u"parts"_s);
            test::runFfmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=160x90:rate=10:duration=1"_s, u"-c:v"_s,
                             u"libx264"_s, u"-preset"_s, u"ultrafast"_s, u"-pix_fmt"_s, u"yuv420p"_s,
                             dir + u"/video.mp4"_s});
            test::runFfmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=1"_s, u"-c:a"_s, u"aac"_s,
                             dir + u"/audio.m4a"_s});
            return dir;
        }();
        // Any kind other than "video" gives the audio file.
        return parts + (qstrcmp(kind, "video") == 0 ? u"/video.mp4"_s : u"/audio.m4a"_s);
    }
    // A job whose parts are already on disk as `video_name` and
    // `audio_name` in `folder`; the job record says whether they are complete.
    Record finishedJob(const QString &video_name, const QString &audio_name, const QString &category, bool completed)
    {
        // Copies the shared parts under the given names, adds the job, then stores each part's
        // path and its size text as humanReadableSize gives it. With `completed` both completion
        // flags are set to "yes"; without it the record still shows the parts as unfinished.
        const QString video_gid = newGid(), audio_gid = newGid();
        QFile::copy(partFile("video"), folder + u'/' + video_name);
        QFile::copy(partFile("audio"), folder + u'/' + audio_name);
        Record job = host.addJob(test::mediaRecord(video_gid, u"http://127.0.0.1:9/v"_s, folder, video_name),
                                 test::mediaRecord(audio_gid, u"http://127.0.0.1:9/a"_s, folder, audio_name), category);
        ZelvaronixDB &db = host.database();
        db.updateAddLinkTable({Record{{u"gid"_s, video_gid}, {u"download_path"_s, folder + u'/' + video_name}},
                               Record{{u"gid"_s, audio_gid}, {u"download_path"_s, folder + u'/' + audio_name}}});
        db.updateDownloadTable(
            {Record{{u"gid"_s, video_gid}, {u"size"_s, humanReadableSize(QFileInfo(partFile("video")).size()).text()}},
             Record{{u"gid"_s, audio_gid}, {u"size"_s, humanReadableSize(QFileInfo(partFile("audio")).size()).text()}}});
        if (completed) {
            job[u"video_completed"_s] = job[u"audio_completed"_s] = u"yes"_s;
            db.updateVideoFinderTable({job});
        }
        return job;
    }
    // Reads the stored row again on each call, by the video gid; the result is dereferenced
    // unchecked, so the row must exist.
    Record jobRecord(const Record &job) { return *host.database().searchGidInVideoFinderTable(text(job, u"video_gid"_s)); }
};

TEST_F(VideoFinderTest, ASingleDownloadsJobDownloadsVideoThenAudioStopsMidwayResumesAndMuxes)
{
    site().hlsMaster();
    const QString video_gid = newGid(), audio_gid = newGid();
    const Record job =
        host.addJob(test::mediaRecord(video_gid, site().url(u"/slower/hls/v.m3u8"_s), folder, u"clip_video.mp4"_s),
                    test::mediaRecord(audio_gid, site().url(u"/hls/a.m3u8"_s), folder, u"clip_audio.m4a"_s),
                    u"Single Downloads"_s);
    Completions completions;
    {
        VideoFinder finder(job, host);
        completions.follow(finder);
        const std::jthread polling = host.followJob(finder);
        finder.start();
        // The stop comes in the video part's second fragment.
        ASSERT_TRUE(test::waitUntil(
            [&] {
                // The session may not exist yet, hence the null check; the number before '/' in
                // the connections text is compared against 2.
                DownloadSession *video = host.session(video_gid);
                return video && text(video->tellStatus(), u"connections"_s).section(u'/', 0, 0).toInt() >= 2;
            },
            30000));
        // Stopping the video session ends the whole job: the finder's wait returns, it is no
        // longer active, and no completion is reported.
        host.session(video_gid)->downloadStop();
        ASSERT_TRUE(finder.wait(15000));
        EXPECT_FALSE(finder.active());
    }
    EXPECT_TRUE(completions.all().isEmpty());
    // host.started() records each part start as "<gid> after" plus the part statuses seen before
    // it; here only the video part started.
    EXPECT_EQ(host.started(), QStringList{video_gid + u" after"_s});  // the audio part never started
    Record stored = jobRecord(job);
    EXPECT_EQ(text(stored, u"video_completed"_s), u"no"_s);
    EXPECT_EQ(text(stored, u"checking"_s), u"no"_s);
    EXPECT_EQ(text(stored, u"muxing_status"_s), u"no"_s);
    EXPECT_TRUE(QFile::exists(folder + u"/clip_video.mp4.part"_s));
    // The closed sessions are dropped so that the second run creates new ones for the same gids.
    ASSERT_TRUE(host.dropClosedSessions());

    // A shutdown waits for the job; the new run resumes the video part.
    host.tempDatabase().updateQueueTable({{u"category"_s, jobShutdownRow(video_gid)}, {u"shutdown"_s, u"wait"_s}});
    // The log is cleared so the loop below sees only the second run's requests: no request for
    // v_0.ts shows that the first fragment was kept, and at least one v_ request shows that the
    // rest was fetched.
    site().server().clearAccessLog();
    {
        VideoFinder finder(job, host);
        completions.follow(finder);
        const std::jthread polling = host.followJob(finder);
        finder.start();
        ASSERT_TRUE(finder.wait(60000));
        EXPECT_EQ(finder.muxing(), MuxingState::Complete);
    }
    const QStringList started = host.started();
    ASSERT_EQ(started.size(), 3);
    // Three starts: the video part twice, then the audio part, which saw the video part stopped
    // and then complete.
    EXPECT_EQ(started[2], audio_gid + u" after "_s + video_gid + u"=stopped "_s + video_gid + u"=complete"_s);
    int video_fragments = 0;
    for (const test::NginxLogEntry &entry : site().server().accessLog()) {
        EXPECT_NE(entry.uri, "/slower/hls/v_0.ts") << "the first fragment was fetched again";
        video_fragments += entry.uri.startsWith("/slower/hls/v_");
    }
    EXPECT_GT(video_fragments, 0);

    ASSERT_EQ(completions.all().size(), 1);
    const Record done = completions.all().first();
    // The joined file shares the video part's name, so it gets "_1".
    const QString joined = folder + u"/clip_video_1.mp4"_s;
    EXPECT_EQ(done.value(u"error"_s), kMuxingNoError);
    EXPECT_EQ(done.value(u"final_path"_s), joined);
    EXPECT_EQ(done.value(u"video_gid"_s), video_gid);
    EXPECT_EQ(done.value(u"audio_gid"_s), audio_gid);
    EXPECT_EQ(done.value(u"download_path"_s), folder);
    EXPECT_EQ(done.value(u"category"_s), u"Single Downloads"_s);
    // final_size is the two parts' sizes added together in humanReadableSize text, not the size of
    // the joined file.
    const double parts = static_cast<double>(QFileInfo(folder + u"/clip_video.mp4"_s).size() +
                                             QFileInfo(folder + u"/clip_audio.m4a"_s).size());
    EXPECT_EQ(done.value(u"final_size"_s), humanReadableSize(parts).text());
    EXPECT_EQ(streamKinds(joined), (QStringList{u"audio"_s, u"video"_s}));
    stored = jobRecord(job);
    EXPECT_EQ(text(stored, u"video_completed"_s), u"yes"_s);
    EXPECT_EQ(text(stored, u"audio_completed"_s), u"yes"_s);
    EXPECT_EQ(text(stored, u"checking"_s), u"no"_s);
    EXPECT_EQ(text(stored, u"muxing_status"_s), u"complete"_s);
    // The shutdown row set to "wait" before the run reads "shutdown" once the muxing is done.
    EXPECT_EQ(text(*host.tempDatabase().returnCategory(jobShutdownRow(video_gid)), u"shutdown"_s), u"shutdown"_s);
}

TEST_F(VideoFinderTest, AJobInAQueueOnlyWaitsForTheQueuesDownloads)
{
    // A queue category with no further settings (std::nullopt).
    host.database().insertInCategoryTable(CategoryRecord{Record{{u"category"_s, u"Queue1"_s}}, std::nullopt});
    // The parts are on disk but marked unfinished, so the job waits for their statuses instead of
    // muxing at once.
    const Record job = finishedJob(u"q_video.mp4"_s, u"q_audio.m4a"_s, u"Queue1"_s, false);
    const QString video_gid = text(job, u"video_gid"_s), audio_gid = text(job, u"audio_gid"_s);
    Completions completions;
    // The queue stops: the wait ends, nothing joined.
    {
        VideoFinder finder(job, host);
        completions.follow(finder);
        finder.start();
        // checking() turns true once the job is waiting; stopChecking() then ends the wait, and
        // the job joins nothing and reports nothing.
        ASSERT_TRUE(test::waitUntil([&] { return finder.checking(); }, 5000));
        finder.stopChecking();
        ASSERT_TRUE(finder.wait(5000));
    }
    VideoFinder finder(job, host);
    completions.follow(finder);
    // The main window receives the record on its own thread.
    QObject window;
    QList<Record> received;
    QObject::connect(&finder, &VideoFinder::VIDEOFINDERCOMPLETED, &window,
                     [&received](const Record &record) { received << record; }, Qt::QueuedConnection);
    finder.start();
    ASSERT_TRUE(test::waitUntil([&] { return finder.checking(); }, 5000));
    // After 1.2 s with no status the job is still active, and its stored row shows checking "yes".
    std::this_thread::sleep_for(1200ms);
    EXPECT_TRUE(finder.active());
    EXPECT_EQ(text(jobRecord(job), u"checking"_s), u"yes"_s);
    finder.takePartStatus(video_gid, u"complete"_s);
    // Only statuses for this job's two gids count; the other gid is ignored, and the two completes
    // end the wait.
    finder.takePartStatus(u"ffffffffffffffff"_s, u"error"_s);  // not of this job
    finder.takePartStatus(audio_gid, u"complete"_s);
    ASSERT_TRUE(finder.wait(30000));

    // In a queue the job starts no part of its own; the queue runs them.
    EXPECT_TRUE(host.started().isEmpty());
    ASSERT_EQ(completions.all().size(), 1);
    // The queued connection delivers to `window` only through this thread's event loop, so the
    // record arrives only after processEvents().
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first(), completions.all().first());
    EXPECT_EQ(completions.all().first().value(u"error"_s), kMuxingNoError);
    EXPECT_EQ(completions.all().first().value(u"category"_s), u"Queue1"_s);
    EXPECT_EQ(streamKinds(folder + u"/q_video_1.mp4"_s), (QStringList{u"audio"_s, u"video"_s}));
    // A queue job gets no shutdown row.
    EXPECT_FALSE(host.tempDatabase().returnCategory(jobShutdownRow(video_gid)));
}

// The width of the first video stream of a file.
int videoWidth(const QString &path)
{
    // ffprobe prints only the width; if it fails or times out, the empty output converts to 0.
    QProcess probe;
    probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v:0"_s, u"-show_entries"_s,
                               u"stream=width"_s, u"-of"_s, u"csv=p=0"_s, path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toInt();
}

TEST_F(VideoFinderTest, TwoJobsOfOneTitleInOneFolderEachJoinTheirOwnPartsAndTouchNothingElse)
{
    site().hlsMaster();
    site().directMp4();
    // Someone else's files under the names both jobs want.
    test::writeFile(folder + u"/clip_audio.m4a"_s, "someone else's finished audio");
    test::writeFile(folder + u"/clip_video.mp4.part"_s, "someone else's half video");
    struct Job {
        QString link;
        int width;
        Record record;
        QString final_path;
    } jobs[] = {{site().url(u"/slow/direct.mp4"_s), 160, {}, {}}, {site().url(u"/hls/v.m3u8"_s), 320, {}, {}}};
    for (Job &job : jobs)
        job.record = host.addJob(test::mediaRecord(newGid(), job.link, folder, u"clip_video.mp4"_s),
                                 test::mediaRecord(newGid(), site().url(u"/hls/a.m3u8"_s), folder, u"clip_audio.m4a"_s),
                                 u"Single Downloads"_s);
    Completions completions;
    {
        // Both jobs run at the same time with the same part names in one folder.
        VideoFinder first(jobs[0].record, host), second(jobs[1].record, host);
        completions.follow(first);
        completions.follow(second);
        const std::jthread polling = host.followJobs({&first, &second});
        first.start();
        second.start();
        ASSERT_TRUE(first.wait(90000));
        ASSERT_TRUE(second.wait(90000));
    }
    ASSERT_EQ(completions.all().size(), 2);
    for (const Record &done : completions.all()) {
        EXPECT_EQ(done.value(u"error"_s), kMuxingNoError);
        for (Job &job : jobs)
            if (done.value(u"video_gid"_s) == text(job.record, u"video_gid"_s))
                job.final_path = text(done, u"final_path"_s);
    }
    EXPECT_NE(jobs[0].final_path, jobs[1].final_path);
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.link.toStdString());
        EXPECT_EQ(streamKinds(job.final_path), (QStringList{u"audio"_s, u"video"_s}));
        // Each joined its own video part.
        EXPECT_EQ(videoWidth(job.final_path), job.width);
        // The add-link table holds the path each video part was actually given, which differs from
        // the preexisting file's name; its width shows that it is this job's part.
        const QString video_part = text(*host.database().searchGidInAddLinkTable(text(job.record, u"video_gid"_s)),
                                        u"download_path"_s);
        EXPECT_EQ(videoWidth(video_part), job.width);
    }
    EXPECT_EQ(test::readFile(folder + u"/clip_audio.m4a"_s), "someone else's finished audio");
    EXPECT_EQ(test::readFile(folder + u"/clip_video.mp4.part"_s), "someone else's half video");
    // No claim is left once the parts are complete.
    EXPECT_TRUE(QDir(folder).entryList({u"*.zdm"_s}).isEmpty());
}

TEST_F(VideoFinderTest, MuxingOutcomes)
{
    const auto settings = openSettings();
    // The folder's free space is needed to build a video size 1e9 bytes beyond it for the "too
    // little room" case.
    const std::optional<qint64> free_space = freeSpace(folder);
    ASSERT_TRUE(free_space);
    struct Case {
        const char *what;
        QString video_name;
        bool garbage_audio = false;
        bool default_folder = false;  // the job folder is the default download folder, subfolders on
        QString video_size;           // size text of the video part, when not its own
        QString job_folder;           // when not the parts' folder
        bool video_file_gone = false;
        QString error;
        QString output;               // relative to the folder
        QString log_line;
    };
    const Case cases[] = {
        {"webm into the Videos subfolder", u"w_video.webm"_s, false, true, {}, {}, false, kMuxingNoError,
         u"Videos/w_video.mkv"_s, {}},
        {"too little room", u"r_video.mp4"_s, false, false, humanReadableSize(double(*free_space) + 1e9).text(), {}, false,
         kMuxingNoSpace, {}, {}},
        {"ffmpeg fails", u"f_video.mp4"_s, true, false, {}, {}, false, kMuxingFfmpegError, {}, u"ffmpeg error: "_s},
        {"free space unknown", u"u_video.mp4"_s, false, false, {}, u"/no-such-folder"_s, false,
         kMuxingFreeSpaceUnknown, {}, u"couldn't read the free space of "_s},
        {"part file gone", u"g_video.mp4"_s, false, false, {}, {}, true, kMuxingPartMissing, {},
         u"The file of a finished part is gone"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case; `folder` is the fixture member, so finishedJob and the checks
        // below use it.
        folder = test::makeScratchDir(u"muxing"_s);
        Record job = finishedJob(c.video_name, u"audio.m4a"_s, u"Single Downloads"_s, true);
        const QString video_gid = text(job, u"video_gid"_s);
        if (c.garbage_audio)
            test::writeFile(folder + u"/audio.m4a"_s, "this is no media file\n");
        if (!c.video_size.isEmpty())
            host.database().updateDownloadTable({Record{{u"gid"_s, video_gid}, {u"size"_s, c.video_size}}});
        if (!c.job_folder.isEmpty())
            host.database().updateVideoFinderTable({Record{{u"video_gid"_s, video_gid}, {u"download_path"_s, folder + c.job_folder}}});
        if (c.video_file_gone)
            QFile::remove(folder + u'/' + c.video_name);
        // Only when the job folder is the default download folder with subfolders on does the
        // joined file go to "Videos"; the webm case is then expected as an .mkv there. The other
        // cases point the default folder elsewhere.
        settings->setValue(u"settings/download_path"_s, c.default_folder ? folder : test::testHome());
        settings->setValue(u"settings/subfolder"_s, c.default_folder ? u"yes"_s : u"no"_s);
        settings->sync();
        const QStringList before = QDir(folder).entryList(QDir::Files);
        // The log's current length, so that only the text this case adds is searched.
        const qsizetype log_start = test::readFile(determineConfigFolder() + u"/errors_log_file.log"_s).size();

        Completions completions;
        VideoFinder finder(job, host);
        completions.follow(finder);
        finder.start();
        ASSERT_TRUE(finder.wait(30000));
        ASSERT_EQ(completions.all().size(), 1);
        const Record done = completions.all().first();
        EXPECT_EQ(done.value(u"error"_s), c.error);
        // The stored muxing status is "complete" for kMuxingNoError and "error" for every failure.
        EXPECT_EQ(text(jobRecord(job), u"muxing_status"_s), c.error == kMuxingNoError ? u"complete"_s : u"error"_s);
        if (!c.output.isEmpty()) {
            EXPECT_EQ(done.value(u"final_path"_s), folder + u'/' + c.output);
            EXPECT_EQ(streamKinds(folder + u'/' + c.output), (QStringList{u"audio"_s, u"video"_s}));
        } else {
            // A failed join leaves final_path out of the record.
            EXPECT_EQ(done.value(u"final_path"_s), std::nullopt);
            // Nothing joined, and the parts are left as they were.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
        }
        if (!c.log_line.isEmpty()) {
            const QString errors = QString::fromUtf8(
                test::readFile(determineConfigFolder() + u"/errors_log_file.log"_s).mid(log_start));
            EXPECT_THAT(errors.toStdString(), HasSubstr(c.log_line.toStdString()));
            if (c.garbage_audio) {
                EXPECT_THAT(errors.toStdString(), HasSubstr("Invalid data"));
            }
        }
        // The job's shutdown row holds an empty shutdown value in every case.
        EXPECT_EQ(text(*host.tempDatabase().returnCategory(jobShutdownRow(video_gid)), u"shutdown"_s), QString());
    }
    // The two settings changed by the cases are removed so that they do not carry into later
    // tests.
    settings->remove(u"settings/download_path"_s);
    settings->remove(u"settings/subfolder"_s);
}

}  // namespace
}  // namespace zdm
