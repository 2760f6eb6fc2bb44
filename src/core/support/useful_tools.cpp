#include "useful_tools.h"

#include "constants.h"
#include "fs_path.h"
#include "logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <sys/utsname.h>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

QString configFolderFor(const QString &os, const QString &home)
{
    if (os == Os::DARWIN)
        return QDir(home).filePath(QStringLiteral("Library/Application Support/zelvaronix_download_manager"));
    if (os == Os::WINDOWS)
        return home + u"\\AppData\\Local\\zelvaronix_download_manager"_s;
    return QDir(home).filePath(QStringLiteral(".config/zelvaronix_download_manager"));
}

QString determineConfigFolder()
{
    return configFolderFor(systemName(), QDir::toNativeSeparators(QDir::homePath()));
}

QString systemName()
{
#if defined(Q_OS_WIN)
    return Os::WINDOWS;
#elif defined(Q_OS_UNIX)
    struct utsname info {};
    if (uname(&info) == 0)
        return QString::fromLocal8Bit(info.sysname);
    return Os::LINUX;
#else
    return QString();
#endif
}

PlatformInfo osAndDesktopEnvironment()
{
    PlatformInfo info{systemName(), std::nullopt};
    if (Os::UNIX_LIKE.contains(info.os) && qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP"))
        info.desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower();
    return info;
}

namespace {

QString fixedDecimal(double value, int decimals)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString::number(value, 'f', decimals);
    return QString::fromLatin1(buf, result.ptr - buf);
}

QString countText(double size)
{
    if (std::isfinite(size) && size == std::trunc(size) && std::fabs(size) < 9.0e15)
        return QString::number(static_cast<qint64>(size));
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, size);
    return QString::fromLatin1(buf, result.ptr - buf);
}

}  // namespace

QString shortDecimal(double value, int decimals)
{
    QString text = fixedDecimal(value, decimals);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text + u".0"_s;
    qsizetype end = text.size();
    while (end > dot + 2 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    return text.left(end);
}

SizeText humanReadableSize(double size, SizeKind input_type)
{
    static const char *const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    if (!(size >= 1024.0))
        return {countText(size), QStringLiteral("B")};
    int steps = 0;
    // TiB is the largest unit: beyond it the number simply grows.
    while (size >= 1024.0 && steps < 4) {
        size /= 1024.0;
        ++steps;
    }
    QString number;
    if (steps >= 3)
        number = shortDecimal(size, 2);
    else if (steps == 2 && input_type == SizeKind::Speed)
        number = shortDecimal(size, 1);
    else
        number = fixedDecimal(size, 0);  // whole number, ties to even
    return {number, QString::fromLatin1(units[steps])};
}

QString convertTime(double seconds)
{
    const qint64 whole_seconds = static_cast<qint64>(seconds);
    const qint64 minutes = whole_seconds / 60;
    if (minutes == 0)
        return QString::number(whole_seconds) + u's';
    if (minutes < 60)
        return QString::number(minutes) + u'm';
    return QString::number(minutes / 60) + u"h "_s + QString::number(minutes % 60) + u'm';
}

namespace {

// The whole part of a byte count, when it is one that a qint64 can hold:
// not negative, not infinite or NaN, below 2^63.
std::optional<qint64> byteCount(double bytes)
{
    if (!std::isfinite(bytes) || bytes < 0 || bytes >= 0x1p63)
        return std::nullopt;
    return static_cast<qint64>(bytes);
}

}  // namespace

std::optional<qint64> convertToByte(const QString &file_size)
{
    bool ok = false;
    if (file_size.endsWith(u" B"_s)) {
        const double bytes = file_size.chopped(2).toDouble(&ok);
        return ok ? byteCount(bytes) : std::nullopt;
    }
    if (file_size.size() < 5 || file_size.at(file_size.size() - 4) != QLatin1Char(' '))
        return std::nullopt;
    const QString unit = file_size.right(3);
    double number = file_size.left(file_size.size() - 4).toDouble(&ok);
    if (!ok || number < 0)
        return std::nullopt;
    double factor = 0;
    if (unit == u"KiB"_s || unit == u"MiB"_s) {
        number = std::trunc(number);
        factor = unit == u"KiB"_s ? 1024.0 : 1024.0 * 1024.0;
    } else if (unit == u"GiB"_s) {
        factor = 1024.0 * 1024.0 * 1024.0;
    } else if (unit == u"TiB"_s) {
        factor = 1024.0 * 1024.0 * 1024.0 * 1024.0;
    } else {
        return std::nullopt;
    }
    return byteCount(number * factor);
}

std::optional<qint64> freeSpace(const QString &dir)
{
    std::error_code ec;
    const std::filesystem::space_info info = std::filesystem::space(toFsPath(dir), ec);
    if (ec) {
        sendToLog(u"zelvaronix couldn't find free space value:\n"_s + QString::fromStdString(ec.message()),
                  u"ERROR"_s);
        return std::nullopt;
    }
    return static_cast<qint64>(info.available);
}

QString nowDate()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd , HH:mm:ss"));
}

void HeaderMap::set(const QString &name, const QString &value)
{
    for (auto &entry : entries_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    entries_.emplace_back(name, value);
}

std::optional<QString> HeaderMap::value(const QString &name) const
{
    for (const auto &entry : entries_)
        if (entry.first == name)
            return entry.second;
    return std::nullopt;
}

bool HeaderMap::remove(const QString &name)
{
    return std::erase_if(entries_, [&](const Entry &e) { return e.first == name; }) > 0;
}

namespace {

// Characters of a header name (the "token" characters of HTTP).
bool isNameChar(QChar ch)
{
    const char16_t c = ch.unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    return c < 0x80 && QStringView(u"!#$%&'*+-.^_`|~").contains(ch);
}

bool isBlank(QChar ch) { return ch == u' ' || ch == u'\t'; }

// Where the colon of a "name:" at the start of `line` is (blanks before the
// name and between name and colon allowed), or -1 when the line has none.
qsizetype headerNameColon(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    const qsizetype name_start = i;
    while (i < line.size() && isNameChar(line[i]))
        ++i;
    if (i == name_start)
        return -1;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    return i < line.size() && line[i] == u':' ? i : -1;
}

// named[i]: the text of `line` from i on starts with a "name:" (the same
// rule as headerNameColon, for every suffix at once).
std::vector<bool> namedSuffixes(const QString &line)
{
    const qsizetype n = line.size();
    std::vector<bool> colon_after_blanks(n + 1, false), name_then_colon(n + 1, false), named(n + 1, false);
    for (qsizetype i = n - 1; i >= 0; --i) {
        const QChar ch = line.at(i);
        colon_after_blanks[i] = ch == u':' || (isBlank(ch) && colon_after_blanks[i + 1]);
        name_then_colon[i] = isNameChar(ch) && (name_then_colon[i + 1] || colon_after_blanks[i + 1]);
        named[i] = isBlank(ch) ? named[i + 1] : name_then_colon[i];
    }
    return named;
}

// A folded line: where its pieces start in the whole line, and whether a
// piece begins with an added tab (a hard cut) rather than with a blank of
// the value itself.
struct FoldCut {
    qsizetype at;
    bool hard;
};

// The cut that ends the piece starting at `start`. Every later piece must
// read as a continuation, so neither the piece (unless it is the first)
// nor what follows it may start with a "name:". Preferred: the last blank
// within the first kMaxHeaderLine characters, then a hard cut, each first
// with a clean rest and then with a rest that is itself cut again. No
// value when nothing fits; the caller then keeps the rest whole.
std::optional<FoldCut> findFoldCut(const QString &line, const std::vector<bool> &named, qsizetype start, bool tab,
                                   qsizetype first_min)
{
    const qsizetype n = line.size();
    const bool first = start == 0;
    const qsizetype own_colon = first ? -1 : headerNameColon(QStringView(line).mid(start));
    const qsizetype piece_limit = own_colon < 0 ? n : start + own_colon;  // a piece must end before it
    for (const bool long_rest : {false, true}) {
        for (const bool hard : {false, true}) {
            const qsizetype added = tab ? 1 : 0;
            qsizetype at = std::min({start + kMaxHeaderLine - added - (hard ? 0 : 1), piece_limit, n - 1});
            const qsizetype lowest = std::max(first ? first_min : start + 1, hard ? start + 2 - added : start + 1);
            for (; at >= lowest; --at) {
                if (hard ? line.at(at - 1).isHighSurrogate() : line.at(at) != u' ')
                    continue;
                const qsizetype rest = n - at + (hard ? 1 : 0);
                if (long_rest ? rest > kMaxHeaderLine : !named[at])
                    return FoldCut{at, hard};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// A long line is cut at the last blank within its first kMaxHeaderLine
// characters; the continuation starts with that blank. When no blank can
// be used, the line is cut hard and the continuation starts with an added
// tab, which headerToDict drops again. No continuation starts with a
// "name:", which is how headerToDict tells it from a pasted header that is
// indented.
QString fold(const QString &name, const QString &value)
{
    const QString line = name + u": "_s + value;
    if (line.size() <= kMaxHeaderLine)
        return line;
    const std::vector<bool> named = namedSuffixes(line);
    QStringList pieces;
    qsizetype start = 0;
    bool tab = false;
    while (line.size() - start + (tab ? 1 : 0) > kMaxHeaderLine) {
        const std::optional<FoldCut> cut = findFoldCut(line, named, start, tab, name.size() + 1);
        if (!cut)
            break;  // longer than wished, but nothing is lost
        pieces << (tab ? u"\t"_s : QString()) + line.mid(start, cut->at - start);
        start = cut->at;
        tab = cut->hard;
    }
    pieces << (tab ? u"\t"_s : QString()) + line.mid(start);
    return pieces.join(QLatin1Char('\n'));
}

QString dictToHeader(const HeaderMap &data)
{
    QStringList lines;
    for (const auto &[name, value] : data.entries())
        lines << fold(name, value);
    return lines.join(QLatin1Char('\n'));
}

HeaderMap headerToDict(const QString &headers)
{
    // Join folded continuations back onto their header line first: a line
    // that starts with a blank or a tab and has no "name:" of its own. A
    // tab that begins one was added by a hard cut (see fold()).
    QStringList logical;
    const QStringList lines = headers.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        const bool continuation = !line.isEmpty() && isBlank(line.at(0)) && headerNameColon(line) < 0;
        if (continuation && !logical.isEmpty())
            logical.last() += line.at(0) == u'\t' ? line.mid(1) : line;
        else
            logical << line;
    }
    HeaderMap result;
    for (const QString &line : std::as_const(logical)) {
        const QStringView start = QStringView(line).trimmed();
        if (start.startsWith(u"GET") || start.startsWith(u"POST"))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString name = line.left(colon).trimmed();
        if (!name.isEmpty())
            result.set(name, line.mid(colon + 1).trimmed());
    }
    return result;
}

std::optional<CookieJar> readCookieJar(const QString &load_cookies)
{
    if (load_cookies.isEmpty())
        return std::nullopt;
    QFile file(load_cookies);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QString http_only = QStringLiteral("#HttpOnly_");
    CookieJar jar;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.size() != 7 || fields.at(0) == u"#"_s)
            continue;
        QString domain = fields.at(0);
        // Browsers and curl mark HttpOnly cookies with a prefix on the domain.
        if (domain.startsWith(http_only))
            domain = domain.mid(http_only.size());
        else if (domain.startsWith(u'#'))
            continue;
        jar.push_back(Cookie{fields.at(5), fields.at(6), domain, fields.at(2)});
    }
    return jar;
}

QString getFileNameFromLink(const QString &link)
{
    QString rest = QUrl::fromPercentEncoding(link.toUtf8());
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    const QRegularExpressionMatch match = scheme.match(rest);
    if (match.hasMatch())
        rest = rest.mid(match.capturedLength());
    if (rest.startsWith(u"//"_s)) {
        qsizetype end = 2;
        while (end < rest.size() && rest.at(end) != u'/' && rest.at(end) != u'?' && rest.at(end) != u'#')
            ++end;
        rest = rest.mid(end);
    }
    qsizetype path_end = 0;
    while (path_end < rest.size() && rest.at(path_end) != u'?' && rest.at(path_end) != u'#')
        ++path_end;
    QString path = rest.left(path_end);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path.section(QLatin1Char('/'), -1);
}

}  // namespace zdm
