// zelvaronix-get killed at any moment: the control file it leaves always
// parses and never counts a byte that is not in the file, and the download
// resumes to the right bytes; files past 4 GiB included.

#include "engine/control_file.h"
#include "engine/download_files.h"
#include "fault_server.h"
#include "nginx_server.h"
#include "test_data.h"
#include "test_env.h"
#include "zelvaronix_get_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1048576;

// Starts the tool and kills it with SIGKILL once `kill_when` holds (checked
// every 10 ms); false when the tool ended before.
bool killWhen(const QStringList &arguments, const std::function<bool()> &kill_when, int timeout_ms)
{
    QProcess process;
    process.start(tool(), arguments);
    if (!process.waitForStarted())
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout_ms && process.state() == QProcess::Running && !kill_when())
        QThread::msleep(10);
    const bool running = process.state() == QProcess::Running;
    if (running)
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(10000);
    return running;
}

TEST(ZelvaronixGetDurability, FiftyKillsAtRandomMomentsNeverLeaveAControlFileThatLies)
{
    const qint64 size = 40 * MiB + 4321;
    const std::uint64_t seed = 91;
    FaultServer server;
    FaultRoute route = FaultRoute::pattern(size, seed);
    route.rate_limit = 768 * KiB;  // about 6 s for the whole file over 8 connections
    server.setRoute("/kill.bin", route);
    const QString here = makeScratchDir(u"kills"_s);
    const QString file = here + u"/kill.bin"_s;
    const QString control_path = file + u".zelvaronix"_s;
    const QStringList arguments = {u"-q"_s, u"-n"_s, u"8"_s, u"-d"_s, here, server.url(u"/kill.bin"_s)};
    const quint32 random_seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(random_seed);
    SCOPED_TRACE("random seed " + std::to_string(random_seed));

    for (int run = 0; run < 50; ++run) {
        const int after_ms = random.bounded(20, 400);
        QElapsedTimer clock;
        clock.start();
        killWhen(arguments, [&] { return clock.elapsed() >= after_ms; }, 60000);
        if (!QFileInfo::exists(control_path)) {
            if (QFileInfo::exists(file)) {
                // It finished before the kill: the right bytes, then a fresh start.
                ASSERT_EQ(firstPatternMismatch(file, seed, size), -1) << "run " << run;
                ASSERT_TRUE(QFile::remove(file));
            }
            continue;
        }
        const QByteArray bytes = readFile(control_path);
        if (bytes.isEmpty())
            continue;  // killed before the first save: nothing to resume, which is what it says
        const std::optional<ControlData> control = parseControl(bytes);
        ASSERT_TRUE(control.has_value()) << "run " << run << " after " << after_ms << " ms left: "
                                         << bytes.left(200).toStdString();
        ASSERT_TRUE(validPartTable(control->parts, control->number_of_parts, size)) << "run " << run;
        // Every byte the table counts is in the file, right.
        QFile partial(file);
        ASSERT_TRUE(partial.open(QIODevice::ReadOnly));
        for (int i = 0; i < control->number_of_parts; ++i) {
            const PartSlot &slot = control->parts[std::size_t(i)];
            if (slot.downloaded == 0)
                continue;
            ASSERT_TRUE(partial.seek(slot.start));
            const QByteArray counted = partial.read(slot.downloaded);
            ASSERT_EQ(counted, patternBytes(seed, slot.start, slot.downloaded))
                << "run " << run << ": part " << i << " counts bytes that are not there";
        }
    }
    // The last run resumes from whatever the last kill left.
    const ToolRun rest = runTool(arguments);
    ASSERT_EQ(rest.exit_code, 0) << rest.err.toStdString();
    EXPECT_EQ(firstPatternMismatch(file, seed, size), -1);
    EXPECT_FALSE(QFileInfo::exists(control_path));
    EXPECT_FALSE(QFileInfo::exists(here + u'/' + DownloadFiles::saveFileName(u"kill.bin.zelvaronix"_s)));
}

TEST(ZelvaronixGetDurability, AFilePastFourGiBResumesByteExactAfterAKill)
{
    // 64 parts of a little over 64 MiB: the last ones start past 2^32.
    const qint64 size = (qint64(1) << 32) + 300 * MiB + 77;
    const QString root = makeScratchDir(u"big-root"_s);
    const QString source = writeSparseIslandFile(root + u"/big.iso"_s, size, 93);
    NginxServer server(root);
    const QString here = makeScratchDir(u"big-out"_s);
    const QString file = here + u"/big.iso"_s;
    const QString control_path = file + u".zelvaronix"_s;
    const QStringList arguments = {u"-q"_s, u"-n"_s, u"16"_s, u"-d"_s, here, server.url(u"/big.iso"_s)};
    // Killed once more than a third of it is on disk.
    const bool killed = killWhen(
        arguments,
        [&] {
            const auto control = parseControl(readFile(control_path));
            if (!control)
                return false;
            qint64 counted = 0;
            for (int i = 0; i < control->number_of_parts; ++i)
                counted += control->parts[std::size_t(i)].downloaded;
            return counted > size / 3;
        },
        300000);
    ASSERT_TRUE(killed) << "the download ended before the kill";
    const auto left = parseControl(readFile(control_path));
    ASSERT_TRUE(left.has_value());
    ASSERT_TRUE(validPartTable(left->parts, left->number_of_parts, size));
    EXPECT_EQ(left->file_size, size);

    const ToolRun rest = runTool(arguments, QString(), 600000);
    ASSERT_EQ(rest.exit_code, 0) << rest.err.toStdString();
    EXPECT_EQ(QFileInfo(file).size(), size);
    EXPECT_EQ(firstDifference(file, source), -1);
    EXPECT_FALSE(QFileInfo::exists(control_path));
    QFile::remove(file);
}

}  // namespace
