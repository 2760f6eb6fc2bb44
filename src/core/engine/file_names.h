#pragma once
// File names for downloads: from a Content-Disposition header, made safe to
// use inside the download folder, and shortened when too long.

#include <QString>

#include <optional>

namespace zdm {

// The file name of a Content-Disposition value, read by its grammar:
// parameter names in any letter case, quoted strings with their escapes,
// and "filename*" (charset, language, percent-encoded bytes) before
// "filename". Empty when the header names no file.
QString fileNameFromContentDisposition(const QString &value);

// A bare file name that cannot leave the folder it is put in: the last path
// component, without control characters and without the invisible format
// characters of Unicode (direction overrides, zero-width spaces). No value when nothing usable is
// left ("", ".", "..").
std::optional<QString> safeFileName(const QString &name);

// The name a server gives (a usable Content-Disposition filename), else the
// name the link ends in; no value when neither is usable.
std::optional<QString> serverFileName(const std::optional<QString> &content_disposition, const QString &link);

// The n-th other name for `name` when it is taken: "a.zip" gives "a_1.zip",
// "a_2.zip" ...; a name without "." gets "_n" at its end. Always counted
// from the original name, never "a_1_2.zip".
QString numberedFileName(const QString &name, int n);

// Longest file name (in UTF-8 bytes) that file systems accept.
inline constexpr qsizetype kMaxNameBytes = 255;

// Shortens `name` by at least `excess` UTF-8 bytes, cutting the end of the
// stem and keeping the extension; no value when the stem is too short.
std::optional<QString> shortenFileName(const QString &name, qsizetype excess);

}  // namespace zdm
