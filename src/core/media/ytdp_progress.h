#pragma once
// Where a media download stands, as the media worker writes it into the
// progress row ("video_finder_db_table2") and as the session reads it back:
// the progress callback's bookkeeping, the row's columns, and the status
// record the rest of the program sees.

#include "media/ytdlp_records.h"
#include "storage/record.h"

#include <QString>

#include <optional>

namespace zdm {

// The status fields of a media download, the columns of its progress row.
struct MediaProgress {
    QString download_status = QStringLiteral("waiting");
    QString file_name;
    QString eta = QStringLiteral("0");
    QString download_speed_str = QStringLiteral("0");
    double downloaded_size = 0;
    std::optional<double> file_size;
    int download_percent = 0;
    QString fragments = QStringLiteral("0/0");
    QString error_message;
};

// The progress callback: folds one report of yt-dlp into `progress`.
void applyProgressReport(MediaProgress &progress, const ProgressReport &report);

// What the worker writes for every report: every column but the error
// message (the file size only once it is known).
Record progressRowUpdate(const QString &gid, const MediaProgress &progress);

// `progress` with the columns of a progress row read back from the database.
MediaProgress progressFromRow(const Record &row, MediaProgress progress);

// A byte count read from a REAL column: below 1024 bytes the number keeps
// its decimal point ("0.0 B", "512.0 B"); larger sizes read as usual.
QString realSizeText(double bytes);

// The status record of a media download (keys of the status record of the
// segmented downloader; "connections" carries the fragments text). Both
// sizes are REAL columns and read as realSizeText; a file size that is not
// known or 0 reads " ".
Record mediaStatusRecord(const QString &gid, const QString &link, const MediaProgress &progress);

// The file name of a media download: `out` when it has a value, else the
// last segment of the link's path, percent-decoded; reduced to a bare name
// that stays inside the download folder. No value when none is usable.
std::optional<QString> mediaFileName(const QString &link, const QString &out);

}  // namespace zdm
