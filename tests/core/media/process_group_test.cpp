// The child-process runner under the yt-dlp adapter: input, line splitting,
// exit codes, and a stop that ends the whole process group.

#include "media/process_group.h"

#include "test_env.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

namespace zdm {
namespace {

using Stream = ProcessGroupRun::Stream;
using Lines = QList<std::pair<Stream, QByteArray>>;

ProcessGroupRun::LineHandler collect(Lines &lines)
{
    return [&lines](Stream stream, const QByteArray &line) { lines.append({stream, line}); };
}

// Reads the process state from /proc/<pid>/stat; a missing entry means the process has already
// been reaped, so it counts as gone.
bool processExists(pid_t pid)
{
    // A zombie is as good as gone; only a process still running counts.
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The command name sits in parentheses and may itself hold spaces or ')', so the last ')'
    // marks its end; the state letter follows one space later, hence close + 2.
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

TEST(ProcessGroupRunTest, FeedsInputSplitsLinesAndReportsTheExitCode)
{
    ProcessGroupRun run;
    Lines lines;
    // The script echoes each input line with "in:", writes "err1\r\nerr2" to stderr and "a\n\nb"
    // to stdout, then exits 3. The expectations below fix the splitting rules: "\r\n" ends a line
    // without leaving the '\r', two newlines in a row give one empty line, and a last piece with
    // no newline ("b", "err2") is still reported.
    const auto outcome = run.run(u"/bin/sh"_s,
                                 {u"-c"_s, u"while read -r l; do echo \"in:$l\"; done; printf 'err1\\r\\nerr2' >&2;"
                                           u" printf 'a\\n\\nb'; exit 3"_s},
                                 "one\ntwo words\n", collect(lines), {u"ZDM_PROBE=x"_s});
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exit_code, 3);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_FALSE(outcome.terminated_on_request);
    Lines out, err;
    // Output and error come through separate pipes, so their order relative to each other is not
    // fixed; the lines are split by stream and each stream is compared in its own order.
    for (const auto &entry : lines)
        (entry.first == Stream::Output ? out : err).append(entry);
    EXPECT_THAT(out, ElementsAre(std::pair{Stream::Output, QByteArray("in:one")},
                                 std::pair{Stream::Output, QByteArray("in:two words")},
                                 std::pair{Stream::Output, QByteArray("a")}, std::pair{Stream::Output, QByteArray()},
                                 std::pair{Stream::Output, QByteArray("b")}));
    EXPECT_THAT(err, ElementsAre(std::pair{Stream::Error, QByteArray("err1")},
                                 std::pair{Stream::Error, QByteArray("err2")}));
}

TEST(ProcessGroupRunTest, PassesExtraEnvironmentAndArgumentsUntouched)
{
    ProcessGroupRun run;
    Lines lines;
    // The script's first argument is "$HOME 'x' ; y"; the expected line shows it reaches the shell
    // as one literal argument, not expanded or split, and the extra variable's value keeps its own
    // '='.
    const auto outcome = run.run(u"/bin/sh"_s, {u"-c"_s, u"echo \"$ZDM_PROBE|$1\""_s, u"sh"_s, u"$HOME 'x' ; y"_s}, {},
                                 collect(lines), {u"ZDM_PROBE=v=1"_s});
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_THAT(lines, ElementsAre(std::pair{Stream::Output, QByteArray("v=1|$HOME 'x' ; y")}));
}

TEST(ProcessGroupRunTest, AProgramThatDoesNotExistIsReportedNotRun)
{
    ProcessGroupRun run;
    Lines lines;
    const auto outcome = run.run(u"/nonexistent/zdm-no-such-program"_s, {}, {}, collect(lines));
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.start_error.isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

TEST(ProcessGroupRunTest, TerminateEndsTheWholeGroupIncludingHelpers)
{
    const QString folder = test::makeScratchDir(u"group"_s);
    const QString helper_pid_file = folder + u"/helper.pid"_s;
    ProcessGroupRun run;
    Lines lines;
    // run() blocks until the group ends, so it runs on a thread while this thread waits for the
    // helper's pid file and then calls terminate().
    std::thread runner([&] {
        // The helper ignores nothing; the leader waits for it, as yt-dlp waits for ffmpeg.
        run.run(u"/bin/sh"_s,
                {u"-c"_s, u"sleep 60 & echo $! > \"$1\"; echo started; wait"_s, u"sh"_s, helper_pid_file}, {},
                collect(lines));
    });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits at most 10 s; if the file never fills, toInt gives 0 and the assertion below fails.
    while (QFileInfo(helper_pid_file).size() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    const pid_t helper = test::readFile(helper_pid_file).trimmed().toInt();
    ASSERT_GT(helper, 0);
    const pid_t leader = run.pid();
    ASSERT_GT(leader, 0);
    EXPECT_TRUE(processExists(helper));

    const auto start = std::chrono::steady_clock::now();
    // terminate() is called from a thread other than run()'s; run() must then return within 5 s,
    // and pid() must read -1 afterwards.
    run.terminate();
    runner.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(run.pid(), -1);
    // Gives the helper up to about 2 s (100 × 20 ms) to go, since its end after the group signal
    // is not instant.
    for (int i = 0; i < 100 && processExists(helper); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(processExists(helper)) << "the helper outlived the stop";
    EXPECT_FALSE(processExists(leader));
}

TEST(ProcessGroupRunTest, AProgramIgnoringSigtermIsKilledAfterTheGracePeriod)
{
    ProcessGroupRun run;
    std::atomic<bool> ready{false};
    ProcessGroupRun::Outcome outcome;
    std::thread runner([&] {
        // The trap makes the shell ignore SIGTERM, and the first output line sets `ready`, so
        // terminate() is sent only once the trap is in place; the outcome must then show a kill by
        // SIGKILL rather than an exit.
        outcome = run.run(u"/bin/sh"_s, {u"-c"_s, u"trap '' TERM; echo ready; while :; do sleep 0.1; done"_s}, {},
                          [&](Stream, const QByteArray &) { ready = true; });
    });
    while (!ready)
        std::this_thread::sleep_for(20ms);
    run.terminate();
    runner.join();
    EXPECT_TRUE(outcome.terminated_on_request);
    EXPECT_FALSE(outcome.exited);
    EXPECT_EQ(outcome.signal, SIGKILL);
}

TEST(ProcessGroupRunTest, TerminateBeforeTheRunMeansItNeverStarts)
{
    ProcessGroupRun run;
    // A terminate() before run() is kept: the run that follows reports terminated_on_request
    // without starting the program or reporting any line.
    run.terminate();
    Lines lines;
    const auto outcome = run.run(u"/bin/echo"_s, {u"never"_s}, {}, collect(lines));
    EXPECT_FALSE(outcome.started);
    EXPECT_TRUE(outcome.terminated_on_request);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(ProcessGroupRunTest, AHelperLeftBehindDoesNotKeepTheRunOpen)
{
    const QString folder = test::makeScratchDir(u"leftover"_s);
    const QString helper_pid_file = folder + u"/helper.pid"_s;
    ProcessGroupRun run;
    Lines lines;
    const auto start = std::chrono::steady_clock::now();
    // The leader exits at once; its helper keeps the output pipe open.
    const auto outcome = run.run(u"/bin/sh"_s, {u"-c"_s, u"sleep 60 & echo $! > \"$1\"; exit 0"_s, u"sh"_s, helper_pid_file},
                                 {}, collect(lines));
    // sleep 60 still holds the output pipe, yet run() must return within 5 s of the leader's exit,
    // and the helper must not outlive it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(outcome.succeeded());
    const pid_t helper = test::readFile(helper_pid_file).trimmed().toInt();
    ASSERT_GT(helper, 0);
    for (int i = 0; i < 100 && processExists(helper); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(processExists(helper));
}

}  // namespace
}  // namespace zdm
