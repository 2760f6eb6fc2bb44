#pragma once
// The program's log: three files in the configuration folder, one call.
//
// Type words pick the file and the level:
//   "INITIALIZATION"  initialization file, INFO
//   "DOWNLOADS"       downloads file, INFO
//   "ERROR"           errors file, ERROR
//   "DOWNLOAD ERROR"  downloads file and errors file, ERROR in both
//   anything else     initialization file, INFO ("INFO" is the default)

#include <QString>
#include <QtGlobal>
#include <QStringView>

namespace zdm {

inline constexpr const char *kInitializationLogFile = "initialization_log_file.log";
inline constexpr const char *kDownloadsLogFile = "downloads_log_file.log";
inline constexpr const char *kErrorsLogFile = "errors_log_file.log";

// A log file that would grow past this many bytes is renamed to its name
// with ".1" appended (replacing the older one there) and started anew.
inline constexpr qint64 kMaxLogFileBytes = 4 * 1024 * 1024;
// An entry's text is clipped to this many characters, with a note of how
// many were cut.
inline constexpr qsizetype kMaxLogEntryChars = 64 * 1024;

// Appends one entry; safe to call from any thread. Entries are never split
// or interleaved, and nothing goes to the console.
void sendToLog(const QString &text = QString(), QStringView type = u"INFO");

// `text` as an entry holds it: clipped to kMaxLogEntryChars.
QString clipLogText(const QString &text);

// Opens the three files again by name, for when one was replaced (the
// trim at start writes a new file and renames it over the old one).
void reopenLogFiles();

// One formatted entry, without the line feed: "2026-12-15 02:12:33,123 - downloads - INFO - text".
QString formatLogEntry(const QString &log_name, QStringView level, const QString &text);

}  // namespace zdm
