/*
 * Runs a started queue on its own thread. run() first waits for the queue's earlier runner.
 * runPasses() then rereads the category each pass and calls runDownload() for each row that is not
 * complete. runDownload() drives one DownloadSession until it closes, forwards stop and
 * speed-limit changes, and reports the result. Video-and-audio jobs are started through
 * onInterfaceThread and remembered in jobs_. queueStopped() and queueCompleted() reset the flags
 * and tell the window through signals.
 */
#include "mainwindow/queue_runner.h"

#include "dialogs/after_download_shutdown.h"
#include "engine/download.h"
#include "mainwindow/main_window.h"
#include "mainwindow/process_state.h"
#include "mainwindow/window_threads.h"
#include "media/video_finder.h"
#include "media/ytdp_download.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCoreApplication>

#include <future>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// Any non-zero shutdown_notification value counts as leaving.
bool leaving() { return shutdown_notification.load() != 0; }

// Runs `work` on the interface thread (the thread of `context`) and waits
// for its result; no value when the program leaves first.
template <typename Work>
auto onInterfaceThread(QObject *context, Work work) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    // The promise is shared so the queued call still owns it after this function has returned
    // early on exit.
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    QMetaObject::invokeMethod(
        context, [promise, work] { promise->set_value(work()); }, Qt::QueuedConnection);
    // The result is polled every 50 ms, so a program exit ends the wait even when the interface
    // thread never answers.
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (leaving())
            return std::nullopt;
    }
    try {
        return result.get();
    } catch (const std::future_error &) {
        return std::nullopt;  // the window went before it could answer
    }
}

}  // namespace

// Example: at 23:50:45 with 1 hour and 20 minutes, the minute becomes 51 and then 71, and the hour
// 24. The minute wraps to 11, which makes the hour 25, and the hour wraps to 1, giving "1:11". The
// result has no leading zeros.
QString queueWaitStartTime(const QTime &now, int hours, int minutes)
{
    int hour = now.hour();
    int minute = now.minute();
    if (now.second() > 30)
        ++minute;
    minute += minutes;
    hour += hours;
    // The wait is at most 23 hours and 59 minutes, and the clock's minute
    // may have moved on by one.
    while (minute > 59) {
        minute -= 60;
        ++hour;
    }
    while (hour > 23)
        hour -= 24;
    return QString::number(hour) + u':' + QString::number(minute);
}

// reverse keeps the list as is; otherwise ["a","b","c"] becomes ["c","b","a"].
QStringList queueRunOrder(const QStringList &gid_list, bool reverse)
{
    if (reverse)
        return gid_list;
    QStringList order(gid_list.crbegin(), gid_list.crend());
    return order;
}

// limit_value_ is seeded from options_, not from the moved-from `options`. This works because
// options_ is declared, and so initialised, first.
Queue::Queue(Options options, MainWindow &window, QPointer<Queue> previous, QObject *parent)
    : QThread(parent), options_(std::move(options)), window_(window), previous_(std::move(previous)),
      limit_value_(options_.limit_value)
{
}

// runDownload forwards stop_ to the running session at its next look, and runPasses reads it
// before beginning the next download.
void Queue::requestStop()
{
    start_.store(false);
    stop_.store(true);
}

// The new value reaches the session only at a look where its status is "downloading"; the flag is
// cleared then.
void Queue::limitDialReleased(int value)
{
    limit_value_.store(value);
    limit_changed_.store(true);
}

bool Queue::sleep(std::chrono::milliseconds time) const { return sleepWhileRunning(time); }

void Queue::run()
{
    // A queue started again while its earlier runner still finishes: the
    // earlier one ends first, so that two runners never share a download.
    while (previous_ && !previous_->wait(QDeadlineTimer(100))) {
        if (leaving())
            return;
    }
    try {
        runPasses();
    } catch (const std::exception &e) {
        sendToLog(u"The queue "_s + options_.category + u" ended with an error: "_s + QString::fromUtf8(e.what()),
                  u"ERROR");
        start_.store(false);
        stop_.store(true);
        Q_EMIT REFRESHTOOLBARSIGNAL(options_.category);
    }
}

void Queue::runPasses()
{
    ZelvaronixDB &database = window_.database();
    bool left = false;
    // Each pass rereads the category and its downloads, so edits made between passes apply. Rows
    // already complete are skipped, so passes two to five only retry the rest.
    for (int pass = 0; pass < kQueuePasses && !left; ++pass) {
        const std::optional<CategoryRecord> record = database.searchCategoryInCategoryTable(options_.category);
        if (!record)
            break;  // the queue was removed
        const GidRecordMap downloads = database.returnItemsInDownloadTable(options_.category);
        const QStringList order =
            queueRunOrder(record->gid_list.value_or(QStringList()), text(record->fields, u"reverse"_s) == u"yes"_s);
        const auto statusOf = [&downloads](const QString &gid) {
            const Record *row = downloads.find(gid);
            return row != nullptr ? text(*row, u"status"_s) : QString();
        };

        // The queue's start time goes only to the first row, in run order, that is still in the
        // table and not complete, and only on the first pass.
        if (pass == 0 && options_.start_time) {
            for (const QString &gid : order) {
                if (downloads.contains(gid) && statusOf(gid) != u"complete"_s) {
                    database.updateAddLinkTable({Record{{u"gid"_s, gid}, {u"start_time"_s, options_.start_time}}});
                    break;
                }
            }
        }

        for (const QString &gid : order) {
            if (!downloads.contains(gid))
                continue;  // left the queue since
            const std::optional<Record> job = database.searchGidInVideoFinderTable(gid);
            // The job is taken even when its row is already complete.
            if (job)
                takeJob(*job);
            if (statusOf(gid) == u"complete"_s)
                continue;
            if (stop_.load()) {
                // Stopped between two downloads: the next one is not begun.
                queueStopped();
                left = true;
                break;
            }
            const Outcome outcome = runDownload(gid, job.has_value());
            // Leaving skips all stop and completion handling.
            if (outcome == Outcome::Leaving)
                return;
            if (outcome == Outcome::Stopped) {
                left = true;
                break;
            }
        }
    }
    if (leaving())
        return;
    // Reached when the passes ran out, the category vanished or a stop broke the loop. Completion
    // is reported only while start_ is still set.
    if (start_.load())
        queueCompleted();
}

Queue::Outcome Queue::runDownload(const QString &gid, bool job_member)
{
    ZelvaronixDB &database = window_.database();
    ++counter_;
    Record fields{{u"gid"_s, gid}};
    if (options_.end_time)
        fields.insert(u"end_time"_s, options_.end_time);
    // counter_ counts downloads begun by this runner. The pause applies only from its second
    // download on, so the first starts without waiting.
    if ((options_.wait_hours != 0 || options_.wait_minutes != 0) && counter_ > 1)
        fields.insert(u"start_time"_s,
                      queueWaitStartTime(QTime::currentTime(), options_.wait_hours, options_.wait_minutes));
    // The table is written only when an end or start time was added beside the gid.
    if (fields.size() > 1)
        database.updateAddLinkTable({fields});
    // The request is read after that update, so the session gets the new times.
    const std::optional<Record> request = database.searchGidInAddLinkTable(gid);
    if (!request) {
        sendToLog(u"Download failed - GID : "_s + gid + u"- Message : "_s + u"no request record"_s,
                  u"DOWNLOAD ERROR");
        return Outcome::Finished;
    }

    std::unique_ptr<DownloadSession> made;
    // A job part runs as Ytdp_Download, with no speed limit set here. A plain download gets the
    // dial's current value.
    if (job_member) {
        made = std::make_unique<Ytdp_Download>(*request, window_, gid);
    } else {
        made = std::make_unique<Download>(*request, window_, gid);
        made->limitSpeed(limit_value_.load());
    }
    const std::shared_ptr<DownloadSession> session = window_.enterSession(gid, std::move(made));

    // The session's own status decides: the database row lags behind it,
    // and does not change at all while a command holds the table.
    bool waited = sleep(options_.timing.first_look);
    while (waited && !session->closeStatus()) {
        if (stop_.load())
            session->downloadStop();
        if (limit_changed_.load() && text(session->tellStatus(), u"status"_s) == u"downloading"_s) {
            session->limitSpeed(limit_value_.load());
            limit_changed_.store(false);
        }
        waited = sleep(options_.timing.look);
    }
    if (!waited)
        return Outcome::Leaving;
    const Record last = session->tellStatus();
    const QString status = text(last, u"status"_s);
    // Its last status reaches the database before the next pass reads it.
    retireSession(SessionRecord{gid, session}, window_.sessions(), &database);
    if (leaving())
        return Outcome::Leaving;
    Q_EMIT DOWNLOADENDEDSIGNAL(last);

    // Every job this runner started receives the part's final status, not only the job it belongs
    // to.
    for (const Job &job : std::as_const(jobs_)) {
        if (job.finder)
            job.finder->takePartStatus(gid, status);
    }
    if (status == u"error"_s) {
        sendToLog(u"Download failed - GID : "_s + gid + u"- Message : "_s + u"error"_s, u"DOWNLOAD ERROR");
    } else if (status == u"complete"_s) {
        sendToLog(u"Download complete - GID : "_s + gid, u"DOWNLOADS");
        for (auto it = jobs_.cbegin(); it != jobs_.cend(); ++it) {
            VideoFinder *finder = it->finder;
            if ((it.key() != gid && it->audio_gid != gid) || finder == nullptr)
                continue;
            // The job muxes its two parts now.
            if (finder->videoCompleted() && finder->audioCompleted()) {
                while (finder->active()) {
                    if (!sleep(std::chrono::milliseconds(500)))
                        return Outcome::Leaving;
                }
            }
        }
    } else if (status == u"stopped"_s) {
        queueStopped();
        return Outcome::Stopped;
    }
    return Outcome::Finished;
}

// Rows without a video gid, or whose job is already known, are ignored. startQueueJobThread runs
// on the interface thread. An exit or a null finder leaves the job unremembered, so a later call
// tries again.
void Queue::takeJob(const Record &job)
{
    const QString video_gid = text(job, u"video_gid"_s);
    if (video_gid.isEmpty() || jobs_.contains(video_gid))
        return;
    MainWindow *window = &window_;
    const std::optional<VideoFinder *> started =
        onInterfaceThread(window, [window, job] { return window->startQueueJobThread(job); });
    if (started && *started != nullptr)
        jobs_.insert(video_gid, Job{text(job, u"audio_gid"_s), QPointer<VideoFinder>(*started)});
}

void Queue::stopJobs()
{
    ZelvaronixDB &database = window_.database();
    for (auto it = jobs_.cbegin(); it != jobs_.cend(); ++it) {
        const std::optional<Record> job = database.searchGidInVideoFinderTable(it.key());
        if (!job)
            continue;
        VideoFinder *finder = it->finder;
        // A job with an unfinished part gets checking "no" in the table, which lets
        // propertiesButtonPressed open its dialog again, and its finder stops checking.
        if (text(*job, u"video_completed"_s) == u"no"_s || text(*job, u"audio_completed"_s) == u"no"_s) {
            database.updateVideoFinderTable({Record{{u"video_gid"_s, it.key()}, {u"checking"_s, u"no"_s}}});
            if (finder != nullptr)
                finder->stopChecking();
        } else if (!stop_.load() && after_.load() && text(*job, u"muxing_status"_s) == u"started"_s) {
            while (finder != nullptr && finder->active()) {
                if (!sleep(std::chrono::seconds(1)))
                    return;
            }
        }
    }
}

void Queue::queueStopped()
{
    stopJobs();
    // The shutdown request is withdrawn only when a stop was asked while a shutdown was pending.
    if (stop_.load() && after_.load()) {
        // The user stopped the queue: its shutdown request is withdrawn.
        window_.tempDatabase().updateQueueTable(
            Record{{u"category"_s, options_.category}, {u"shutdown"_s, u"canceled"_s}});
        after_.store(false);
        Q_EMIT AFTERCANCELEDSIGNAL(options_.category);
    }
    stop_.store(true);
    limit_changed_.store(false);
    Q_EMIT REFRESHTOOLBARSIGNAL(options_.category);
    window_.notifySend(u"Zelvaronix"_s, mainwindow_src_ui_tr::tr("Queue Stopped!"), 10000, Sign::no);
    sendToLog(u"Queue stopped"_s, u"DOWNLOADS");
}

void Queue::queueCompleted()
{
    start_.store(false);
    // With a pending shutdown, "shutdown" is written to the queue table and a 15000 ms warning is
    // shown before the completion notice.
    if (after_.load()) {
        window_.tempDatabase().updateQueueTable(
            Record{{u"category"_s, options_.category}, {u"shutdown"_s, u"shutdown"_s}});
        window_.notifySend(mainwindow_src_ui_tr::tr("Zelvaronix is shutting down"),
                           mainwindow_src_ui_tr::tr("your system in 20 seconds"), 15000, Sign::warning);
    }
    window_.notifySend(u"Zelvaronix"_s, mainwindow_src_ui_tr::tr("Queue completed!"), 10000, Sign::queue);
    sendToLog(u"Queue completed"_s, u"DOWNLOADS");
    stop_.store(true);
    limit_changed_.store(false);
    after_.store(false);
    Q_EMIT REFRESHTOOLBARSIGNAL(options_.category);
}

// Runners whose QPointer has become null because they were deleted are left out.
QList<Queue *> QueueRunners::all() const
{
    QList<Queue *> runners;
    for (const QPointer<Queue> &runner : runners_) {
        if (runner)
            runners << runner.data();
    }
    return runners;
}

}  // namespace zdm::gui
