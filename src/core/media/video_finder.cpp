/*
 * Runs one video-and-audio job on its own thread. It waits until the video part and then the audio
 * part are complete, joins them with muxer() and reports the outcome through VIDEOFINDERCOMPLETED.
 * Other threads feed it through takePartStatus, stopChecking and stopJob. These set the
 * completion, checking and stop flags and then notify wake_, so the waits in waitWhile and
 * waitForPartFiles check again. Progress is written to the job's row in the video finder table,
 * keyed by the video GID. Jobs in the single-downloads category also start their parts here and
 * keep a temporary queue row named by jobShutdownRow.
 */
#include "video_finder.h"

#include "media/ytdp_download.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QFileInfo>

#include <chrono>

using namespace Qt::StringLiterals;

namespace zdm {

QString muxingText(MuxingState state)
{
    // MuxingState::Error, and any value outside the enum, fall through to "error".
    switch (state) {
    case MuxingState::No:
        return u"no"_s;
    case MuxingState::Started:
        return u"started"_s;
    case MuxingState::Complete:
        return u"complete"_s;
    case MuxingState::Error:
        break;
    }
    return u"error"_s;
}

// Key of the temporary queue row that a single-downloads job keeps while it runs.
QString jobShutdownRow(const QString &video_gid) { return u"video_finder_"_s + video_gid; }

// The two GIDs are taken once from the dictionary. Every later row read and write uses them.
VideoFinder::VideoFinder(Record video_finder_dictionary, MediaJobHost &host, QObject *parent)
    : QThread(parent),
      host_(host),
      dictionary_(std::move(video_finder_dictionary)),
      video_gid_(text(dictionary_, u"video_gid"_s)),
      audio_gid_(text(dictionary_, u"audio_gid"_s))
{
}

VideoFinder::~VideoFinder()
{
    // The thread must end before its members are destroyed. Stopping first ends any wait and kills
    // a running ffmpeg, so wait() does not block until the download finishes.
    stopJob();
    wait();
}

void VideoFinder::wakeUp()
{
    // The flags are set before this lock is taken, and waiters check them under it. So a waiter
    // either sees the new value or is already waiting when notified.
    const std::lock_guard lock(wake_mutex_);
    wake_.notify_all();
}

void VideoFinder::takePartStatus(const QString &gid, const QString &status)
{
    // Reports for GIDs of other jobs are ignored.
    if (gid.isEmpty() || (gid != video_gid_ && gid != audio_gid_))
        return;
    if (status == u"complete"_s) {
        const bool video = gid == video_gid_;
        // Recorded at once, not only when the muxing begins: a thread that
        // runs this job later (after this one ended) knows the part is in.
        if (!(video ? video_completed_ : audio_completed_).exchange(true)) {
            try {
                writeJob({{video ? u"video_completed"_s : u"audio_completed"_s, u"yes"_s}});
            } catch (const std::exception &e) {
                sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
            }
        }
    } else if (status == u"error"_s || status == u"stopped"_s) {
        try {
            const std::optional<Record> job = host_.database().searchGidInVideoFinderTable(gid);
            if (job && text(*job, u"checking"_s) == u"yes"_s) {
                checking_ = false;
                writeJob({{u"checking"_s, u"no"_s}});
            }
        } catch (const std::exception &e) {
            sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
        }
    }
    wakeUp();
}

void VideoFinder::stopChecking()
{
    checking_ = false;
    wakeUp();
}

void VideoFinder::stopJob()
{
    stop_muxing_ = true;
    stopChecking();
}

void VideoFinder::writeJob(const Record &fields)
{
    Record record = fields;
    record[u"video_gid"_s] = video_gid_;
    host_.database().updateVideoFinderTable({record});
}

void VideoFinder::waitWhile(const std::function<bool()> &keep_waiting, double seconds)
{
    std::unique_lock lock(wake_mutex_);
    // The predicate is checked again after each wake or every `seconds`. A shutdown also ends the
    // wait.
    while (keep_waiting() && !host_.shuttingDown())
        wake_.wait_for(lock, std::chrono::duration<double>(seconds));
}

void VideoFinder::run()
{
    try {
        runJob();
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + video_gid_, u"ERROR");
        // Clears checking even when runJob threw before it could do so itself.
        checking_ = false;
    }
    active_ = false;
}

void VideoFinder::startPart(const QString &gid)
{
    const std::optional<Record> record = host_.database().searchGidInAddLinkTable(gid);
    if (!record) {
        sendToLog(u"The request of a video finder part is missing - GID: "_s + gid, u"DOWNLOAD ERROR");
        // Clearing checking ends runJob's wait for this part, so the job ends without muxing.
        checking_ = false;
        return;
    }
    host_.startDownloadSession(gid, std::make_unique<Ytdp_Download>(*record, host_, gid));
}

void VideoFinder::runJob()
{
    ZelvaronixDB &database = host_.database();
    // The stored row wins over the constructor's dictionary, so a later run of this job resumes
    // from the completion flags already recorded.
    const Record job = database.searchGidInVideoFinderTable(video_gid_).value_or(dictionary_);
    video_completed_ = text(job, u"video_completed"_s) == u"yes"_s;
    audio_completed_ = text(job, u"audio_completed"_s) == u"yes"_s;
    muxing_ = MuxingState::No;
    checking_ = false;
    active_ = true;
    const QString category = text(database.searchGidInDownloadTable(video_gid_).value_or(Record()), u"category"_s);
    const bool single = category == QLatin1StringView(kSingleDownloads);
    TempDB &temp = host_.tempDatabase();
    if (single) {
        // The queue row is created only once, even if this job runs again.
        if (!temp.returnCategory(jobShutdownRow(video_gid_)))
            temp.insertInQueueTable(jobShutdownRow(video_gid_));
        // The audio part starts after the video part, never at a time of its own.
        const std::optional<Record> video_record =
            database.searchGidInAddLinkTable(video_gid_, ZelvaronixDB::Passwords::Left);
        if (!video_completed_ && video_record && field(*video_record, u"start_time"_s))
            database.setDefaultGidInAddlinkTable(audio_gid_, true);
    }

    checking_ = true;
    writeJob({{u"checking"_s, u"yes"_s}});
    // Outside the single-downloads category the parts are started elsewhere. Here the job only
    // waits for their reports.
    if (!video_completed_) {
        if (single)
            startPart(video_gid_);
        waitWhile([this] { return !video_completed_ && checking_; }, 1.0);
    }
    if (video_completed_) {
        // Writes the video flag only when the stored row did not already hold it.
        if (text(job, u"video_completed"_s) != u"yes"_s)
            writeJob({{u"video_completed"_s, u"yes"_s}});
        if (!audio_completed_) {
            if (single)
                startPart(audio_gid_);
            waitWhile([this] { return !audio_completed_ && checking_; }, 1.0);
        }
    }
    checking_ = false;
    // A job left without its thread is never taken for one that has one.
    writeJob({{u"checking"_s, u"no"_s}});

    // A stop or a failed part leaves a flag false, so no muxing follows.
    if (video_completed_ && audio_completed_ && !host_.shuttingDown())
        muxParts(job, category);
    active_ = false;

    if (single) {
        const std::optional<Record> row = temp.returnCategory(jobShutdownRow(video_gid_));
        // A "wait" value set on the queue row while the job ran is turned into "shutdown" once the
        // job is done.
        if (row && text(*row, u"shutdown"_s) == u"wait"_s)
            temp.updateQueueTable({{u"category"_s, jobShutdownRow(video_gid_)}, {u"shutdown"_s, u"shutdown"_s}});
    }
}

bool VideoFinder::waitForPartFiles(QString &missing)
{
    ZelvaronixDB &database = host_.database();
    // A part's download_path names its folder until its session has closed,
    // then its file; a path that is neither is a file that has gone.
    enum class State { Ready, Pending, Gone };
    // A part is Ready when its path is a file and Pending while it is a folder. An empty or
    // vanished path is Gone and is kept in `missing`.
    auto partState = [&](const QString &gid) {
        const QString path = text(
            database.searchGidInAddLinkTable(gid, ZelvaronixDB::Passwords::Left).value_or(Record()), u"download_path"_s);
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isFile())
            return State::Ready;
        if (!path.isEmpty() && info.isDir())
            return State::Pending;
        missing = path;
        return State::Gone;
    };
    while (!host_.shuttingDown()) {
        const State video = partState(video_gid_);
        // Once the video part is gone, the audio part is not looked up, so `missing` names the
        // video path.
        const State audio = video == State::Gone ? State::Gone : partState(audio_gid_);
        if (video == State::Gone || audio == State::Gone)
            return false;
        if (video == State::Ready && audio == State::Ready)
            return true;
        std::unique_lock lock(wake_mutex_);
        // Wakes from the condition variable do not end this wait early unless a shutdown is seen.
        // Each round lasts up to 500 ms.
        wake_.wait_for(lock, std::chrono::milliseconds(500), [this] { return host_.shuttingDown(); });
    }
    // Also returns false on shutdown, which muxParts tells apart from a missing file.
    return false;
}

void VideoFinder::muxParts(const Record &job, const QString &category)
{
    MuxingResult result;
    QString missing;
    if (!waitForPartFiles(missing)) {
        if (host_.shuttingDown())
            return;
        sendToLog(u"The file of a finished part is gone (\""_s + missing +
                      u"\"), so the video and audio files can not be joined - GID: "_s + video_gid_,
                  u"DOWNLOAD ERROR");
        result.error = kMuxingPartMissing;
    } else {
        // Marks muxing as started before ffmpeg runs, so the row shows it during the join.
        writeJob({{u"audio_completed"_s, u"yes"_s}, {u"checking"_s, u"no"_s}, {u"muxing_status"_s, u"started"_s}});
        muxing_ = MuxingState::Started;
        // stopJob or a shutdown makes muxer kill ffmpeg and remove its unfinished file.
        result = muxer(host_, job, [this] { return stop_muxing_.load() || host_.shuttingDown(); });
        if (result.ffmpeg_error_message)
            sendToLog(u"ffmpeg error: "_s + *result.ffmpeg_error_message, u"DOWNLOAD ERROR");
    }
    // Only kMuxingNoError counts as complete. A missing part, a space problem or an ffmpeg failure
    // all record an error.
    muxing_ = result.error == kMuxingNoError ? MuxingState::Complete : MuxingState::Error;
    writeJob({{u"muxing_status"_s, muxingText(muxing_)}});
    // final_path and final_size are empty optionals whenever the join did not succeed.
    Q_EMIT VIDEOFINDERCOMPLETED(Record{{u"error"_s, result.error},
                                       {u"final_path"_s, result.final_path},
                                       {u"final_size"_s, result.final_size},
                                       {u"video_gid"_s, video_gid_},
                                       {u"audio_gid"_s, audio_gid_},
                                       {u"download_path"_s, field(job, u"download_path"_s)},
                                       {u"category"_s, category}});
}

}  // namespace zdm
