// The pure parts of the yt-dlp adapter: the command line and the secrets
// kept off it, output paths, proxy addresses, the records read from yt-dlp,
// the logger's routing and the private copy of a cookie file.

#include "media/ytdlp_adapter.h"
#include "media/ytdlp_options.h"
#include "media/ytdlp_records.h"
#include "media/ytdp_logger.h"

#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace zdm {
namespace {

bool containsSequence(const QStringList &list, const QStringList &sequence)
{
    for (qsizetype i = 0; i + sequence.size() <= list.size(); ++i) {
        if (list.mid(i, sequence.size()) == sequence)
            return true;
    }
    return false;
}

// ---- command line -----------------------------------------------------------

TEST(YtdlpCommandTest, ExtractionWithoutOptionsIsTheBareCommandWithTheLinkOnStandardInput)
{
    const YtdlpCommand command = buildExtractCommand({}, u"https://example.org/watch?v=1"_s);
    EXPECT_EQ(command.arguments, (QStringList{u"--config-locations"_s, u"-"_s, u"--ignore-config"_s, u"--no-update"_s,
                                              u"--dump-single-json"_s}));
    EXPECT_EQ(command.standard_input, "'https://example.org/watch?v=1'\n");
    EXPECT_TRUE(command.secrets.isEmpty());
}

TEST(YtdlpCommandTest, EveryRoleBecomesItsOption)
{
    YtdlpOptions options;
    options.quiet = true;
    options.no_playlist = true;
    options.no_warnings = true;
    options.no_check_certificate = true;
    options.verbose = true;
    options.retries = 5;
    options.socket_timeout = 7;
    options.cookie_file = u"/tmp/c.txt"_s;
    options.referer = u"https://ref.example/"_s;
    options.user_agent = u"ZelvaronixDM/1.0\r\nX-Injected: 1"_s;
    options.proxy = u"socks5://10.0.0.1:1080"_s;
    const YtdlpCommand command = buildExtractCommand(options, u"https://example.org/v"_s);
    const QStringList &args = command.arguments;
    for (const QStringList &expected : {QStringList{u"--quiet"_s}, QStringList{u"--no-playlist"_s},
                                        QStringList{u"--no-warnings"_s}, QStringList{u"--no-check-certificates"_s},
                                        QStringList{u"--verbose"_s}, QStringList{u"--retries"_s, u"5"_s},
                                        QStringList{u"--socket-timeout"_s, u"7"_s},
                                        QStringList{u"--cookies"_s, u"/tmp/c.txt"_s},
                                        QStringList{u"--proxy"_s, u"socks5://10.0.0.1:1080"_s}})
        EXPECT_TRUE(containsSequence(args, expected)) << expected.join(u' ').toStdString();
    // Headers and the link only on standard input; a line break in a header
    // value cannot start a header of its own.
    EXPECT_EQ(command.standard_input, "--add-headers 'Referer:https://ref.example/'\n"
                                      "--add-headers 'User-Agent:ZelvaronixDM/1.0  X-Injected: 1'\n"
                                      "'https://example.org/v'\n");
    for (const QString &argument : args)
        EXPECT_FALSE(argument.contains(u"example"_s)) << argument.toStdString();
}

TEST(YtdlpCommandTest, SecretsGoToStandardInputAndNeverOnTheCommandLine)
{
    struct Case {
        const char *name;
        std::optional<QString> proxy;
        std::optional<QString> username;
        std::optional<QString> password;
        QString url;
        QStringList secret_texts;  // must not appear in the arguments
    };
    const QString proxy = proxyAddress(u"http"_s, u"127.0.0.1"_s, u"3128"_s, u"proxy user"_s, u"pr@xy:pass/1"_s);
    const Case cases[] = {
        {"site login", std::nullopt, u"someone"_s, u"s3cret pass"_s, u"https://example.org/v"_s,
         {u"someone"_s, u"s3cret pass"_s}},
        {"proxy with credentials", proxy, std::nullopt, std::nullopt, u"https://example.org/v"_s,
         {u"pr@xy:pass/1"_s, u"pr%40xy%3Apass%2F1"_s, u"proxy%20user"_s}},
        {"both", proxy, u"someone"_s, u"s3cret"_s, u"https://example.org/v"_s, {u"s3cret"_s, u"pr%40xy"_s}},
        {"link with a password", std::nullopt, std::nullopt, std::nullopt, u"https://me:linkpass@example.org/v"_s,
         {u"linkpass"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        YtdlpOptions options;
        options.proxy = c.proxy;
        options.username = c.username;
        options.password = c.password;
        for (const YtdlpCommand &command : {buildExtractCommand(options, c.url), buildDownloadCommand(options, c.url)}) {
            EXPECT_TRUE(containsSequence(command.arguments, {u"--config-locations"_s, u"-"_s}));
            for (const QString &secret : c.secret_texts) {
                for (const QString &argument : command.arguments)
                    EXPECT_FALSE(argument.contains(secret)) << argument.toStdString();
                EXPECT_TRUE(QString::fromUtf8(command.standard_input).contains(secret) ||
                            QString::fromUtf8(command.standard_input).contains(QString::fromLatin1(QUrl::toPercentEncoding(secret))))
                    << secret.toStdString();
            }
            // A configuration never holds "--": yt-dlp puts it before the
            // command line, where it would turn every option into a link.
            EXPECT_FALSE(command.standard_input.contains("\n--\n"));
        }
    }
}

TEST(YtdlpCommandTest, AUserNameAlwaysComesWithAPasswordSoYtdlpNeverAsksOnTheTerminal)
{
    YtdlpOptions options;
    options.username = u"someone"_s;
    const QByteArray input = buildExtractCommand(options, u"https://example.org/v"_s).standard_input;
    EXPECT_EQ(input, "--username 'someone'\n--password ''\n'https://example.org/v'\n");
}

TEST(YtdlpCommandTest, ALinkThatLooksLikeAnOptionStaysALink)
{
    const YtdlpCommand command = buildExtractCommand({}, u"--exec=touch /tmp/x"_s);
    EXPECT_FALSE(command.arguments.join(u' ').contains(u"exec"_s));
    EXPECT_EQ(command.standard_input, "' --exec=touch /tmp/x'\n");
}

TEST(YtdlpCommandTest, DownloadAsksForJsonProgressAndWritesToTheGivenPath)
{
    YtdlpOptions options;
    options.output_path = u"/data/clip 100%.mp4"_s;
    options.continue_partial = true;
    const QStringList args = buildDownloadCommand(options, u"https://cdn.example/v.mp4"_s).arguments;
    EXPECT_TRUE(containsSequence(args, {u"--newline"_s, u"--progress"_s, u"--progress-template"_s, progressTemplate()}));
    EXPECT_TRUE(containsSequence(args, {u"--output"_s, u"/data/clip 100%%.mp4"_s}));
    EXPECT_TRUE(args.contains(u"--continue"_s));
    EXPECT_FALSE(args.contains(u"--dump-single-json"_s));
}

// yt-dlp reads its configuration with Python's shell-like splitting; the
// quoting must give back every value exactly, whatever it holds.
TEST(YtdlpCommandTest, QuotedValuesSplitBackExactlyWithPythonShlex)
{
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    const QStringList values = {u"plain"_s, u"two words"_s, u"it's"_s, u"\"double\""_s, u"#not a comment"_s,
                                u"back\\slash"_s, u"line\nbreak"_s, u"$HOME and `cmd`"_s, u"ünïcødé €"_s, QString()};
    YtdlpOptions options;
    options.username = values.join(u'|');
    options.password = values.join(u'\'');
    QProcess process;
    process.start(python, {u"-c"_s, u"import shlex,sys,json;"
                                    u"print(json.dumps(shlex.split(sys.stdin.read(),comments=True)))"_s});
    ASSERT_TRUE(process.waitForStarted());
    process.write(buildExtractCommand(options, u"https://example.org"_s).standard_input);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    const QByteArray expected =
        QJsonDocument(QJsonArray{u"--username"_s, *options.username, u"--password"_s, *options.password, u"https://example.org"_s}).toJson(QJsonDocument::Compact);
    EXPECT_EQ(QJsonDocument::fromJson(process.readAllStandardOutput()).toJson(QJsonDocument::Compact), expected);
}

TEST(YtdlpCommandTest, OutputPathsKeepPercentAndDollarLiterally)
{
    const std::pair<QString, QString> cases[] = {
        {u"/a/b.mp4"_s, u"/a/b.mp4"_s},
        {u"/a/100% done.mp4"_s, u"/a/100%% done.mp4"_s},
        {u"/a/%(title)s.mp4"_s, u"/a/%%(title)s.mp4"_s},
        {u"/a/$HOME.mp4"_s, u"/a/%(zdm_literal|$)sHOME.mp4"_s},
        {u"/a/${USER}.mp4"_s, u"/a/%(zdm_literal|$)s{USER}.mp4"_s},
        {u"/a/$_x.mp4"_s, u"/a/%(zdm_literal|$)s_x.mp4"_s},
        {u"/a/cost $ 5.mp4"_s, u"/a/cost $ 5.mp4"_s},
        {u"/a/end$"_s, u"/a/end$"_s},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(escapeOutputPath(path), expected);
}

TEST(YtdlpCommandTest, ProxyAddresses)
{
    EXPECT_EQ(proxyAddress(u"http"_s, u"10.0.0.2"_s, u"8080"_s, std::nullopt, u"ignored"_s), u"http://10.0.0.2:8080"_s);
    EXPECT_EQ(proxyAddress(u"socks5"_s, u"proxy.lan"_s, u"1080"_s, u"u"_s, u"p"_s), u"socks5://u:p@proxy.lan:1080"_s);
    EXPECT_EQ(proxyAddress(u"https"_s, u"h"_s, u"1"_s, u"a@b"_s, u"p:w/d @#"_s),
              u"https://a%40b:p%3Aw%2Fd%20%40%23@h:1"_s);
    EXPECT_EQ(proxyAddress(u"http"_s, u"h"_s, u"1"_s, u"u"_s, std::nullopt), u"http://u:@h:1"_s);
}

TEST(YtdlpCommandTest, ScrubbingReplacesEveryForm)
{
    EXPECT_EQ(scrubSecrets(u"Proxy map: http://u:p%40x@h:1 and p@x"_s, {u"u:p%40x"_s, u"p%40x"_s, u"p@x"_s}),
              u"Proxy map: http://PRIVATE@h:1 and PRIVATE"_s);
    EXPECT_EQ(scrubSecrets(u"nothing here"_s, {QString()}), u"nothing here"_s);
}

// ---- records ------------------------------------------------------------------

TEST(YtdlpRecordsTest, ProgressLines)
{
    const QString prefix = kProgressLinePrefix.toString();
    auto line = [&](const char *json) { return prefix + QString::fromUtf8(json); };

    auto full = parseProgressLine(line(
        R"({"status": "downloading", "filename": "/d/v.mp4", "eta": 12, "speed": 2048.5, "downloaded_bytes": 1024,)"
        R"( "total_bytes_estimate": 68432.0, "fragment_index": 3, "fragment_count": 40})"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->status, u"downloading"_s);
    EXPECT_EQ(full->filename, u"/d/v.mp4"_s);
    EXPECT_EQ(full->eta, 12.0);
    EXPECT_EQ(full->speed, 2048.5);
    EXPECT_EQ(full->downloaded_bytes, 1024.0);
    EXPECT_EQ(full->total_bytes, 68432.0);  // the estimate stands in for the total
    EXPECT_EQ(full->fragment_index, 3);
    EXPECT_EQ(full->fragment_count, 40);

    auto exact = parseProgressLine(line(R"({"status": "finished", "total_bytes": 10, "total_bytes_estimate": 99})"));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->total_bytes, 10.0);  // an exact total wins over the estimate
    EXPECT_FALSE(exact->filename);
    EXPECT_FALSE(exact->eta);
    EXPECT_FALSE(exact->fragment_count);

    auto nulls = parseProgressLine(line(R"({"status": "downloading", "eta": null, "speed": null})"));
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->eta);
    EXPECT_FALSE(nulls->speed);

    EXPECT_FALSE(parseProgressLine(u"[download] 10% of 2MiB"_s));
    EXPECT_FALSE(parseProgressLine(line("{broken")));
    EXPECT_FALSE(parseProgressLine(line("[1, 2]")));
}

TEST(YtdlpRecordsTest, InformationRecord)
{
    const QByteArray json = R"({
      "title": "A clip", "duration": 62.5, "format_id": "300+aud",
      "url": "https://cdn.example/own.mp4", "ext": "mp4",
      "formats": [
        {"format_id": "96", "url": "https://cdn.example/a.m3u8", "ext": "mp4", "acodec": "mp4a.40.2",
         "vcodec": "none", "tbr": 96.0, "http_headers": {"User-Agent": "UA", "Referer": "R", "Accept": "*/*"}},
        {"format_id": "aud", "url": "https://cdn.example/b.m3u8", "ext": "m4a", "vcodec": "none", "abr": 128},
        {"format_id": "150", "url": "https://cdn.example/av.mp4", "ext": "mp4", "acodec": "mp4a.40.2",
         "vcodec": "avc1.42c00c", "height": 90, "abr": 0.0, "tbr": 150.0, "filesize": 5000000},
        {"format_id": "300", "url": "https://cdn.example/v.m3u8", "ext": "mp4", "acodec": "none",
         "vcodec": "avc1.42c00d", "height": 180.0, "filesize": null, "tbr": 300.0}
      ],
      "entries": [null, {"title": "first", "formats": []}]
    })";
    QString error;
    const std::optional<MediaInfo> info = parseMediaInfo(json, &error);
    ASSERT_TRUE(info) << error.toStdString();
    EXPECT_EQ(info->title, u"A clip"_s);
    EXPECT_EQ(info->duration, 62.5);
    EXPECT_EQ(info->format_id, u"300+aud"_s);
    ASSERT_TRUE(info->own_format);
    EXPECT_EQ(info->own_format->url, u"https://cdn.example/own.mp4"_s);
    ASSERT_EQ(info->formats.size(), 4);

    const MediaFormat &audio = info->formats[0];
    EXPECT_EQ(audio.vcodec, u"none"_s);
    EXPECT_EQ(audio.acodec, u"mp4a.40.2"_s);
    EXPECT_EQ(audio.abr, 96.0);  // from the total rate: an audio-only stream has nothing else
    EXPECT_FALSE(audio.height);
    ASSERT_EQ(audio.http_headers.size(), 3);
    EXPECT_EQ(audio.http_headers.entries()[0].first, u"User-Agent"_s);  // order kept
    EXPECT_EQ(audio.http_headers.value(u"Referer"_s), u"R"_s);

    EXPECT_EQ(info->formats[1].abr, 128.0);
    EXPECT_FALSE(info->formats[1].acodec);  // unknown stays unknown

    const MediaFormat &combined = info->formats[2];
    EXPECT_EQ(combined.height, 90);
    EXPECT_EQ(combined.filesize, 5000000);
    EXPECT_EQ(combined.abr, 0.0);  // a combined stream keeps what yt-dlp says

    const MediaFormat &video = info->formats[3];
    EXPECT_EQ(video.acodec, u"none"_s);
    EXPECT_EQ(video.height, 180);
    EXPECT_FALSE(video.filesize);
    EXPECT_FALSE(video.abr);  // video-only: no audio rate made up

    ASSERT_EQ(info->entries.size(), 1);  // the unavailable item is skipped
    EXPECT_EQ(info->entries[0].title, u"first"_s);
    EXPECT_FALSE(info->entries[0].format_id);
}

TEST(YtdlpRecordsTest, EmptyAndUnreadableRecords)
{
    QString error;
    EXPECT_FALSE(parseMediaInfo("null\n", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(parseMediaInfo("", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(parseMediaInfo("{\"title\": ", &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(parseMediaInfo("[]", &error));
    EXPECT_FALSE(error.isEmpty());
}

// ---- logger -------------------------------------------------------------------

class RecordingLogger : public Ytdp_Logger {
public:
    QList<std::pair<QString, QString>> written;

protected:
    void write(const QString &message, QStringView type) override { written.append({type.toString(), message}); }
};

TEST(YtdpLoggerTest, RoutesByKind)
{
    struct Case {
        QString line;
        std::optional<QString> type;  // no value: dropped
    };
    const Case cases[] = {
        {u"[debug] Proxy map: {}"_s, u"DEBUG"_s},
        {u"[generic] Extracting URL: http://x"_s, std::nullopt},
        {u"debug without the bracket"_s, std::nullopt},
        {u"[DEBUG] capitals are not the debug channel"_s, std::nullopt},
        {u"WARNING: [generic] Falling back on generic information extractor"_s, u"WARNING"_s},
        {u"ERROR: Unsupported URL: http://x"_s, u"ERROR"_s},
        {u"Reading options from STDIN - EOF (Ctrl+D) to end:"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        RecordingLogger logger;
        logger.feedLine(c.line);
        if (c.type)
            EXPECT_THAT(logger.written, ElementsAre(std::pair{*c.type, c.line})) << c.line.toStdString();
        else
            EXPECT_TRUE(logger.written.isEmpty()) << c.line.toStdString();
    }
    RecordingLogger logger;
    logger.info(u"[debug] info is dropped whatever it says"_s);
    logger.warning(u"w"_s);
    logger.error(u"e"_s);
    logger.debug(u"[debug] d"_s);
    EXPECT_THAT(logger.written, ElementsAre(std::pair{u"WARNING"_s, u"w"_s}, std::pair{u"ERROR"_s, u"e"_s},
                                            std::pair{u"DEBUG"_s, u"[debug] d"_s}));
}

// ---- program location -------------------------------------------------------------

TEST(YtdlpProgramTest, TheDefaultIsTheCopyOnTheSearchPathAndItIsLoggedWhereItComesFrom)
{
    // A test binary is neither a package nor started through the test launcher.
    EXPECT_EQ(YtdlpProgram::defaultProgram(), u"yt-dlp"_s);
    const QByteArray log = test::readFile(QDir(determineConfigFolder()).filePath(QString::fromLatin1(kInitializationLogFile)));
    EXPECT_TRUE(log.contains("Zelvaronix will use yt-dlp that installed on user's system.")) << log.toStdString();
}

TEST(YtdlpProgramTest, VersionsOlderThanTheMinimumCountAsAbsent)
{
    const QString folder = test::makeScratchDir(u"versions"_s);
    const QString errors_path = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    struct Case {
        const char *answer;
        bool present;
    };
    const Case cases[] = {
        {"2021.12.27", false}, {"2022.10.03", false}, {"2022.10.04", true},
        {"2023.03.04", true},  {"2025.01.15.232311", true}, {"custom-build-7", true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        const QString program = test::writeFile(folder + u"/yt-dlp-"_s + QString::number(n++),
                                                QByteArray("#!/bin/sh\necho ") + c.answer + "\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const qsizetype errors_before = test::readFile(errors_path).size();
        const YtdlpProgram probed = YtdlpProgram::probe(program);
        EXPECT_EQ(probed.isPresent(), c.present);
        EXPECT_EQ(probed.version(), c.present ? QString::fromLatin1(c.answer) : QString());
        const QByteArray new_errors = test::readFile(errors_path).mid(errors_before);
        EXPECT_EQ(new_errors.contains("2022.10.04 or newer is needed"), !c.present) << new_errors.toStdString();
    }
}

// A notifier that keeps what it was told.
struct RecordingNotifier : Notifier {
    QStringList texts;
    void notifySend(const QString &title, const QString &text, int, const QString &) override
    {
        texts << title + u": "_s + text;
    }
};

TEST(YtdlpProgramTest, AYtdlpThatLeaksCookiesOnRedirectsGetsNoneAndTheUserIsToldOnce)
{
    const std::pair<const char *, bool> versions[] = {
        {"2023.03.04", false}, {"2023.07.05", false}, {"2023.07.06", true},
        {"2024.12.13.123456", true}, {"custom-build", true}, {"", true},
    };
    for (const auto &[version, keeps] : versions)
        EXPECT_EQ(ytdlpVersionKeepsCookies(QString::fromLatin1(version)), keeps) << version;

    // A stand-in of Debian 12's yt-dlp: it notes its command line and its
    // configuration and finds nothing.
    const QString folder = test::makeScratchDir(u"old-ytdlp"_s);
    const QString program = test::writeFile(
        folder + u"/yt-dlp"_s, "#!/bin/sh\nif [ \"$1\" = --version ]; then echo 2023.03.04; exit 0; fi\n"
                               "echo \"$@\" >> \"$0.args\"; cat >> \"$0.stdin\"; echo null\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString cookies = test::writeFile(folder + u"/cookies.txt"_s, "site.example\tTRUE\t/\tFALSE\t0\tsid\tSECRET7\n");
    const QString downloads_log = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kDownloadsLogFile));
    const qsizetype log_before = test::readFile(downloads_log).size();
    const qsizetype copies_before = QDir(QDir::tempPath()).entryList({u"zelvaronix-cookies-*"_s}, QDir::Dirs).size();

    RecordingNotifier notifier;
    YtdlpOptions options;
    options.cookie_file = cookies;
    options.notifier = &notifier;
    for (int run = 0; run < 2; ++run) {
        YtdlpInstance instance(program, options);
        EXPECT_EQ(instance.extractInfo(u"https://site.example/v"_s).status, YtdlpStatus::Empty);
    }
    EXPECT_FALSE(ytdlpMayHaveCookies(program, &notifier));
    EXPECT_TRUE(ytdlpMayHaveCookies(u"/bin/true"_s, &notifier));  // says no version: not refused

    const QByteArray config = test::readFile(program + u".stdin"_s) + test::readFile(program + u".args"_s);
    EXPECT_THAT(config.toStdString(), HasSubstr("site.example/v"));
    EXPECT_FALSE(config.contains("--cookies")) << config.toStdString();
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({u"zelvaronix-cookies-*"_s}, QDir::Dirs).size(), copies_before);
    // Told once, in the log and as a notification, with the way out.
    ASSERT_EQ(notifier.texts.size(), 1);
    EXPECT_THAT(notifier.texts.first().toStdString(), HasSubstr("2023.03.04"));
    EXPECT_THAT(notifier.texts.first().toStdString(), HasSubstr("first on PATH or beside Zelvaronix"));
    const QByteArray log = test::readFile(downloads_log).mid(log_before);
    EXPECT_EQ(log.count("without cookies"), 1) << log.toStdString();
}

// ---- cookie file copy -------------------------------------------------------------

TEST(YtdlpCookieFileTest, OnlyTheFirstLineYtdlpNeedsIsAdded)
{
    const QByteArray line = ".media.example\tTRUE\t/\tFALSE\t1999999999\ta\t1\n";
    const QByteArray http_only = "#HttpOnly_.media.example\tTRUE\t/\tTRUE\t1999999999\tsid\tx\n";
    const QByteArray magic = "# Netscape HTTP Cookie File\n";
    const std::pair<QByteArray, QByteArray> cases[] = {
        {magic + line, magic + line},
        {"# HTTP Cookie File\n" + line, "# HTTP Cookie File\n" + line},
        {"# HTTP cookie file.\n" + line, magic + "# HTTP cookie file.\n" + line},
        {http_only + line, magic + http_only + line},  // a first HttpOnly line is a cookie
        {line, magic + line},
        {line.chopped(1), magic + line.chopped(1)},
        {"", magic},
        {"# HTTP cookie file.\n", magic + "# HTTP cookie file.\n"},
    };
    for (const auto &[before, after] : cases)
        EXPECT_EQ(cookieFileForYtdlp(before), after) << before.toStdString();
}

// The copies go to a temporary folder of the test's own, to be seen and counted.
class YtdlpCookieCopyTest : public ::testing::Test {
protected:
    QStringList leftovers() const { return QDir(tmp_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    const QString folder_ = test::makeScratchDir(u"cookie-copy"_s);
    const QString tmp_ = test::makeScratchDir(u"cookie-copy-tmp"_s);
    test::ScopedEnv tmpdir_{"TMPDIR", tmp_.toLocal8Bit()};
};

TEST_F(YtdlpCookieCopyTest, IsPrivateLeavesTheSourceAloneAndGoesAway)
{
    const QByteArray content = "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t1999999999\tfirst\t1\n"
                               "127.0.0.1\tFALSE\t/\tFALSE\t1999999999\tsecond\t2";
    const QString source = test::writeFile(folder_ + u"/cookies.txt"_s, content);
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QString copy_path;
    {
        YtdlpCookieCopy copy(source);
        ASSERT_TRUE(copy.isValid()) << copy.error().toStdString();
        copy_path = copy.path();
        EXPECT_TRUE(copy_path.startsWith(tmp_ + u'/'));
        EXPECT_EQ(test::readFile(copy_path), "# Netscape HTTP Cookie File\n" + content);
        struct stat file_stat {}, folder_stat {};
        ASSERT_EQ(::stat(QFile::encodeName(copy_path).constData(), &file_stat), 0);
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(copy_path).path()).constData(), &folder_stat), 0);
        EXPECT_EQ(file_stat.st_mode & 0777, 0600u);
        EXPECT_EQ(folder_stat.st_mode & 0777, 0700u);
        EXPECT_EQ(leftovers().size(), 1);

        // What yt-dlp leaves in the copy reaches a file only when asked for.
        test::writeFile(copy_path, "# Netscape HTTP Cookie File\nchanged\n");
        const QString target = folder_ + u"/saved.txt"_s;
        EXPECT_TRUE(copy.saveTo(target));
        EXPECT_EQ(test::readFile(target), "# Netscape HTTP Cookie File\nchanged\n");
    }
    EXPECT_EQ(test::readFile(source), content);
    EXPECT_FALSE(QFile::exists(copy_path));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(YtdlpCookieCopyTest, MissingAndUnreadableSources)
{
    {
        YtdlpCookieCopy copy(folder_ + u"/missing.txt"_s);
        ASSERT_TRUE(copy.isValid());
        EXPECT_FALSE(QFile::exists(copy.path()));
        EXPECT_FALSE(copy.saveTo(folder_ + u"/saved.txt"_s));  // yt-dlp wrote nothing
        EXPECT_FALSE(QFile::exists(folder_ + u"/saved.txt"_s));
        EXPECT_FALSE(QFile::exists(folder_ + u"/missing.txt"_s));
    }
    if (::geteuid() != 0) {
        const QString locked = test::writeFile(folder_ + u"/locked.txt"_s, "x");
        QFile::setPermissions(locked, QFile::WriteOwner);
        YtdlpCookieCopy copy(locked);
        EXPECT_FALSE(copy.isValid());
        EXPECT_THAT(copy.error().toStdString(), ::testing::HasSubstr("could not be read"));
    }
    // A temporary folder that does not exist: no copy, and none in the current folder either.
    qputenv("TMPDIR", (folder_ + u"/no-such-folder"_s).toLocal8Bit());
    const QString source = test::writeFile(folder_ + u"/cookies.txt"_s, "x\n");
    const YtdlpCookieCopy nowhere(source);
    EXPECT_FALSE(nowhere.isValid());
    EXPECT_THAT(nowhere.error().toStdString(), ::testing::HasSubstr("no temporary folder"));
    EXPECT_TRUE(QDir().entryList({u"zelvaronix-cookies-*"_s}, QDir::AllEntries).isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

}  // namespace
}  // namespace zdm
