/*
 * Joins a finished video part and audio part of one job into a single file by running ffmpeg with
 * stream copy, and also frames text for the log and probes ffmpeg's version. muxer() reads each
 * part's path from the add-link table and its byte count from the download table (or the disk),
 * then checks their sum against the free space of the job folder. It derives the output name with
 * muxedFileName and freeFilePath, then polls ffmpeg until it ends or the caller's stop callback
 * asks to end it. MuxingResult starts as kMuxingFreeSpaceUnknown, so a return before a later check
 * overwrites it still reports that.
 */
#include "muxer.h"

#include "engine/download_files.h"
#include "engine/file_names.h"
#include "engine/session_host.h"
#include "media/media_files.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zdm {

QString muxedFileName(const QString &video_file_path)
{
    // Only the last path segment is used. For example "clip%20one.webm" decodes to "clip one.webm"
    // and, if safeFileName accepts it, ends as "clip one.mkv".
    const QString encoded = QFileInfo(video_file_path).fileName();
    QString name = safeFileName(QUrl::fromPercentEncoding(encoded.toUtf8())).value_or(encoded);
    const qsizetype dot = name.lastIndexOf(u'.');
    // The comparison is case-sensitive, so "clip.WEBM" keeps its extension.
    if (dot >= 0 && name.mid(dot + 1) == u"webm"_s)
        name = name.left(dot + 1) + u"mkv"_s;
    return name;
}

QString freeFilePath(const QString &folder, const QString &name, QString *error)
{
    // More taken names than any folder of real downloads holds.
    constexpr int kMaxNumberedNames = 1000;
    const QDir dir(folder);
    // Tries the plain name first (n == 0), then numbered names 1 to 1000: 1001 candidates in all.
    for (int n = 0; n <= kMaxNumberedNames; ++n) {
        const QString path = dir.filePath(n == 0 ? name : numberedFileName(name, n));
        // A media download's claim or partial file holds the name too: its
        // download writes that file later.
        bool taken = false;
        // Each candidate is taken if any of three paths is present: the file itself, its claim
        // file, or its ".part" file.
        for (const QString &held : {path, mediaClaimPath(path), path + u".part"_s}) {
            struct stat info {};
            // lstat does not follow links, so a symbolic link that leads nowhere still counts as
            // present.
            if (::lstat(QFile::encodeName(held).constData(), &info) == 0) {
                taken = true;
            } else if (errno != ENOENT) {
                if (error)
                    *error = held + u": "_s + errnoText(errno);
                return QString();
            }
        }
        if (!taken)
            return path;
    }
    // Reached only when all 1001 candidates were taken. The message names the last one tried,
    // numbered 1000.
    if (error)
        *error = u"every name up to "_s + dir.filePath(numberedFileName(name, kMaxNumberedNames)) + u" is taken"_s;
    return QString();
}

QStringList muxingArguments(const QString &video_path, const QString &audio_path, const QString &output_path)
{
    // Maps the first video stream of input 0 and the first audio stream of input 1. With -loglevel
    // error, standard error carries only errors, which become the failure message. The output path
    // must stay last.
    return {u"-i"_s,   video_path,    u"-i"_s,   audio_path, u"-c"_s,        u"copy"_s,  u"-shortest"_s,
            u"-map"_s, u"0:v:0"_s,    u"-map"_s, u"1:a:0"_s, u"-loglevel"_s, u"error"_s, u"-strict"_s,
            u"-2"_s,   output_path};
}

namespace {

// Bytes of a part: its size text in the download table, or the file on
// disk when the text is not a size.
qint64 partSize(ZelvaronixDB &database, const QString &gid, const QString &file_path)
{
    const std::optional<Record> row = database.searchGidInDownloadTable(gid);
    if (row) {
        // If the size text does not convert to bytes, or there is no download row, the size of the
        // file on disk is used.
        if (const std::optional<qint64> bytes = convertToByte(text(*row, u"size"_s)))
            return *bytes;
    }
    // A missing file gives 0 here, so the space check can come out too low.
    return QFileInfo(file_path).size();
}

// Decodes UTF-8, dropping what does not decode.
QString decodeDroppingErrors(const QByteArray &bytes)
{
    QString decoded = QString::fromUtf8(bytes);
    // This also drops any real U+FFFD that ffmpeg itself printed.
    decoded.remove(QChar(QChar::ReplacementCharacter));
    return decoded;
}

}  // namespace

MuxingResult muxer(SessionHost &host, const Record &video_finder_dictionary, const std::function<bool()> &stop)
{
    MuxingResult result;
    ZelvaronixDB &database = host.database();
    const QString video_gid = text(video_finder_dictionary, u"video_gid"_s);
    const QString audio_gid = text(video_finder_dictionary, u"audio_gid"_s);
    // Returns the part's download_path from the add-link table. A missing row gives an empty text.
    const auto folder = [&database](const QString &gid) {
        return text(database.searchGidInAddLinkTable(gid, ZelvaronixDB::Passwords::Left).value_or(Record()),
                    u"download_path"_s);
    };
    const QString video_path = folder(video_gid);
    const QString audio_path = folder(audio_gid);
    QString final_folder = text(video_finder_dictionary, u"download_path"_s);

    const qint64 expected = partSize(database, video_gid, video_path) + partSize(database, audio_gid, audio_path);
    const std::optional<qint64> free_space = freeSpace(final_folder);
    // Both a failed read and a reading of zero return with the default kMuxingFreeSpaceUnknown
    // error after logging.
    if (!free_space || *free_space == 0) {
        const QString why = free_space ? u"No free space is reported for "_s
                                       : u"Zelvaronix couldn't read the free space of "_s;
        sendToLog(why + final_folder + u", so the video and audio files were not joined - GID: "_s + video_gid,
                  u"DOWNLOAD ERROR");
        return result;
    }
    // For example, parts of 700 MB and 300 MB with 900 MB free give kMuxingNoSpace, and ffmpeg
    // never runs.
    if (expected > *free_space) {
        result.error = kMuxingNoSpace;
        return result;
    }

    const QString name = muxedFileName(video_path);
    const auto settings = openSettings();
    // Free space was checked on the job folder, before the switch to its "Videos" subfolder. This
    // happens only when the job folder is the default download folder and the subfolder setting is
    // "yes".
    if (final_folder == settingText(*settings, u"settings/download_path"_s) &&
        settingText(*settings, u"settings/subfolder"_s) == u"yes"_s)
        final_folder = QDir(final_folder).filePath(u"Videos"_s);
    QDir().mkpath(final_folder);
    QString name_error;
    const QString output_path = freeFilePath(final_folder, name, &name_error);
    if (output_path.isEmpty()) {
        sendToLog(u"Zelvaronix found no name for the joined file ("_s + name_error + u") - GID: "_s + video_gid,
                  u"DOWNLOAD ERROR");
        result.error = kMuxingNoFileName;
        return result;
    }

    const ExternalApp ffmpeg = findExternalAppPath(u"ffmpeg"_s);
    const std::unique_ptr<QProcess> process =
        runApplication(QStringList{ffmpeg.command} + muxingArguments(video_path, audio_path, output_path));
    // Nothing on its input: ffmpeg never overwrites a file that appeared meanwhile.
    process->closeWriteChannel();
    QByteArray error_output;
    // If ffmpeg does not start within 30 s, ended stays false, the loop is skipped, and the
    // failure branch below runs.
    bool ended = process->waitForStarted(30000);
    bool stopped = false;
    // Every 200 ms both pipes are drained: standard output is discarded and standard error is
    // collected, so ffmpeg never stalls on a full pipe.
    while (ended && process->state() != QProcess::NotRunning) {
        // The stop callback is asked on each round, so a stop takes effect within about 200 ms.
        // The kill is followed by an unbounded wait.
        if (stop && stop()) {
            process->kill();
            process->waitForFinished(-1);
            stopped = true;
            break;
        }
        process->waitForFinished(200);
        process->readAllStandardOutput();
        error_output += process->readAllStandardError();
    }
    // Picks up error output written between the last poll and the exit.
    error_output += process->readAllStandardError();
    if (stopped) {
        // The name was free when ffmpeg started: what is there is its own unfinished file.
        QFile::remove(output_path);
        result.error = kMuxingFfmpegError;
        result.ffmpeg_error_message = u"ffmpeg was stopped"_s;
        return result;
    }
    // Success needs a started process, a normal exit and exit code 0. final_size is the sum of the
    // two parts, not the size of the joined file.
    if (ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) {
        result.error = kMuxingNoError;
        result.final_path = output_path;
        result.final_size = humanReadableSize(static_cast<double>(expected)).text();
    } else {
        result.error = kMuxingFfmpegError;
        QString message = decodeDroppingErrors(error_output);
        // The start failure text is used only when ffmpeg wrote nothing to standard error.
        if (!ended && message.isEmpty())
            message = u"ffmpeg could not be started: "_s + process->errorString();
        result.ffmpeg_error_message = message;
    }
    return result;
}

QString framedText(const QString &text, int width)
{
    QStringList lines;
    QString line;
    // Greedy wrap. With width 10, "aa bb ccccccccccccc" gives the lines "aa bb", "cccccccccc" and
    // "ccc". Empty text gives two frames around an empty line.
    for (QString word : text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        while (word.size() > width) {
            lines << word.left(width);
            word = word.mid(width);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    const QString frame = u"\n**********\n"_s;
    return frame + lines.join(u'\n') + frame;
}

FfmpegVersion ffmpegVersion()
{
    FfmpegVersion version;
    const ExternalApp ffmpeg = findExternalAppPath(u"ffmpeg"_s);
    version.log = ffmpeg.log;
    const CommandResult answer = runCommand({ffmpeg.command, u"-version"_s});
    // ffmpeg counts as installed when "ffmpeg -version" succeeds. Only then is its standard output
    // framed; otherwise a fixed sentence is framed.
    version.installed = answer.succeeded();
    version.version_text =
        framedText(version.installed ? QString::fromUtf8(answer.standard_output) : u"ffmpeg is not installed"_s);
    return version;
}

}  // namespace zdm
