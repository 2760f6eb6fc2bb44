#pragma once
// The line each start adds to each log file, and the trimming of long logs.
//
// A log of fewer than 300 lines gets a separator of 51 "=" and the banner
// "Zelvaronix Download Manager, <start time>". A log of 300 lines or more,
// or of more than kMaxLogFileBytes, is first cut down to its last 200 lines
// but no more than kLogBytesKept bytes of them, and then gets the banner
// alone. The cut log is written to a new file renamed over the old one.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace zdm {

inline constexpr qsizetype kLogTrimAt = 300;
inline constexpr qsizetype kLogLinesKept = 200;
inline constexpr qsizetype kLogBytesKept = 1024 * 1024;

// "Zelvaronix Download Manager, 2026/12/15 02:12:33"
QString bannerLine(const QDateTime &start);

// Lines of a log text; a last line without its line feed counts too.
qsizetype countLines(const QByteArray &content);

// How a log changes.
struct BannerEdit {
    bool trimmed = false;   // the log is rewritten as `text`
    QByteArray text;        // when trimmed: the whole new log; else what is appended
};
// `only_the_end`: `content` is the end of a longer log, which is cut.
BannerEdit bannerEdit(const QByteArray &content, const QDateTime &start, bool only_the_end = false);

// Applies the banner to a log file, creating it (readable by its owner only)
// when missing. A link, a folder or anything else that is not a regular file
// in its place is left alone. False when the file could not be written.
bool writeLogBanner(const QString &path, const QDateTime &start);

}  // namespace zdm
