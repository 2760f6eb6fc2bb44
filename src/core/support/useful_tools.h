#pragma once
// Conversions and small queries that the whole program leans on: the
// configuration folder, platform identification, size and time texts,
// request-header text, cookie files, file names from links and free space.

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zdm {

struct PlatformInfo {
    QString os;                      // system name: Linux, Darwin, Windows, FreeBSD ...
    std::optional<QString> desktop;  // lower-cased XDG_CURRENT_DESKTOP, Unix-like systems only
};

// The per-user folder that holds databases, logs and scratch files. Not created here.
QString determineConfigFolder();
// Same, for a given system name and home folder (the pure rule behind the above).
QString configFolderFor(const QString &os, const QString &home);

// The running system's name as the platform reports it.
QString systemName();
PlatformInfo osAndDesktopEnvironment();

// A size text split into its number and unit ("3.29", "GiB"). The number is
// already formatted: whole in B and KiB (and MiB for sizes), at most one
// decimal for MiB speeds, at most two for GiB and TiB with at least one shown.
struct SizeText {
    QString number;
    QString unit;
    QString text() const { return number + QLatin1Char(' ') + unit; }
};
enum class SizeKind { FileSize, Speed };
SizeText humanReadableSize(double size, SizeKind input_type = SizeKind::FileSize);

// Shortest decimal form of a value rounded (ties to even) to `decimals`
// places, always with at least one decimal digit: 3 -> "3.0", 3.10 -> "3.1".
QString shortDecimal(double value, int decimals);

// Time-left text for a number of seconds: 42s, 17m, 1h 2m.
QString convertTime(double seconds);

// Bytes that a size text stands for; no value when the text is not a size
// text or its number is not finite, negative or beyond a qint64.
std::optional<qint64> convertToByte(const QString &file_size);

// Bytes available to the user on the file system that holds `dir`.
std::optional<qint64> freeSpace(const QString &dir);

// Local date stamp "yyyy/MM/dd , HH:mm:ss".
QString nowDate();

// Request headers, in the order they were given. A later entry with the same
// name replaces the value of the earlier one in place.
class HeaderMap {
public:
    using Entry = std::pair<QString, QString>;
    void set(const QString &name, const QString &value);
    std::optional<QString> value(const QString &name) const;
    bool remove(const QString &name);
    const std::vector<Entry> &entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool operator==(const HeaderMap &) const = default;

private:
    std::vector<Entry> entries_;
};

// Longest header line kept whole before it is folded.
inline constexpr qsizetype kMaxHeaderLine = 998;

// Header text: lines of name, colon, blank and value. A long line is folded
// into continuation lines that start with a blank or a tab and never with a
// "name:", so a pasted header stays a header of its own even when it is
// indented, and headerToDict(dictToHeader(map)) gives the map back.
QString fold(const QString &name, const QString &value);
QString dictToHeader(const HeaderMap &data);
HeaderMap headerToDict(const QString &headers);

struct Cookie {
    QString name;
    QString value;
    QString domain;
    QString path;
    bool operator==(const Cookie &) const = default;
};
using CookieJar = std::vector<Cookie>;

// Cookies of a Netscape cookie file; no value when the file does not exist.
std::optional<CookieJar> readCookieJar(const QString &load_cookies);

// The last segment of a link's path, after percent-decoding the whole link.
QString getFileNameFromLink(const QString &link);

}  // namespace zdm
