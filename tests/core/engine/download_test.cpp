// The downloader end to end against a real nginx on 127.0.0.1.

#include "engine/download.h"
#include "engine/download_link.h"
#include "engine_test_host.h"
#include "nginx_server.h"
#include "settings/settings.h"
#include "support/useful_tools.h"
#include "test_data.h"
#include "test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

// MiB is defined here as 1048576 bytes.
constexpr qint64 MiB = 1048576;

// Gives each test a scratch web root for nginx to serve and a scratch downloads folder. serve
// writes a seeded pattern file into the root and returns its name for use in the URL.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = makeScratchDir(u"www"_s);
        folder = makeScratchDir(u"downloads"_s);
    }
    QString serve(const QString &name, qint64 size, std::uint64_t seed)
    {
        writePatternFile(root + u'/' + name, size, seed);
        return name;
    }

    QString root;
    QString folder;
    EngineTestHost host;
};

// Each case gives the file size, the number of connections asked for, and the parts and threads
// expected. In these cases the parts follow the size and not the request: 10 MiB gives 10 parts,
// 10 MiB + 1 gives 11 even with one connection asked, and both 64 MiB - 1 and 100 MiB + 5 give 64.
// The thread count equals the part count in every case.
TEST_F(DownloadTest, LayoutsAreFetchedByteExactWithOneRequestPerPart)
{
    struct Case {
        qint64 size;
        int asked;
        int parts;
        int threads;
    };
    const Case cases[] = {
        {10 * MiB, 64, 10, 10}, {10 * MiB + 1, 1, 11, 11}, {64 * MiB - 1, 64, 64, 64}, {100 * MiB + 5, 64, 64, 64}};
    NginxServer server(root);
    int n = 0;
    for (const Case &c : cases) {
        ++n;
        const QString name = serve(u"file%1.bin"_s.arg(n), c.size, std::uint64_t(n));
        // Each case gets its own 16-character gid, built from the case counter.
        const QString gid = u"00000000000000a%1"_s.arg(n);
        const Record record = makeRecord(gid, server.url(u'/' + name), folder, c.asked);
        host.addDownload(record);
        // Clears the access log so that only this case's requests are counted below.
        server.clearAccessLog();
        Running run(host, record);
        run.start();
        ASSERT_TRUE(run.finish(60000)) << name.toStdString();
        const Download &d = run.download;
        EXPECT_EQ(d.status(), DownloadStatus::Complete) << name.toStdString();
        EXPECT_EQ(d.numberOfParts(), c.parts);
        EXPECT_EQ(d.numberOfThreads(), c.threads);
        const QString path = folder + u'/' + name;
        EXPECT_EQ(sha256OfFile(path), patternSha256(std::uint64_t(n), c.size)) << name.toStdString();
        // Once complete, no .zelvaronix control file may remain beside the file.
        EXPECT_FALSE(QFileInfo::exists(path + u".zelvaronix"_s));

        const Record status = d.tellStatus();
        EXPECT_EQ(text(status, u"status"_s), u"complete"_s);
        EXPECT_EQ(text(status, u"percent"_s), u"100%"_s);
        EXPECT_EQ(text(status, u"size"_s), humanReadableSize(double(c.size)).text());
        EXPECT_EQ(text(status, u"downloaded_size"_s), text(status, u"size"_s));
        // A finished download reports zero open connections.
        EXPECT_EQ(text(status, u"connections"_s), u"0"_s);
        EXPECT_EQ(text(status, u"file_name"_s), name);
        EXPECT_EQ(text(status, u"error"_s), QString());

        // One HEAD, then one ranged GET per part covering exactly that part
        // (and, once complete, the look for checksum files beside it).
        const auto log = server.accessLog();
        QStringList ranges;
        int heads = 0;
        for (const auto &entry : log) {
            // Skips requests for any other URI, such as the look for checksum files.
            if (entry.uri != "/" + name.toUtf8())
                continue;
            if (entry.method == "HEAD")
                ++heads;
            else
                ranges << QString::fromLatin1(entry.range);
        }
        EXPECT_EQ(heads, 1);
        ASSERT_EQ(ranges.size(), c.parts);
        const PartSlots parts = d.partTable();
        // Each part must have been asked for with an inclusive range from its start to partEnd -
        // 1. For example, a part spanning 0 to 1048576 shows up as bytes=0-1048575.
        for (int i = 0; i < c.parts; ++i) {
            const qint64 end = partEnd(parts, c.parts, i, c.size);
            EXPECT_TRUE(ranges.contains(u"bytes=%1-%2"_s.arg(parts[std::size_t(i)].start).arg(end - 1))) << i;
        }
        // The record now names the finished file.
        const auto stored = host.database().searchGidInAddLinkTable(gid);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(text(*stored, u"download_path"_s), path);
        // The row in the temporary database is still there after completion.
        EXPECT_TRUE(host.tempDatabase().returnGid(gid).has_value());
        EXPECT_TRUE(logText("downloads_log_file.log").contains(u"Download complete. - GID: "_s + gid));
        // Removes the finished file so the next case starts with an empty folder.
        QFile::remove(path);
    }
}

TEST_F(DownloadTest, PauseKeepsTheResponsesOpenAndUnpauseContinuesThem)
{
    NginxOptions options;
    options.document_root = root;
    // Slows each response to 256 KiB/s, so the four connections are still open when the pause
    // comes.
    options.limit_rate = 256 * 1024;
    NginxServer server(options);
    const QString name = serve(u"paused.bin"_s, 4 * MiB, 7);
    const Record record = makeRecord(u"00000000000000b1"_s, server.url(u'/' + name), folder, 4);
    host.addDownload(record);
    Running run(host, record);
    run.start();
    ASSERT_TRUE(waitUntil([&] { return run.download.downloadedSize() > 300 * 1024; }, 10000));
    // The first sample shows 0.0 B/s; later ones read like "1.0 MiB/s", with a time left like "7s".
    ASSERT_TRUE(waitUntil([&] { return text(run.download.tellStatus(), u"rate"_s) == u"0.0 B/s"_s; }, 5000));
    // The first wait catches the zero sample and this one the first real measurement, so live
    // holds a measured rate and time left.
    ASSERT_TRUE(waitUntil([&] { return text(run.download.tellStatus(), u"rate"_s) != u"0.0 B/s"_s; }, 5000));
    const Record live = run.download.tellStatus();
    EXPECT_TRUE(QRegularExpression(u"^\\d+\\.\\d{1,2} (B|KiB|MiB|GiB)/s$"_s).match(text(live, u"rate"_s)).hasMatch())
        << text(live, u"rate"_s).toStdString();
    EXPECT_TRUE(QRegularExpression(u"^(\\d+s|\\d+m|\\d+h \\d+m)$"_s).match(text(live, u"estimate_time_left"_s)).hasMatch())
        << text(live, u"estimate_time_left"_s).toStdString();
    EXPECT_EQ(text(live, u"size"_s), u"4 MiB"_s);
    run.download.downloadPause();
    EXPECT_EQ(text(run.download.tellStatus(), u"status"_s), u"paused"_s);
    QThread::msleep(400);  // pieces already in flight land
    const qint64 held = run.download.downloadedSize();
    // For 1.2 s after the in-flight pieces land, not one byte more may arrive while paused.
    QThread::msleep(1200);
    EXPECT_EQ(run.download.downloadedSize(), held);
    run.download.downloadUnpause();
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(run.download.status(), DownloadStatus::Complete);
    EXPECT_EQ(sha256OfFile(folder + u'/' + name), patternSha256(7, 4 * MiB));
    // Counts the GETs for this file. A paused response that was reopened would show up as an extra
    // GET.
    int gets = 0;
    for (const auto &entry : server.accessLog())
        gets += entry.method == "GET" && entry.uri == "/" + name.toUtf8() ? 1 : 0;
    EXPECT_EQ(gets, 4);  // no part was asked for twice
}

TEST_F(DownloadTest, StopThenANewSessionFetchesOnlyWhatWasMissing)
{
    NginxOptions options;
    options.document_root = root;
    options.limit_rate = 256 * 1024;
    NginxServer server(options);
    const qint64 size = 8 * MiB;
    const QString name = serve(u"resume.iso"_s, size, 11);
    const Record record = makeRecord(u"00000000000000c1"_s, server.url(u'/' + name), folder, 8);
    host.addDownload(record);
    {
        Running run(host, record);
        run.start();
        // Stops once more than 1 MiB has arrived, so the control file has progress to save.
        ASSERT_TRUE(waitUntil([&] { return run.download.downloadedSize() > MiB; }, 15000));
        run.download.downloadStop();
        ASSERT_TRUE(run.finish(10000));
        EXPECT_EQ(run.download.status(), DownloadStatus::Stopped);
        EXPECT_EQ(text(run.download.tellStatus(), u"status"_s), u"stopped"_s);
    }
    const QString control = folder + u'/' + name + u".zelvaronix"_s;
    ASSERT_TRUE(QFileInfo::exists(control));
    const auto saved = parseControl(readFile(control));
    ASSERT_TRUE(saved.has_value());
    // Adds up the saved progress of every part in the control file. The next session must fetch
    // only the rest.
    qint64 have = 0;
    for (int i = 0; i < saved->number_of_parts; ++i)
        have += saved->parts[std::size_t(i)].downloaded;
    EXPECT_GT(have, 0);
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u"Download stopped. - GID: 00000000000000c1"_s));

    // The main window marks a finished session "deactive"; the next run of
    // the same download makes its row "active" again.
    host.tempDatabase().updateSingleTable(Record{{u"gid"_s, u"00000000000000c1"_s}, {u"status"_s, u"deactive"_s}});
    server.clearAccessLog();
    Running again(host, record);
    again.start();
    ASSERT_TRUE(again.finish(60000));
    EXPECT_EQ(text(*host.tempDatabase().returnGid(u"00000000000000c1"_s), u"status"_s), u"active"_s);
    // The second session must have picked up the control file and be resuming from it.
    EXPECT_TRUE(again.download.resuming());
    EXPECT_EQ(again.download.status(), DownloadStatus::Complete);
    EXPECT_EQ(sha256OfFile(folder + u'/' + name), patternSha256(11, size));
    // The server must send exactly the missing bytes. For example, if 1.5 MiB had been saved, only
    // 6.5 MiB of the 8 MiB goes over the wire.
    EXPECT_EQ(server.bodyBytesSent("/" + name.toUtf8()), size - have);
}

TEST_F(DownloadTest, ScheduledDownloadWaitsForItsMinute)
{
    NginxServer server(root);
    const QString name = serve(u"later.pdf"_s, 100 * 1024, 3);
    Record record = makeRecord(u"00000000000000d1"_s, server.url(u'/' + name), folder, 4);
    record[u"start_time"_s] = u"3:07"_s;
    host.addDownload(record);
    std::atomic<int> minute{3 * 60 + 6};
    Running run(host, record);
    // The clock reads 3:06:30 until minute moves, half a minute before the 3:07 start time.
    run.download.setClock([&] { return QTime(minute / 60, minute % 60, 30); });
    run.start();
    ASSERT_TRUE(waitUntil([&] { return run.download.status() == DownloadStatus::Scheduled; }, 5000));
    // For 2.5 s the download must stay Scheduled and send nothing to the server.
    QThread::msleep(2500);
    EXPECT_EQ(run.download.status(), DownloadStatus::Scheduled);
    EXPECT_TRUE(server.accessLog().isEmpty());
    // Moves the clock to 3:07:30, which is inside the start minute, so the download starts.
    minute = 3 * 60 + 7;
    ASSERT_TRUE(run.finish(10000));
    EXPECT_EQ(run.download.status(), DownloadStatus::Complete);
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u"Download starts at 3:07 - GID: 00000000000000d1"_s));
    // A later run does not wait again.
    EXPECT_FALSE(field(*host.database().searchGidInAddLinkTable(u"00000000000000d1"_s), u"start_time"_s));
}

TEST_F(DownloadTest, StopWhileScheduledCancelsWithoutTouchingTheNetwork)
{
    NginxServer server(root);
    Record record = makeRecord(u"00000000000000d2"_s, server.url(u"/never.bin"_s), folder, 4);
    // The clock stays at 1:00, so the 23:59 start never comes and only the stop can end the wait.
    record[u"start_time"_s] = u"23:59"_s;
    host.addDownload(record);
    Running run(host, record);
    run.download.setClock([] { return QTime(1, 0); });
    run.start();
    ASSERT_TRUE(waitUntil([&] { return run.download.status() == DownloadStatus::Scheduled; }, 5000));
    QElapsedTimer timer;
    timer.start();
    run.download.downloadStop();
    ASSERT_TRUE(run.finish(5000));
    // The stop has to end the scheduled wait within 2.1 s.
    EXPECT_LT(timer.elapsed(), 2100);
    EXPECT_TRUE(run.download.closeStatus());
    EXPECT_TRUE(server.accessLog().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + u"/never.bin"_s));
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u" - downloads - INFO - Download Canceled\n"_s));
}

TEST_F(DownloadTest, EndTimeStopsTheDownloadAndIsCleared)
{
    NginxOptions options;
    options.document_root = root;
    // 2 MiB over two connections at 64 KiB/s each takes about 16 s, so the end time arrives
    // mid-transfer.
    options.limit_rate = 64 * 1024;
    NginxServer server(options);
    const QString name = serve(u"slow.bin"_s, 2 * MiB, 5);
    Record record = makeRecord(u"00000000000000e1"_s, server.url(u'/' + name), folder, 2);
    record[u"end_time"_s] = u"4:00"_s;
    host.addDownload(record);
    std::atomic<int> minute{3 * 60 + 59};
    Running run(host, record);
    run.download.setClock([&] { return QTime(minute / 60, minute % 60); });
    run.start();
    ASSERT_TRUE(waitUntil([&] { return run.download.downloadedSize() > 0; }, 10000));
    QElapsedTimer timer;
    timer.start();
    minute = 4 * 60;
    ASSERT_TRUE(run.finish(10000));
    // The download must stop within 3.5 s of the clock reaching 4:00.
    EXPECT_LT(timer.elapsed(), 3500);
    EXPECT_EQ(run.download.status(), DownloadStatus::Stopped);
    const QString log = logText("downloads_log_file.log");
    EXPECT_TRUE(log.contains(u"End time is activated: 4:00 - GID: 00000000000000e1"_s));
    EXPECT_TRUE(log.contains(u"Time is up! - GID:00000000000000e1"_s));
    // The end time is removed from the stored record once it has fired.
    EXPECT_FALSE(field(*host.database().searchGidInAddLinkTable(u"00000000000000e1"_s), u"end_time"_s));
}

TEST_F(DownloadTest, SpeedDialPausesEveryPiece)
{
    // The download is built directly and never started, and the port-9 URL is never contacted.
    // Only the speed dial is checked: 0 gives a 0.4 pause, 5 gives 0.2 and 10 gives 0.0.
    const Record record = makeRecord(u"00000000000000f1"_s, u"http://127.0.0.1:9/x"_s, folder, 8);
    Download download(record, host, u"00000000000000f1"_s);
    download.limitSpeed(0);
    EXPECT_DOUBLE_EQ(download.speedLimitPause(), 0.4);
    download.limitSpeed(5);
    EXPECT_DOUBLE_EQ(download.speedLimitPause(), 0.2);
    download.limitSpeed(10);
    EXPECT_DOUBLE_EQ(download.speedLimitPause(), 0.0);
}

TEST_F(DownloadTest, FinishedFilesInTheDefaultFolderAreFiledUnderAFreeName)
{
    NginxServer server(root);
    const QString name = serve(u"a.zip"_s, 300 * 1024, 9);
    {
        auto settings = openSettings();
        // Makes folder the default download path with subfolders on, so a finished zip is filed
        // under Compressed.
        settings->setValue(u"settings/download_path"_s, folder);
        settings->setValue(u"settings/subfolder"_s, u"yes"_s);
    }
    QDir().mkpath(folder + u"/Compressed"_s);
    // An older a.zip with other bytes already has the name, so the new file must become a_1.zip
    // and leave the old one untouched.
    writeFile(folder + u"/Compressed/a.zip"_s, "older download");
    const Record record = makeRecord(u"0000000000000101"_s, server.url(u'/' + name), folder, 4);
    host.addDownload(record);
    Running run(host, record);
    run.start();
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(run.download.status(), DownloadStatus::Complete);
    const QString filed = folder + u"/Compressed/a_1.zip"_s;
    EXPECT_EQ(sha256OfFile(filed), patternSha256(9, 300 * 1024));
    EXPECT_EQ(readFile(folder + u"/Compressed/a.zip"_s), "older download");
    EXPECT_FALSE(QFileInfo::exists(folder + u"/a.zip"_s));
    EXPECT_EQ(text(*host.database().searchGidInAddLinkTable(u"0000000000000101"_s), u"download_path"_s), filed);
}

}  // namespace
