// The downloader among files that are not its own, next to a second
// session for the same name, and against servers that send more than asked,
// change the file under it or compress what must stay a byte range.

#include "engine/spider.h"
#include "fault_test_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

// Fixture on top of FaultTest with paths in the current folder, the name a run settled on, a port
// that refuses connections and a helper that leaves a partial download behind.
class HostileTest : public FaultTest {
protected:
    QString at(const QString &name) const { return folder + u'/' + name; }
    // The file_name tellStatus reports is the name the download used, which can differ from the
    // one in the link.
    static QString nameOf(const Running &running) { return text(running.download.tellStatus(), u"file_name"_s); }
    // A port on 127.0.0.1 where nothing listens.
    static quint16 closedPort()
    {
        // Starting a FaultServer takes a port; stopping it leaves that port with no listener.
        FaultServer gone;
        const quint16 port = gone.port();
        gone.stop();
        return port;
    }
    // Starts a download of `path`, lets it fetch some bytes and stops it.
    void stopMidway(const Record &r, qint64 after_bytes)
    {
        Running running(host, r);
        running.start();
        // Waits up to 15 seconds for more than after_bytes; stopping then leaves a partial file
        // and its control file for the next Running.
        ASSERT_TRUE(waitUntil([&] { return running.download.downloadedSize() > after_bytes; }, 15000));
        running.download.downloadStop();
        ASSERT_TRUE(running.finish(15000));
        // Stopped, not Error or Complete, is the state whose leftovers a later run resumes.
        ASSERT_EQ(running.download.status(), DownloadStatus::Stopped);
    }
};

TEST_F(HostileTest, ATakenNameIsKeptAndTheNextFreeNameUsed)
{
    writeFile(at(u"a.bin"_s), "the user's own a.bin");
    FaultRoute route = FaultRoute::pattern(3 * MiB, 1);
    // At 1024 KiB per second the 3 MiB file takes about three seconds, long enough to stop it
    // after 300 KiB.
    route.rate_limit = 1024 * KiB;
    server.setRoute("/a.bin", route);
    const Record r = record(u"/a.bin"_s, 3);
    host.addDownload(r);
    stopMidway(r, 300 * KiB);
    // The user's a.bin has no control file, so the partial download went to a_1.bin.
    EXPECT_TRUE(QFileInfo::exists(at(u"a_1.bin.zelvaronix"_s)));

    // The next run finds its own partial file under the free name, not the user's.
    Running again(host, r);
    again.start();
    ASSERT_TRUE(again.finish());
    EXPECT_EQ(again.download.status(), DownloadStatus::Complete);
    // resuming() shows a_1.bin's control file was taken back rather than the download starting
    // over.
    EXPECT_TRUE(again.download.resuming());
    EXPECT_EQ(nameOf(again), u"a_1.bin"_s);
    EXPECT_EQ(readFile(at(u"a.bin"_s)), "the user's own a.bin");
    EXPECT_EQ(firstPatternMismatch(at(u"a_1.bin"_s), 1, 3 * MiB), -1);
    // The stored record points at the name actually used, not at a.bin.
    EXPECT_EQ(text(*host.database().searchGidInAddLinkTable(text(r, u"gid"_s)), u"download_path"_s), at(u"a_1.bin"_s));
    // Only a.bin and a_1.bin remain: completion removed the control file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

TEST_F(HostileTest, AFailedDownloadLeavesTheFileOfThatNameAlone)
{
    FaultRoute login = FaultRoute::pattern(64 * KiB, 2);
    // The server wants ana with password right, while every case's record sends ana with wrong, so
    // /b.bin answers 401.
    login.auth_user = "ana";
    login.auth_password = "right";
    server.setRoute("/b.bin", login);
    server.setRoute("/c.bin", FaultRoute::error(404));
    struct Case {
        const char *what;
        QString link;
        QString kind;
    };
    const Case cases[] = {
        {"401", server.url(u"/b.bin"_s), u"HTTP error: the server answered with status 401"_s},
        {"404", server.url(u"/c.bin"_s), u"HTTP error: the server answered with status 404"_s},
        {"refused connection", u"http://127.0.0.1:%1/d.bin"_s.arg(closedPort()), u"Connection error"_s},
    };
    for (const Case &c : cases) {
        // The last path segment is the name the download would use, such as b.bin.
        const QString name = c.link.section(u'/', -1);
        // A file already under that name must outlive the failed download unchanged.
        writeFile(at(name), "precious bytes of " + name.toUtf8());
        Record r = record(u"/unused"_s);
        r[u"link"_s] = c.link;
        r[u"download_user"_s] = u"ana"_s;
        r[u"download_passwd"_s] = u"wrong"_s;
        auto done = run(r);
        EXPECT_EQ(done->download.status(), DownloadStatus::Error) << c.what;
        EXPECT_TRUE(text(done->download.tellStatus(), u"error"_s).startsWith(c.kind))
            << c.what << ": " << text(done->download.tellStatus(), u"error"_s).toStdString();
        EXPECT_EQ(readFile(at(name)), "precious bytes of " + name.toUtf8()) << c.what;
        // No partial file or control file was created beside it.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name}) << c.what;
        // Removed so the next case starts with only its own file in the folder.
        QFile::remove(at(name));
    }
}

TEST_F(HostileTest, LinksAndFifosInPlaceOfTheFilesAreLeftAlone)
{
    const QString outside = makeScratchDir(u"outside"_s) + u"/precious.txt"_s;
    writeFile(outside, "keep me");
    // l.bin is a link to a file outside the folder, and f.bin is a regular file whose control file
    // path holds a FIFO, so neither name may be taken.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(at(u"l.bin"_s)).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(u"f.bin.zelvaronix"_s)).constData(), 0600), 0);
    writeFile(at(u"f.bin"_s), "not ours");
    server.setRoute("/l.bin", FaultRoute::pattern(200 * KiB, 3));
    server.setRoute("/f.bin", FaultRoute::pattern(200 * KiB, 4));
    auto linked = run(record(u"/l.bin"_s), 15000);
    auto fifo = run(record(u"/f.bin"_s), 15000);
    EXPECT_EQ(linked->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(fifo->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(nameOf(*linked), u"l_1.bin"_s);
    EXPECT_EQ(nameOf(*fifo), u"f_1.bin"_s);
    EXPECT_EQ(readFile(outside), "keep me");
    EXPECT_EQ(readFile(at(u"f.bin"_s)), "not ours");
    // The link itself is still in place and still a link.
    EXPECT_TRUE(QFileInfo(at(u"l.bin"_s)).isSymLink());
    EXPECT_EQ(firstPatternMismatch(at(u"l_1.bin"_s), 3, 200 * KiB), -1);
    // The messages may land in either log, so both are searched.
    const QString log = logText("errors_log_file.log") + logText("downloads_log_file.log");
    EXPECT_TRUE(log.contains(at(u"l.bin"_s) + u" is a symbolic link; it is left alone"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(at(u"f.bin.zelvaronix"_s) + u" is a FIFO; it is left alone"_s)) << log.toStdString();
}

TEST_F(HostileTest, TwoSessionsForOneNameEachKeepTheirOwnBytes)
{
    // Two links whose server names the same file; each run starts them
    // together or half a second apart, in a folder of its own.
    const qint64 size = 2 * MiB;
    for (int round = 0; round < 6; ++round) {
        // Different seeds per session and round let each file's pattern show which answer its
        // bytes came from.
        const std::uint64_t seeds[2] = {100u + std::uint64_t(round) * 2, 101u + std::uint64_t(round) * 2};
        for (int i = 0; i < 2; ++i) {
            FaultRoute route = FaultRoute::pattern(size, seeds[i]);
            route.rate_limit = 2 * MiB;
            // Both routes name the file same.bin, so the two sessions contend for one name.
            route.header("Content-Disposition", "attachment; filename=\"same.bin\"");
            server.setRoute("/" + QByteArray::number(round) + "/" + QByteArray::number(i), route);
        }
        // A new folder each round, so same.bin is free at the start of every round.
        folder = makeScratchDir(u"pair"_s);
        std::vector<std::unique_ptr<Running>> runs;
        for (int i = 0; i < 2; ++i) {
            const Record r = record(u"/%1/%2"_s.arg(round).arg(i), 4);
            host.addDownload(r);
            runs.push_back(std::make_unique<Running>(host, r));
            // Odd rounds start the second session 500 ms later and even rounds start both at once,
            // covering both a race and a session that finds the name already held.
            if (i == 1 && round % 2 == 1)
                QThread::msleep(500);
            runs.back()->start();
        }
        QSet<QString> names;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(runs[std::size_t(i)]->finish(30000));
            const Download &d = runs[std::size_t(i)]->download;
            ASSERT_EQ(d.status(), DownloadStatus::Complete) << round << " " << i << " " << d.errorMessage().toStdString();
            names << nameOf(*runs[std::size_t(i)]);
            // Each file matches its own seed, so neither session wrote into the other's file.
            EXPECT_EQ(firstPatternMismatch(d.filePath(), seeds[i], size), -1) << round << " " << i;
        }
        // One session got same.bin and the other same_1.bin, in either order.
        EXPECT_EQ(names, (QSet<QString>{u"same.bin"_s, u"same_1.bin"_s})) << round;
    }
}

TEST_F(HostileTest, BytesBeyondWhatWasAskedAreNeverWritten)
{
    const qint64 size = 3 * MiB;
    for (Framing framing : {Framing::CloseDelimited, Framing::Chunked, Framing::ContentLength}) {
        FaultRoute route = FaultRoute::pattern(size, 7);
        route.framing = framing;
        // HEAD reports exactly size, while every body carries 300 KiB more, under each of the
        // three framings.
        route.head_length = size;
        route.extra_body_bytes = 300 * KiB;
        const QByteArray path = "/extra" + QByteArray::number(int(framing)) + ".bin";
        server.setRoute(path, route);
        auto done = run(record(QString::fromLatin1(path), 3));
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete) << int(framing);
        EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 7, size), -1) << int(framing);
        // The file stays at 3 MiB: the surplus was dropped, not appended.
        EXPECT_EQ(QFileInfo(done->download.filePath()).size(), size) << int(framing);
    }
}

TEST_F(HostileTest, AFileThatChangedOnTheServerEndsInError)
{
    FaultRoute route = FaultRoute::pattern(4 * MiB, 8);
    // The body holds 4 MiB but the answer claims 5 MiB in total, as a file changed on the server
    // would; the message gives 5242880 bytes against 4194304, that is 5 * MiB against 4 * MiB.
    route.claimed_total = 5 * MiB;
    server.setRoute("/moving.bin", route);
    auto done = run(record(u"/moving.bin"_s, 4));
    EXPECT_EQ(done->download.status(), DownloadStatus::Error);
    EXPECT_EQ(text(done->download.tellStatus(), u"error"_s),
              u"Error: the file changed on the server: it has 5242880 bytes now instead of 4194304"_s);
    // Nothing of the changed file was written.
    expectNoWrongBytes(done->download.filePath(), 8, 4 * MiB);
    // The file is still 4 MiB of zero bytes: it was sized, but nothing was written into it.
    EXPECT_EQ(readFile(done->download.filePath()), QByteArray(4 * MiB, '\0'));
}

TEST_F(HostileTest, AHeadThatFailsOrSaysEmptyIsAskedAgainWithGet)
{
    const qint64 size = 700 * KiB;
    struct Case {
        const char *what;
        std::int64_t head_length;
        int head_status;
        qint64 size;
    };
    // In every case the GET answer carries c.size bytes of the pattern, so a complete, matching
    // file shows the size was taken from GET and not from the HEAD answer.
    const Case cases[] = {
        {"HEAD says 0 bytes", 0, 0, size},
        {"HEAD refused", -1, 405, size},
        {"HEAD not found", -1, 404, size},
        {"a really empty file", -1, 0, 0},
    };
    for (const Case &c : cases) {
        FaultRoute route = FaultRoute::pattern(c.size, 14);
        route.head_length = c.head_length;
        route.head_status = c.head_status;
        server.setRoute("/get-me.bin", route);
        // A new folder per case so get-me.bin is free each time.
        folder = makeScratchDir(u"head"_s);
        auto done = run(record(u"/get-me.bin"_s, 2));
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete) << c.what;
        EXPECT_EQ(done->download.fileSize(), c.size) << c.what;
        EXPECT_EQ(QFileInfo(at(u"get-me.bin"_s)).size(), c.size) << c.what;
        EXPECT_EQ(firstPatternMismatch(at(u"get-me.bin"_s), 14, c.size), -1) << c.what;
        // No control file is left after completion, not even for the zero-byte file.
        EXPECT_FALSE(QFileInfo::exists(at(u"get-me.bin.zelvaronix"_s))) << c.what;
    }
}

// One way to disturb a stopped download, on the server, in the partial file or in its control
// file, before it is run again.
struct ResumeCase {
    const char *what;
    std::function<void(FaultServer &, const QString &file, const QString &control)> change;
    qint64 new_size;  // what the server holds afterwards
};

TEST_F(HostileTest, OnlyAnUnchangedFileIsResumed)
{
    const qint64 size = 4 * MiB;
    // Serves /r.bin with seed 9; at 2 MiB per second the first run is slow enough to stop after
    // 600 KiB.
    auto serve = [](FaultServer &server, qint64 bytes, Framing framing) {
        FaultRoute route = FaultRoute::pattern(bytes, 9);
        route.framing = framing;
        route.rate_limit = 2 * MiB;
        server.setRoute("/r.bin", route);
    };
    // Parses the control file, lets lie change it and writes it back serialized, so the table
    // stays well formed but no longer matches the file; a failed parse ends only this lambda.
    auto rewriteTable = [](const QString &control, const std::function<void(ControlData &)> &lie) {
        auto data = parseControl(readFile(control));
        ASSERT_TRUE(data.has_value());
        lie(*data);
        writeFile(control, serializeControl(*data));
    };
    // Only "unchanged" may resume; every other case must be noticed, start over and end with the
    // file the server now holds, such as size - 5000 = 4189304 bytes for the shrunk one.
    const ResumeCase cases[] = {
        {"unchanged", [](FaultServer &, const QString &, const QString &) {}, size},
        {"shrunk on the server", [&](FaultServer &s, const QString &, const QString &) { serve(s, size - 5000, Framing::ContentLength); }, size - 5000},
        {"grown on the server", [&](FaultServer &s, const QString &, const QString &) { serve(s, size + 5000, Framing::ContentLength); }, size + 5000},
        {"no size any more", [&](FaultServer &s, const QString &, const QString &) { serve(s, size, Framing::CloseDelimited); }, size},
        {"partial file truncated", [](FaultServer &, const QString &f, const QString &) { ASSERT_TRUE(QFile(f).resize(MiB)); }, size},
        {"partial file grown", [](FaultServer &, const QString &f, const QString &) { ASSERT_TRUE(QFile(f).resize(size + 1)); }, size},
        {"partial file gone", [](FaultServer &, const QString &f, const QString &) { ASSERT_TRUE(QFile::remove(f)); }, size},
        {"count past its part", [&](FaultServer &, const QString &, const QString &c) { rewriteTable(c, [](ControlData &d) { d.parts[0].downloaded = 2 * MiB; }); }, size},
        {"complete without its bytes", [&](FaultServer &, const QString &, const QString &c) { rewriteTable(c, [](ControlData &d) { d.parts[1].state = PartState::Complete; }); }, size},
        {"parts out of order", [&](FaultServer &, const QString &, const QString &c) { rewriteTable(c, [](ControlData &d) { std::swap(d.parts[1].start, d.parts[2].start); }); }, size},
    };
    for (const ResumeCase &c : cases) {
        // A new folder per case so each starts with no leftovers.
        folder = makeScratchDir(u"resume"_s);
        serve(server, size, Framing::ContentLength);
        const Record r = record(u"/r.bin"_s, 4);
        host.addDownload(r);
        stopMidway(r, 600 * KiB);
        const QString file = at(u"r.bin"_s);
        c.change(server, file, file + u".zelvaronix"_s);
        Running again(host, r);
        again.start();
        ASSERT_TRUE(again.finish(30000)) << c.what;
        // resuming() is expected to be true for the "unchanged" case only.
        EXPECT_EQ(again.download.resuming(), QByteArray(c.what) == "unchanged") << c.what;
        EXPECT_EQ(again.download.status(), DownloadStatus::Complete) << c.what << again.download.errorMessage().toStdString();
        EXPECT_EQ(nameOf(again), u"r.bin"_s) << c.what;
        EXPECT_EQ(firstPatternMismatch(file, 9, c.new_size), -1) << c.what;
        EXPECT_EQ(QFileInfo(file).size(), c.new_size) << c.what;
    }
}

TEST_F(HostileTest, AFileChangedOnDiskDuringTheRunEndsInError)
{
    struct Case {
        const char *what;
        std::function<void(const QString &)> change;
        QString message;
    };
    const Case cases[] = {
        // Writes still under way may lengthen a truncated file again, but never to its size.
        {"truncated", [](const QString &f) { QFile(f).resize(1000); }, u"the file on disk has "_s},
        {"grown", [](const QString &f) { QFile(f).resize(5 * MiB); }, u"the file on disk has 5242880 bytes instead of 4194304"_s},
        {"deleted", [](const QString &f) { QFile::remove(f); }, u"the file was deleted during the download"_s},
    };
    for (const Case &c : cases) {
        FaultRoute route = FaultRoute::pattern(4 * MiB, 10);
        // At 512 KiB per second the 4 MiB file takes about eight seconds, leaving time to change
        // it after 100 KiB.
        route.rate_limit = 512 * KiB;
        server.setRoute("/disk.bin", route);
        folder = makeScratchDir(u"disk"_s);
        const Record r = record(u"/disk.bin"_s, 2);
        host.addDownload(r);
        Running running(host, r);
        running.start();
        ASSERT_TRUE(waitUntil([&] { return running.download.downloadedSize() > 100 * KiB; }, 10000)) << c.what;
        // Changes the file on disk while the run is still writing it.
        c.change(running.download.filePath());
        ASSERT_TRUE(running.finish(15000)) << c.what;
        EXPECT_EQ(running.download.status(), DownloadStatus::Error) << c.what;
        EXPECT_TRUE(running.download.errorMessage().startsWith(u"Error: "_s + c.message))
            << c.what << ": " << running.download.errorMessage().toStdString();
        // Whatever size the message reports, it is never the expected 4194304 bytes, not even
        // after writes under way have lengthened a truncated file.
        EXPECT_FALSE(running.download.errorMessage().contains(u"has 4194304 bytes"_s)) << c.what;
    }
}

TEST_F(HostileTest, OneSlowConnectionDoesNotHoldTheDownloadBack)
{
    // The answer that starts at byte 0 comes at 64 KiB/s, every other one
    // at full speed: the 1 MiB first part alone would take 16 seconds.
    const qint64 size = 24 * MiB;
    FaultRoute route = FaultRoute::pattern(size, 15);
    route.slow_start_rate = 64 * KiB;
    server.setRoute("/slow-start.bin", route);
    QElapsedTimer timer;
    timer.start();
    // 16 connections for a 24 MiB file.
    auto done = run(record(u"/slow-start.bin"_s, 16));
    const qint64 took = timer.elapsed();
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 15, size), -1);
    // Well under the 16 seconds the slow first part alone would take, so its bytes were fetched by
    // the other connections.
    EXPECT_LT(took, 5000);
    EXPECT_GT(done->download.numberOfParts(), 24);  // the first part was split
    // What the slow answer sent beyond its shortened part was never
    // written: every byte is on disk once, and little was fetched twice.
    EXPECT_LT(server.bodyBytesSent("/slow-start.bin"), size + 512 * KiB);

    // A part that is nearly done is not split: the same file served fast
    // keeps its 24 parts.
    route.slow_start_rate = 0;
    server.setRoute("/fast.bin", route);
    auto fast = run(record(u"/fast.bin"_s, 16));
    EXPECT_EQ(fast->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(fast->download.numberOfParts(), 24);
}

TEST_F(HostileTest, RangesAreNeverCompressed)
{
    const qint64 size = 2 * MiB;
    FaultRoute polite = FaultRoute::pattern(size, 11);
    polite.content_encoding = "gzip";
    // This body is not the pattern, so the pattern match below shows it was never stored for this
    // route.
    polite.encoded_body = "\x1f\x8bNOT THE FILE";
    server.setRoute("/polite.bin", polite);
    Record r = record(u"/polite.bin"_s, 2);
    // The user's header asks for gzip and adds X-Kept; every request must still send identity
    // while keeping X-Kept.
    r[u"header"_s] = u"Accept-Encoding: gzip, deflate\nX-Kept: yes"_s;
    auto done = run(r);
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 11, size), -1);
    ASSERT_FALSE(server.requests().isEmpty());
    for (const auto &request : server.requests()) {
        EXPECT_EQ(request.header("Accept-Encoding"), "identity") << request.method.toStdString();
        EXPECT_EQ(request.header("X-Kept"), "yes");
    }

    // A server that encodes anyway: what it sends is stored as sent,
    // never decoded (a .tar.gz labelled "gzip" is the file itself).
    FaultRoute rude = polite;
    // This route encodes its answers even though the requests ask for identity.
    rude.encode_always = true;
    server.setRoute("/rude.bin", rude);
    auto stored = run(record(u"/rude.bin"_s, 2));
    EXPECT_EQ(stored->download.status(), DownloadStatus::Complete);
    // The stored bytes are exactly encoded_body, not decoded.
    EXPECT_EQ(readFile(stored->download.filePath()), rude.encoded_body);
}

TEST_F(HostileTest, CookiesKeepTheirSecureFlagAndExpiry)
{
    server.setRoute("/c.bin", FaultRoute::pattern(100 * KiB, 12));
    // The Host line makes the requests go to a name that is not a local
    // address, which libcurl would treat as a secure place.
    const QString cookies = writeFile(folder + u"/../jar.txt"_s,
                                      "# Netscape HTTP Cookie File\n"
                                      "zdm.test\tFALSE\t/\tFALSE\t0\tplain\tp1\n"
                                      "#HttpOnly_zdm.test\tFALSE\t/\tFALSE\t0\thidden\th1\n"
                                      "zdm.test\tFALSE\t/\tTRUE\t0\tsecret\ts1\n"
                                      "zdm.test\tFALSE\t/\tFALSE\t1\told\to1\n"
                                      "ALL\n");
    Record r = record(u"/c.bin"_s, 1);
    r[u"load_cookies"_s] = cookies;
    r[u"header"_s] = u"Host: zdm.test"_s;
    auto done = run(r);
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    // Every Cookie header sent for /c.bin is checked, not just the first.
    const QList<QByteArray> sent = server.headerValues("Cookie", "/c.bin");
    ASSERT_FALSE(sent.isEmpty());
    for (const QByteArray &cookie : sent) {
        EXPECT_TRUE(cookie.contains("plain=p1")) << cookie.toStdString();
        EXPECT_TRUE(cookie.contains("hidden=h1")) << cookie.toStdString();
        EXPECT_FALSE(cookie.contains("secret=")) << cookie.toStdString();
        EXPECT_FALSE(cookie.contains("old=")) << cookie.toStdString();
    }
}

TEST_F(HostileTest, TheProbeAndTheDownloadAgreeOnTheName)
{
    server.setRoute("/n.bin", FaultRoute::pattern(10 * KiB, 13));
    // One out name climbs out of the folder, one holds a directory, one is plain.
    for (const QString &out : {u"../../escape.bin"_s, u"dir/inner.bin"_s, u"plain.bin"_s}) {
        Record r = record(u"/n.bin"_s, 1);
        r[u"out"_s] = out;
        // addLinkSpider returns the name and the size text the probe settles on before any
        // download.
        const auto [probed, size] = addLinkSpider(r);
        auto done = run(r);
        EXPECT_EQ(nameOf(*done), probed) << out.toStdString();
        EXPECT_EQ(done->download.filePath(), at(probed)) << out.toStdString();
        // 10 KiB of data is shown as "10 KiB".
        EXPECT_EQ(size, u"10 KiB"_s);
    }
}

}  // namespace
