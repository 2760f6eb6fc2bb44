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
#include <QStringView>

namespace zdm {

inline constexpr const char *kInitializationLogFile = "initialization_log_file.log";
inline constexpr const char *kDownloadsLogFile = "downloads_log_file.log";
inline constexpr const char *kErrorsLogFile = "errors_log_file.log";

// Appends one entry; safe to call from any thread. Entries are never split
// or interleaved, and nothing goes to the console.
void sendToLog(const QString &text = QString(), QStringView type = u"INFO");

// One formatted entry, without the line feed: "2026-12-15 02:12:33,123 - downloads - INFO - text".
QString formatLogEntry(const QString &log_name, QStringView level, const QString &text);

}  // namespace zdm
