#include "engine/check_proxy.h"
#include "support/constants.h"
#include "support/logger.h"
#include "test_env.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

const QString kInit = u"INITIALIZATION"_s;

QStringList texts(const QList<LogEntry> &log)
{
    QStringList result;
    for (const LogEntry &entry : log) {
        EXPECT_EQ(entry.type, kInit) << entry.text.toStdString();
        result << entry.text;
    }
    return result;
}

TEST(ProxyParsing, KdeValues)
{
    struct Case {
        QString value;
        std::optional<ProxyAddress> expected;
    };
    const Case cases[] = {
        {u"http://10.0.0.1 8080"_s, ProxyAddress{u"10.0.0.1"_s, u"8080"_s}},
        {u"https://proxy.lan 3128/"_s, ProxyAddress{u"proxy.lan"_s, u"3128"_s}},
        {u"http://proxy.lan 3128\n"_s, ProxyAddress{u"proxy.lan"_s, u"3128"_s}},
        // Credentials before the host are dropped, also when the password holds blanks or "@".
        {u"http://user:pw@proxy.lan 8080"_s, ProxyAddress{u"proxy.lan"_s, u"8080"_s}},
        {u"http://us er:p@ss w0rd@10.0.0.2 3128/"_s, ProxyAddress{u"10.0.0.2"_s, u"3128"_s}},
        {u"http://user:pw@ 8080"_s, std::nullopt},
        {u"http://proxy.lan:3128"_s, std::nullopt},  // no blank before the port
        {u"proxy.lan 3128"_s, std::nullopt},         // no "//"
        {u"http:// 3128"_s, std::nullopt},           // no host
        {u"http://proxy.lan "_s, std::nullopt},      // no port
        {u""_s, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseKdeProxyValue(c.value), c.expected) << c.value.toStdString();
}

TEST(ProxyParsing, AddressesFromTheEnvironmentAndSystemSettings)
{
    struct Case {
        QString address;
        std::optional<ProxyAddress> expected;
    };
    const Case cases[] = {
        {u"http://10.9.8.7:8080"_s, ProxyAddress{u"10.9.8.7"_s, u"8080"_s}},
        {u"http://10.9.8.7:8080/"_s, ProxyAddress{u"10.9.8.7"_s, u"8080"_s}},
        {u"https://proxy.corp:443/path\n"_s, ProxyAddress{u"proxy.corp"_s, u"443"_s}},
        {u"socks5://[::1]:1080"_s, ProxyAddress{u"::1"_s, u"1080"_s}},
        // Credentials in the address never become the host or the port.
        {u"http://user:secret@proxy.corp:3128"_s, ProxyAddress{u"proxy.corp"_s, u"3128"_s}},
        {u"proxy.corp:3128"_s, std::nullopt},  // no scheme
        {u"http://proxy.corp"_s, std::nullopt},  // no port
        {u"http://proxy.corp:port"_s, std::nullopt},
        {u"http://:3128"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseProxyAddress(c.address), c.expected) << c.address.toStdString();
}

TEST(ProxyParsing, GsettingsHosts)
{
    EXPECT_EQ(parseGsettingsHost(u"'10.1.2.3'\n"_s), u"10.1.2.3"_s);
    EXPECT_EQ(parseGsettingsHost(u"'proxy_1.lan'\n"_s), u"proxy_1.lan"_s);
    EXPECT_EQ(parseGsettingsHost(u"'proxy-host.lan'\n"_s), std::nullopt);  // "-" is not taken
    EXPECT_EQ(parseGsettingsHost(u"'10.1.2.3 ; x'\n"_s), std::nullopt);
    EXPECT_EQ(parseGsettingsHost(u"''\n"_s), std::nullopt);
    EXPECT_EQ(parseGsettingsHost(u"10.1.2.3\n"_s), std::nullopt);
}

TEST(ProxyParsing, MacAndWindowsSettings)
{
    const QString scutil = u"<dictionary> {\n  ExceptionsList : <array> {\n    0 : *.local\n  }\n"
                           "  FTPPassive : 1\n  HTTPEnable : 1\n  HTTPPort : 3128\n  HTTPProxy : 10.1.2.3\n"
                           "  HTTPSEnable : 0\n  HTTPSPort : 443\n  HTTPSProxy : 10.4.4.4\n"
                           "  SOCKSEnable : 1\n  SOCKSProxy : 10.5.5.5\n}\n"_s;
    const QMap<QString, QString> mac = macProxyAddresses(scutil);
    EXPECT_EQ(mac.value(u"http"_s), u"http://10.1.2.3:3128"_s);
    EXPECT_FALSE(mac.contains(u"https"_s));  // switched off
    EXPECT_FALSE(mac.contains(u"ftp"_s));
    EXPECT_TRUE(macSocksEnabled(scutil));
    EXPECT_FALSE(macSocksEnabled(u"  SOCKSEnable : 0\n"_s));
    EXPECT_FALSE(macSocksEnabled(u"  SOCKSEnable : 1 2\n"_s));

    const QMap<QString, QString> one = windowsProxyAddresses(u"10.1.2.3:3128"_s);
    EXPECT_EQ(one.value(u"http"_s), u"http://10.1.2.3:3128"_s);
    EXPECT_EQ(one.value(u"https"_s), u"http://10.1.2.3:3128"_s);
    EXPECT_EQ(one.value(u"ftp"_s), u"http://10.1.2.3:3128"_s);
    const QMap<QString, QString> split = windowsProxyAddresses(u"http=10.1.2.3:80;https=10.4.4.4:443;socks=10.5.5.5:1080"_s);
    EXPECT_EQ(split.value(u"http"_s), u"http://10.1.2.3:80"_s);
    EXPECT_EQ(split.value(u"https"_s), u"http://10.4.4.4:443"_s);
    EXPECT_EQ(split.value(u"socks"_s), u"socks://10.5.5.5:1080"_s);
    EXPECT_FALSE(split.contains(u"ftp"_s));
    EXPECT_TRUE(windowsProxyAddresses(u" "_s).isEmpty());
}

TEST(ProxyParsing, MapLiteral)
{
    EXPECT_EQ(proxyMapLiteral({}), u"{}"_s);
    const ProxyMap proxies{{u"ftp_proxy_ip"_s, u"f"_s},
                           {u"http_proxy_port"_s, u"3128"_s},
                           {u"http_proxy_ip"_s, u"10.1.2.3"_s},
                           {u"https_proxy_ip"_s, u"it's\\"_s}};
    EXPECT_EQ(proxyMapLiteral(proxies),
              u"{'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128', 'https_proxy_ip': 'it\\'s\\\\', "
              "'ftp_proxy_ip': 'f'}"_s);
}

// Every test starts without proxy variables and without a kioslaverc.
class ProxyDetection : public ::testing::Test {
protected:
    static constexpr const char *kVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                                 "ftp_proxy",  "FTP_PROXY",  "socks_proxy", "SOCKS_PROXY",
                                                 "all_proxy",  "ALL_PROXY"};
    void SetUp() override
    {
        for (const char *name : kVariables) {
            if (qEnvironmentVariableIsSet(name))
                saved_.append({name, qgetenv(name)});
            qunsetenv(name);
        }
        QFile::remove(kioslaverc());
    }
    void TearDown() override
    {
        for (const char *name : kVariables)
            qunsetenv(name);
        for (const auto &[name, value] : saved_)
            qputenv(name, value);
        QFile::remove(kioslaverc());
    }
    static QString kioslaverc() { return QDir::homePath() + u"/.config/kioslaverc"_s; }
    static ProxyReport detect(const QString &desktop, const QString &os = Os::LINUX)
    {
        return detectSystemProxy(PlatformInfo{os, desktop.isNull() ? std::nullopt : std::optional(desktop)});
    }

private:
    QList<std::pair<const char *, QByteArray>> saved_;
};

TEST_F(ProxyDetection, KdeFile)
{
    struct Case {
        const char *what;
        QByteArray file;  // empty: no file at all
        ProxyMap proxies;
        QStringList lines;
    };
    const Case cases[] = {
        {"manual proxies, one malformed, one missing",
         "[$Version]\nupdate_info=kioslave.upd:kde4.2\n\n[Proxy Settings]\nProxyType=1\n"
         "httpProxy=http://10.1.2.3 3128\nhttpsProxy=http://10.1.2.3:3129\nsocksProxy=socks://10.5.5.5 1080\n"
         "a line without an equals sign\n",
         {{u"http_proxy_ip"_s, u"10.1.2.3"_s}, {u"http_proxy_port"_s, u"3128"_s}},
         {u"no manual https proxy detected"_s, u"no manual ftp proxy detected"_s, u"SOCKS proxy detected: 10.5.5.5"_s,
          u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128'}"_s}},
        {"all three, names padded, CRLF lines",
         "ProxyType=1\r\n httpProxy =http://a.lan 1/\r\nhttpsProxy=https://b.lan 2\r\nftpProxy=ftp://c.lan 3\r\n",
         {{u"http_proxy_ip"_s, u"a.lan"_s},
          {u"http_proxy_port"_s, u"1"_s},
          {u"https_proxy_ip"_s, u"b.lan"_s},
          {u"https_proxy_port"_s, u"2"_s},
          {u"ftp_proxy_ip"_s, u"c.lan"_s},
          {u"ftp_proxy_port"_s, u"3"_s}},
         {u"proxy: {'http_proxy_ip': 'a.lan', 'http_proxy_port': '1', 'https_proxy_ip': 'b.lan', "
          "'https_proxy_port': '2', 'ftp_proxy_ip': 'c.lan', 'ftp_proxy_port': '3'}"_s}},
        {"credentials in the values",
         "ProxyType=1\nhttpProxy=http://user:s3cret@10.1.2.3 3128\nftpProxy=ftp://ftpuser:s3cret pw@@10.7.7.7 21\n"
         "socksProxy=socks://suser:s3cret@10.5.5.5 1080\n",
         {{u"http_proxy_ip"_s, u"10.1.2.3"_s},
          {u"http_proxy_port"_s, u"3128"_s},
          {u"ftp_proxy_ip"_s, u"10.7.7.7"_s},
          {u"ftp_proxy_port"_s, u"21"_s}},
         {u"no manual https proxy detected"_s, u"SOCKS proxy detected: 10.5.5.5"_s,
          u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128', 'ftp_proxy_ip': '10.7.7.7', "
          "'ftp_proxy_port': '21'}"_s}},
        {"proxy switched off", "ProxyType=0\nhttpProxy=http://10.1.2.3 3128\n", {},
         {u"no manual proxy detected"_s, u"proxy: {}"_s}},
        {"no ProxyType", "httpProxy=http://10.1.2.3 3128\n", {}, {u"no manual proxy detected"_s, u"proxy: {}"_s}},
        {"no file", "", {}, {u"no proxy file detected"_s, u"proxy: {}"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(kioslaverc());
        if (!c.file.isEmpty())
            test::writeFile(kioslaverc(), c.file);
        const ProxyReport report = detect(u"kde"_s);
        EXPECT_EQ(report.proxies, c.proxies);
        EXPECT_EQ(texts(report.log), QStringList({u"platform : Linux"_s, u"Desktop environment: kde"_s}) + c.lines);
        for (const QString &value : report.proxies)
            EXPECT_FALSE(value.contains(u"s3cret"_s) || value.contains(u"user"_s)) << value.toStdString();
    }
}

TEST_F(ProxyDetection, GnomeManualProxy)
{
    test::StandInPath path;
    path.add(u"gsettings"_s, uR"(case "$2 $3" in
  "org.gnome.system.proxy mode") echo "'manual'" ;;
  "org.gnome.system.proxy.http host") echo "'10.1.2.3'" ;;
  "org.gnome.system.proxy.http port") echo 3128 ;;
  "org.gnome.system.proxy.https host") echo "'proxy-host.lan'" ;;
  "org.gnome.system.proxy.https port") echo 443 ;;
  "org.gnome.system.proxy.ftp host") echo "'10.7.7.7'" ;;
  "org.gnome.system.proxy.ftp port") exit 1 ;;
  "org.gnome.system.proxy.socks host") echo "'10.5.5.5'" ;;
  *) exit 1 ;;
esac)"_s);
    qputenv("http_proxy", "http://10.9.9.9:8080");  // not looked at on GNOME
    const ProxyReport report = detect(u"ubuntu:gnome"_s);

    EXPECT_EQ(report.proxies, (ProxyMap{{u"http_proxy_ip"_s, u"10.1.2.3"_s}, {u"http_proxy_port"_s, u"3128"_s}}));
    EXPECT_EQ(report.proxies.value(u"http_proxy_port"_s).trimmed().toInt(), 3128);
    EXPECT_EQ(texts(report.log),
              QStringList({u"platform : Linux"_s, u"Desktop environment: gnome"_s, u"no https proxy detected"_s,
                           u"no ftp proxy detected"_s, u"SOCKS proxy detected: 10.5.5.5"_s,
                           u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128'}"_s}));
    const QString base = u"org.gnome.system.proxy"_s;
    EXPECT_EQ(path.calls(u"gsettings"_s),
              (QList<QStringList>{{u"get"_s, base, u"mode"_s},
                                  {u"get"_s, base + u".http"_s, u"host"_s},
                                  {u"get"_s, base + u".http"_s, u"port"_s},
                                  {u"get"_s, base + u".https"_s, u"host"_s},  // refused host: no port asked
                                  {u"get"_s, base + u".ftp"_s, u"host"_s},
                                  {u"get"_s, base + u".ftp"_s, u"port"_s},
                                  {u"get"_s, base + u".socks"_s, u"host"_s}}));
}

TEST_F(ProxyDetection, GnomeNotesEverySocksHostThatIsSet)
{
    struct Case {
        const char *what;
        QString answer;  // of "gsettings get org.gnome.system.proxy.socks host"
        QString note;    // empty: no note
    };
    const Case cases[] = {
        {"plain address", u"echo \"'10.5.5.5'\""_s, u"SOCKS proxy detected: 10.5.5.5"_s},
        {"a name the HTTP hosts would refuse", u"echo \"'socks-gw.corp.lan'\""_s,
         u"SOCKS proxy detected: socks-gw.corp.lan"_s},
        {"credentials typed into the host", u"echo \"'suser:s3cret@10.5.5.5'\""_s, u"SOCKS proxy detected: 10.5.5.5"_s},
        {"an address with credentials", u"echo \"'socks5://suser:s3 cr@t@socks.lan'\""_s,
         u"SOCKS proxy detected: socks.lan"_s},
        {"not set", u"echo \"''\""_s, QString()},
        {"blank", u"echo \"'  '\""_s, QString()},
        {"gsettings fails", u"exit 1"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::StandInPath path;
        path.add(u"gsettings"_s, uR"(case "$2 $3" in
  "org.gnome.system.proxy mode") echo "'manual'" ;;
  "org.gnome.system.proxy.http host") echo "'10.1.2.3'" ;;
  "org.gnome.system.proxy.http port") echo 3128 ;;
  "org.gnome.system.proxy.socks host") )"_s + c.answer + uR"( ;;
  *) echo "''" ;;
esac)"_s);
        const ProxyReport report = detect(u"gnome"_s);
        EXPECT_EQ(report.proxies, (ProxyMap{{u"http_proxy_ip"_s, u"10.1.2.3"_s}, {u"http_proxy_port"_s, u"3128"_s}}));
        QStringList expected{u"platform : Linux"_s, u"Desktop environment: gnome"_s, u"no https proxy detected"_s,
                             u"no ftp proxy detected"_s};
        if (!c.note.isEmpty())
            expected << c.note;
        expected << u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128'}"_s;
        const QStringList lines = texts(report.log);
        EXPECT_EQ(lines, expected);
        EXPECT_FALSE(lines.join(u'\n').contains(u"s3"_s));
    }
}

TEST_F(ProxyDetection, GnomeWithoutManualMode)
{
    for (const QString &script : {u"echo \"'none'\""_s, u"exit 1"_s}) {
        SCOPED_TRACE(script.toStdString());
        test::StandInPath path;
        path.add(u"gsettings"_s, script);
        const ProxyReport report = detect(u"gnome"_s);
        EXPECT_TRUE(report.proxies.isEmpty());
        EXPECT_EQ(texts(report.log), QStringList({u"platform : Linux"_s, u"Desktop environment: gnome"_s,
                                                  u"no manual proxy detected"_s, u"proxy: {}"_s}));
        EXPECT_EQ(path.calls(u"gsettings"_s).size(), 1);
    }
}

TEST_F(ProxyDetection, EnvironmentOnOtherDesktops)
{
    qputenv("http_proxy", "http://10.1.2.3:3128/");
    qputenv("HTTP_PROXY", "http://10.6.6.6:1");  // the lower-case name wins
    qputenv("HTTPS_PROXY", "http://user:secret@10.4.4.4:8443");
    qputenv("ftp_proxy", "10.7.7.7:21");  // no scheme
    qputenv("socks_proxy", "socks5://10.5.5.5:1080");
    qputenv("all_proxy", "socks5://10.8.8.8:1080");

    const ProxyReport report = detect(u"x-cinnamon"_s);
    EXPECT_EQ(report.proxies, (ProxyMap{{u"http_proxy_ip"_s, u"10.1.2.3"_s},
                                        {u"http_proxy_port"_s, u"3128"_s},
                                        {u"https_proxy_ip"_s, u"10.4.4.4"_s},
                                        {u"https_proxy_port"_s, u"8443"_s}}));
    const QStringList lines = texts(report.log);
    EXPECT_EQ(lines, QStringList({u"platform : Linux"_s, u"Desktop environment: x-cinnamon"_s,
                                  u"no ftp proxy detected"_s, u"SOCKS proxy detected: 10.5.5.5"_s,
                                  u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128', "
                                  "'https_proxy_ip': '10.4.4.4', 'https_proxy_port': '8443'}"_s}));
    EXPECT_FALSE(lines.join(u'\n').contains(u"secret"_s));

    // unity7 takes its SOCKS note from the "all" address; no desktop at all
    // is treated like any other desktop.
    EXPECT_TRUE(texts(detect(u"unity7"_s).log).contains(u"SOCKS proxy detected: 10.8.8.8"_s));
    const ProxyReport none = detect(QString());
    EXPECT_EQ(texts(none.log).mid(0, 2), QStringList({u"platform : Linux"_s, u"Desktop Environment not detected!"_s}));
    EXPECT_EQ(none.proxies.value(u"http_proxy_ip"_s), u"10.1.2.3"_s);
}

TEST_F(ProxyDetection, NothingInTheEnvironment)
{
    const ProxyReport report = detect(u"xfce"_s, Os::FREEBSD);
    EXPECT_TRUE(report.proxies.isEmpty());
    EXPECT_EQ(texts(report.log),
              QStringList({u"platform : FreeBSD"_s, u"Desktop environment: xfce"_s, u"no http proxy detected"_s,
                           u"no https proxy detected"_s, u"no ftp proxy detected"_s, u"proxy: {}"_s}));
}

TEST_F(ProxyDetection, MacSystemSettingsThroughScutil)
{
    test::StandInPath path;
    path.add(u"scutil"_s, uR"(printf '<dictionary> {\n  HTTPEnable : 1\n  HTTPPort : 3128\n  HTTPProxy : 10.1.2.3\n  SOCKSEnable : 1\n}\n')"_s);
    qputenv("https_proxy", "http://10.4.4.4:8443");  // the system settings count on macOS
    const ProxyReport report = detect(QString(), Os::DARWIN);
    EXPECT_EQ(report.proxies, (ProxyMap{{u"http_proxy_ip"_s, u"10.1.2.3"_s}, {u"http_proxy_port"_s, u"3128"_s}}));
    EXPECT_EQ(texts(report.log),
              QStringList({u"platform : Darwin"_s, u"no https proxy detected"_s, u"no ftp proxy detected"_s,
                           u"SOCKS proxy detected"_s,
                           u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128'}"_s}));
    EXPECT_EQ(path.calls(u"scutil"_s), (QList<QStringList>{{u"--proxy"_s}}));
}

TEST_F(ProxyDetection, GetProxyWritesTheInitializationLog)
{
    sendToLog(u"before the proxy check"_s, kInit);
    const QString log_path = determineConfigFolder() + u'/' + QString::fromLatin1(kInitializationLogFile);
    const qsizetype start = test::readFile(log_path).size();
    const std::optional<QByteArray> old_desktop =
        qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP") ? std::optional(qgetenv("XDG_CURRENT_DESKTOP")) : std::nullopt;
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    test::writeFile(kioslaverc(), "ProxyType=1\nhttpProxy=http://10.1.2.3 3128\n");

    const ProxyMap proxies = getProxy();
    if (old_desktop)
        qputenv("XDG_CURRENT_DESKTOP", *old_desktop);
    else
        qunsetenv("XDG_CURRENT_DESKTOP");

    EXPECT_EQ(proxies, (ProxyMap{{u"http_proxy_ip"_s, u"10.1.2.3"_s}, {u"http_proxy_port"_s, u"3128"_s}}));
    const QStringList lines = QString::fromUtf8(test::readFile(log_path).mid(start)).split(u'\n', Qt::SkipEmptyParts);
    QStringList written;
    for (const QString &line : lines) {
        EXPECT_TRUE(line.contains(u" - initialization - INFO - "_s)) << line.toStdString();
        written << line.section(u" - "_s, 3);
    }
    EXPECT_EQ(written, QStringList({u"platform : Linux"_s, u"Desktop environment: kde"_s,
                                    u"no manual https proxy detected"_s, u"no manual ftp proxy detected"_s,
                                    u"proxy: {'http_proxy_ip': '10.1.2.3', 'http_proxy_port': '3128'}"_s}));
}

}  // namespace
