// The media worker run on its own, as the program runs it: a stop ends
// yt-dlp and takes the private cookie copy with it, the death of the program
// ends the worker and yt-dlp, a second runner of one download is refused,
// and yt-dlp's command line holds no link, token or header.

#include "media_session_support.h"

#include "media/media_files.h"
#include "media/media_worker_job.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace zdm {
namespace {

using test::MediaSessionTest;

class MediaWorkerTest : public MediaSessionTest {
protected:
    // A temporary folder of this test's own: tests running beside it make
    // and remove cookie copies of their own in the shared one.
    void SetUp() override
    {
        MediaSessionTest::SetUp();
        had_tmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
        old_tmpdir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", test::makeScratchDir(u"tmp"_s).toLocal8Bit());
    }
    void TearDown() override
    {
        if (had_tmpdir_)
            qputenv("TMPDIR", old_tmpdir_);
        else
            qunsetenv("TMPDIR");
        MediaSessionTest::TearDown();
    }
    bool had_tmpdir_ = false;
    QByteArray old_tmpdir_;
    // A stored download of the slow file and its job: cookies (already
    // found fit for this yt-dlp) and a Referer with a token.
    QByteArray storeJob(const QString &gid, const QString &out)
    {
        site().bigMp4();
        const QString link = site().url(u"/slower/big.mp4?sig=Sg-Link-55"_s);
        host.addMediaDownload(test::mediaRecord(gid, link, folder, out), u"Single Downloads"_s);
        const QString cookies = test::writeFile(test::makeScratchDir(u"jar"_s) + u"/cookies.txt"_s,
                                                "127.0.0.1\tFALSE\t/\tFALSE\t1999999999\tsid\tCk-Secret-31\n");
        MediaWorkerJob job{ytdlp(), link, {}};
        job.options.quiet = job.options.no_playlist = true;
        job.options.output_path = folder + u'/' + out;
        job.options.continue_partial = true;
        job.options.cookie_file = cookies;
        job.options.cookies_checked = true;
        job.options.referer = u"https://ref.example/page?token=Tk-Ref-31"_s;
        return encodeMediaWorkerJob(job);
    }
    static QStringList cookieCopies()
    {
        return QDir(QDir::tempPath()).entryList({QString::fromLatin1(kCookieCopyPrefix) + u'*'}, QDir::Dirs);
    }
    // The worker's yt-dlp once bytes have arrived; -1 when none came.
    pid_t ytdlpOnceWriting(pid_t worker, const QString &part)
    {
        pid_t found = -1;
        test::waitUntil(
            [&] {
                const QList<pid_t> children = test::childrenOf(worker);
                found = children.isEmpty() ? -1 : children.first();
                return found > 0 && QFileInfo(part).size() > 0;
            },
            20000);
        return found;
    }
};

TEST_F(MediaWorkerTest, AStopEndsYtdlpRemovesTheCookieCopyAndKeepsWhatIsOurs)
{
    const QString gid = newGid();
    const QByteArray job = storeJob(gid, u"stopped.mp4"_s);
    const QStringList copies_before = cookieCopies();
    QProcess worker;
    worker.start(mediaWorkerProgram(), mediaWorkerArguments(gid, host.database().filePath()));
    ASSERT_TRUE(worker.waitForStarted());
    worker.write(job);
    worker.waitForBytesWritten();
    worker.closeWriteChannel();
    const pid_t ytdlp = ytdlpOnceWriting(static_cast<pid_t>(worker.processId()), folder + u"/stopped.mp4.part"_s);
    ASSERT_GT(ytdlp, 0) << worker.readAllStandardError().toStdString();
    EXPECT_EQ(cookieCopies().size(), copies_before.size() + 1);
    // Nothing that may carry a token is on yt-dlp's command line.
    const QByteArray command_line = test::commandLine(ytdlp);
    for (const char *secret : {"big.mp4", "Sg-Link-55", "Tk-Ref-31", "Referer", "Ck-Secret-31"})
        EXPECT_FALSE(command_line.contains(secret)) << secret << " in " << command_line.toStdString();

    // A second runner of the same download is refused and leaves the row alone.
    QProcess second;
    second.start(mediaWorkerProgram(), mediaWorkerArguments(gid, host.database().filePath()));
    ASSERT_TRUE(second.waitForStarted());
    second.write(job);
    second.waitForBytesWritten();
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("another runner"));
    EXPECT_EQ(text(*host.database().searchGidInVideoFinderTable2(gid), u"download_status"_s), u"downloading"_s);
    EXPECT_TRUE(test::isRunning(ytdlp));

    ASSERT_EQ(::kill(static_cast<pid_t>(worker.processId()), SIGTERM), 0);
    ASSERT_TRUE(worker.waitForFinished(15000));
    EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(worker.exitCode(), kMediaWorkerStoppedExit);
    EXPECT_TRUE(test::waitUntil([ytdlp] { return !test::isRunning(ytdlp); }, 5000));
    EXPECT_EQ(cookieCopies(), copies_before);
    EXPECT_EQ(text(*host.database().searchGidInVideoFinderTable2(gid), u"download_status"_s), u"stopped"_s);
    // The partial file and its claim stay for the next run, which continues it.
    EXPECT_TRUE(QFile::exists(folder + u"/stopped.mp4.part"_s));
    EXPECT_EQ(test::readFile(mediaClaimPath(folder + u"/stopped.mp4"_s)), gid.toUtf8() + '\n');
}

TEST_F(MediaWorkerTest, TheProgramKilledOutrightTakesTheWorkerAndYtdlpWithIt)
{
    const QString gid = newGid();
    const QString job_file = test::writeFile(folder + u"/../job-"_s + gid, storeJob(gid, u"orphan.mp4"_s));
    // A stand-in for the program: it starts the worker as the program does
    // (naming itself as the parent) and is then killed outright.
    QProcess program;
    program.start(u"/bin/sh"_s, {u"-c"_s,
                                 u"%1=$$ \"$1\" --gid \"$2\" --database \"$3\" < \"$4\" & wait"_s.arg(
                                     QString::fromLatin1(kMediaWorkerParentVariable)),
                                 u"sh"_s, mediaWorkerProgram(), gid, host.database().filePath(), job_file});
    ASSERT_TRUE(program.waitForStarted());
    const pid_t program_pid = static_cast<pid_t>(program.processId());
    pid_t worker = -1;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const QList<pid_t> children = test::childrenOf(program_pid);
            worker = children.isEmpty() ? -1 : children.first();
            return worker > 0;
        },
        10000));
    const pid_t ytdlp = ytdlpOnceWriting(worker, folder + u"/orphan.mp4.part"_s);
    ASSERT_GT(ytdlp, 0);

    ASSERT_EQ(::kill(program_pid, SIGKILL), 0);
    // A second after the program's death neither is left.
    EXPECT_TRUE(test::waitUntil([&] { return !test::isRunning(worker) && !test::isRunning(ytdlp); }, 1000))
        << "worker " << test::isRunning(worker) << ", yt-dlp " << test::isRunning(ytdlp);
    program.waitForFinished(5000);
}

}  // namespace
}  // namespace zdm
