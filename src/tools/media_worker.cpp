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
// Exit status: 0 downloaded, 1 the download failed (the row says why),
// 2 no usable job or database (said on standard error).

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

#include <cstdio>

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

}  // namespace

int main(int argc, char **argv)
{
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

    MediaProgress progress;
    progress.download_status = u"downloading"_s;
    progress.file_name = QFileInfo(*job->options.output_path).fileName();
    auto fail = [&](const QString &message) {
        Record row{{u"gid"_s, gid}, {u"download_status"_s, u"error"_s}, {u"error_message"_s, message}};
        writeRow(*database, row, gid);
        return 1;
    };
    if (const QString refusal = mediaOutputRefusal(*job->options.output_path); !refusal.isEmpty()) {
        sendToLog(u"Media download refused: "_s + refusal + u" - GID: "_s + gid, u"DOWNLOAD ERROR");
        return fail(refusal);
    }

    Ytdp_Logger logger;
    YtdlpOptions options = job->options;
    options.logger = &logger;
    options.progress_hook = [&](const ProgressReport &report) {
        applyProgressReport(progress, report);
        writeRow(*database, progressRowUpdate(gid, progress), gid);
    };
    YtdlpInstance instance(job->program, options, ProcessGroupRun::Group::Caller);
    const YtdlpDownload result = instance.download(job->link);
    if (result.status != YtdlpStatus::Ok)
        return fail(result.error_message);
    return 0;
}
