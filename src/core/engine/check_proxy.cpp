/*
 * Reads the desktop's proxy settings from a single source and collects them into a ProxyReport of
 * keys plus log entries. detectSystemProxy keeps only the last ":"-separated part of the desktop
 * name on Unix-like systems. It then picks kioslaverc for "kde", gsettings for "gnome" and
 * otherwise environment variables, scutil output or the Windows registry. Every source reports
 * through a Collector, which stores host and port under "<scheme>_proxy_ip" and
 * "<scheme>_proxy_port" and appends log entries of the INITIALIZATION type. SOCKS settings only
 * add a log line. getProxy runs detection for the current platform and passes the gathered entries
 * to the log afterwards.
 */
#include "check_proxy.h"

#include "support/constants.h"
#include "support/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#if defined(Q_OS_WIN)
#include <QSettings>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Ten seconds per external command, handed to runCommand.
constexpr int kCommandTimeoutMs = 10000;
const QString kLogType = u"INITIALIZATION"_s;
// Only these three schemes ever become keys of the result.
const QStringList kSchemes = {u"http"_s, u"https"_s, u"ftp"_s};

// Holds a reference to the report, so it must not outlive it; detectSystemProxy keeps both in one
// scope.
class Collector {
public:
    explicit Collector(ProxyReport &report) : report_(report) {}
    void log(const QString &text) { report_.log.append(LogEntry{text, kLogType}); }
    void take(const QString &scheme, const ProxyAddress &address)
    {
        report_.proxies.insert(scheme + u"_proxy_ip"_s, address.host);
        report_.proxies.insert(scheme + u"_proxy_port"_s, address.port);
    }
    void noteSocks(const QString &host)
    {
        // An empty host, as the macOS path passes, gives the shorter message.
        log(host.isEmpty() ? u"SOCKS proxy detected"_s : u"SOCKS proxy detected: "_s + host);
    }

private:
    ProxyReport &report_;
};

// `ok`, when given, tells whether the command succeeded; the output is decoded as UTF-8 either
// way, so callers without `ok` treat a failed command as whatever it printed.
QString commandOutput(const QStringList &arguments, bool *ok = nullptr)
{
    const CommandResult result = runCommand(arguments, kCommandTimeoutMs);
    if (ok)
        *ok = result.succeeded();
    return QString::fromUtf8(result.standard_output);
}

// kioslaverc: lines of name, "=" and value; later lines win.
void fromKioslaverc(Collector &out)
{
    // The path is fixed under the home folder's .config.
    const QString path = QDir(QDir::homePath()).filePath(u".config/kioslaverc"_s);
    if (!QFileInfo(path).isFile()) {
        out.log(u"no proxy file detected"_s);
        return;
    }
    QMap<QString, QString> values;
    QFile file(path);
    // If the file cannot be opened, `values` stays empty and the ProxyType test below logs that no
    // manual proxy exists.
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString &line : lines) {
            // Lines without "=", such as group headers, are skipped; keys of all groups share one
            // map. Keys are trimmed, values are not, except for a carriage return from CRLF files.
            const qsizetype equals = line.indexOf(u'=');
            if (equals < 0)
                continue;
            QString value = line.mid(equals + 1);
            if (value.endsWith(u'\r'))
                value.chop(1);
            values.insert(line.left(equals).trimmed(), value);
        }
    }
    // Only ProxyType 1 counts as a manual proxy; any other value, or none, ends the search.
    if (values.value(u"ProxyType"_s) != u"1"_s) {
        out.log(u"no manual proxy detected"_s);
        return;
    }
    for (const QString &scheme : kSchemes) {
        // Looks up httpProxy, httpsProxy and ftpProxy.
        if (const auto address = parseKdeProxyValue(values.value(scheme + u"Proxy"_s)))
            out.take(scheme, *address);
        else
            out.log(u"no manual %1 proxy detected"_s.arg(scheme));
    }
    if (const auto socks = parseKdeProxyValue(values.value(u"socksProxy"_s)))
        out.noteSocks(socks->host);
}

void fromGsettings(Collector &out)
{
    const QString base = u"org.gnome.system.proxy"_s;
    // gsettings prints the mode quoted, such as 'manual', so the test uses contains; a failed
    // command prints nothing and counts as no manual proxy.
    const QString mode = commandOutput({u"gsettings"_s, u"get"_s, base, u"mode"_s});
    if (!mode.contains(u"manual"_s)) {
        out.log(u"no manual proxy detected"_s);
        return;
    }
    // The text of `scheme`'s host setting, when gsettings answers.
    auto host_text = [&base](const QString &scheme) -> std::optional<QString> {
        bool ok = false;
        const QString output = commandOutput({u"gsettings"_s, u"get"_s, base + u'.' + scheme, u"host"_s}, &ok);
        // A failed command gives nullopt, so that scheme is logged as missing.
        return ok ? std::optional(output) : std::nullopt;
    };
    for (const QString &scheme : kSchemes) {
        const std::optional<QString> output = host_text(scheme);
        // The host must pass parseGsettingsHost; an empty '' fails, since its pattern needs at
        // least one character.
        const std::optional<QString> host = output ? parseGsettingsHost(*output) : std::nullopt;
        bool ok = false;
        // The port is asked for only when the host is usable; gsettings prints a bare number with
        // a line feed, hence the trim.
        const QString port =
            host ? commandOutput({u"gsettings"_s, u"get"_s, base + u'.' + scheme, u"port"_s}, &ok).trimmed()
                 : QString();
        if (host && ok && !port.isEmpty())
            out.take(scheme, ProxyAddress{*host, port});
        else
            out.log(u"no %1 proxy detected"_s.arg(scheme));
    }
    // Any SOCKS host that is set is worth the note, whatever it looks like.
    const std::optional<QString> socks_output = host_text(u"socks"_s);
    // The SOCKS host uses the plain quoted text, not the strict host check, and has any
    // credentials stripped before it reaches the log.
    const QString socks = socks_output ? gsettingsText(*socks_output).value_or(QString()).trimmed() : QString();
    if (!socks.isEmpty())
        out.noteSocks(withoutCredentials(socks));
}

QString proxyVariable(const QString &scheme)
{
    // For example "https" gives "https_proxy", then "HTTPS_PROXY"; an empty lower-case variable
    // also falls back to the upper-case one.
    const QByteArray lower = scheme.toLatin1() + "_proxy";
    const QString value = qEnvironmentVariable(lower.constData());
    if (!value.isEmpty())
        return value;
    return qEnvironmentVariable(lower.toUpper().constData());
}

void fromPlatformSettings(Collector &out, const QString &os, const QString &desktop)
{
    QMap<QString, QString> addresses;
    bool mac_socks = false;
    if (os == Os::DARWIN) {
        // One scutil run feeds both the address map and the SOCKS flag.
        const QString scutil = commandOutput({u"scutil"_s, u"--proxy"_s});
        addresses = macProxyAddresses(scutil);
        mac_socks = macSocksEnabled(scutil);
    } else if (os == Os::WINDOWS) {
#if defined(Q_OS_WIN)
        // Only Windows builds read the registry; with another build `addresses` stays empty and
        // every scheme is logged as missing.
        const QSettings internet(u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"_s,
                                 QSettings::NativeFormat);
        if (internet.value(u"ProxyEnable"_s).toInt() == 1)
            addresses = windowsProxyAddresses(internet.value(u"ProxyServer"_s).toString());
#endif
    } else {
        // socks and all are read too, but only for the SOCKS note; all_proxy never fills in http,
        // https or ftp.
        for (const QString &scheme : kSchemes + QStringList{u"socks"_s, u"all"_s})
            addresses.insert(scheme, proxyVariable(scheme));
    }

    for (const QString &scheme : kSchemes) {
        if (const auto address = parseProxyAddress(addresses.value(scheme)))
            out.take(scheme, *address);
        else
            out.log(u"no %1 proxy detected"_s.arg(scheme));
    }
    if (os == Os::DARWIN) {
        if (mac_socks)
            out.noteSocks(QString());
    } else {
        // Under unity7 the SOCKS note comes from all_proxy, elsewhere from socks_proxy; on Windows
        // it comes from the registry's socks entry.
        const QString socks_scheme = desktop == u"unity7"_s ? u"all"_s : u"socks"_s;
        if (const auto socks = parseProxyAddress(addresses.value(socks_scheme)))
            out.noteSocks(socks->host);
    }
}

// Backslashes are doubled first, so the backslashes added for quotes and line feeds are not
// doubled again: a'b becomes 'a\'b'.
QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(u"\\"_s, u"\\\\"_s).replace(u"'"_s, u"\\'"_s).replace(u"\n"_s, u"\\n"_s);
    return u'\'' + escaped + u'\'';
}

}  // namespace

std::optional<ProxyAddress> parseKdeProxyValue(const QString &value)
{
    const qsizetype slashes = value.indexOf(u"//"_s);
    if (slashes < 0)
        return std::nullopt;
    // "user:password@" before the host is skipped: a password may hold
    // blanks and "@", so the host begins after the last "@".
    const qsizetype at = value.lastIndexOf(u'@');
    const qsizetype host_start = at > slashes ? at + 1 : slashes + 2;
    const qsizetype blank = value.indexOf(u' ', host_start);
    // A value without a blank between host and port is rejected.
    if (blank < 0)
        return std::nullopt;
    const QString host = value.mid(host_start, blank - host_start);
    QString port = value.mid(blank + 1);
    // A trailing "/" or line break is dropped, so "8080/" gives "8080"; the rest of the port is
    // not checked for digits.
    port.remove(u'/').remove(u'\n').remove(u'\r');
    if (host.isEmpty() || port.isEmpty())
        return std::nullopt;
    return ProxyAddress{host, port};
}

std::optional<ProxyAddress> parseProxyAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (!text.contains(u"://"_s))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() || url.port() < 1)
        return std::nullopt;
    return ProxyAddress{url.host(), QString::number(url.port())};
}

std::optional<QString> gsettingsText(const QString &output)
{
    // Only the first quoted span is taken; escaped quotes inside are not handled.
    static const QRegularExpression quoted_text(u"'([^']*)'"_s);
    const QRegularExpressionMatch match = quoted_text.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

std::optional<QString> parseGsettingsHost(const QString &output)
{
    // With Unicode properties \w covers letters, digits and "_" of any script; the anchors and "+"
    // require the whole text and at least one character.
    static const QRegularExpression allowed(u"^[\\w.]+$"_s, QRegularExpression::UseUnicodePropertiesOption);
    const std::optional<QString> host = gsettingsText(output);
    if (!host || !allowed.match(*host).hasMatch())
        return std::nullopt;
    return host;
}

QString withoutCredentials(const QString &host)
{
    // The last "@" is used, so a password holding "@" is dropped whole.
    const qsizetype at = host.lastIndexOf(u'@');
    return at < 0 ? host : host.mid(at + 1);
}

QMap<QString, QString> macProxyAddresses(const QString &scutil_output)
{
    QMap<QString, QString> entries;
    const QStringList lines = scutil_output.split(u'\n');
    for (const QString &line : lines) {
        // scutil lines look like "HTTPProxy : proxy.lan"; a position above 0 ensures the key
        // before " : " is not empty.
        const qsizetype colon = line.indexOf(u" : "_s);
        if (colon > 0)
            entries.insert(line.left(colon).trimmed(), line.mid(colon + 3).trimmed());
    }
    QMap<QString, QString> addresses;
    const QStringList schemes = kSchemes + QStringList{u"socks"_s};
    for (const QString &scheme : schemes) {
        const QString key = scheme.toUpper();
        const QString host = entries.value(key + u"Proxy"_s);
        if (entries.value(key + u"Enable"_s) != u"1"_s || host.isEmpty())
            continue;
        const QString port = entries.value(key + u"Port"_s);
        addresses.insert(scheme, scheme + u"://"_s + host + (port.isEmpty() ? QString() : u':' + port));
    }
    return addresses;
}

bool macSocksEnabled(const QString &scutil_output)
{
    const QStringList lines = scutil_output.split(u'\n');
    for (const QString &line : lines) {
        // simplified() collapses the spacing, so "SOCKSEnable : 1" splits into three words; the
        // middle word is not checked.
        const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 3 && words.at(0) == u"SOCKSEnable"_s && words.at(2) == u"1"_s)
            return true;
    }
    return false;
}

QMap<QString, QString> windowsProxyAddresses(const QString &proxy_server)
{
    QMap<QString, QString> addresses;
    auto with_scheme = [](const QString &scheme, const QString &address) {
        // An address that already names a scheme is kept as it is.
        return address.contains(u"://"_s) ? address : scheme + u"://"_s + address;
    };
    const QString server = proxy_server.trimmed();
    if (server.isEmpty())
        return addresses;
    if (!server.contains(u'=')) {
        for (const QString &scheme : kSchemes)
            addresses.insert(scheme, with_scheme(u"http"_s, server));
        return addresses;
    }
    const QStringList parts = server.split(u';', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype equals = part.indexOf(u'=');
        // Parts with no "=" or an empty name before it are skipped.
        if (equals <= 0)
            continue;
        const QString scheme = part.left(equals).trimmed().toLower();
        const QString address = part.mid(equals + 1).trimmed();
        addresses.insert(scheme, with_scheme(scheme == u"socks"_s ? u"socks"_s : u"http"_s, address));
    }
    return addresses;
}

// Keys come out in the fixed order http, https, ftp, each ip before port, and missing ones are
// left out; an empty map gives "{}".
QString proxyMapLiteral(const ProxyMap &proxies)
{
    QStringList pairs;
    for (const QString &scheme : kSchemes) {
        for (const QString &part : {u"_proxy_ip"_s, u"_proxy_port"_s}) {
            const QString key = scheme + part;
            if (proxies.contains(key))
                pairs.append(quoted(key) + u": "_s + quoted(proxies.value(key)));
        }
    }
    return u'{' + pairs.join(u", "_s) + u'}';
}

ProxyReport detectSystemProxy(const PlatformInfo &platform)
{
    ProxyReport report;
    Collector out(report);
    // The desktop name counts only on Unix-like systems; elsewhere it is empty, which leads to the
    // platform settings.
    const bool unix_like = Os::UNIX_LIKE.contains(platform.os);
    QString desktop = unix_like ? platform.desktop.value_or(QString()) : QString();
    // For example "x:kde" becomes "kde", so a prefixed name still matches below.
    if (desktop.contains(u':'))
        desktop = desktop.mid(desktop.lastIndexOf(u':') + 1);

    out.log(u"platform : "_s + platform.os);
    if (unix_like)
        out.log(desktop.isEmpty() ? u"Desktop Environment not detected!"_s : u"Desktop environment: "_s + desktop);

    if (desktop == u"kde"_s)
        fromKioslaverc(out);
    else if (desktop == u"gnome"_s)
        fromGsettings(out);
    else
        fromPlatformSettings(out, platform.os, desktop);

    out.log(u"proxy: "_s + proxyMapLiteral(report.proxies));
    return report;
}

ProxyMap getProxy()
{
    // The entries reach the log in the order collected, only after detection has finished.
    const ProxyReport report = detectSystemProxy(osAndDesktopEnvironment());
    for (const LogEntry &entry : report.log)
        sendToLog(entry.text, entry.type);
    return report.proxies;
}

}  // namespace zdm
