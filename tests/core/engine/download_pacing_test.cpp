// The downloader against hosts that pace their clients, a connection that
// trickles, and a file that changes on the server while it downloads.

#include "engine/host_connections.h"
#include "fault_test_fixture.h"
#include "support/useful_tools.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

class PacingTest : public FaultTest {
protected:
    std::optional<int> remembered() const
    {
        return HostConnections().recall(HostConnections::hostKey(server.url(u"/"_s)));
    }
};

TEST_F(PacingTest, AHostThatAllowsFourConnectionsGetsTheWholeFileWithSixteenAsked)
{
    struct Case {
        const char *what;
        int status;
        QByteArray retry_after;
        bool reset;
    };
    const Case cases[] = {
        {"429 with Retry-After: 1", 429, "1", false},
        {"503 without Retry-After", 503, QByteArray(), false},
        {"extra connections reset", 0, QByteArray(), true},
    };
    std::uint64_t seed = 40;
    for (const Case &c : cases) {
        QFile::remove(determineConfigFolder() + u"/host_connections.json"_s);  // each case learns afresh
        const QByteArray path = "/paced" + QByteArray::number(seed) + ".bin";
        const qint64 size = 12 * MiB + 77;
        FaultRoute route = FaultRoute::pattern(size, seed);
        route.rate_limit = 2 * MiB;
        route.max_concurrent = 4;
        route.over_limit_status = c.status;
        route.over_limit_retry_after = c.retry_after;
        route.over_limit_reset = c.reset;
        server.setRoute(path, route);
        auto done = run(record(QString::fromLatin1(path), 16), 120000);
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete) << c.what << ": "
                                                                     << done->download.errorMessage().toStdString();
        EXPECT_EQ(firstPatternMismatch(done->download.filePath(), seed, size), -1) << c.what;
        EXPECT_GT(server.refusedCount(path), 0) << c.what << ": the host never turned a connection away";
        // The failures were the host's pacing, not failures of the download.
        EXPECT_EQ(done->download.errorMessage(), QString()) << c.what;
        const std::optional<int> kept = remembered();
        ASSERT_TRUE(kept.has_value()) << c.what;
        EXPECT_GE(*kept, 1) << c.what;
        EXPECT_LE(*kept, 4) << c.what;
        ++seed;
    }
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u"The server asks for fewer connections"_s));
}

TEST_F(PacingTest, TheNextDownloadFromAPacedHostStartsWithTheRememberedNumber)
{
    const qint64 size = 8 * MiB;
    FaultRoute route = FaultRoute::pattern(size, 50);
    route.rate_limit = 2 * MiB;
    route.max_concurrent = 3;
    route.over_limit_retry_after = "1";
    server.setRoute("/first.bin", route);
    auto first = run(record(u"/first.bin"_s, 16), 120000);
    ASSERT_EQ(first->download.status(), DownloadStatus::Complete);
    const std::optional<int> kept = remembered();
    ASSERT_TRUE(kept.has_value());
    ASSERT_LE(*kept, 3);
    EXPECT_TRUE(logText("downloads_log_file.log")
                    .contains(u"start with "_s + QString::number(*kept) + u" connections from now on"_s));

    route = FaultRoute::pattern(size, 51);
    route.rate_limit = 2 * MiB;
    route.max_concurrent = 3;
    server.setRoute("/second.bin", route);
    auto second = run(record(u"/second.bin"_s, 16));
    EXPECT_EQ(second->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(second->download.numberOfThreads(), *kept);
    EXPECT_EQ(server.refusedCount("/second.bin"), 0);
    EXPECT_EQ(firstPatternMismatch(second->download.filePath(), 51, size), -1);
    // It took all it was given without a complaint: the next may have twice as many.
    EXPECT_EQ(remembered(), std::min(16, *kept * 2));
}

TEST_F(PacingTest, RetryAfterIsWaitedForBeforeTheConnectionAsksAgain)
{
    // One connection; the first two GETs are told to come back later, in
    // seconds and as a date. The download waits as told and completes.
    struct Case {
        const char *what;
        std::function<QByteArray()> retry_after;  // made right before the download
        qint64 at_least_ms;
    };
    const Case cases[] = {
        {"seconds", [] { return QByteArray("2"); }, 1900},
        {"a date",
         [] {
             return QLocale::c()
                 .toString(QDateTime::currentDateTimeUtc().addSecs(3), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s)
                 .toLatin1();
         },
         1500},
    };
    std::uint64_t seed = 55;
    for (const Case &c : cases) {
        const QByteArray path = "/wait" + QByteArray::number(seed) + ".bin";
        const qint64 size = 900 * KiB;  // one part, one connection
        FaultRoute route = FaultRoute::pattern(size, seed);
        route.refuse_first = 1;
        route.over_limit_status = 429;
        route.over_limit_retry_after = c.retry_after();
        server.setRoute(path, route);
        auto done = run(record(QString::fromLatin1(path), 1), 60000);
        ASSERT_EQ(done->download.status(), DownloadStatus::Complete) << c.what;
        EXPECT_EQ(firstPatternMismatch(done->download.filePath(), seed, size), -1) << c.what;
        QList<qint64> gets;
        for (const FaultRequest &request : server.requests())
            if (request.method == "GET" && request.path == path)
                gets << request.arrived_ms;
        ASSERT_EQ(gets.size(), 2) << c.what;
        EXPECT_GE(gets[1] - gets[0], c.at_least_ms) << c.what << ": asked again too early";
        ++seed;
    }
}

TEST_F(PacingTest, WhenNoConnectionBringsDataTheTriesCountAsUsual)
{
    // The first GET stalls before its headers and holds the host's only
    // place for good; every other GET is told 503. No connection ever
    // brings a byte, so the failures are the download's own: the tries run out.
    setSetting(u"settings/max-tries"_s, 2);
    setSetting(u"settings/timeout"_s, 2);
    FaultRoute route = FaultRoute::pattern(2 * MiB, 53);
    route.max_concurrent = 1;
    route.over_limit_status = 503;
    route.fault_requests = 1;
    route.stall_before_headers_ms = 600000;
    server.setRoute("/never.bin", route);
    auto done = run(record(u"/never.bin"_s, 2), 120000);
    EXPECT_EQ(done->download.status(), DownloadStatus::Error);
    const QString error = done->download.errorMessage();
    EXPECT_TRUE(error.startsWith(u"HTTP error: the server answered with status 503"_s) ||
                error.startsWith(u"Timeout error"_s))
        << error.toStdString();
    EXPECT_EQ(done->download.downloadedSize(), 0);
}

TEST_F(PacingTest, ARangeThatTricklesForeverIsRacedAndTheFileCompletes)
{
    const qint64 size = 6 * MiB + 123;
    FaultRoute route = FaultRoute::pattern(size, 60);
    // The third answer crawls at 1 KiB/s and never speeds up.
    route.trickle_request = 3;
    route.trickle_rate = 1024;
    server.setRoute("/trickle.bin", route);
    QElapsedTimer clock;
    clock.start();
    auto done = run(record(u"/trickle.bin"_s, 6), 120000);
    ASSERT_EQ(done->download.status(), DownloadStatus::Complete) << done->download.errorMessage().toStdString();
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 60, size), -1);
    // Every byte counted once: a race never counts the same byte twice.
    EXPECT_EQ(done->download.downloadedSize(), size);
    // The slow answer was not waited for: far less came through it than its part held.
    const QList<FaultRequest> log = server.requests();
    qint64 trickled = -1;
    int gets = 0;
    for (const FaultRequest &request : log)
        if (request.method == "GET" && ++gets == 3)
            trickled = request.body_bytes;
    EXPECT_GE(trickled, 0);
    EXPECT_LT(trickled, 200 * KiB);
}

TEST_F(PacingTest, AFileSwappedOnTheServerMidwayEndsInErrorNeverMixed)
{
    struct Case {
        const char *what;
        QByteArray name;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"ETag", "ETag", "\"v1\"", "\"v2\""},
        {"Last-Modified", "Last-Modified", "Mon, 14 Dec 2026 10:00:00 GMT", "Tue, 15 Dec 2026 10:00:00 GMT"},
    };
    std::uint64_t seed = 70;
    for (const Case &c : cases) {
        const QByteArray path = "/swap" + QByteArray::number(seed) + ".bin";
        const qint64 size = 16 * MiB;
        FaultRoute route = FaultRoute::pattern(size, seed);
        route.header(c.name, c.before);
        route.rate_limit = 768 * KiB;
        server.setRoute(path, route);
        const Record r = record(QString::fromLatin1(path), 4);
        host.addDownload(r);
        Running running(host, r);
        running.start();
        ASSERT_TRUE(waitUntil([&] { return running.download.downloadedSize() > MiB; }, 20000)) << c.what;
        // Same size, other bytes, another validator.
        FaultRoute swapped = FaultRoute::pattern(size, seed + 100);
        swapped.header(c.name, c.after);
        swapped.rate_limit = 768 * KiB;
        server.setRoute(path, swapped);
        ASSERT_TRUE(running.finish(120000)) << c.what;
        EXPECT_EQ(running.download.status(), DownloadStatus::Error) << c.what;
        EXPECT_EQ(text(running.download.tellStatus(), u"error"_s), u"Error: the file changed on the server"_s)
            << c.what;
        // Nothing of the new file reached the old one.
        expectNoWrongBytes(running.download.filePath(), seed, size);
        ++seed;
    }
}

TEST_F(PacingTest, AHeadAnswerWithoutLengthIsAskedAgainWithAGet)
{
    const qint64 size = 5 * MiB + 9;
    FaultRoute route = FaultRoute::pattern(size, 80);
    route.head_without_length = true;
    server.setRoute("/nolength.bin", route);
    auto done = run(record(u"/nolength.bin"_s, 8));
    ASSERT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(done->download.fileSize(), size);
    EXPECT_EQ(done->download.numberOfParts(), 6);  // the size is known, so are the parts
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 80, size), -1);
    EXPECT_EQ(text(done->download.tellStatus(), u"error"_s), QString());
}

}  // namespace
