// zelvaronix-get against a server with one slow connection: the slow part
// is split, and kills during and right after a split leave a control file
// that resumes byte-exact without asking twice for a recorded byte.

#include "engine/control_file.h"
#include "fault_server.h"
#include "test_data.h"
#include "test_env.h"
#include "zelvaronix_get_run.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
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

std::optional<ControlData> readControl(const QString &path) { return parseControl(readFile(path)); }

// Starts the tool, waits until `kill_when` holds for the control file (or
// the time runs out), and kills it with SIGKILL.
void runAndKill(const QStringList &arguments, const QString &control_path,
                const std::function<bool(const std::optional<ControlData> &)> &kill_when, int timeout_ms)
{
    QProcess process;
    process.start(tool(), arguments);
    ASSERT_TRUE(process.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout_ms && process.state() == QProcess::Running &&
           !kill_when(readControl(control_path)))
        QThread::msleep(20);
    ASSERT_EQ(process.state(), QProcess::Running) << "the download ended before the kill";
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(5000);
}

TEST(ZelvaronixGet, KillsDuringAndRightAfterASplitResumeByteExact)
{
    const qint64 size = 24 * MiB;
    FaultServer server;
    FaultRoute route = FaultRoute::pattern(size, 77);
    route.rate_limit = 512 * KiB;
    route.slow_start_rate = 48 * KiB;
    server.setRoute("/split.bin", route);
    const QString here = makeScratchDir(u"split"_s);
    const QString control_path = here + u"/split.bin.zelvaronix"_s;
    const QStringList arguments = {u"-q"_s, u"-n"_s, u"24"_s, u"-d"_s, here, server.url(u"/split.bin"_s)};

    // Right after a split: the control file shows more parts than laid out.
    int parts_seen = 24;
    runAndKill(arguments, control_path,
               [&](const std::optional<ControlData> &c) { return c && c->number_of_parts > parts_seen; }, 20000);
    auto control = readControl(control_path);
    ASSERT_TRUE(control.has_value());
    ASSERT_GT(control->number_of_parts, 24);
    EXPECT_TRUE(validPartTable(control->parts, control->number_of_parts, size));
    parts_seen = control->number_of_parts;

    // During the splitting of the resumed run: killed after a second.
    QElapsedTimer clock;
    clock.start();
    runAndKill(arguments, control_path, [&](const std::optional<ControlData> &) { return clock.elapsed() > 1000; },
               5000);
    const auto last = readControl(control_path);
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(validPartTable(last->parts, last->number_of_parts, size));

    // The last run resumes from that table: every byte right, and no answer
    // starts at a byte the table records.
    server.clearLog();
    const ToolRun rest = runTool(arguments);
    ASSERT_EQ(rest.exit_code, 0) << rest.err.toStdString();
    EXPECT_EQ(firstPatternMismatch(here + u"/split.bin"_s, 77, size), -1);
    EXPECT_FALSE(QFileInfo::exists(control_path));
    for (const FaultRequest &request : server.requests()) {
        if (request.method != "GET" || request.path != "/split.bin")  // not the checksum files
            continue;
        const QByteArray range = request.header("Range");
        const qint64 first = range.mid(6, range.indexOf('-') - 6).toLongLong();
        for (int i = 0; i < last->number_of_parts; ++i) {
            const PartSlot &slot = last->parts[std::size_t(i)];
            EXPECT_FALSE(first >= slot.start && first < slot.start + slot.downloaded) << range.toStdString();
        }
    }
}

TEST(ZelvaronixGet, OneSlowConnectionIsSplit)
{
    const qint64 size = 24 * MiB;
    FaultServer server;
    FaultRoute route = FaultRoute::pattern(size, 78);
    route.slow_start_rate = 64 * KiB;  // the first 1 MiB part alone would take 16 s
    server.setRoute("/slow.bin", route);
    const QString here = makeScratchDir(u"slow"_s);
    const ToolRun run = runTool({u"-q"_s, u"-n"_s, u"16"_s, u"-d"_s, here, server.url(u"/slow.bin"_s)});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(firstPatternMismatch(here + u"/slow.bin"_s, 78, size), -1);
    // The parts start at whole MiB; an answer asked from inside the slow
    // first part is the split that took the rest of it away from the slow
    // connection (how soon the download then ends is measured in bench/).
    bool split = false;
    for (const FaultRequest &request : server.requests()) {
        const QByteArray range = request.header("Range");
        const qint64 first = range.mid(6, range.indexOf('-') - 6).toLongLong();
        split = split || (request.method == "GET" && first > 0 && first < MiB);
    }
    EXPECT_TRUE(split) << "the slow first part was never split";
}

}  // namespace
