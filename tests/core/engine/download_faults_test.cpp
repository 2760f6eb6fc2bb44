// The downloader against a server that misbehaves on purpose, through
// proxies, with logins, cookies and headers; and the link probe.

#include "engine/spider.h"
#include "fault_test_fixture.h"
#include "fault_server.h"
#include "proxies.h"
#include "settings/settings.h"
#include "test_data.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

TEST_F(FaultTest, UnknownSizeIsOnePartThatEndsWithTheBody)
{
    // CloseDelimited sends no Content-Length and ends the body by closing the connection; 700 KiB
    // + 3 = 716803 bytes.
    FaultRoute route = FaultRoute::pattern(700 * KiB + 3, 1);
    route.framing = Framing::CloseDelimited;
    server.setRoute("/stream.bin", route);
    host.addDownload(record(u"/stream.bin"_s));
    Running running(host, record(u"/stream.bin"_s));
    // The status record shows one blank for the unknown size.
    EXPECT_EQ(text(running.download.tellStatus(), u"status"_s), u"waiting"_s);
    auto done = run(record(u"/stream.bin"_s));
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(done->download.numberOfParts(), 1);
    EXPECT_EQ(done->download.numberOfThreads(), 1);
    EXPECT_EQ(done->download.fileSize(), 700 * KiB + 3);
    EXPECT_EQ(firstPatternMismatch(folder + u"/stream.bin"_s, 1, 700 * KiB + 3), -1);
    // The error field keeps the probe's note even though the download completed.
    EXPECT_EQ(text(done->download.tellStatus(), u"error"_s), u"Error: no Content-Length"_s);  // the probe found no length
}

TEST_F(FaultTest, UnknownSizeStoppedMidwayKeepsItsSizeUnknown)
{
    FaultRoute route = FaultRoute::pattern(4 * MiB, 2);
    route.framing = Framing::Chunked;
    // Chunked framing hides the size, and 256 KiB/s keeps the transfer running long enough to stop
    // it midway.
    route.rate_limit = 256 * KiB;
    server.setRoute("/live.bin", route);
    const Record r = record(u"/live.bin"_s);
    host.addDownload(r);
    Running running(host, r);
    running.start();
    ASSERT_TRUE(waitUntil([&] { return running.download.downloadedSize() > 200 * KiB; }, 10000));
    // An unknown size is shown as a single space, both while running and after the stop.
    EXPECT_EQ(text(running.download.tellStatus(), u"size"_s), u" "_s);
    running.download.downloadStop();
    ASSERT_TRUE(running.finish(10000));
    EXPECT_EQ(running.download.status(), DownloadStatus::Stopped);
    EXPECT_FALSE(running.download.fileSize().has_value());
    EXPECT_EQ(text(running.download.tellStatus(), u"size"_s), u" "_s);
}

TEST_F(FaultTest, WithoutRangesOneWorkerFetchesTheWholeFileOnce)
{
    FaultRoute route = FaultRoute::pattern(3 * MiB + 5, 3);
    route.accept_ranges = false;
    // The route neither advertises ranges nor honours them: every Range request gets a 200 with
    // the full body.
    route.ranges = RangeMode::IgnoreWith200;
    server.setRoute("/plain.zip", route);
    // Sixteen connections are asked for, but only one worker may run when ranges are refused.
    auto done = run(record(u"/plain.zip"_s, 16));
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(done->download.numberOfThreads(), 1);
    // A single GET shows that no second worker fetched the body again.
    EXPECT_EQ(server.requestCount("/plain.zip", "GET"), 1);
    EXPECT_EQ(firstPatternMismatch(folder + u"/plain.zip"_s, 3, 3 * MiB + 5), -1);
    EXPECT_TRUE(logText("errors_log_file.log")
                    .contains(u"Server dosn't support multi thread downloading and resuming download! - GID: "_s));
}

TEST_F(FaultTest, ServersThatBreakTheirRangePromiseNeverCorruptTheFile)
{
    // (A server that sends the whole file instead of a range is read over
    // one connection; see the HTTP tests.)
    const RangeMode modes[] = {RangeMode::WrongStart};
    // Incremented before use, so the first route is /liar11.bin with seed 11.
    int seed = 10;
    for (RangeMode mode : modes) {
        FaultRoute route = FaultRoute::pattern(3 * MiB, std::uint64_t(++seed));
        route.ranges = mode;
        const QByteArray path = "/liar" + QByteArray::number(seed) + ".bin";
        server.setRoute(path, route);
        auto done = run(record(QString::fromLatin1(path), 4));
        EXPECT_EQ(done->download.status(), DownloadStatus::Error);
        EXPECT_EQ(text(done->download.tellStatus(), u"status"_s), u"error"_s);
        // Whatever did reach the file must match the pattern, so a wrong start never writes wrong
        // bytes.
        expectNoWrongBytes(folder + QString::fromLatin1(path), std::uint64_t(seed), 3 * MiB);
    }
}

TEST_F(FaultTest, ErrorPagesAreHttpErrorsAndNeverWritten)
{
    setSetting(u"settings/max-tries"_s, 1);
    for (int status : {404, 500}) {
        const QByteArray path = "/page" + QByteArray::number(status);
        server.setRoute(path, FaultRoute::error(status, "<html>Not the file you wanted</html>"));
        auto done = run(record(QString::fromLatin1(path)));
        EXPECT_EQ(done->download.status(), DownloadStatus::Error) << status;
        EXPECT_EQ(text(done->download.tellStatus(), u"error"_s),
                  u"HTTP error: the server answered with status %1"_s.arg(status));
        // Neither HEAD nor GET found the file: nothing is created.
        EXPECT_FALSE(QFileInfo::exists(folder + QString::fromLatin1(path))) << status;
        // The .zelvaronix control file is not created either.
        EXPECT_FALSE(QFileInfo::exists(folder + QString::fromLatin1(path) + u".zelvaronix"_s)) << status;
    }
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u"HTTP error - the server answered with status 404"_s));
}

TEST_F(FaultTest, DroppedConnectionsResumeWhereTheyBroke)
{
    FaultRoute route = FaultRoute::pattern(2 * MiB, 4);
    // The first two faulted requests drop after 300 KiB; with two connections the parts start at 0
    // and 1 MiB.
    route.drop_after = 300 * KiB;
    route.fault_requests = 2;
    server.setRoute("/flaky.bin", route);
    auto done = run(record(u"/flaky.bin"_s, 2));
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(firstPatternMismatch(folder + u"/flaky.bin"_s, 4, 2 * MiB), -1);
    EXPECT_TRUE(text(done->download.tellStatus(), u"error"_s).startsWith(u"Connection error: transfer closed"_s));
    // The retries asked only for what was missing: no byte was sent twice.
    EXPECT_EQ(server.requestCount("/flaky.bin", "GET"), 4);
    EXPECT_EQ(server.bodyBytesSent("/flaky.bin"), 2 * MiB);
    for (const auto &request : server.requests()) {
        if (request.method != "GET")
            continue;
        const QByteArray range = request.header("Range");
        const qint64 first = range.mid(6, range.indexOf('-') - 6).toLongLong();
        // Each start modulo 1 MiB is 0 or 307200, so taking it modulo 300 KiB leaves 0 for every
        // start.
        EXPECT_EQ(first % MiB % (300 * KiB), 0) << range.toStdString();
    }
}

TEST_F(FaultTest, APartThatAlwaysFailsIsTriedMaxTriesPlusOneTimes)
{
    FaultRoute route = FaultRoute::pattern(MiB, 5);
    // With drop_after 0 and no fault_requests limit, every request breaks before any body byte.
    route.drop_after = 0;
    server.setRoute("/broken.bin", route);
    auto done = run(record(u"/broken.bin"_s, 1));
    EXPECT_EQ(done->download.status(), DownloadStatus::Error);
    // Six GETs are the first try plus the retries allowed by max-tries under the fixture's
    // settings.
    EXPECT_EQ(server.requestCount("/broken.bin", "GET"), 6);
    EXPECT_TRUE(text(done->download.tellStatus(), u"error"_s).startsWith(u"Connection error: transfer closed"_s));
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u"Download Error - GID: "_s));
}

TEST_F(FaultTest, AStalledResponseTimesOutAndIsRetried)
{
    setSetting(u"settings/timeout"_s, 1);
    FaultRoute route = FaultRoute::pattern(MiB, 6);
    // The first request stalls for 2.5 s against a 1 s timeout, and only that one request is
    // faulted, so the retry succeeds.
    route.stall_before_body_ms = 2500;
    route.fault_requests = 1;
    server.setRoute("/stall.bin", route);
    auto done = run(record(u"/stall.bin"_s, 1));
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(text(done->download.tellStatus(), u"error"_s), u"Timeout error: no data for 1 seconds"_s);
    EXPECT_EQ(firstPatternMismatch(folder + u"/stall.bin"_s, 6, MiB), -1);
}

TEST_F(FaultTest, NamesFromRedirectsAndContentDisposition)
{
    struct Case {
        const char *disposition;
        const char *expected;
    };
    // Traversal and absolute paths are cut to their last component; ".." is unusable, so the name
    // falls back to the link's last segment, /go3.
    const Case cases[] = {
        {"attachment; filename=\"report 1.pdf\"", "report 1.pdf"},
        {"attachment; filename=\"../../escape.sh\"", "escape.sh"},
        {"attachment; filename=\"..\"", "go3"},  // unusable: the name in the link itself
        {"attachment; filename=/etc/cron.d/job", "job"},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QByteArray target = "/files/" + QByteArray::number(++n) + "/target.bin";
        server.setRoute(target, FaultRoute::pattern(10 * KiB, 7).header("Content-Disposition", c.disposition));
        // /goN redirects to /hopN, which gives a 301 to the target; the name still comes from
        // Content-Disposition, not target.bin.
        server.setRoute("/go" + QByteArray::number(n), FaultRoute::redirect("/hop" + QByteArray::number(n)));
        server.setRoute("/hop" + QByteArray::number(n), FaultRoute::redirect(target, 301));
        auto done = run(record(u"/go"_s + QString::number(n)));
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete) << c.disposition;
        EXPECT_EQ(done->download.filePath(), folder + u'/' + QString::fromUtf8(c.expected)) << c.disposition;
        EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 7, 10 * KiB), -1) << c.disposition;
    }
    // Nothing was written outside the download folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
}

TEST_F(FaultTest, ALongNameIsShortenedKeepingItsExtension)
{
    // 11 + 260 + 4 = 275 bytes, over the usual 255-byte name limit.
    const QByteArray name = "disk.image." + QByteArray(260, 'n') + ".iso";
    server.setRoute("/long", FaultRoute::pattern(5 * KiB, 8).header("Content-Disposition", "attachment; filename=" + name));
    auto done = run(record(u"/long"_s));
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    const QString file = QFileInfo(done->download.filePath()).fileName();
    EXPECT_TRUE(file.endsWith(u".iso"_s));
    EXPECT_TRUE(file.startsWith(u"disk.image."_s));
    // The shortened name leaves room for the ".zelvaronix" suffix within 255 bytes.
    EXPECT_LE((file + u".zelvaronix"_s).toUtf8().size(), 255);
    EXPECT_EQ(text(done->download.tellStatus(), u"file_name"_s), file);
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 8, 5 * KiB), -1);
}

TEST_F(FaultTest, ResumeFollowsTheETag)
{
    FaultRoute route = FaultRoute::pattern(4 * MiB, 20);
    // The 512 KiB/s limit keeps the transfer slow enough to stop after 600 KiB.
    route.rate_limit = 512 * KiB;
    route.withETag("\"v1\"");
    server.setRoute("/tagged.bin", route);
    const Record r = record(u"/tagged.bin"_s, 4);
    host.addDownload(r);
    auto stopAfterSomeBytes = [&](const Record &rec) {
        Running running(host, rec);
        running.start();
        EXPECT_TRUE(waitUntil([&] { return running.download.downloadedSize() > 600 * KiB; }, 10000));
        running.download.downloadStop();
        EXPECT_TRUE(running.finish(10000));
    };
    stopAfterSomeBytes(r);
    // The file changed on the server: a new session starts afresh.
    FaultRoute changed = FaultRoute::pattern(4 * MiB, 21);
    changed.withETag("\"v2\"");
    server.setRoute("/tagged.bin", changed);
    Running fresh(host, r);
    fresh.start();
    ASSERT_TRUE(fresh.finish());
    // resuming() is false and the file holds only seed 21's bytes, so nothing from v1 was kept.
    EXPECT_FALSE(fresh.download.resuming());
    EXPECT_EQ(firstPatternMismatch(folder + u"/tagged.bin"_s, 21, 4 * MiB), -1);
}

TEST_F(FaultTest, WithoutETagsASizeChangeStartsAfresh)
{
    FaultRoute route = FaultRoute::pattern(4 * MiB, 30);
    route.rate_limit = 512 * KiB;
    server.setRoute("/untagged.bin", route);
    const Record r = record(u"/untagged.bin"_s, 4);
    host.addDownload(r);
    {
        Running running(host, r);
        running.start();
        ASSERT_TRUE(waitUntil([&] { return running.download.downloadedSize() > 600 * KiB; }, 10000));
        running.download.downloadStop();
        ASSERT_TRUE(running.finish(10000));
    }
    // Two missing ETags prove nothing: the size decides, and it changed.
    server.setRoute("/untagged.bin", FaultRoute::pattern(4 * MiB + 10, 30));
    Running again(host, r);
    again.start();
    ASSERT_TRUE(again.finish());
    EXPECT_FALSE(again.download.resuming());
    EXPECT_EQ(again.download.status(), DownloadStatus::Complete);
    EXPECT_EQ(firstPatternMismatch(folder + u"/untagged.bin"_s, 30, 4 * MiB + 10), -1);
}

TEST_F(FaultTest, LoginCookiesAndHeadersReachTheServer)
{
    FaultRoute route = FaultRoute::pattern(64 * KiB, 40);
    route.auth_user = "ana";
    route.auth_password = "p4ss word";
    server.setRoute("/private.bin", route);
    const QString cookies = writeFile(folder + u"/../cookies.txt"_s,
                                      "# Netscape HTTP Cookie File\n"
                                      "127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\tabc123\n"
                                      "127.0.0.1\tFALSE\t/\tFALSE\t0\tlang\tfa\n");
    Record r = record(u"/private.bin"_s, 2);
    r[u"download_user"_s] = u"ana"_s;
    r[u"download_passwd"_s] = u"p4ss word"_s;
    r[u"load_cookies"_s] = cookies;
    r[u"referer"_s] = u"http://127.0.0.1/page"_s;
    r[u"user_agent"_s] = u"FromField/1"_s;
    // The header text also sets User-Agent, and in the download session it overrides the
    // user_agent field.
    r[u"header"_s] = u"X-Token: t0k3n\nUser-Agent: FromHeaderText/2"_s;
    auto done = run(r);
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    for (const auto &request : server.requests()) {
        // Requests the server refused with 401 are skipped; the checks cover the requests it
        // accepted.
        if (request.status == 401)
            continue;
        EXPECT_EQ(request.header("User-Agent"), "FromHeaderText/2");  // the header text wins in the session
        EXPECT_EQ(request.header("Referer"), "http://127.0.0.1/page");
        EXPECT_EQ(request.header("X-Token"), "t0k3n");
        // identity keeps the body unencoded, so byte offsets match the file.
        EXPECT_EQ(request.header("Accept-Encoding"), "identity");
        const QByteArray cookie = request.header("Cookie");
        EXPECT_TRUE(cookie.contains("session=abc123") && cookie.contains("lang=fa")) << cookie.toStdString();
    }
    Record wrong = record(u"/private.bin"_s);
    wrong[u"download_user"_s] = u"ana"_s;
    wrong[u"download_passwd"_s] = u"nope"_s;
    // max-tries 0 lets the wrong password fail without retries.
    setSetting(u"settings/max-tries"_s, 0);
    auto refused = run(wrong);
    EXPECT_EQ(refused->download.status(), DownloadStatus::Error);
    EXPECT_EQ(text(refused->download.tellStatus(), u"error"_s), u"HTTP error: the server answered with status 401"_s);
    // Passwords never reach the logs.
    for (const char *file : {"downloads_log_file.log", "errors_log_file.log", "initialization_log_file.log"})
        EXPECT_FALSE(logText(file).contains(u"p4ss word"_s)) << file;
}

TEST_F(FaultTest, ProxiesWithAndWithoutCredentials)
{
    server.setRoute("/via.bin", FaultRoute::pattern(200 * KiB, 50));
    {
        HttpProxy open_proxy;
        HttpProxy locked_proxy("pu", "pp");
        for (HttpProxy *proxy : {&open_proxy, &locked_proxy}) {
            Record r = record(u"/via.bin"_s, 2);
            r[u"ip"_s] = proxy->host();
            r[u"port"_s] = QString::number(proxy->port());
            r[u"proxy_type"_s] = u"http"_s;
            if (proxy == &locked_proxy) {
                r[u"proxy_user"_s] = u"pu"_s;
                r[u"proxy_passwd"_s] = u"pp"_s;
            }
            server.clearLog();
            auto done = run(r);
            EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
            EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 50, 200 * KiB), -1);
            // Every request reaching the server carries the proxy's Via name, proving it went
            // through that proxy.
            for (const auto &request : server.requests())
                EXPECT_TRUE(request.header("Via").contains(HttpProxy::viaName()));
            // Removed so the next run finds no earlier file of the same name in the folder.
            QFile::remove(done->download.filePath());
        }
    }
    Socks5Proxy open_socks;
    Socks5Proxy locked_socks("su", "sp");
    for (Socks5Proxy *proxy : {&open_socks, &locked_socks}) {
        Record r = record(u"/via.bin"_s, 2);
        r[u"ip"_s] = proxy->host();
        r[u"port"_s] = QString::number(proxy->port());
        r[u"proxy_type"_s] = u"socks5"_s;
        if (proxy == &locked_socks) {
            r[u"proxy_user"_s] = u"su"_s;
            r[u"proxy_passwd"_s] = u"sp"_s;
        }
        auto done = run(r);
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
        EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 50, 200 * KiB), -1);
        // SOCKS5 adds no Via header, so the proxy's own connection list shows it was used.
        EXPECT_FALSE(proxy->waitForConnections(1).isEmpty());
        QFile::remove(done->download.filePath());
    }
}

TEST_F(FaultTest, TheProbeTellsNameAndSize)
{
    server.setRoute("/sized.bin", FaultRoute::pattern(1536, 60));
    server.setRoute("/small.bin", FaultRoute::pattern(1023, 60));
    FaultRoute unsized = FaultRoute::pattern(10, 60);
    unsized.framing = Framing::CloseDelimited;
    server.setRoute("/unsized.bin", unsized);
    server.setRoute("/named", FaultRoute::pattern(10, 60).header("Content-Disposition", "attachment; filename=\"x y.txt\""));

    // 1536 bytes are shown as "2 KiB", 1023 as "1023 B", a missing length as "None", and an out
    // value replaces the served name.
    const std::tuple<QString, std::optional<QString>, QString, QString> cases[] = {
        {u"/sized.bin"_s, std::nullopt, u"sized.bin"_s, u"2 KiB"_s},
        {u"/small.bin"_s, std::nullopt, u"small.bin"_s, u"1023 B"_s},
        {u"/unsized.bin"_s, std::nullopt, u"unsized.bin"_s, u"None"_s},
        {u"/named"_s, std::nullopt, u"x y.txt"_s, u"10 B"_s},
        {u"/named"_s, u"mine.txt"_s, u"mine.txt"_s, u"10 B"_s},
    };
    for (const auto &[path, out, name, size] : cases) {
        Record r{{u"link"_s, server.url(path)}};
        if (out)
            r[u"out"_s] = *out;
        EXPECT_EQ(addLinkSpider(r), std::make_pair(name, size)) << path.toStdString();
    }
    // queueSpider returns only the name, taken here from Content-Disposition.
    EXPECT_EQ(queueSpider(Record{{u"link"_s, server.url(u"/named"_s)}}), u"x y.txt"_s);
    // Down network: the link's own name and no size.
    EXPECT_EQ(addLinkSpider(Record{{u"link"_s, u"http://127.0.0.1:9/dir/a%20b.zip?q=1"_s}}),
              std::make_pair(u"a b.zip"_s, u"None"_s));

    // Here the record's user agent wins over the header text.
    server.clearLog();
    addLinkSpider(Record{{u"link"_s, server.url(u"/sized.bin"_s)},
                         {u"user_agent"_s, u"FromField/1"_s},
                         {u"header"_s, u"User-Agent: FromHeaderText/2"_s}});
    // The probe makes exactly one request, a HEAD, and here it sends the record's user_agent
    // rather than the header text's.
    const auto requests = server.waitForRequests(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[0].header("User-Agent"), "FromField/1");
}

}  // namespace
