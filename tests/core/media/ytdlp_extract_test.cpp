// The real yt-dlp against the local media site: presence and version,
// extraction of a direct file, a page and an HLS presentation, cookies,
// failures, the logger's routing of yt-dlp's own lines, and secrets that
// never show on a command line.

#include "ytdlp_test_support.h"

#include "support/logger.h"
#include "support/useful_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <future>
#include <iostream>
#include <thread>

using namespace Qt::StringLiterals;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace zdm {
namespace {

using test::CapturingLogger;
using test::YtdlpSiteTest;

// Converts a QString for gtest streaming of yt-dlp's messages.
std::string str(const QString &text) { return text.toStdString(); }

// Reads one of the program's log files from its config folder. The log tests search its whole text
// or only the bytes added after a recorded size.
QByteArray logFile(const char *name) { return test::readFile(QDir(determineConfigFolder()).filePath(QString::fromLatin1(name))); }

// ---- presence -------------------------------------------------------------------

TEST_F(YtdlpSiteTest, PresenceAndVersionAreKnownAndLoggedOnce)
{
    const YtdlpProgram program = YtdlpProgram::probe(ytdlp());
    ASSERT_TRUE(program.isPresent());
    // The version must begin with a date-like yyyy.mm.dd stamp.
    EXPECT_TRUE(QRegularExpression(u"^\\d{4}\\.\\d{2}\\.\\d{2}"_s).match(program.version()).hasMatch())
        << str(program.version());
    // Runs the same program directly with --version, so the probed value can be compared with
    // yt-dlp's own trimmed output.
    QProcess direct;
    direct.start(ytdlp(), {u"--version"_s});
    ASSERT_TRUE(direct.waitForFinished());
    EXPECT_EQ(program.version(), QString::fromUtf8(direct.readAllStandardOutput()).trimmed());
    std::cout << "[ yt-dlp  ] version " << str(program.version()) << '\n';
    // Adds the version to gtest's XML report as a property.
    RecordProperty("ytdlp_version", str(program.version()));
    // Exactly one occurrence: probing again must not add a second version line to the
    // initialization log.
    EXPECT_EQ(QString::fromUtf8(logFile(kInitializationLogFile)).count(u"(media-extraction library) version: "_s + program.version()), 1);

    // A path with no program gives an absent result, an empty version and an ERROR line in the
    // errors log.
    const YtdlpProgram missing = YtdlpProgram::probe(u"/nonexistent/yt-dlp"_s);
    EXPECT_FALSE(missing.isPresent());
    EXPECT_TRUE(missing.version().isEmpty());
    EXPECT_THAT(logFile(kErrorsLogFile).toStdString(),
                AllOf(HasSubstr(" - ERROR - "), HasSubstr("media-extraction library (yt-dlp) is not installed")));
}

TEST_F(YtdlpSiteTest, AnInstanceWithoutTheProgramFailsWithAMessage)
{
    // Default options; the failure comes from starting the process, before any option matters.
    YtdlpInstance instance(u"/nonexistent/yt-dlp"_s, {});
    const YtdlpExtraction result = instance.extractInfo(site().url(u"/direct.mp4"_s));
    EXPECT_EQ(result.status, YtdlpStatus::Failed);
    EXPECT_THAT(str(result.error_message), HasSubstr("could not be started"));
}

// ---- extraction -----------------------------------------------------------------

TEST_F(YtdlpSiteTest, ExtractsADirectFile)
{
    // Called only for its effect before the URL is used; the returned value is unused.
    site().directMp4();
    YtdlpOptions options;
    options.quiet = options.no_playlist = options.no_warnings = true;
    options.referer = u"https://referrer.example/"_s;
    YtdlpInstance instance(ytdlp(), options);
    const YtdlpExtraction result = instance.extractInfo(site().url(u"/direct.mp4"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    ASSERT_TRUE(result.info);
    EXPECT_EQ(result.info->title, u"direct"_s);
    ASSERT_EQ(result.info->formats.size(), 1);
    const MediaFormat &format = result.info->formats[0];
    // For a direct file, the single format's URL is the requested URL itself.
    EXPECT_EQ(format.url, site().url(u"/direct.mp4"_s));
    EXPECT_EQ(format.ext, u"mp4"_s);
    EXPECT_TRUE(format.http_headers.value(u"User-Agent"_s).has_value());
    // The configured referer is carried into the format's request headers.
    EXPECT_EQ(format.http_headers.value(u"Referer"_s), u"https://referrer.example/"_s);
    // The record is itself the chosen format.
    ASSERT_TRUE(result.info->format_id);
    ASSERT_TRUE(result.info->own_format);
    EXPECT_EQ(result.info->own_format->url, format.url);
}

TEST_F(YtdlpSiteTest, ExtractsAPageWithTitleDurationAndKeepsItsCookies)
{
    site().directMp4();
    const QString cookies = test::makeScratchDir(u"page-cookies"_s) + u"/.cookies"_s;
    // The cookie file as the media list writes it before a fetch.
    test::writeFile(cookies, "# HTTP cookie file.\n.media.example\tTRUE\t/\tFALSE\t1999999999\tkept\tyes\n");
    YtdlpOptions options;
    options.quiet = options.no_playlist = options.no_warnings = true;
    options.cookie_file = cookies;
    options.save_cookies = true;  // the media list's own file collects the site's cookies
    options.cookies_checked = true;  // the installed yt-dlp, whatever its version (see the adapter's unit tests)
    options.user_agent = u"ZelvaronixDM/test"_s;
    options.referer = u"https://referrer.example/"_s;
    YtdlpInstance instance(ytdlp(), options);
    site().server().clearAccessLog();
    const YtdlpExtraction result = instance.extractInfo(site().url(u"/page.html"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    EXPECT_EQ(result.info->title, u"Local test clip"_s);
    // Title and duration come from the page, not from the clip's file name.
    EXPECT_EQ(result.info->duration, 3.0);
    ASSERT_FALSE(result.info->formats.isEmpty());
    // The last format is checked, the one yt-dlp ranks best.
    const MediaFormat &format = result.info->formats.last();
    EXPECT_EQ(format.url, site().url(u"/direct.mp4"_s));
    EXPECT_EQ(format.http_headers.value(u"User-Agent"_s), u"ZelvaronixDM/test"_s);
    // A clip found on a page is fetched with the page as its referrer.
    EXPECT_EQ(format.http_headers.value(u"Referer"_s), site().url(u"/page.html"_s));
    const auto log = site().server().accessLog();
    ASSERT_FALSE(log.isEmpty());
    // The first logged request, the page fetch, must carry the configured user agent.
    EXPECT_EQ(log.first().user_agent, "ZelvaronixDM/test");

    // The site's cookies joined the one that was there, in a file yt-dlp can read again.
    const QByteArray text = test::readFile(cookies);
    // The header line shows yt-dlp wrote the file out again in its own format, replacing the first
    // line written above.
    EXPECT_TRUE(text.startsWith("# Netscape HTTP Cookie File")) << text.toStdString();
    const std::optional<CookieJar> jar = readCookieJar(cookies);
    ASSERT_TRUE(jar);
    QStringList names;
    for (const Cookie &cookie : *jar)
        names << cookie.name + u'=' + cookie.value;
    // Name=value pairs for the cookie written beforehand and the two the page set.
    EXPECT_THAT(names, AllOf(Contains(u"kept=yes"_s), Contains(u"session=abc123"_s), Contains(u"pref=blue"_s)));
}

TEST_F(YtdlpSiteTest, ExtractsAllThreeKindsOfFormatFromHls)
{
    // Called only for its effect before the master playlist is requested.
    site().hlsMaster();
    YtdlpOptions options;
    options.quiet = options.no_playlist = options.no_warnings = true;
    YtdlpInstance instance(ytdlp(), options);
    const YtdlpExtraction result = instance.extractInfo(site().url(u"/hls/master.m3u8"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    const QList<MediaFormat> &formats = result.info->formats;
    ASSERT_EQ(formats.size(), 3);
    // -1 marks a kind not yet seen; the ASSERT_GE checks below require each kind to be found.
    qsizetype combined = -1, video_only = -1, audio_only = -1;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const MediaFormat &f = formats[i];
        SCOPED_TRACE(str(f.format_id));
        EXPECT_EQ(f.ext, u"mp4"_s);
        EXPECT_TRUE(f.url.startsWith(site().url(u"/hls/"_s))) << str(f.url);
        EXPECT_FALSE(f.filesize);  // a fragmented stream has no size up front
        // vcodec "none" means audio only, acodec "none" means video only, and anything else has
        // both. With three formats, each kind appears once.
        if (f.vcodec == u"none"_s)
            audio_only = i;
        else if (f.acodec == u"none"_s)
            video_only = i;
        else
            combined = i;
    }
    ASSERT_GE(audio_only, 0);
    ASSERT_GE(video_only, 0);
    ASSERT_GE(combined, 0);
    EXPECT_EQ(formats[audio_only].acodec, u"mp4a.40.2"_s);
    EXPECT_EQ(formats[audio_only].abr, 96.0);
    EXPECT_FALSE(formats[audio_only].height);
    EXPECT_EQ(formats[video_only].vcodec, u"avc1.42c00d"_s);
    EXPECT_EQ(formats[video_only].height, 180);
    EXPECT_EQ(formats[combined].vcodec, u"avc1.42c00c"_s);
    EXPECT_EQ(formats[combined].acodec, u"mp4a.40.2"_s);
    EXPECT_EQ(formats[combined].height, 90);
    // Worst to best: the 180p stream comes after the 90p one.
    EXPECT_LT(combined, video_only);
}

TEST_F(YtdlpSiteTest, FailuresGiveYtdlpsMessage)
{
    struct Case {
        const char *name;
        QString url;
        const char *expected;
    };
    const Case cases[] = {
        {"page without media", site().url(u"/plain.html"_s), "Unsupported URL"},
        {"missing page", site().url(u"/no-such-clip.mp4"_s), "404"},
        {"refused connection", u"http://127.0.0.1:%1/clip.mp4"_s.arg(test::freePort()), "Connection refused"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        YtdlpOptions options;
        options.quiet = options.no_playlist = options.no_warnings = true;
        // No retries, so each failure is reported at once.
        options.retries = 0;
        YtdlpInstance instance(ytdlp(), options);
        const YtdlpExtraction result = instance.extractInfo(c.url);
        EXPECT_EQ(result.status, YtdlpStatus::Failed);
        EXPECT_FALSE(result.info);
        EXPECT_THAT(str(result.error_message), HasSubstr(c.expected));
        // The message must keep yt-dlp's text but lose its "ERROR" prefix and its advice to report
        // a bug.
        EXPECT_FALSE(result.error_message.startsWith(u"ERROR"_s));
        EXPECT_THAT(str(result.error_message), Not(HasSubstr("please report")));
    }
}

// ---- logging ----------------------------------------------------------------------

TEST_F(YtdlpSiteTest, LoggerRoutesYtdlpsOwnWarningDebugAndErrorLines)
{
    site().directMp4();
    {
        CapturingLogger logger;
        YtdlpOptions options;
        // verbose makes yt-dlp print its "[debug] " lines, which must arrive as DEBUG entries.
        options.verbose = true;
        options.logger = &logger;
        YtdlpInstance instance(ytdlp(), options);
        ASSERT_EQ(instance.extractInfo(site().url(u"/page.html"_s)).status, YtdlpStatus::Ok);
        const QList<QString> debug = logger.messagesOfType(u"DEBUG"_s);
        EXPECT_GT(debug.size(), 3);
        for (const QString &line : debug)
            EXPECT_TRUE(line.startsWith(u"[debug] "_s)) << str(line);
        // One debug line names the yt-dlp version.
        EXPECT_THAT(debug, Contains(::testing::Truly([](const QString &l) { return l.contains(u"yt-dlp version"_s); })));
        const QList<QString> warnings = logger.messagesOfType(u"WARNING"_s);
        ASSERT_FALSE(warnings.isEmpty());
        // The page goes to yt-dlp's generic extractor, whose fallback notice must arrive as a
        // warning.
        EXPECT_THAT(str(warnings.first()), HasSubstr("Falling back on generic information extractor"));
        // Information ("[generic] Extracting URL ...") is dropped.
        for (const auto &entry : logger.entries())
            EXPECT_FALSE(entry.message.contains(u"Extracting URL"_s)) << str(entry.message);
        EXPECT_TRUE(logger.messagesOfType(u"ERROR"_s).isEmpty());
    }
    {
        CapturingLogger logger;
        YtdlpOptions options;
        // no_warnings, so the only captured line should be the error.
        options.no_warnings = true;
        options.logger = &logger;
        YtdlpInstance instance(ytdlp(), options);
        EXPECT_EQ(instance.extractInfo(site().url(u"/missing.mp4"_s)).status, YtdlpStatus::Failed);
        EXPECT_TRUE(logger.messagesOfType(u"WARNING"_s).isEmpty());
        EXPECT_TRUE(logger.messagesOfType(u"DEBUG"_s).isEmpty());
        const QList<QString> errors = logger.messagesOfType(u"ERROR"_s);
        ASSERT_EQ(errors.size(), 1);
        // In the log, the error keeps yt-dlp's "ERROR: " prefix, unlike result.error_message.
        EXPECT_THAT(str(errors.first()), AllOf(::testing::StartsWith("ERROR: "), HasSubstr("404")));
    }
    {
        // Without a logger of its own the instance writes the program's log.
        YtdlpOptions options;
        options.verbose = true;
        YtdlpInstance instance(ytdlp(), options);
        // The size is recorded first, so only errors appended by this extraction are searched.
        const qsizetype errors_before = logFile(kErrorsLogFile).size();
        EXPECT_EQ(instance.extractInfo(site().url(u"/missing-too.mp4"_s)).status, YtdlpStatus::Failed);
        // Without a logger, debug lines land as INFO in the initialization log and errors as ERROR
        // in the errors log.
        EXPECT_THAT(logFile(kInitializationLogFile).toStdString(), HasSubstr(" - INFO - [debug] "));
        EXPECT_THAT(logFile(kErrorsLogFile).mid(errors_before).toStdString(),
                    AllOf(HasSubstr(" - ERROR - ERROR: "), HasSubstr("HTTP Error 404")));
    }
}

// ---- secrets ------------------------------------------------------------------------

// An HTTP proxy that takes one request, tells the test what it received, and
// answers 404 once the test lets it.
class OneRequestProxy {
public:
    // Binds loopback with port 0, so the kernel picks a free port, which getsockname reads back.
    // Any failed step throws before the serving thread starts.
    OneRequestProxy()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            throw std::runtime_error("proxy: cannot listen");
        port_ = ntohs(address.sin_port);
        // Started last, once fd_ and port_ are set, because serve() reads fd_.
        thread_ = std::thread([this] { serve(); });
    }
    // Calls release() first so serve() is not left waiting on released_, and only then joins.
    ~OneRequestProxy()
    {
        release();
        thread_.join();
        ::close(fd_);
    }
    quint16 port() const { return port_; }
    // The request head, once it has arrived (empty after 20 s without one).
    QByteArray waitForRequest() { return request_.get_future().get(); }
    // call_once lets both the test and the destructor call this. Setting the promise a second time
    // would throw.
    void release()
    {
        std::call_once(released_once_, [this] { released_.set_value(); });
    }

private:
    // Serves one connection. On the 20 s timeout it fulfils request_ with an empty head, so
    // waitForRequest() never blocks forever.
    void serve()
    {
        pollfd pfd{fd_, POLLIN, 0};
        if (::poll(&pfd, 1, 20000) <= 0) {
            request_.set_value({});
            return;
        }
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        QByteArray head;
        char buffer[4096];
        // Reads until the blank line that ends the HTTP head. A closed or failed receive stops
        // early with whatever arrived.
        while (client >= 0 && !head.contains("\r\n\r\n")) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            head.append(buffer, got);
        }
        request_.set_value(head);
        // Holds the connection unanswered until release(), so yt-dlp stays running while the test
        // reads command lines.
        released_.get_future().wait();
        if (client >= 0) {
            // Sending sizeof answer - 1 bytes leaves out the terminating NUL. MSG_NOSIGNAL avoids
            // SIGPIPE if the client has gone.
            const char answer[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, answer, sizeof answer - 1, MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int fd_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    // serve() sets this exactly once on each of its paths, including a failed accept.
    std::promise<QByteArray> request_;
    // Fulfilled by release(); serve() waits on it before answering.
    std::promise<void> released_;
    std::once_flag released_once_;
};

TEST_F(YtdlpSiteTest, PasswordsReachYtdlpButNoCommandLine)
{
    const QString proxy_user = u"proxy user"_s;
    // The password holds '@', ':', a blank, a quote and '#', which matter both in a URL and to a
    // shell.
    const QString proxy_password = u"pr@xy:pa ss'#1"_s;
    const QString site_password = u"s1te \"pass\" $word"_s;
    OneRequestProxy proxy;
    CapturingLogger logger;
    YtdlpOptions options;
    options.no_playlist = true;
    options.verbose = true;  // yt-dlp then prints the options it read
    options.retries = 0;
    options.logger = &logger;
    options.proxy = proxyAddress(u"http"_s, u"127.0.0.1"_s, QString::number(proxy.port()), proxy_user, proxy_password);
    options.username = u"site-user"_s;
    options.password = site_password;
    YtdlpInstance instance(ytdlp(), options);

    YtdlpExtraction result;
    // extractInfo blocks until the proxy answers, so it runs on its own thread. Once
    // waitForRequest returns, yt-dlp is mid-fetch and still alive.
    std::thread fetch([&] { result = instance.extractInfo(site().url(u"/direct.mp4"_s)); });
    const QByteArray request = proxy.waitForRequest();

    // yt-dlp is now waiting for the proxy's answer: look at every process.
    const QList<pid_t> children = test::childProcesses();
    bool saw_child = false;
    for (const auto &[pid, cmdline] : test::allCommandLines()) {
        for (const QString &secret : {proxy_password, site_password,
                                      QString::fromLatin1(QUrl::toPercentEncoding(proxy_password)), u"site-user"_s}) {
            EXPECT_FALSE(cmdline.contains(secret.toUtf8())) << "process " << pid << ": " << cmdline.toStdString();
        }
        // Shows the scan covered yt-dlp itself: a child of this test whose command line has
        // --config-locations.
        if (children.contains(pid) && cmdline.contains("--config-locations"))
            saw_child = true;
    }
    // Only now may the proxy answer 404, letting the extraction fail and the thread end.
    proxy.release();
    fetch.join();
    EXPECT_TRUE(saw_child) << "yt-dlp was not running while the command lines were read";

    // The proxy credentials arrived whole.
    const QRegularExpression auth(u"Proxy-Authorization: Basic (\\S+)"_s);
    const auto match = auth.match(QString::fromLatin1(request));
    ASSERT_TRUE(match.hasMatch()) << request.toStdString();
    // The Basic credentials must decode to "user:password" exactly as given, so any encoding in
    // the proxy URL was undone.
    EXPECT_EQ(QByteArray::fromBase64(match.captured(1).toLatin1()), (proxy_user + u':' + proxy_password).toUtf8());
    // yt-dlp read the site login from its standard input (it hides the values itself).
    bool saw_login = false;
    for (const QString &line : logger.messagesOfType(u"DEBUG"_s))
        saw_login = saw_login || (line.contains(u"'--username', 'PRIVATE', '--password', 'PRIVATE'"_s));
    EXPECT_TRUE(saw_login);

    // Nothing secret in the log or the message.
    EXPECT_EQ(result.status, YtdlpStatus::Failed);
    EXPECT_THAT(str(result.error_message), HasSubstr("404"));
    for (const auto &entry : logger.entries()) {
        // Each captured log entry is checked for every secret, including the encoded proxy
        // password.
        for (const QString &secret : {proxy_password, site_password, QString::fromLatin1(QUrl::toPercentEncoding(proxy_password))})
            EXPECT_FALSE(entry.message.contains(secret)) << str(entry.message);
    }
}

}  // namespace
}  // namespace zdm
