#pragma once
// What yt-dlp tells us, in the program's own terms: the information record of
// a page with its formats, and the progress reports of a download. Field names
// of yt-dlp stay inside ytdlp_records.cpp, so that a change there is mended in
// one place.

#include "support/useful_tools.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace zdm {

// One format (stream) that a page offers.
struct MediaFormat {
    QString format_id;
    QString url;                    // direct address of the stream (a manifest for fragmented streams)
    std::optional<QString> ext;     // file extension without the dot
    std::optional<qint64> filesize;  // exact size in bytes; no value when the site does not say
    // Codec names; the text "none" means that the stream has no audio, or no
    // video. No value means the codec is not known.
    std::optional<QString> acodec;
    std::optional<QString> vcodec;
    std::optional<int> height;      // picture height in pixels
    // Audio bit rate in kbit/s. For an audio-only stream that gives only its
    // total bit rate, that rate.
    std::optional<double> abr;
    HeaderMap http_headers;         // request headers the stream needs (User-Agent, Referer, ...)
};

// The information record of a page.
struct MediaInfo {
    std::optional<QString> title;
    QList<MediaFormat> formats;     // ordered from worst to best
    QList<MediaInfo> entries;       // the items of a playlist
    // For a record that is itself one format: its identifier, and the record
    // read as that format.
    std::optional<QString> format_id;
    std::optional<MediaFormat> own_format;
    std::optional<double> duration;  // seconds
};

// Reads yt-dlp's JSON information record. No value for "null" or an empty
// text; sets `error` and returns no value when the text is not a record.
std::optional<MediaInfo> parseMediaInfo(const QByteArray &json, QString *error = nullptr);

// One progress report of a download. Every field but the state may be missing.
struct ProgressReport {
    QString status;                          // "downloading", "finished" (or "error")
    std::optional<QString> filename;         // path of the file being written (its final name)
    std::optional<double> eta;               // seconds left
    std::optional<double> speed;             // bytes per second
    std::optional<double> downloaded_bytes;  // bytes written so far
    std::optional<double> total_bytes;       // total bytes, exact or estimated
    std::optional<qint64> fragment_index;
    std::optional<qint64> fragment_count;
};

// The progress template handed to yt-dlp: each report becomes one line that
// starts with kProgressLinePrefix followed by a JSON object.
inline constexpr QStringView kProgressLinePrefix = u"[zdm-progress] ";
QString progressTemplate();

// Reads a progress line; no value for any other line.
std::optional<ProgressReport> parseProgressLine(QStringView line);

}  // namespace zdm
