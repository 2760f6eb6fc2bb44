// zelvaronix-get's transfers as users and scripts run them: exit codes,
// progress kept across kills, Ctrl-C and failed writes, disk limits.

#include "engine/control_file.h"
#include "nginx_server.h"
#include "test_data.h"
#include "test_env.h"
#include "zelvaronix_get_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

constexpr qint64 MiB = 1048576;

qint64 missingBytes(const ControlData &control)
{
    qint64 missing = 0;
    for (int i = 0; i < control.number_of_parts; ++i) {
        const auto &slot = control.parts[std::size_t(i)];
        missing += partEnd(control.parts, control.number_of_parts, i, *control.file_size) - slot.start - slot.downloaded;
    }
    return missing;
}

// Whether `offset` lies in bytes that the control file records as on disk.
bool recorded(const ControlData &control, qint64 offset)
{
    for (int i = 0; i < control.number_of_parts; ++i) {
        const auto &slot = control.parts[std::size_t(i)];
        if (offset >= slot.start && offset < slot.start + slot.downloaded)
            return true;
    }
    return false;
}

// A resumed run asks only for bytes of `uri` the control file lacks. It may
// fetch a little more than those: when a slow part is split, what its
// response had already sent beyond the new end is dropped, never written.
// (Once complete, it may also look for checksum files beside the link.)
void expectOnlyMissingBytesAsked(const NginxServer &server, const ControlData &control, const QByteArray &uri)
{
    const qint64 missing = missingBytes(control);
    for (const auto &entry : server.accessLog()) {
        if (entry.method != "GET" || entry.uri != uri)
            continue;
        const qint64 first = entry.range.mid(6, entry.range.indexOf('-') - 6).toLongLong();
        EXPECT_FALSE(recorded(control, first)) << entry.range.toStdString();
    }
    EXPECT_GE(server.bodyBytesSent(uri), missing);
    EXPECT_LE(server.bodyBytesSent(uri), missing + 2 * MiB);
}

TEST(ZelvaronixGet, DownloadsIntoTheCurrentFolderAndReportsFailures)
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/data.bin"_s, 3 * MiB + 17, 21);
    NginxServer server(root);
    const QString here = makeScratchDir(u"cwd"_s);
    const ToolRun done = runTool({u"-A"_s, u"script/1.0"_s, server.url(u"/data.bin"_s)}, here);
    EXPECT_EQ(done.exit_code, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, u"complete: "_s + here + u"/data.bin\n"_s);
    EXPECT_EQ(sha256OfFile(here + u"/data.bin"_s), patternSha256(21, 3 * MiB + 17));
    for (const auto &entry : server.accessLog())
        EXPECT_EQ(entry.user_agent, "script/1.0");

    const ToolRun renamed = runTool({u"-q"_s, u"-d"_s, here + u"/sub"_s, u"-o"_s, u"copy.bin"_s, server.url(u"/data.bin"_s)});
    EXPECT_EQ(renamed.exit_code, 0);
    EXPECT_TRUE(renamed.out.isEmpty());
    EXPECT_EQ(sha256OfFile(here + u"/sub/copy.bin"_s), patternSha256(21, 3 * MiB + 17));

    // The speed dial at 0 pauses after every piece: 0.2 s with the four
    // connections a file of four one-MiB parts gets.
    QElapsedTimer timer;
    timer.start();
    const ToolRun slow = runTool({u"-q"_s, u"--limit"_s, u"0"_s, u"-n"_s, u"1"_s, u"-d"_s, here + u"/slow"_s,
                                  server.url(u"/data.bin"_s)});
    EXPECT_EQ(slow.exit_code, 0);
    EXPECT_GE(timer.elapsed(), 1500);  // about 11 pieces per part
    EXPECT_EQ(sha256OfFile(here + u"/slow/data.bin"_s), patternSha256(21, 3 * MiB + 17));

    const ToolRun missing = runTool({u"-d"_s, here, server.url(u"/missing.bin"_s)});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_TRUE(missing.err.contains(u"error: HTTP error"_s)) << missing.err.toStdString();
    // The error page never becomes the file.
    EXPECT_EQ(QFileInfo(here + u"/missing.bin"_s).size(), 0);

    {
        // Give up quickly on a refused connection.
        QSettings settings(u"zelvaronix_download_manager"_s, u"zelvaronix"_s);
        settings.setValue(u"settings/max-tries"_s, 1);
        settings.setValue(u"settings/retry-wait"_s, 0);
    }
    const ToolRun refused = runTool({u"-d"_s, here, u"http://127.0.0.1:9/nothing.bin"_s});
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_TRUE(refused.err.contains(u"error: Connection error"_s)) << refused.err.toStdString();
}

// nginx logs a cut transfer only once it notices the closed connection:
// waits until the log has stopped growing.
void waitForQuietLog(const NginxServer &server)
{
    qsizetype seen = -1;
    for (int stable = 0; stable < 3;) {
        QThread::msleep(400);
        const qsizetype now = server.accessLog().size();
        stable = now == seen ? stable + 1 : 0;
        seen = now;
    }
}

// Killed with SIGKILL at several moments, each run starts exactly where the
// last saved control file says, and the result is byte-exact.
TEST(ZelvaronixGet, SurvivesKillsAndFetchesOnlyWhatTheControlFileLacks)
{
    const QString root = makeScratchDir(u"www"_s);
    const qint64 size = 16 * MiB;
    writePatternFile(root + u"/big.iso"_s, size, 33);
    NginxOptions options;
    options.document_root = root;
    options.limit_rate = 150 * 1024;
    NginxServer server(options);
    const QString here = makeScratchDir(u"dl"_s);
    const QString control_path = here + u"/big.iso.zelvaronix"_s;
    const QStringList arguments = {u"-q"_s, u"-d"_s, here, server.url(u"/big.iso"_s)};

    std::optional<ControlData> last;
    // The first save comes once all sixteen workers have started (1.5 s).
    for (int kill_after_ms : {2600, 2200, 1900}) {
        waitForQuietLog(server);
        server.clearAccessLog();
        QProcess process;
        process.start(tool(), arguments);
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(kill_after_ms);
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(5000);
        // The run asked only for what the previous control file lacked: a
        // part's missing bytes, or the second half of them after a split.
        const auto log = server.waitForAccessLog(1);
        if (last) {
            // Where the asked ranges may end: a part's end, or where a split
            // of this run began a new part.
            QSet<qint64> ends{size};
            for (int i = 1; i < last->number_of_parts; ++i)
                ends.insert(last->parts[std::size_t(i)].start);
            for (const auto &entry : log)
                ends.insert(entry.range.mid(6, entry.range.indexOf('-') - 6).toLongLong());
            for (const auto &entry : log) {
                if (entry.method != "GET" || entry.uri != "/big.iso")
                    continue;
                const qint64 first = entry.range.mid(6, entry.range.indexOf('-') - 6).toLongLong();
                const qint64 end = entry.range.mid(entry.range.indexOf('-') + 1).toLongLong() + 1;
                EXPECT_FALSE(recorded(*last, first)) << entry.range.toStdString();
                EXPECT_TRUE(ends.contains(end)) << entry.range.toStdString();
            }
        }
        const auto control = parseControl(readFile(control_path));
        ASSERT_TRUE(control.has_value()) << "after a kill at " << kill_after_ms << " ms";
        if (last) {
            EXPECT_LE(missingBytes(*control), missingBytes(*last));
        }
        last = control;
    }
    ASSERT_LT(missingBytes(*last), size);
    waitForQuietLog(server);
    server.clearAccessLog();
    const ToolRun final_run = runTool(arguments);
    ASSERT_EQ(final_run.exit_code, 0) << final_run.err.toStdString();
    EXPECT_EQ(sha256OfFile(here + u"/big.iso"_s), patternSha256(33, size));
    EXPECT_FALSE(QFileInfo::exists(control_path));
    expectOnlyMissingBytesAsked(server, *last, "/big.iso");
}

TEST(ZelvaronixGet, InterruptStopsCleanlyAndTheSameCommandResumes)
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/video.mkv"_s, 4 * MiB, 44);
    NginxOptions options;
    options.document_root = root;
    options.limit_rate = 256 * 1024;
    NginxServer server(options);
    const QString here = makeScratchDir(u"dl"_s);
    const QStringList arguments = {u"-d"_s, here, u"-n"_s, u"2"_s, server.url(u"/video.mkv"_s)};
    for (int signal_number : {SIGINT, SIGTERM}) {
        QProcess process;
        process.start(tool(), arguments);
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(1200);
        ::kill(static_cast<pid_t>(process.processId()), signal_number);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 3);
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(u"stopped"_s));
        EXPECT_TRUE(QFileInfo::exists(here + u"/video.mkv.zelvaronix"_s));
    }
    const ToolRun rest = runTool(arguments);
    EXPECT_EQ(rest.exit_code, 0) << rest.err.toStdString();
    EXPECT_EQ(sha256OfFile(here + u"/video.mkv"_s), patternSha256(44, 4 * MiB));
}

TEST(ZelvaronixGet, AFullDiskEndsInErrorAndKeepsBothFiles)
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/large.bin"_s, 4 * MiB, 55);
    NginxServer server(root);
    const QString here = makeScratchDir(u"dl"_s);
    // A 1 MiB limit on file size stands in for a full disk.
    QProcess process;
    process.start(u"/bin/sh"_s, {u"-c"_s, u"ulimit -f 2048; exec \"$0\" \"$@\""_s, tool(), u"-d"_s, here,
                                 server.url(u"/large.bin"_s)});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_FALSE(QString::fromUtf8(process.readAllStandardOutput()).contains(u"complete"_s));
    EXPECT_TRUE(QFileInfo::exists(here + u"/large.bin"_s));
    EXPECT_TRUE(QFileInfo::exists(here + u"/large.bin.zelvaronix"_s));
}

// A write the system refuses in the middle of a transfer (here: offsets at
// or beyond the process's file size limit) ends the run in error with the
// system's reason. Both files stay, the control file counts only the bytes
// that reached the file, and the same command later finishes the download
// from there.
TEST(ZelvaronixGet, AWriteRefusedMidTransferKeepsTheProgressForTheNextRun)
{
    const QString root = makeScratchDir(u"www"_s);
    const qint64 size = 8 * MiB;  // eight one-MiB parts, one connection each
    const qint64 limit = size / 2;
    writePatternFile(root + u"/disk.img"_s, size, 66);
    NginxOptions options;
    options.document_root = root;
    options.limit_rate = 128 * 1024;  // a part takes at least seven seconds
    NginxServer server(options);
    const QString here = makeScratchDir(u"dl"_s);
    const QString file_path = here + u"/disk.img"_s;
    const QString control_path = file_path + u".zelvaronix"_s;
    const QStringList arguments = {u"-d"_s, here, server.url(u"/disk.img"_s)};
    const auto missingAbove = [](const ControlData &control, qint64 offset) {
        qint64 missing = 0;
        for (int i = 0; i < control.number_of_parts; ++i) {
            const auto &slot = control.parts[std::size_t(i)];
            if (slot.start >= offset)
                missing += partEnd(control.parts, control.number_of_parts, i, *control.file_size) - slot.start -
                           slot.downloaded;
        }
        return missing;
    };

    // First run: stopped as soon as the control file shows bytes in every
    // part, long before any part is complete.
    {
        QProcess process;
        process.start(tool(), arguments);
        ASSERT_TRUE(process.waitForStarted());
        const bool every_part_started = waitUntil([&] {
            const auto control = parseControl(readFile(control_path));
            if (!control || control->number_of_parts != 8)
                return false;
            for (int i = 0; i < control->number_of_parts; ++i) {
                if (control->parts[std::size_t(i)].downloaded == 0)
                    return false;
            }
            return true;
        }, 60000);
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_TRUE(every_part_started);
        EXPECT_EQ(process.exitCode(), 3);
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(u"stopped"_s));
    }
    EXPECT_EQ(QFileInfo(file_path).size(), size);
    const auto first = parseControl(readFile(control_path));
    ASSERT_TRUE(first.has_value());
    // The next run has bytes to write beyond the limit.
    ASSERT_GT(missingAbove(*first, limit), 0);

    // Second run under the limit: the file already has its full length, so
    // the first refused write is one of the transfer's own.
    const ToolRun limited = runTool(arguments, ToolOptions{QString(), 60000, limit});
    EXPECT_EQ(limited.exit_code, 1);
    const QString reason = u"error: Error: "_s + QString::fromLocal8Bit(std::strerror(EFBIG));
    EXPECT_TRUE(hasLine(limited.err, reason)) << limited.err.toStdString();
    EXPECT_FALSE(limited.out.contains(u"complete"_s));
    EXPECT_EQ(QFileInfo(file_path).size(), size);
    const auto second = parseControl(readFile(control_path));
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(second->number_of_parts, first->number_of_parts);
    for (int i = 0; i < first->number_of_parts; ++i) {
        const auto &before = first->parts[std::size_t(i)];
        const auto &after = second->parts[std::size_t(i)];
        EXPECT_EQ(after.start, before.start);
        EXPECT_GE(after.downloaded, before.downloaded) << "part " << i;
        // Nothing could be written there, so nothing more is counted.
        if (after.start >= limit) {
            EXPECT_EQ(after.downloaded, before.downloaded) << "part " << i;
        }
    }
    EXPECT_EQ(missingAbove(*second, limit), missingAbove(*first, limit));

    // Third run without the limit: only the missing bytes, and all of them.
    waitForQuietLog(server);
    server.clearAccessLog();
    const ToolRun rest = runTool(arguments);
    ASSERT_EQ(rest.exit_code, 0) << rest.err.toStdString();
    EXPECT_EQ(rest.out, u"complete: "_s + file_path + u'\n');
    EXPECT_EQ(sha256OfFile(file_path), patternSha256(66, size));
    EXPECT_FALSE(QFileInfo::exists(control_path));
    expectOnlyMissingBytesAsked(server, *second, "/disk.img");
    EXPECT_LT(missingBytes(*second), size);
}

}  // namespace
