// zelvaronix-media-worker: runs one media download for a media session of
// the program, in a process of its own so that a stop is the end of it.
//
//   zelvaronix-media-worker --gid GID --database PATH  < job (JSON)
//
// The job (link, yt-dlp options, passwords among them) comes on standard
// input, never on the command line. yt-dlp runs in this process's group,
// so that the session's stop of the group ends it too. Every progress
// report goes into the progress row of GID in the database at PATH, through
// this process's own connection; a failure writes the status "error" and
// yt-dlp's message.
//
// The worker writes only files it claimed for GID (see media_files.h) and
// runs only once per GID at a time. It ends with the program that started
// it (the parent's death is a stop), and a stop (SIGTERM, SIGINT, SIGHUP)
// ends yt-dlp and removes the private cookie copy before the worker exits.
//
// Exit status: 0 downloaded, 1 the download failed (the row says why),
// 2 no usable job or database, or another runner of GID at work (said on
// standard error), 143 stopped.

#include "media/media_files.h"
#include "media/media_worker_job.h"
#include "media/ytdlp_adapter.h"
#include "media/ytdp_progress.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#endif
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

int usageError(const QString &text)
{
    QTextStream(stderr) << kMediaWorkerName << ": " << text << '\n';
    return 2;
}

void writeRow(ZelvaronixDB &database, const Record &row, const QString &gid)
{
    try {
        database.updateVideoFinderTable2(row);
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
    }
}

sigset_t stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal_number);
    return set;
}

// Takes the stop signals for the worker's main thread: each one calls
// `on_stop` (from this thread) until the watcher is destroyed.
class StopWatcher {
public:
    explicit StopWatcher(std::function<void()> on_stop)
        : thread_([this, on_stop = std::move(on_stop)] {
              const sigset_t set = stopSignals();
              const timespec tick{0, 100'000'000};
              while (!done_.load()) {
                  if (::sigtimedwait(&set, nullptr, &tick) > 0) {
                      stopped_ = true;
                      on_stop();
                  }
              }
          })
    {
    }
    ~StopWatcher()
    {
        done_ = true;
        thread_.join();
    }
    bool stopped() const { return stopped_.load(); }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> stopped_{false};
    std::thread thread_;
};

}  // namespace

int main(int argc, char **argv)
{
    // The stop signals are taken by a thread of their own: blocked before
    // any thread starts, so that every thread keeps them blocked and they
    // wait for the watcher. A signal that comes before it runs waits too.
    const sigset_t stop_signals = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
#if defined(Q_OS_LINUX)
    // The worker ends with the program that started it: its death is a
    // stop. A program that died before this line is seen in the parent ID.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (const char *parent = std::getenv(kMediaWorkerParentVariable);
        parent && std::atoll(parent) != static_cast<long long>(::getppid()))
        return kMediaWorkerStoppedExit;
#endif
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Runs one media download of Zelvaronix Download Manager."_s);
    const QCommandLineOption gid_option(u"gid"_s, u"The download."_s, u"GID"_s);
    const QCommandLineOption database_option(u"database"_s, u"The download database."_s, u"PATH"_s);
    parser.addOptions({gid_option, database_option});
    parser.addHelpOption();
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    const QString gid = parser.value(gid_option);
    const QString database_path = parser.value(database_option);
    if (gid.isEmpty() || database_path.isEmpty())
        return usageError(u"--gid and --database are needed"_s);
    if (!isPlainGid(gid))
        return usageError(u"the gid is not a plain name"_s);

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return usageError(u"standard input cannot be read"_s);
    QString job_error;
    std::optional<MediaWorkerJob> job = decodeMediaWorkerJob(input.readAll(), &job_error);
    if (!job)
        return usageError(job_error);
    if (!job->options.output_path || job->options.output_path->isEmpty())
        return usageError(u"the job names no output file"_s);

    std::unique_ptr<ZelvaronixDB> database;
    try {
        database = std::make_unique<ZelvaronixDB>(database_path);
    } catch (const std::exception &e) {
        return usageError(u"the database cannot be opened: "_s + QString::fromUtf8(e.what()));
    }

    auto fail = [&](const QString &message) {
        Record row{{u"gid"_s, gid}, {u"download_status"_s, u"error"_s}, {u"error_message"_s, message}};
        writeRow(*database, row, gid);
        return 1;
    };
    auto refuse = [&](const QString &why) {
        sendToLog(u"Media download refused: "_s + why + u" - GID: "_s + gid, u"DOWNLOAD ERROR");
        return fail(why);
    };

    // What runners killed outright left goes first; then this runner takes
    // its download for itself.
    const QString lock_folder = mediaLockFolder(database_path);
    cleanStaleMediaLeftovers(lock_folder);
    QString lock_error;
    const std::optional<MediaRunLock> lock = MediaRunLock::take(lock_folder, gid, lock_error);
    if (!lock)
        return usageError(lock_error);  // the row is the other runner's
    const QFileInfo wanted(*job->options.output_path);
    const MediaClaim claim = claimMediaOutput(wanted.path(), wanted.fileName(), gid);
    if (!claim.error.isEmpty())
        return refuse(claim.error);
    if (const QString refusal = mediaOutputRefusal(claim.path); !refusal.isEmpty())
        return refuse(refusal);

    MediaProgress progress;
    progress.download_status = u"downloading"_s;
    progress.file_name = QFileInfo(claim.path).fileName();
    writeRow(*database, progressRowUpdate(gid, progress), gid);

    Ytdp_Logger logger;
    YtdlpOptions options = job->options;
    options.output_path = claim.path;
    options.logger = &logger;
    options.progress_hook = [&](const ProgressReport &report) {
        applyProgressReport(progress, report);
        writeRow(*database, progressRowUpdate(gid, progress), gid);
    };
    YtdlpInstance instance(job->program, options, ProcessGroupRun::Group::Caller);
    YtdlpDownload result;
    bool stopped = false;
    {
        const StopWatcher watcher([&instance] { instance.terminate(); });
        result = instance.download(job->link);
        stopped = watcher.stopped();
    }
    if (result.status == YtdlpStatus::Ok) {
        releaseMediaClaim(claim.path, gid);
        return 0;
    }
    // Nothing written: the name is free again.
    if (!QFileInfo::exists(claim.path) && !QFileInfo::exists(claim.path + u".part"_s))
        releaseMediaClaim(claim.path, gid);
    if (stopped || result.status == YtdlpStatus::Terminated) {
        writeRow(*database, Record{{u"gid"_s, gid}, {u"download_status"_s, u"stopped"_s}}, gid);
        return kMediaWorkerStoppedExit;
    }
    return fail(result.error_message);
}
