#pragma once
// The media worker: the small program that runs one media download in a
// process of its own, so that a stop is the end of that process.
//
// The session starts it with an argument list that names only the download
// and the database ("--gid", "--database"); everything else, the secrets
// among it, reaches it as a JSON job on standard input. The worker writes
// every progress report into the download's progress row through its own
// database connection; a failure writes the status "error" and the message.

#include "media/ytdlp_options.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zdm {

inline constexpr const char *kMediaWorkerName = "zelvaronix-media-worker";
// The worker's exit status after a stop (as a shell reports SIGTERM).
inline constexpr int kMediaWorkerStoppedExit = 143;
// The environment entry that names the process ID of the program that
// started the worker: a worker whose parent is another one already lost it.
inline constexpr const char *kMediaWorkerParentVariable = "ZDM_MEDIA_WORKER_PARENT";

// What the worker downloads and how: the yt-dlp program, the link and the
// options (the logger and the progress callback are the worker's own).
struct MediaWorkerJob {
    QString program;
    QString link;
    YtdlpOptions options;
};

QByteArray encodeMediaWorkerJob(const MediaWorkerJob &job);
// No value, and `error` set, when the text is not a job.
std::optional<MediaWorkerJob> decodeMediaWorkerJob(const QByteArray &json, QString *error = nullptr);

// The worker's command line after its name.
QStringList mediaWorkerArguments(const QString &gid, const QString &database_path);

// Why the worker must not let yt-dlp write `output_path`: the file, or the
// partial file beside it (".part"), is a symbolic link, not a regular file,
// or someone else's. Empty when nothing stands in the way.
QString mediaOutputRefusal(const QString &output_path);

// Where the worker of a program in `program_folder` is: beside the program
// (the build tree and self-contained packages keep the two in one folder),
// else in the private program folder of an installation, which lies at
// `installed_relative` from the program's folder (bin/../libexec/zelvaronix
// for a usual prefix, wherever the prefix was moved). The path beside the
// program when neither exists, so that a failure to start names it.
QString mediaWorkerProgramIn(const QString &program_folder, const QString &installed_relative);

// The worker of the running program.
QString mediaWorkerProgram();

}  // namespace zdm
