// The pure parts of media sessions and jobs: how progress reports fold into
// the progress row, the status record, file names, yt-dlp's options from a
// request record, the worker's job on standard input, files the worker must
// not write through, the joined file's name and ffmpeg's arguments, and the
// framed ffmpeg version text.

#include "media/media_files.h"
#include "media/media_worker_job.h"
#include "media/muxer.h"
#include "media/ytdp_download.h"
#include "media_test_host.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace zdm {
namespace {

ProgressReport report(const QString &status)
{
    ProgressReport r;
    r.status = status;
    return r;
}

// One MediaProgress takes all five reports in order. Fields a report leaves out keep the values
// from earlier steps, so each row of expectations depends on the steps before it, and reordering
// the steps changes them.
TEST(MediaProgressTest, ReportsFoldIntoTheRowStepByStep)
{
    // One download as yt-dlp reports it; each step shows the row after it.
    struct Step {
        const char *what;
        ProgressReport report;
        QString status, file_name, eta, speed;
        double downloaded;
        std::optional<double> size;
        int percent;
        QString fragments;
    };
    ProgressReport first = report(u"downloading"_s);
    first.filename = u"/media/clip.mp4"_s;
    first.downloaded_bytes = 100;  // no total: the size follows the bytes, no percent
    ProgressReport estimated = report(u"downloading"_s);
    estimated.downloaded_bytes = 2048;
    estimated.total_bytes = 8192;
    estimated.eta = 75;
    estimated.speed = 1.5 * 1024 * 1024;
    estimated.fragment_index = 12;
    estimated.fragment_count = 340;
    // After this step the size stays 8192 and the percent stays 25. The next step carries no
    // bytes, and the expected percent falls to 0 while the size and fragments stay.
    ProgressReport zeros = report(u"downloading"_s);  // zeros change nothing but the total's percent
    zeros.eta = 0;
    zeros.speed = 0;
    zeros.downloaded_bytes = 0;
    zeros.total_bytes = 0;
    ProgressReport last_eta = report(u"downloading"_s);
    last_eta.eta = 0.4;
    last_eta.fragment_index = 13;  // without a count the fragments stay
    ProgressReport finished = report(u"finished"_s);
    finished.downloaded_bytes = 8000;
    // In the estimated step, 2048 of 8192 bytes is 25 percent, an eta of 75 seconds shows as 1m,
    // and 1.5·1024·1024 bytes per second shows as 1.5 MiB/s. The finished step turns "finished"
    // into "complete" and takes 8000 bytes as both sizes at 100 percent, with fragments reset to
    // 0.
    const Step steps[] = {
        {"first", first, u"downloading"_s, u"clip.mp4"_s, u"0"_s, u"0"_s, 100, 100.0, 0, u"0/0"_s},
        {"estimated", estimated, u"downloading"_s, u"clip.mp4"_s, u"1m"_s, u"1.5 MiB/s"_s, 2048, 8192.0, 25,
         u"12/340"_s},
        {"zeros", zeros, u"downloading"_s, u"clip.mp4"_s, u"1m"_s, u"1.5 MiB/s"_s, 2048, 8192.0, 25, u"12/340"_s},
        {"last seconds", last_eta, u"downloading"_s, u"clip.mp4"_s, u"0s"_s, u"1.5 MiB/s"_s, 2048, 8192.0, 0,
         u"12/340"_s},
        {"finished", finished, u"complete"_s, u"clip.mp4"_s, u"0s"_s, u"1.5 MiB/s"_s, 8000, 8000.0, 100, u"0"_s},
    };
    // Every step below writes into this same object, so it must not be reset inside the loop.
    MediaProgress progress;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        applyProgressReport(progress, step.report);
        EXPECT_EQ(progress.download_status, step.status);
        EXPECT_EQ(progress.file_name, step.file_name);
        EXPECT_EQ(progress.eta, step.eta);
        EXPECT_EQ(progress.download_speed_str, step.speed);
        EXPECT_EQ(progress.downloaded_size, step.downloaded);
        EXPECT_EQ(progress.file_size, step.size);
        EXPECT_EQ(progress.download_percent, step.percent);
        EXPECT_EQ(progress.fragments, step.fragments);
        // What the worker writes comes back the same, the error excepted.
        const Record row = progressRowUpdate(u"g1"_s, progress);
        // The row written for the worker never carries the error column.
        EXPECT_FALSE(row.contains(u"error_message"_s));
        // The old progress holds an error message so progressFromRow has a value to carry over for
        // the column the row leaves out; only the size, percent and fragment fields are compared.
        MediaProgress old;
        old.error_message = u"kept"_s;
        const MediaProgress back = progressFromRow(row, old);
        EXPECT_EQ(back.downloaded_size, progress.downloaded_size);
        EXPECT_EQ(back.file_size, progress.file_size);
        EXPECT_EQ(back.download_percent, progress.download_percent);
        EXPECT_EQ(back.fragments, progress.fragments);
    }
}

// Each row is read into a MediaProgress, and the status record built from it must show the sizes,
// percent and defaults given per case.
TEST(MediaProgressTest, TheStatusRecordReadsTheRow)
{
    struct Case {
        const char *what;
        Record row;
        QString size, downloaded, percent, connections, rate, eta, error;
    };
    // Sizes come from the REAL columns: 0.0 and a null size both show as a single blank, 3145728
    // is 3·1024·1024 and shows as 3 MiB, 512.5 shows as 512.5 B, and 2048 shows as 2 KiB. Columns
    // missing from the row give connections 0/0, rate 0 and eta 0.
    const Case cases[] = {
        {"as the main window makes it (REAL columns read back with a decimal point)",
         {{u"download_status"_s, u"waiting"_s}, {u"file_name"_s, u"***"_s}, {u"eta"_s, u"0"_s},
          {u"download_speed_str"_s, u"0"_s}, {u"downloaded_size"_s, u"0.0"_s}, {u"file_size"_s, u"0.0"_s},
          {u"download_percent"_s, u"0"_s}, {u"fragments"_s, u"0/0"_s}, {u"error_message"_s, u""_s}},
         u" "_s, u"0.0 B"_s, u"0%"_s, u"0/0"_s, u"0"_s, u"0"_s, {}},
        {"small and large sizes, zero seconds kept",
         {{u"download_status"_s, u"downloading"_s}, {u"eta"_s, u"0s"_s}, {u"download_speed_str"_s, u"2 KiB/s"_s},
          {u"downloaded_size"_s, u"512.5"_s}, {u"file_size"_s, u"3145728.0"_s}, {u"download_percent"_s, u"0"_s},
          {u"fragments"_s, u"1/7"_s}},
         u"3 MiB"_s, u"512.5 B"_s, u"0%"_s, u"1/7"_s, u"2 KiB/s"_s, u"0s"_s, {}},
        {"a size without value, an error",
         {{u"download_status"_s, u"error"_s}, {u"downloaded_size"_s, u"2048.0"_s}, {u"file_size"_s, std::nullopt},
          {u"download_percent"_s, u"40"_s}, {u"error_message"_s, u"HTTP Error 404: Not Found"_s}},
         u" "_s, u"2 KiB"_s, u"40%"_s, u"0/0"_s, u"0"_s, u"0"_s, u"HTTP Error 404: Not Found"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a default MediaProgress means any column absent from the row takes its
        // default.
        const MediaProgress progress = progressFromRow(c.row, MediaProgress());
        // The gid and link are passed in and echoed unchanged, and status copies download_status
        // as it stands in the row.
        const Record status = mediaStatusRecord(u"00000000000000aa"_s, u"http://h/clip.mp4"_s, progress);
        EXPECT_EQ(status.value(u"gid"_s), u"00000000000000aa"_s);
        EXPECT_EQ(status.value(u"link"_s), u"http://h/clip.mp4"_s);
        EXPECT_EQ(status.value(u"status"_s), c.row.value(u"download_status"_s));
        EXPECT_EQ(status.value(u"size"_s), c.size);
        EXPECT_EQ(status.value(u"downloaded_size"_s), c.downloaded);
        EXPECT_EQ(status.value(u"percent"_s), c.percent);
        EXPECT_EQ(status.value(u"connections"_s), c.connections);
        EXPECT_EQ(status.value(u"rate"_s), c.rate);
        EXPECT_EQ(status.value(u"estimate_time_left"_s), c.eta);
        EXPECT_EQ(status.value(u"error"_s), c.error);
    }
}

// With no progress row yet, tellStatus must still build a full record for a waiting download.
TEST(MediaSessionUnitTest, WithoutAProgressRowTheRecordComesFromTheMembers)
{
    test::MediaTestHost host;
    const QString folder = test::makeScratchDir(u"norow"_s);
    const Ytdp_Download session(test::mediaRecord(u"00000000000000bb"_s, u"http://h/a/%41bc.mp4?x=1"_s, folder), host,
                                u"00000000000000bb"_s);
    const Record status = session.tellStatus();
    // The name comes from the link's path with %41 decoded to A, and the query string is dropped.
    EXPECT_EQ(status.value(u"file_name"_s), u"Abc.mp4"_s);
    EXPECT_EQ(status.value(u"status"_s), u"waiting"_s);
    EXPECT_EQ(status.value(u"size"_s), u" "_s);
    EXPECT_EQ(status.value(u"downloaded_size"_s), u"0.0 B"_s);
    EXPECT_EQ(status.value(u"connections"_s), u"0/0"_s);
    EXPECT_EQ(session.filePath(), folder + u"/Abc.mp4"_s);
}

// Percent escapes are decoded before the folder parts are cut off, so an encoded slash cannot
// climb out; an explicit out name wins over the link and also loses its folder parts; a link
// ending in .. gives no name at all.
TEST(MediaSessionUnitTest, FileNamesStayInTheFolder)
{
    const struct {
        QString link, out;
        std::optional<QString> name;
    } cases[] = {
        {u"http://h/a/%41bc.mp4"_s, {}, u"Abc.mp4"_s},
        {u"http://h/a/%41bc.mp4"_s, u"mine.webm"_s, u"mine.webm"_s},
        {u"http://h/a/x%2F..%2F..%2Fevil.mp4"_s, {}, u"evil.mp4"_s},
        {u"http://h/a/clip.mp4"_s, u"../../elsewhere.mp4"_s, u"elsewhere.mp4"_s},
        {u"http://h/a/.."_s, {}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mediaFileName(c.link, c.out), c.name) << c.link.toStdString() << " " << c.out.toStdString();
}

// The settings fill socket_timeout 17, retries 3 and no_check_certificate true, as the checks
// below show; a bare record adds no proxy, credentials, cookies or referer.
TEST(MediaSessionUnitTest, OptionsFollowTheRequestRecordAndSettings)
{
    const MediaSettings settings{17, 3, true};
    Record bare = test::mediaRecord(u"g"_s, u"http://h/v"_s, u"/d"_s);
    YtdlpOptions options = mediaDownloadOptions(bare, settings, u"/d/v.mp4"_s);
    EXPECT_TRUE(options.quiet && options.no_playlist && options.no_warnings && options.continue_partial);
    EXPECT_TRUE(options.no_check_certificate);
    EXPECT_EQ(options.retries, 3);
    EXPECT_EQ(options.socket_timeout, 17);
    EXPECT_EQ(options.output_path, u"/d/v.mp4"_s);
    EXPECT_EQ(options.user_agent, u"ZelvaronixDM/"_s + QStringLiteral(ZDM_VERSION));
    EXPECT_FALSE(options.proxy || options.username || options.password || options.cookie_file || options.referer);

    Record full = bare;
    full[u"ip"_s] = u"10.1.2.3"_s;
    full[u"port"_s] = u"3128"_s;
    full[u"proxy_type"_s] = u"socks5"_s;
    full[u"download_passwd"_s] = u"ignored without a user"_s;
    full[u"user_agent"_s] = u"Agent/1"_s;
    full[u"referer"_s] = u"http://h/page"_s;
    full[u"load_cookies"_s] = u"/d/cookies.txt"_s;
    options = mediaDownloadOptions(full, MediaSettings{}, u"/d/v.mp4"_s);
    EXPECT_EQ(options.proxy, u"socks5://10.1.2.3:3128"_s);
    EXPECT_FALSE(options.username || options.password);
    EXPECT_FALSE(options.no_check_certificate);
    EXPECT_EQ(options.user_agent, u"Agent/1"_s);
    EXPECT_EQ(options.referer, u"http://h/page"_s);
    EXPECT_EQ(options.cookie_file, u"/d/cookies.txt"_s);

    // With proxy credentials they go into the URL as user:password@. The download user and
    // password pass through as separate options.
    full[u"proxy_user"_s] = u"pu"_s;
    full[u"proxy_passwd"_s] = u"pp"_s;
    full[u"download_user"_s] = u"du"_s;
    full[u"download_passwd"_s] = u"dp"_s;
    options = mediaDownloadOptions(full, MediaSettings{}, u"/d/v.mp4"_s);
    EXPECT_EQ(options.proxy, u"socks5://pu:pp@10.1.2.3:3128"_s);
    EXPECT_EQ(options.username, u"du"_s);
    EXPECT_EQ(options.password, u"dp"_s);
}

// The job is encoded and decoded, and every field must survive unchanged. The values include
// spaces, quotes, a backslash, a newline, braces and a non-ASCII output path.
TEST(MediaWorkerJobTest, TheJobCrossesStandardInputWhole)
{
    MediaWorkerJob job;
    job.program = u"/usr/bin/yt-dlp"_s;
    job.link = u"http://user:pa ss@h/v.m3u8?a=\"b\""_s;
    // MediaSettings{9, 2, false} must come back as socket_timeout 9 and retries 2.
    job.options = mediaDownloadOptions(test::mediaRecord(u"g"_s, job.link, u"/d"_s), MediaSettings{9, 2, false},
                                       u"/d/ü 'x'.mp4"_s);
    job.options.username = u"du"_s;
    job.options.password = u"p\\w\"\n{}"_s;
    job.options.proxy = u"http://a:b@h:1"_s;
    const std::optional<MediaWorkerJob> back = decodeMediaWorkerJob(encodeMediaWorkerJob(job));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->program, job.program);
    EXPECT_EQ(back->link, job.link);
    EXPECT_EQ(back->options.output_path, job.options.output_path);
    EXPECT_EQ(back->options.password, job.options.password);
    EXPECT_EQ(back->options.username, job.options.username);
    EXPECT_EQ(back->options.proxy, job.options.proxy);
    EXPECT_EQ(back->options.retries, 2);
    EXPECT_EQ(back->options.socket_timeout, 9);
    EXPECT_EQ(back->options.user_agent, job.options.user_agent);
    EXPECT_TRUE(back->options.continue_partial && back->options.quiet);
    EXPECT_FALSE(back->options.cookie_file || back->options.referer);
    // Only the download and the database on the command line.
    EXPECT_EQ(mediaWorkerArguments(u"g"_s, u"/c/zelvaronix.db"_s),
              (QStringList{u"--gid"_s, u"g"_s, u"--database"_s, u"/c/zelvaronix.db"_s}));

    // Text that is not JSON, an object with only a link, and an array must each fail to decode and
    // fill in the error text.
    for (const QByteArray &bad : {QByteArray("not json"), QByteArray("{\"link\": \"http://h\"}"), QByteArray("[]")}) {
        QString error;
        EXPECT_FALSE(decodeMediaWorkerJob(bad, &error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}

// The refusal check covers the output and its .part file. A link under the .part name, a dangling
// link and a FIFO are refused. An existing regular partial file and a path that does not exist
// pass with an empty result.
TEST(MediaWorkerJobTest, TheWorkerWritesNoFileThroughALinkOrIntoAFifo)
{
    const QString folder = test::makeScratchDir(u"refusal"_s);
    const QString other = test::writeFile(folder + u"/someone-elses.txt"_s, "keep me");
    QFile::link(other, folder + u"/linked.mp4.part"_s);
    QFile::link(folder + u"/nowhere"_s, folder + u"/dangling.mp4"_s);
    // mkfifo makes a real FIFO with mode 0600 so the not-a-regular-file branch runs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + u"/fifo.mp4"_s).constData(), 0600), 0);
    test::writeFile(folder + u"/mine.mp4.part"_s, "partly");
    EXPECT_THAT(mediaOutputRefusal(folder + u"/linked.mp4"_s).toStdString(), HasSubstr("symbolic link"));
    EXPECT_THAT(mediaOutputRefusal(folder + u"/dangling.mp4"_s).toStdString(), HasSubstr("symbolic link"));
    EXPECT_THAT(mediaOutputRefusal(folder + u"/fifo.mp4"_s).toStdString(), HasSubstr("not a regular file"));
    EXPECT_EQ(mediaOutputRefusal(folder + u"/mine.mp4"_s), QString());
    EXPECT_EQ(mediaOutputRefusal(folder + u"/new.mp4"_s), QString());
}

// The worker is looked for beside the program first, then in the installed folder given relative
// to the program's folder. If neither holds a regular file, the path beside the program is
// returned.
TEST(MediaWorkerJobTest, TheWorkerIsFoundBesideTheProgramOrInTheInstalledProgramFolder)
{
    const QString worker = QString::fromLatin1(kMediaWorkerName);
    const QString relative = u"../libexec/zelvaronix"_s;
    const struct {
        const char *layout;
        QStringList workers;  // relative to the prefix
        QString expected;     // relative to the prefix
    } cases[] = {
        {"build tree", {u"bin/"_s + worker}, u"bin/"_s + worker},
        {"installed", {u"libexec/zelvaronix/"_s + worker}, u"libexec/zelvaronix/"_s + worker},
        {"beside wins", {u"bin/"_s + worker, u"libexec/zelvaronix/"_s + worker}, u"bin/"_s + worker},
        {"none: the name beside", {}, u"bin/"_s + worker},
        {"a folder is no worker", {u"libexec/zelvaronix/"_s + worker + u"/x"_s}, u"bin/"_s + worker},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        // Each layout gets a fresh prefix, which is removed afterwards so files from one case
        // cannot satisfy the next.
        const QString prefix = test::makeScratchDir(u"prefix"_s);
        QDir(prefix).mkpath(u"bin"_s);
        for (const QString &file : c.workers)
            test::writeFile(prefix + u'/' + file, "#!/bin/sh\n");
        EXPECT_EQ(mediaWorkerProgramIn(prefix + u"/bin"_s, relative), prefix + u'/' + c.expected);
        QDir(prefix).removeRecursively();
    }
    // A prefix moved anywhere (here: one with a blank) still finds its worker.
    const QString moved = test::makeScratchDir(u"moved prefix"_s) + u"/usr"_s;
    test::writeFile(moved + u"/libexec/zelvaronix/"_s + worker, "#!/bin/sh\n");
    QDir(moved).mkpath(u"bin"_s);
    EXPECT_EQ(mediaWorkerProgramIn(moved + u"/bin"_s, relative), moved + u"/libexec/zelvaronix/"_s + worker);
    // Without an installed folder only the program's own folder counts.
    EXPECT_EQ(mediaWorkerProgramIn(moved + u"/bin"_s, QString()), moved + u"/bin/"_s + worker);
}

// A webm video becomes an mkv name while mp4 keeps its extension. Escapes are decoded and only the
// last path part kept, and a name with no dot stays as it is.
TEST(MuxerUnitTest, TheJoinedFileGetsAFreeNameAndFfmpegTheExactArguments)
{
    const struct {
        QString video, name;
    } names[] = {
        {u"/d/clip_video.webm"_s, u"clip_video.mkv"_s},
        {u"/d/clip_video.mp4"_s, u"clip_video.mp4"_s},
        {u"/d/a%20b.webm"_s, u"a b.mkv"_s},
        {u"/d/x%2F..%2Fevil.mp4"_s, u"evil.mp4"_s},
        {u"/d/webm"_s, u"webm"_s},
    };
    for (const auto &c : names)
        EXPECT_EQ(muxedFileName(c.video), c.name) << c.video.toStdString();

    // Taken names get _1, _2 and so on before the extension. A dangling link counts as taken.
    const QString folder = test::makeScratchDir(u"names"_s);
    EXPECT_EQ(freeFilePath(folder, u"clip.mkv"_s), folder + u"/clip.mkv"_s);
    test::writeFile(folder + u"/clip.mkv"_s, "x");
    EXPECT_EQ(freeFilePath(folder, u"clip.mkv"_s), folder + u"/clip_1.mkv"_s);
    QFile::link(folder + u"/nowhere"_s, folder + u"/clip_1.mkv"_s);  // taken, though it leads nowhere
    EXPECT_EQ(freeFilePath(folder, u"clip.mkv"_s), folder + u"/clip_2.mkv"_s);
    // A media download's claim or partial file holds its name.
    test::writeFile(mediaClaimPath(folder + u"/clip_2.mkv"_s), "0123\n");
    test::writeFile(folder + u"/clip_3.mkv.part"_s, "x");
    EXPECT_EQ(freeFilePath(folder, u"clip.mkv"_s), folder + u"/clip_4.mkv"_s);

    // The exact argument list is checked, so a path with a blank and a dash stays one argument and
    // is never split.
    EXPECT_EQ(muxingArguments(u"/d/v -x.mp4"_s, u"/d/a.m4a"_s, u"/d/out.mp4"_s),
              (QStringList{u"-i"_s, u"/d/v -x.mp4"_s, u"-i"_s, u"/d/a.m4a"_s, u"-c"_s, u"copy"_s, u"-shortest"_s,
                           u"-map"_s, u"0:v:0"_s, u"-map"_s, u"1:a:0"_s, u"-loglevel"_s, u"error"_s, u"-strict"_s,
                           u"-2"_s, u"/d/out.mp4"_s}));
}

// Each failure gives an empty path together with an error text.
TEST(MuxerUnitTest, TheFreeNameSearchEndsOnAnyErrorButExistsAndIsBounded)
{
    const QString folder = test::makeScratchDir(u"bounded"_s);
    QString error;
    // 254 bytes: the name itself fits, the search for its partial file does not.
    const QString long_name = QString(250, u'n') + u".mkv"_s;
    // With .part added, the 254-byte name reaches 259 bytes, which is where the too-long error
    // comes from.
    EXPECT_TRUE(freeFilePath(folder, long_name, &error).isEmpty());
    EXPECT_THAT(error.toStdString(), HasSubstr("too long"));

    error.clear();
    test::writeFile(folder + u"/file"_s, "not a folder");
    // A regular file used as the folder makes the search fail with the system's Not a directory
    // message.
    EXPECT_TRUE(freeFilePath(folder + u"/file"_s, u"clip.mkv"_s, &error).isEmpty());
    EXPECT_THAT(error.toStdString(), HasSubstr("Not a directory"));

    // Every numbered name taken: the search ends instead of going on.
    const QString full = test::makeScratchDir(u"full"_s);
    test::writeFile(full + u"/c"_s, "x");
    // With c and c_1 through c_1000 all present, the search must give up with an is-taken error.
    for (int n = 1; n <= 1000; ++n)
        test::writeFile(full + u"/c_"_s + QString::number(n), "x");
    error.clear();
    EXPECT_TRUE(freeFilePath(full, u"c"_s, &error).isEmpty());
    EXPECT_THAT(error.toStdString(), HasSubstr("is taken"));
}

// The frame is a newline, ten asterisks and a newline on each side. Wrapping turns runs of spaces
// into one, keeps "aaa bbb" whole at width 7, and at width 4 cuts the unbroken word into pieces of
// four.
TEST(MuxerUnitTest, TheVersionTextIsWrappedAndFramed)
{
    const QString frame = u"\n**********\n"_s;
    EXPECT_EQ(framedText(u"ffmpeg is not installed"_s), frame + u"ffmpeg is not installed"_s + frame);
    EXPECT_EQ(framedText(u"aaa bbb\nccc  ddd"_s, 7), frame + u"aaa bbb\nccc ddd"_s + frame);
    EXPECT_EQ(framedText(u"abcdefghij k"_s, 4), frame + u"abcd\nefgh\nij k"_s + frame);

    // This part needs a working ffmpeg on the search path. Its version text must be framed with no
    // line over 70 characters, and its log must not be empty.
    const FfmpegVersion real = ffmpegVersion();
    ASSERT_TRUE(real.installed);
    EXPECT_TRUE(real.version_text.startsWith(frame + u"ffmpeg version"_s));
    EXPECT_TRUE(real.version_text.endsWith(frame));
    for (const QString &line : real.version_text.split(u'\n'))
        EXPECT_LE(line.size(), 70);
    EXPECT_FALSE(real.log.text.isEmpty());

    // After path.add gives ffmpeg the body exit 1, ffmpegVersion must report it as not installed
    // and frame the fixed message.
    test::StandInPath path;
    path.add(u"ffmpeg"_s, u"exit 1"_s);
    const FfmpegVersion missing = ffmpegVersion();
    EXPECT_FALSE(missing.installed);
    EXPECT_EQ(missing.version_text, frame + u"ffmpeg is not installed"_s + frame);
}

}  // namespace
}  // namespace zdm
