// Downloads through the real yt-dlp from the local media site: progress
// reports, byte-exact results, output paths used as given, fragmented
// streams, a stop midway that the next download continues, cookies, and
// proxies.

#include "ytdlp_test_support.h"

#include "proxies.h"
#include "test_data.h"

#include <QDateTime>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace zdm {
namespace {

using test::YtdlpSiteTest;

// Converts a QString for gtest streaming, so yt-dlp's error text is printed after a failed
// assertion.
std::string str(const QString &text) { return text.toStdString(); }

// Collects the reports of one download (they arrive on the downloading thread).
struct Reports {
    // Guards list, because the hook runs on the downloading thread while the test reads the
    // reports from its own thread through all().
    std::mutex mutex;
    QList<ProgressReport> list;
    // Atomic so the stop test can poll the latest byte count from the main thread without taking
    // the mutex. It keeps the last downloaded_bytes seen and stays 0 until a report carries that
    // field.
    std::atomic<double> downloaded{0};

    // The returned callback captures this, so the Reports must outlive every download that uses
    // the hook.
    std::function<void(const ProgressReport &)> hook()
    {
        return [this](const ProgressReport &report) {
            const std::lock_guard lock(mutex);
            list << report;
            // A report without a byte count is still recorded, but it leaves the running total
            // unchanged.
            if (report.downloaded_bytes)
                downloaded = *report.downloaded_bytes;
        };
    }
    // Returns a copy taken under the lock, so callers can iterate over it while reports keep
    // arriving.
    QList<ProgressReport> all()
    {
        const std::lock_guard lock(mutex);
        return list;
    }
};

// Settings shared by the downloads here. continue_partial lets a later download pick up a ".part"
// file left by a stopped one. The hook feeds the given Reports, which must outlive these options
// and any instance built from them.
YtdlpOptions downloadOptions(const QString &output, Reports &reports)
{
    YtdlpOptions options;
    options.quiet = options.no_playlist = options.no_warnings = true;
    options.continue_partial = true;
    options.output_path = output;
    options.progress_hook = reports.hook();
    return options;
}

TEST_F(YtdlpSiteTest, DownloadReportsProgressAndEndsFinishedWithAnExactCopy)
{
    const QString source = site().directMp4();
    const QString output = test::makeScratchDir(u"direct"_s) + u"/clip.mp4"_s;
    Reports reports;
    YtdlpInstance instance(ytdlp(), downloadOptions(output, reports));
    const YtdlpDownload result = instance.download(site().url(u"/direct.mp4"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);

    const QList<ProgressReport> list = reports.all();
    // At least three reports means at least two "downloading" reports come before the final one.
    ASSERT_GE(list.size(), 3);
    // The loop stops one short, so every report except the last must be "downloading"; the last is
    // checked separately below.
    for (qsizetype i = 0; i + 1 < list.size(); ++i)
        EXPECT_EQ(list[i].status, u"downloading"_s);
    // The reference is the site's source file. For a 1000-byte clip, the last report must read
    // 1000 for both downloaded_bytes and total_bytes.
    const qint64 size = QFileInfo(source).size();
    const ProgressReport &last = list.last();
    EXPECT_EQ(last.status, u"finished"_s);
    EXPECT_EQ(last.filename, output);  // the final name, not the partial file's
    EXPECT_EQ(last.downloaded_bytes, static_cast<double>(size));
    EXPECT_EQ(last.total_bytes, static_cast<double>(size));
    // Bytes only grow, and never past the total.
    double previous = 0;
    for (const ProgressReport &report : list) {
        // ASSERT rather than EXPECT, because the dereferences below need the byte count to be
        // present.
        ASSERT_TRUE(report.downloaded_bytes);
        EXPECT_GE(*report.downloaded_bytes, previous);
        EXPECT_LE(*report.downloaded_bytes, static_cast<double>(size));
        previous = *report.downloaded_bytes;
    }
    // Comparing hashes proves the copy is byte-identical, not only the same length.
    EXPECT_EQ(test::sha256OfFile(output), test::sha256OfFile(source));

    // Asked again for a complete file: nothing to fetch, and still a "finished" report.
    Reports again;
    // A fresh instance with its own Reports, aimed at the same output path, which now holds the
    // complete file.
    YtdlpInstance second(ytdlp(), downloadOptions(output, again));
    ASSERT_EQ(second.download(site().url(u"/direct.mp4"_s)).status, YtdlpStatus::Ok);
    ASSERT_FALSE(again.all().isEmpty());
    EXPECT_EQ(again.all().last().status, u"finished"_s);
    EXPECT_EQ(again.all().last().downloaded_bytes, static_cast<double>(size));
    EXPECT_EQ(test::sha256OfFile(output), test::sha256OfFile(source));
}

TEST_F(YtdlpSiteTest, OutputPathIsUsedAsGiven)
{
    const QString source = site().directMp4();
    const QString folder = test::makeScratchDir(u"odd names"_s);
    // The name mixes a percent sign, shell variables, a yt-dlp output-template field and quotes.
    // The test passes only if none of them is expanded or substituted.
    const QString output = folder + u"/100% $HOME ${USER} %(title)s 'x'.mp4"_s;
    Reports reports;
    YtdlpInstance instance(ytdlp(), downloadOptions(output, reports));
    const YtdlpDownload result = instance.download(site().url(u"/direct.mp4"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    // The folder must hold exactly one file under the literal name, so neither an expanded name
    // nor a leftover partial file may appear.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QFileInfo(output).fileName()});
    EXPECT_EQ(test::sha256OfFile(output), test::sha256OfFile(source));
    EXPECT_EQ(reports.all().last().filename, output);
}

TEST_F(YtdlpSiteTest, AFragmentedStreamReportsFragments)
{
    // Called only for its effect before the stream is requested; the returned value is unused.
    site().hlsMaster();
    const QString output = test::makeScratchDir(u"hls"_s) + u"/video.mp4"_s;
    Reports reports;
    YtdlpInstance instance(ytdlp(), downloadOptions(output, reports));
    // The media playlist is requested directly, so a single fragmented stream is fetched.
    const YtdlpDownload result = instance.download(site().url(u"/hls/v.m3u8"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    const QList<ProgressReport> list = reports.all();
    ASSERT_FALSE(list.isEmpty());
    bool saw_fragments = false;
    for (const ProgressReport &report : list) {
        // Only reports carrying both fragment fields count. Each must give a count of 4 and an
        // index no greater than that count.
        if (report.fragment_index && report.fragment_count) {
            saw_fragments = true;
            EXPECT_EQ(*report.fragment_count, 4);
            EXPECT_LE(*report.fragment_index, 4);
        }
    }
    EXPECT_TRUE(saw_fragments);
    EXPECT_EQ(list.last().status, u"finished"_s);
    // The size floor rules out an empty or near-empty result. There is no single source file to
    // hash against a joined stream.
    EXPECT_GT(QFileInfo(output).size(), 10000);
}

TEST_F(YtdlpSiteTest, DownloadOfAMissingFileFailsWithTheMessage)
{
    const QString output = test::makeScratchDir(u"missing"_s) + u"/none.mp4"_s;
    Reports reports;
    YtdlpOptions options = downloadOptions(output, reports);
    // With no retries, the 404 ends the download at once.
    options.retries = 0;
    YtdlpInstance instance(ytdlp(), options);
    const YtdlpDownload result = instance.download(site().url(u"/none.mp4"_s));
    EXPECT_EQ(result.status, YtdlpStatus::Failed);
    EXPECT_THAT(str(result.error_message), HasSubstr("404"));
    // A failed download must leave nothing at the final path.
    EXPECT_FALSE(QFile::exists(output));
    for (const ProgressReport &report : reports.all())
        EXPECT_NE(report.status, u"finished"_s);
}

TEST_F(YtdlpSiteTest, AStoppedDownloadLeavesAPartialFileThatTheNextOneContinues)
{
    const QString source = site().bigMp4();
    const qint64 size = QFileInfo(source).size();
    const QString output = test::makeScratchDir(u"stop"_s) + u"/big.mp4"_s;
    // The partial file is the output path plus ".part". The resumed download must continue it and
    // then remove it.
    const QString partial = output + u".part"_s;

    Reports reports;
    YtdlpInstance instance(ytdlp(), downloadOptions(output, reports));
    YtdlpDownload stopped;
    const auto start = std::chrono::steady_clock::now();
    // Downloads on a second thread from the throttled "/slow/" path, so the main thread can stop
    // it midway. stopped is written by that thread and read only after join().
    std::thread runner([&] { stopped = instance.download(site().url(u"/slow/big.mp4"_s)); });
    // Waits until at least 48 KiB (49152 bytes) are reported, giving up after 20 s. The partial
    // file is then non-empty, and on the slow path not yet complete.
    while (reports.downloaded < 48 * 1024 && std::chrono::steady_clock::now() - start < 20s)
        std::this_thread::sleep_for(20ms);
    // Snapshot of the child processes while yt-dlp runs. The web server's own process is left out,
    // so every remaining pid must be gone after the stop.
    QList<pid_t> children = test::childProcesses();
    children.removeAll(site().server().pid());
    // Called from the main thread while the runner thread is blocked in download(); join() waits
    // for that call to return.
    instance.terminate();
    runner.join();

    EXPECT_EQ(stopped.status, YtdlpStatus::Terminated);
    EXPECT_FALSE(QFile::exists(output));
    ASSERT_TRUE(QFile::exists(partial));
    const qint64 written = QFileInfo(partial).size();
    EXPECT_GT(written, 0);
    // Strictly less than the full size shows the stop came before the end of the transfer.
    EXPECT_LT(written, size);
    EXPECT_FALSE(children.isEmpty());
    // A /proc entry that still exists after the stop belongs to a process that outlived
    // terminate().
    for (pid_t pid : children)
        EXPECT_FALSE(QFile::exists(u"/proc/%1"_s.arg(pid))) << "process " << pid << " outlived the stop";
    // A stopped instance starts nothing more.
    EXPECT_EQ(instance.download(site().url(u"/big.mp4"_s)).status, YtdlpStatus::Terminated);

    // Clears the log so that only the resumed transfer's requests are inspected below.
    site().server().clearAccessLog();
    Reports resumed;
    YtdlpInstance next(ytdlp(), downloadOptions(output, resumed));
    // The unthrottled path, with the same output, so the earlier ".part" file is found and
    // continued.
    const YtdlpDownload result = next.download(site().url(u"/big.mp4"_s));
    ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    EXPECT_EQ(test::sha256OfFile(output), test::sha256OfFile(source));
    EXPECT_FALSE(QFile::exists(partial));
    // The transfer asked only for the missing bytes.
    bool continued = false;
    for (const test::NginxLogEntry &entry : site().server().accessLog()) {
        // After a stop at 50000 bytes, the request must carry "bytes=50000-" and be answered 206
        // with size - 50000 body bytes. That shows only the rest was fetched.
        if (entry.uri == "/big.mp4" && entry.range == "bytes=" + QByteArray::number(written) + "-") {
            continued = true;
            EXPECT_EQ(entry.status, 206);
            EXPECT_EQ(entry.body_bytes, size - written);
        }
    }
    EXPECT_TRUE(continued);
    ASSERT_FALSE(resumed.all().isEmpty());
    EXPECT_EQ(resumed.all().last().status, u"finished"_s);
    EXPECT_EQ(resumed.all().last().downloaded_bytes, static_cast<double>(size));
}

// The members' area wants all three cookies. The user's file starts with an
// HttpOnly cookie, holds a comment and ends without a line feed; yt-dlp
// needs another first line and rewrites the file it reads, so it works on a
// private copy that is gone afterwards.
TEST_F(YtdlpSiteTest, ADownloadSendsEveryCookieAndLeavesTheCookieFileAsItWas)
{
    const QString source = site().directMp4();
    const QString folder = test::makeScratchDir(u"members"_s);
    // The third cookie's path is /members/, so it applies only under the members' area, where the
    // test URL lives.
    const QByteArray cookies = "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t1999999999\tfirst\tf1\n"
                               "# kept by the user\n"
                               "127.0.0.1\tFALSE\t/\tFALSE\t1999999999\tsecond\ts2\n"
                               "127.0.0.1\tFALSE\t/members/\tFALSE\t1999999999\tthird\tt3";
    const QString cookie_file = test::writeFile(folder + u"/cookies.txt"_s, cookies);
    // The modification time is recorded to show the file was never rewritten, not merely rewritten
    // with the same bytes.
    const QDateTime modified = QFileInfo(cookie_file).lastModified();
    const QString tmp = test::makeScratchDir(u"members-tmp"_s);
    // Points TMPDIR at a scratch folder, so the private cookie copies are made where copies() can
    // list them.
    const test::ScopedEnv tmpdir("TMPDIR", tmp.toLocal8Bit());
    // Lists matching copy folders, hidden ones included; an empty list means no copy remains.
    auto copies = [&tmp] { return QDir(tmp).entryInfoList({u"zelvaronix-cookies-*"_s}, QDir::Dirs | QDir::Hidden); };

    struct Case {
        const char *what;
        // nullopt runs the download with no cookie file at all.
        std::optional<QString> cookie_file;
        bool member;
    };
    const Case cases[] = {
        {"with the cookie file", cookie_file, true},
        {"without cookies", std::nullopt, false},  // the site does check
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The member flag becomes 0 or 1 in the name, e.g. clip-1.mp4, so the two cases never
        // share a file.
        const QString output = folder + u"/clip-"_s + QString::number(c.member) + u".mp4"_s;
        Reports reports;
        YtdlpOptions options = downloadOptions(output, reports);
        options.retries = 0;
        options.cookie_file = c.cookie_file;
        // The cookie handling itself, on the yt-dlp that is installed; the
        // refusal of versions that leak cookies is tested on its own.
        options.cookies_checked = true;
        // While yt-dlp runs: the copy, private to this user.
        QStringList seen;
        // Wraps the collecting hook. On each progress report, while yt-dlp still runs, it records
        // the permissions of each copy folder and its cookies.txt as two hex numbers, then
        // forwards the report.
        options.progress_hook = [&, hook = reports.hook()](const ProgressReport &report) {
            for (const QFileInfo &copy : copies()) {
                const QFileInfo file(copy.filePath() + u"/cookies.txt"_s);
                seen << u"%1 %2"_s.arg(static_cast<int>(copy.permissions()), 0, 16)
                            .arg(static_cast<int>(file.permissions()), 0, 16);
            }
            hook(report);
        };
        YtdlpInstance instance(ytdlp(), options);
        site().server().clearAccessLog();
        const YtdlpDownload result = instance.download(site().url(u"/members/direct.mp4"_s));
        if (c.member) {
            ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
            EXPECT_EQ(test::sha256OfFile(output), test::sha256OfFile(source));
            ASSERT_FALSE(seen.isEmpty());
            // Owner only: folder rwx (0x7700 in Qt's flags), file rw (0x6600).
            EXPECT_EQ(seen.first(), u"7700 6600"_s);
        } else {
            EXPECT_EQ(result.status, YtdlpStatus::Failed);
            EXPECT_THAT(str(result.error_message), HasSubstr("403"));
        }
        // Every request in a case must share one status: 200 when the cookies were sent, 403
        // without them.
        for (const test::NginxLogEntry &entry : site().server().accessLog())
            EXPECT_EQ(entry.status, c.member ? 200 : 403) << entry.uri.toStdString();
        // The user's file must be unchanged in bytes and in modification time, with no copy left
        // in TMPDIR.
        EXPECT_EQ(test::readFile(cookie_file), cookies);
        EXPECT_EQ(QFileInfo(cookie_file).lastModified(), modified);
        EXPECT_TRUE(copies().isEmpty());
    }

    // An extraction where the site sets cookies leaves the file as it was too.
    YtdlpOptions options;
    options.quiet = options.no_playlist = options.no_warnings = true;
    options.cookie_file = cookie_file;
    options.cookies_checked = true;
    YtdlpInstance instance(ytdlp(), options);
    const YtdlpExtraction result = instance.extractInfo(site().url(u"/page.html"_s));
    EXPECT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
    EXPECT_EQ(test::readFile(cookie_file), cookies);
    EXPECT_TRUE(copies().isEmpty());
}

// The proxy role for both proxy kinds, with credentials. The SOCKS password
// needs encoding ('+' is read as a blank by yt-dlp's SOCKS code unless it is
// encoded); tinyproxy takes letters and digits only (the encoding for the
// HTTP kind is shown by PasswordsReachYtdlpButNoCommandLine).
TEST_F(YtdlpSiteTest, DownloadsThroughProxiesWithCredentials)
{
    const QString source = site().directMp4();
    test::HttpProxy http("mediauser", "httpPass42");
    // The SOCKS user contains a blank, and the password holds '@', ':', '/', '+' and '%', which
    // all carry meaning inside a proxy URL.
    test::Socks5Proxy socks("media user", "p@ss:w/rd+1%");
    struct Case {
        const char *type;
        quint16 port;
        QByteArray user, password;
        // Proof that traffic passed the proxy. The HTTP proxy must have seen a request line for
        // /direct.mp4; the SOCKS proxy must have at least one connection.
        std::function<bool()> went_through;
    };
    const Case cases[] = {
        {"http", http.port(), "mediauser", "httpPass42",
         [&] {
             for (const QByteArray &line : http.requestLines())
                 if (line.contains("/direct.mp4"))
                     return true;
             return false;
         }},
        {"socks5", socks.port(), "media user", "p@ss:w/rd+1%", [&] { return !socks.connections().isEmpty(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const QString output = test::makeScratchDir(u"proxy-"_s + QString::fromLatin1(c.type)) + u"/clip.mp4"_s;
        Reports reports;
        YtdlpOptions options = downloadOptions(output, reports);
        // Builds the proxy URL from the raw parts; the encoding of the credentials is left to
        // proxyAddress.
        options.proxy = proxyAddress(QString::fromLatin1(c.type), u"127.0.0.1"_s, QString::number(c.port),
                                     QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        YtdlpInstance instance(ytdlp(), options);
        const YtdlpDownload result = instance.download(site().url(u"/direct.mp4"_s));
        ASSERT_EQ(result.status, YtdlpStatus::Ok) << str(result.error_message);
        EXPECT_EQ(test::sha256OfFile(output), test::sha256OfFile(source));
        // Checked after the download finishes, so the proxy's records cover the whole transfer.
        EXPECT_TRUE(c.went_through());
    }
}

}  // namespace
}  // namespace zdm
