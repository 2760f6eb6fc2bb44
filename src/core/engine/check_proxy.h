#pragma once
// The desktop's own proxy settings, for the "Detect System Proxy Settings"
// buttons of the add-link and properties dialogs.
//
// Where they come from:
//   KDE      the proxy entries of ~/.config/kioslaverc
//   GNOME    `gsettings get org.gnome.system.proxy ...`
//   others   the proxy environment variables (http_proxy, https_proxy,
//            ftp_proxy, socks_proxy, all_proxy; the lower-case name wins over
//            the upper-case one), the output of `scutil --proxy` on macOS and
//            the Internet Settings of the current user on Windows.
// Only HTTP, HTTPS and FTP proxies become results; a SOCKS proxy is only
// mentioned in the log.

#include "support/program_location.h"
#include "support/useful_tools.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace zdm {

// Keys, each present only when found: "http_proxy_ip", "http_proxy_port",
// "https_proxy_ip", "https_proxy_port", "ftp_proxy_ip", "ftp_proxy_port".
using ProxyMap = QMap<QString, QString>;

// Detects the proxies, writes what it found into the initialization log and
// returns them. Never fails: a problem only leaves keys out.
ProxyMap getProxy();

// The same without writing the log: the result and the log entries.
struct ProxyReport {
    ProxyMap proxies;
    QList<LogEntry> log;
};
ProxyReport detectSystemProxy(const PlatformInfo &platform);

// The pieces behind it, usable on their own.
struct ProxyAddress {
    QString host;
    QString port;
    bool operator==(const ProxyAddress &) const = default;
};

// "scheme://host port" as kioslaverc keeps it; a "user:password@" before
// the host is dropped and never reaches the result or the log.
std::optional<ProxyAddress> parseKdeProxyValue(const QString &value);
// "scheme://host:port" with an optional path; user name and password, when
// present, are dropped and never reach the result or the log.
std::optional<ProxyAddress> parseProxyAddress(const QString &address);
// The text between single quotes of a gsettings answer.
std::optional<QString> gsettingsText(const QString &output);
// The same, as a host: only when it holds only letters, digits, "_" and ".".
std::optional<QString> parseGsettingsHost(const QString &output);
// A host as a user may have typed it, without a "user:password@" before it.
QString withoutCredentials(const QString &host);

// Addresses per scheme ("http", "https", "ftp", "socks") from the output of
// `scutil --proxy`, and whether it says SOCKS is on.
QMap<QString, QString> macProxyAddresses(const QString &scutil_output);
bool macSocksEnabled(const QString &scutil_output);
// Addresses per scheme from the Windows "ProxyServer" value, which is either
// "host:port" for every scheme or "http=host:port;https=...;socks=...".
QMap<QString, QString> windowsProxyAddresses(const QString &proxy_server);

// The map as the log shows it: {'name': 'value', ...}.
QString proxyMapLiteral(const ProxyMap &proxies);

}  // namespace zdm
