#pragma once
// Joining the two parts of a video-and-audio job into one file with ffmpeg
// (the streams are copied, not encoded again), and the probe that tells
// whether ffmpeg is there.

#include "storage/record.h"
#include "support/program_location.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zdm {

class SessionHost;

// The result texts of the muxing step. Any other text means that it did not run.
inline const QString kMuxingNoError = QStringLiteral("no error");
inline const QString kMuxingNoSpace = QStringLiteral("not enough free space");
inline const QString kMuxingFfmpegError = QStringLiteral("ffmpeg error");
// The free space of the job folder could not be read (or was reported as none).
inline const QString kMuxingFreeSpaceUnknown = QStringLiteral("free space unknown");
// A part's file is gone from the disk.
inline const QString kMuxingPartMissing = QStringLiteral("part file missing");
// No name for the joined file could be taken in its folder.
inline const QString kMuxingNoFileName = QStringLiteral("no usable file name");

struct MuxingResult {
    QString error = kMuxingFreeSpaceUnknown;
    std::optional<QString> ffmpeg_error_message;  // ffmpeg's error output when it failed
    std::optional<QString> final_path;            // the joined file, on success
    std::optional<QString> final_size;            // its size text, on success
};

// The name of the joined file for a video part at `video_file_path`: its
// last segment, percent-decoded (a name that would leave its folder keeps
// its encoded form); a ".webm" extension becomes ".mkv".
QString muxedFileName(const QString &video_file_path);

// `name` in `folder`, or the first of name_1, name_2 ... (before the
// extension) that is free. A symbolic link counts as taken, also when it
// leads nowhere, and so does a name that a media download claimed or
// writes (its claim file or ".part" is there). Only "exists" makes a name taken: any other error (a name
// too long, a folder that cannot be searched) ends the search, as does a
// bounded number of taken names; the result is then empty and `error` says
// why.
QString freeFilePath(const QString &folder, const QString &name, QString *error = nullptr);

// ffmpeg's arguments after the command, in the order ffmpeg needs them.
QStringList muxingArguments(const QString &video_path, const QString &audio_path, const QString &output_path);

// The muxing step for the job record `video_finder_dictionary`: checks the
// free space of the job folder against the two parts' sizes, picks the
// output name and runs ffmpeg. Never deletes a part. Blocks until ffmpeg
// ends, or until `stop` (asked a few times a second) says to end it: ffmpeg
// is then killed and its unfinished file removed.
MuxingResult muxer(SessionHost &host, const Record &video_finder_dictionary,
                   const std::function<bool()> &stop = {});

// Whether ffmpeg runs, its version text framed and wrapped for the log, and
// a log entry that says where it was found.
struct FfmpegVersion {
    bool installed = false;
    QString version_text;
    LogEntry log;
};
FfmpegVersion ffmpegVersion();

// `text` wrapped to lines of at most `width` characters (blanks and line
// breaks between words become one blank; a longer word is cut), between two
// lines of ten stars: "\n**********\n" before and after.
QString framedText(const QString &text, int width = 70);

}  // namespace zdm
