#pragma once
// The queue runner: one thread per started queue that runs the queue's
// downloads one after another, top row first (bottom row first when the
// queue is reversed), with the start time of the first download, an end
// time for each, a pause between two downloads, up to five passes so that
// a failed download is tried again, and the shutdown of the computer once
// the queue is done.
//
// The window starts and stops a runner and sets its flags from the
// interface thread; the runner reads them from its own thread, so each is
// atomic. The runner never touches a widget: what the window must show it
// sends through queued signals. Every wait of a runner ends when the
// program exits.

#include "storage/record.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTime>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

namespace zdm {
class DownloadSession;
class VideoFinder;
}  // namespace zdm

namespace zdm::gui {

class MainWindow;

inline constexpr int kQueuePasses = 5;

// The start time of a queue's next download after a pause of `hours` and
// `minutes`, from the clock at `now`: "H:M" without leading zeros. A minute
// past its thirtieth second counts as the next one.
QString queueWaitStartTime(const QTime &now, int hours, int minutes);

// The gids of a queue in the order its runner takes them: the table's
// order (the last of the list on top) or, reversed, the list's own order.
QStringList queueRunOrder(const QStringList &gid_list, bool reverse);

// How often a runner looks at the download it runs.
struct QueueTiming {
    std::chrono::milliseconds first_look{3000};
    std::chrono::milliseconds look{1000};
};

class Queue : public QThread {
    Q_OBJECT
public:
    struct Options {
        QString category;
        std::optional<QString> start_time;  // "H:mm", for the first download not complete
        std::optional<QString> end_time;    // "H:mm", for every download
        int limit_value = 10;               // the speed dial, 0 to 10
        int wait_hours = 0;                 // settings/wait-queue
        int wait_minutes = 0;
        QueueTiming timing;
    };

    // A runner counts as running from its creation: the window shows it so
    // at once, before the thread has begun. `previous` is the queue's
    // earlier runner; a new one waits for it to finish first.
    Queue(Options options, MainWindow &window, QPointer<Queue> previous, QObject *parent = nullptr);

    const QString &category() const { return options_.category; }
    // The queue runs and the user has not stopped it ("start").
    bool started() const { return start_.load(); }
    // A stop was asked for, or the runner has ended ("stop").
    bool stopping() const { return stop_.load(); }
    // Shut the computer down once the queue is done ("after").
    bool after() const { return after_.load(); }
    void setAfter(bool after) { after_.store(after); }
    // The user stops the queue: its current download is stopped at the
    // runner's next look.
    void requestStop();
    // The speed dial was released at `value`.
    void limitDialReleased(int value);
    // The window has finished the video-and-audio job of `video_gid` after
    // its joining (joined or not): the runner goes on with its next row.
    void jobFinished(const QString &video_gid);

Q_SIGNALS:
    // The queue's state changed: the window rebuilds its tool bar when it
    // shows this queue.
    void REFRESHTOOLBARSIGNAL(const QString &category);
    // A stop withdrew the shutdown request: the window unchecks the option
    // when it shows this queue.
    void AFTERCANCELEDSIGNAL(const QString &category);
    // A download of the queue ended with this last status record; its
    // session has left the running sessions, so the polling thread will not
    // show it.
    void DOWNLOADENDEDSIGNAL(const zdm::Record &status);

protected:
    void run() override;

private:
    enum class Outcome { Finished, Stopped, Leaving };
    void runPasses();
    Outcome runDownload(const QString &gid, bool job_member);
    // Starts the job thread of `job` unless it has one; remembers the job.
    // A thread of the job that has ended is replaced only when one of the
    // job's parts is about to run (`part_to_run`).
    void takeJob(const Record &job, bool part_to_run);
    void stopJobs();
    void queueStopped();
    void queueCompleted();
    bool sleep(std::chrono::milliseconds time) const;
    // Waits until the window has finished the job of `video_gid` (and
    // forgets that it did); false when the program leaves first.
    bool waitForJobFinished(const QString &video_gid);

    const Options options_;
    MainWindow &window_;
    QPointer<Queue> previous_;
    std::atomic<bool> start_{true};
    std::atomic<bool> stop_{false};
    std::atomic<bool> limit_changed_{false};
    std::atomic<bool> after_{false};
    std::atomic<int> limit_value_;
    int counter_ = 0;
    // The job threads this runner started, by video gid, with their audio gid.
    struct Job {
        QString audio_gid;
        QPointer<VideoFinder> finder;
    };
    QMap<QString, Job> jobs_;
    std::mutex finished_mutex_;
    QSet<QString> finished_jobs_;  // video gids the window has finished
};

// The runners of this process by category; each stays listed until the
// queue is started again (the window owns them).
class QueueRunners {
public:
    void insert(const QString &category, Queue *runner) { runners_.insert(category, runner); }
    Queue *value(const QString &category) const { return runners_.value(category); }
    bool running(const QString &category) const
    {
        const Queue *runner = value(category);
        return runner != nullptr && runner->started();
    }
    QList<Queue *> all() const;

private:
    QMap<QString, QPointer<Queue>> runners_;
};

}  // namespace zdm::gui
