#pragma once
// The video-and-audio job: a page's best video and best audio come as two
// downloads (the parts), and once both are complete ffmpeg joins them.
//
// A VideoFinder thread runs a job once. In "Single Downloads" it starts the
// video part, waits for it, then starts the audio part and waits for it; in
// a queue it only waits while the queue runner downloads the parts. Then it
// waits until both part files are on disk, muxes, and reports the result
// with VIDEOFINDERCOMPLETED. The job's state lives in its job record, so a
// new thread resumes an interrupted job where it stood.
//
// Who tells the thread how a part ended: the main window's status handler,
// through takePartStatus(); the queue runner stops the wait with
// stopChecking(). Every flag is atomic and every wait re-reads them.

#include "engine/session_host.h"
#include "media/muxer.h"
#include "storage/record.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace zdm {

class DownloadSession;

// What a job needs beyond a session's host: a way to run a part's session
// as every download runs, and the program's exit.
class MediaJobHost : public SessionHost {
public:
    // Enters the session into the running sessions under `gid` and runs its
    // start() on a DownloadLink thread.
    virtual void startDownloadSession(const QString &gid, std::unique_ptr<DownloadSession> session) = 0;
    // True once the program exits (shutdown_notification has left 0): every
    // wait of a job ends.
    virtual bool shuttingDown() const { return false; }
};

enum class MuxingState { No, Started, Complete, Error };
QString muxingText(MuxingState state);

// The session queue row of a job in "Single Downloads", which carries its
// after-download shutdown request.
QString jobShutdownRow(const QString &video_gid);

class VideoFinder : public QThread {
    Q_OBJECT
public:
    VideoFinder(Record video_finder_dictionary, MediaJobHost &host, QObject *parent = nullptr);
    ~VideoFinder() override;

    QString videoGid() const { return video_gid_; }
    QString audioGid() const { return audio_gid_; }

    bool videoCompleted() const { return video_completed_.load(); }
    bool audioCompleted() const { return audio_completed_.load(); }
    bool checking() const { return checking_.load(); }
    bool active() const { return active_.load(); }
    MuxingState muxing() const { return muxing_.load(); }

    // The status handler's part: a part of this job whose status record
    // reads `status`. "complete" marks the part done, here and in the job
    // record; "error" or "stopped"
    // ends the wait (in the thread and in the job record) while the record
    // says a thread is waiting. Other gids and statuses change nothing.
    void takePartStatus(const QString &gid, const QString &status);
    // The queue runner's part: its queue stopped, so the wait ends.
    void stopChecking();
    // Ends the job: its waits and a muxing under way (ffmpeg is ended).
    void stopJob();

Q_SIGNALS:
    // Both parts were complete and the muxing step was tried: the muxing
    // result with the job's gids, its folder and the video part's category.
    void VIDEOFINDERCOMPLETED(const zdm::Record &record);

protected:
    void run() override;

private:
    void runJob();
    void startPart(const QString &gid);
    void waitWhile(const std::function<bool()> &keep_waiting, double seconds);
    // True once both part files exist; false when one is gone or the program exits.
    bool waitForPartFiles(QString &missing);
    void muxParts(const Record &job, const QString &category);
    void writeJob(const Record &fields);
    void wakeUp();

    MediaJobHost &host_;
    const Record dictionary_;
    const QString video_gid_;
    const QString audio_gid_;

    std::atomic<bool> video_completed_{false};
    std::atomic<bool> audio_completed_{false};
    std::atomic<bool> checking_{false};
    std::atomic<bool> active_{false};
    std::atomic<MuxingState> muxing_{MuxingState::No};
    std::atomic<bool> stop_muxing_{false};

    std::mutex wake_mutex_;
    std::condition_variable wake_;
};

}  // namespace zdm
