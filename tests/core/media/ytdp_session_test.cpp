// Media sessions against the local media site: live status records that
// come through the progress row alone, the file's path in the request
// record, passwords kept off every command line, stops before the worker
// starts, the end time, a worker killed from outside and a failed download.

#include "media_session_support.h"

#include "proxies.h"
#include "test_data.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <csignal>
#include <unistd.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace zdm {
namespace {

using test::MediaSessionTest;
using test::RunningMedia;

std::string str(const QString &text) { return text.toStdString(); }

TEST_F(MediaSessionTest, ASingleFormatDownloadReportsLiveThroughTheRowAndRecordsItsFile)
{
    const QString source = site().bigMp4();
    const double size = static_cast<double>(QFileInfo(source).size());
    test::HttpProxy proxy("mediauser", "proxyPass42");
    const QString gid = newGid();
    Record record = test::mediaRecord(gid, site().url(u"/slow/big.mp4"_s), folder, u"clip.mp4"_s);
    record[u"ip"_s] = u"127.0.0.1"_s;
    record[u"port"_s] = QString::number(proxy.port());
    record[u"proxy_type"_s] = u"http"_s;
    record[u"proxy_user"_s] = u"mediauser"_s;
    record[u"proxy_passwd"_s] = u"proxyPass42"_s;
    record[u"download_user"_s] = u"siteuser"_s;
    record[u"download_passwd"_s] = u"sitePass-9f3e"_s;
    record[u"referer"_s] = u"https://ref.example/watch?token=Tk-Ref-77"_s;
    host.addMediaDownload(record, u"Single Downloads"_s);
    // A connection of its own, as another process has.
    ZelvaronixDB reader(host.database().filePath());

    RunningMedia running(host, record);
    running.link.start();
    QList<Record> statuses, rows;
    QList<QByteArray> command_lines;
    QElapsedTimer timer;
    timer.start();
    while (!running.download.closeStatus() && timer.elapsed() < 30000) {
        statuses << running.download.tellStatus();
        if (const std::optional<Record> row = reader.searchGidInVideoFinderTable2(gid))
            rows << *row;
        if (const pid_t worker = running.download.childPid(); worker > 0) {
            command_lines << test::commandLine(worker);
            for (pid_t helper : test::childrenOf(worker))
                command_lines << test::commandLine(helper);
            running.download.downloadPause();  // accepted, changes nothing
        }
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(running.finish(5000));

    // Several reports while it ran, each with growing bytes, then the end.
    int reports = 0;
    double previous = 0;
    for (const Record &status : statuses) {
        if (text(status, u"status"_s) != u"downloading"_s || test::bytesOf(status, "downloaded_size") == 0)
            continue;
        ++reports;
        EXPECT_GE(test::bytesOf(status, "downloaded_size"), previous);
        previous = test::bytesOf(status, "downloaded_size");
    }
    EXPECT_GE(reports, 3);
    const Record last = running.download.tellStatus();
    EXPECT_EQ(text(last, u"status"_s), u"complete"_s);
    EXPECT_EQ(text(last, u"percent"_s), u"100%"_s);
    EXPECT_EQ(text(last, u"connections"_s), u"0"_s);
    EXPECT_EQ(text(last, u"size"_s), humanReadableSize(size).text());
    EXPECT_EQ(text(last, u"downloaded_size"_s), humanReadableSize(size).text());
    EXPECT_EQ(text(last, u"file_name"_s), u"clip.mp4"_s);

    // The row said it first: another connection saw the download under way.
    bool row_under_way = false;
    for (const Record &row : rows) {
        const double bytes = text(row, u"downloaded_size"_s).toDouble();
        row_under_way |= text(row, u"download_status"_s) == u"downloading"_s && bytes > 0 && bytes < size;
    }
    EXPECT_TRUE(row_under_way);

    // The worker and yt-dlp ran, and no password was on their command lines.
    const QByteArray all = command_lines.join('\n');
    EXPECT_THAT(all.toStdString(), HasSubstr("zelvaronix-media-worker"));
    EXPECT_THAT(all.toStdString(), HasSubstr("yt-dlp"));
    EXPECT_FALSE(all.contains("proxyPass42"));
    EXPECT_FALSE(all.contains("sitePass-9f3e"));
    // Nor the link, the page's token or any header.
    EXPECT_FALSE(all.contains("big.mp4"));
    EXPECT_FALSE(all.contains("Tk-Ref-77"));
    EXPECT_FALSE(all.contains("Referer"));
    EXPECT_FALSE(all.contains("User-Agent"));

    const QString file = folder + u"/clip.mp4"_s;
    EXPECT_EQ(text(*host.database().searchGidInAddLinkTable(gid), u"download_path"_s), file);
    EXPECT_EQ(test::sha256OfFile(file), test::sha256OfFile(source));
    bool through_proxy = false;
    for (const QByteArray &line : proxy.requestLines())
        through_proxy |= line.contains("/slow/big.mp4");
    EXPECT_TRUE(through_proxy);
    EXPECT_TRUE(logHas(u"Download complete. - GID: "_s + gid));
}

TEST_F(MediaSessionTest, AStopBeforeTheWorkerStartsCancelsTheDownload)
{
    site().bigMp4();
    const struct {
        const char *what;
        bool before_start;
    } cases[] = {{"stop before the start", true}, {"stop while scheduled", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        site().server().clearAccessLog();
        const QString gid = newGid();
        Record record = test::mediaRecord(gid, site().url(u"/big.mp4"_s), folder);
        record[u"start_time"_s] = u"23:59"_s;
        host.addMediaDownload(record, u"Single Downloads"_s);
        RunningMedia running(host, record);
        running.download.setClock([] { return QTime(1, 0); });
        if (c.before_start)
            running.download.downloadStop();
        running.link.start();
        if (!c.before_start) {
            ASSERT_TRUE(test::waitUntil([&] { return running.download.status() == DownloadStatus::Scheduled; }, 5000));
            running.download.downloadStop();
        }
        ASSERT_TRUE(running.finish(5000));
        EXPECT_EQ(running.download.status(), DownloadStatus::Stopped);
        EXPECT_EQ(text(running.download.tellStatus(), u"status"_s), u"stopped"_s);
        EXPECT_EQ(text(*host.database().searchGidInVideoFinderTable2(gid), u"download_status"_s), u"stopped"_s);
        EXPECT_TRUE(logHas(u"Download Canceled"_s));
    }
    // No worker ever asked the site for anything, and nothing was written.
    EXPECT_TRUE(site().server().accessLog().isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(MediaSessionTest, AStopRacingTheStartIsNeverLost)
{
    site().bigMp4();
    for (int i = 0; i < 12; ++i) {
        const QString gid = newGid();
        Record record = test::mediaRecord(gid, site().url(u"/slower/big.mp4"_s), folder, u"race.mp4"_s);
        if (i % 3 == 2)
            record[u"start_time"_s] = u"23:59"_s;  // scheduled, for a minute that is far away
        host.addMediaDownload(record, u"Single Downloads"_s);
        RunningMedia running(host, record);
        running.download.setClock([] { return QTime(1, 0); });
        running.link.start();
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(4000)));
        running.download.downloadStop();
        ASSERT_TRUE(running.finish(10000)) << i;
        EXPECT_EQ(running.download.status(), DownloadStatus::Stopped) << i;
        EXPECT_EQ(running.download.childPid(), -1) << i;
    }
    for (pid_t child : test::childrenOf(::getpid()))
        EXPECT_FALSE(test::commandLine(child).contains("zelvaronix-media-worker")) << child;
}

// The session's running worker and what the worker started, once bytes flow.
struct Workers {
    pid_t worker = -1;
    QList<pid_t> helpers;
};

Workers waitForBytes(RunningMedia &running)
{
    Workers found;
    test::waitUntil(
        [&] {
            found.worker = running.download.childPid();
            found.helpers = found.worker > 0 ? test::childrenOf(found.worker) : QList<pid_t>();
            return found.worker > 0 && !found.helpers.isEmpty() &&
                   test::bytesOf(running.download.tellStatus(), "downloaded_size") > 0;
        },
        20000);
    return found;
}

TEST_F(MediaSessionTest, TheEndTimeEndsTheWorkerAndIsCleared)
{
    site().bigMp4();
    const QString gid = newGid();
    Record record = test::mediaRecord(gid, site().url(u"/slower/big.mp4"_s), folder, u"clip.mp4"_s);
    record[u"end_time"_s] = u"10:31"_s;
    host.addMediaDownload(record, u"Single Downloads"_s);
    std::atomic<int> minute{10 * 60 + 30};
    RunningMedia running(host, record);
    running.download.setClock([&minute] { return QTime(minute / 60, minute % 60); });
    running.link.start();
    const Workers workers = waitForBytes(running);
    ASSERT_GT(workers.worker, 0);
    ASSERT_FALSE(workers.helpers.isEmpty());
    EXPECT_EQ(running.download.status(), DownloadStatus::Downloading);

    minute = 10 * 60 + 31;
    ASSERT_TRUE(running.finish(15000));
    EXPECT_EQ(running.download.status(), DownloadStatus::Stopped);
    EXPECT_TRUE(logHas(u"Time is up! - GID:"_s + gid));
    EXPECT_EQ(host.database().searchGidInAddLinkTable(gid)->value(u"end_time"_s), std::nullopt);
    EXPECT_FALSE(test::isRunning(workers.worker));
    for (pid_t helper : workers.helpers)
        EXPECT_TRUE(test::waitUntil([helper] { return !test::isRunning(helper); }, 2000)) << helper;
    // The partial file stays for the next run; no finished file.
    EXPECT_TRUE(QFile::exists(folder + u"/clip.mp4.part"_s));
    EXPECT_FALSE(QFile::exists(folder + u"/clip.mp4"_s));
}

TEST_F(MediaSessionTest, AWorkerKilledFromOutsideEndsTheDownloadInError)
{
    site().bigMp4();
    const QString gid = newGid();
    const Record record = test::mediaRecord(gid, site().url(u"/slower/big.mp4"_s), folder, u"killed.mp4"_s);
    host.addMediaDownload(record, u"Single Downloads"_s);
    RunningMedia running(host, record);
    running.link.start();
    const Workers workers = waitForBytes(running);
    ASSERT_GT(workers.worker, 0);
    ASSERT_EQ(::kill(workers.worker, SIGKILL), 0);

    ASSERT_TRUE(running.finish(15000));
    const Record status = running.download.tellStatus();
    EXPECT_EQ(text(status, u"status"_s), u"error"_s);
    EXPECT_THAT(str(text(status, u"error"_s)), HasSubstr("signal 9"));
    EXPECT_EQ(text(*host.database().searchGidInVideoFinderTable2(gid), u"download_status"_s), u"error"_s);
    // yt-dlp went with the worker's process group.
    for (pid_t helper : workers.helpers)
        EXPECT_TRUE(test::waitUntil([helper] { return !test::isRunning(helper); }, 2000)) << helper;
}

TEST_F(MediaSessionTest, ANameThatCannotBeClaimedEndsInErrorAtOnce)
{
    // 254 bytes, in a folder that refuses writes: neither the claim nor the
    // partial file could be made.
    const QString name = QString(250, u'v') + u".mp4"_s;
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QString gid = newGid();
    const Record record = test::mediaRecord(gid, site().url(u"/slower/big.mp4"_s), folder, name);
    host.addMediaDownload(record, u"Single Downloads"_s);
    site().server().clearAccessLog();
    RunningMedia running(host, record);
    running.link.start();
    ASSERT_TRUE(running.finish(15000));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Record status = running.download.tellStatus();
    EXPECT_EQ(text(status, u"status"_s), u"error"_s);
    EXPECT_THAT(str(text(status, u"error"_s)), HasSubstr("can not claim"));
    EXPECT_TRUE(QDir(folder).isEmpty());
    // yt-dlp never ran.
    for (const test::NginxLogEntry &entry : site().server().accessLog())
        EXPECT_NE(entry.uri, "/slower/big.mp4");
}

TEST_F(MediaSessionTest, AFailedDownloadEndsInErrorWithYtdlpsMessage)
{
    const QString gid = newGid();
    const Record record = test::mediaRecord(gid, site().url(u"/none.mp4"_s), folder);
    host.addMediaDownload(record, u"Single Downloads"_s);
    RunningMedia running(host, record);
    running.link.start();
    ASSERT_TRUE(running.finish(30000));
    const Record status = running.download.tellStatus();
    EXPECT_EQ(text(status, u"status"_s), u"error"_s);
    EXPECT_THAT(str(text(status, u"error"_s)), HasSubstr("404"));
    const Record row = *host.database().searchGidInVideoFinderTable2(gid);
    EXPECT_THAT(str(text(row, u"error_message"_s)), HasSubstr("404"));
    EXPECT_EQ(text(*host.database().searchGidInAddLinkTable(gid), u"download_path"_s), folder);
    EXPECT_TRUE(logHas(u"Download Error - GID: "_s + gid));
}

}  // namespace
}  // namespace zdm
