/*
 * Serves generated media over a local nginx for the yt-dlp tests. The constructor makes a scratch
 * document root and configures nginx with rate-limited aliases, HLS MIME types, a cookie-setting
 * page and a cookie-gated members area, then writes the two HTML pages. Media files are made on
 * first request by ffmpeg, and each getter first checks whether its file exists, so later calls
 * reuse it. runFfmpeg throws with ffmpeg's output when a run fails, streamKinds reports the stream
 * types ffprobe sees, and clearProxyEnvironment keeps yt-dlp off any configured proxy.
 */
#include "media_site.h"

#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace zdm::test {

namespace {

// Test picture and tone, `seconds` long.
QStringList sources(const QString &size, int rate, int seconds)
{
    // Input 0 is the test picture and input 1 a 440 Hz tone of the same length, which is why
    // callers map "0:v" and "1:a".
    return {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=%1:rate=%2:duration=%3"_s.arg(size).arg(rate).arg(seconds),
            u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=%1"_s.arg(seconds)};
}

// Placed before an output, these settings apply to that output only, so each HLS output repeats
// them.
const QStringList kH264 = {u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"ultrafast"_s, u"-pix_fmt"_s, u"yuv420p"_s};

// With one-second segments and a vod playlist the playlist is written complete. The segments are
// named "<name>_N.ts" beside "<name>.m3u8", with the playlist path last as the output itself.
QStringList hlsOutput(const QString &folder, const QString &name)
{
    return {u"-f"_s, u"hls"_s, u"-hls_time"_s, u"1"_s, u"-hls_playlist_type"_s, u"vod"_s,
            u"-hls_segment_filename"_s, folder + u"/"_s + name + u"_%d.ts"_s, folder + u"/"_s + name + u".m3u8"_s};
}

}  // namespace

void runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // -nostdin keeps ffmpeg from reading the terminal, -y overwrites a half-made file from an
    // earlier failed run, and error-only logging leaves just the failure text in the merged output
    // for the exception.
    ffmpeg.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
    // A start failure, a run longer than 60 s, a crash or a nonzero exit all throw.
    if (!ffmpeg.waitForStarted() || !ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg failed: " + ffmpeg.readAll().toStdString());
}

QStringList streamKinds(const QString &path)
{
    QProcess probe;
    probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"stream=codec_type"_s, u"-of"_s,
                               u"csv=p=0"_s, path});
    // The result of the wait is not checked: on timeout or failure the list holds whatever was
    // printed, possibly nothing.
    probe.waitForFinished(30000);
    QStringList kinds = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Sorting makes a file with both streams read "audio", "video" regardless of the order in the
    // container.
    kinds.sort();
    return kinds;
}

void clearProxyEnvironment()
{
    // Both the lower- and upper-case spellings are cleared, including the no_proxy lists.
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY",
                             "no_proxy", "NO_PROXY"})
        qunsetenv(name);
}

QString MediaSite::ytdlp()
{
    // Empty when yt-dlp is not on PATH.
    return QStandardPaths::findExecutable(u"yt-dlp"_s);
}

MediaSite::MediaSite() : root_(makeScratchDir(u"media-site"_s))
{
    // In the config, %1 is the document root, so /slow/, /slower/ and /members/ serve the same
    // files as the root. A zero from the map below makes /members/ answer 403.
    NginxOptions options;
    options.document_root = root_;
    options.extra_server_config =
        u"location /slow/ { alias \"%1/\"; limit_rate 64k; }\n"
        u"location /slower/ { alias \"%1/\"; limit_rate 16k; }\n"
        u"location /hls/ { types { application/vnd.apple.mpegurl m3u8; video/mp2t ts; } }\n"
        u"location = /page.html { add_header Set-Cookie \"session=abc123; Path=/\";"
        u" add_header Set-Cookie \"pref=blue; Path=/; Max-Age=3600\"; }\n"
        u"location /members/ { alias \"%1/\"; if ($zdm_member = 0) { return 403; } }\n"_s.arg(root_);
    // Members have all three cookies, in any order.
    options.extra_http_config = u"map $http_cookie $zdm_member { default 0;"
                                u" \"~^(?=.*(^|[; ])first=f1(;|$))(?=.*(^|[; ])second=s2(;|$))"
                                u"(?=.*(^|[; ])third=t3(;|$))\" 1; }\n"_s;
    // The server must exist before url() is used for the page's contentUrl below.
    server_ = std::make_unique<NginxServer>(options);

    writeFile(root_ + u"/plain.html"_s, "<!DOCTYPE html><html><head><title>Nothing</title></head>"
                                        "<body><p>No media on this page.</p></body></html>\n");
    // A page as media sites make them: the clip described in JSON-LD.
    const QString page =
        u"<!DOCTYPE html><html><head><title>Clip page</title>\n"
        u"<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@type\": \"VideoObject\","
        u" \"name\": \"Local test clip\", \"duration\": \"PT3S\", \"uploadDate\": \"2024-01-01\","
        u" \"contentUrl\": \"%1\"}</script>\n"
        u"</head><body><p>A clip.</p></body></html>\n"_s.arg(url(u"/direct.mp4"_s));
    writeFile(root_ + u"/page.html"_s, page.toUtf8());
}

QString MediaSite::directMp4()
{
    const QString path = root_ + u"/direct.mp4"_s;
    // 3 s at 160x90 and 10 fps. -shortest ends the file with the shorter input, and +faststart
    // puts the index at the front of the file.
    if (!QFile::exists(path))
        runFfmpeg(sources(u"160x90"_s, 10, 3) + kH264 +
                  QStringList{u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"64k"_s, u"-shortest"_s, u"-movflags"_s, u"+faststart"_s, path});
    return path;
}

QString MediaSite::bigMp4()
{
    // -qp 0 makes x264 lossless, which is what makes this file large despite its length.
    const QString path = root_ + u"/big.mp4"_s;
    // Lossless picture: a few hundred KiB, so that a limited transfer takes seconds.
    if (!QFile::exists(path))
        runFfmpeg(sources(u"320x180"_s, 25, 3) + kH264 +
                  QStringList{u"-qp"_s, u"0"_s, u"-c:a"_s, u"aac"_s, u"-shortest"_s, path});
    return path;
}

QString MediaSite::hlsMaster()
{
    const QString folder = root_ + u"/hls"_s;
    const QString master = folder + u"/master.m3u8"_s;
    // Only the master file marks the set as made. It is written after ffmpeg succeeds, so a failed
    // run leaves no master and the next call makes everything again.
    if (QFile::exists(master))
        return master;
    // -g 10 at 10 fps gives a keyframe each second, matching the one-second segments. The combined
    // stream is scaled to 160x90, while the video-only one keeps 320x180.
    QDir().mkpath(folder);
    // One run, three streams: combined, video only, audio only.
    runFfmpeg(sources(u"320x180"_s, 10, 4) +
              QStringList{u"-map"_s, u"0:v"_s, u"-map"_s, u"1:a"_s} + kH264 +
              QStringList{u"-g"_s, u"10"_s, u"-s"_s, u"160x90"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"64k"_s} +
              hlsOutput(folder, u"av"_s) + QStringList{u"-map"_s, u"0:v"_s} + kH264 + QStringList{u"-g"_s, u"10"_s} +
              hlsOutput(folder, u"v"_s) +
              QStringList{u"-map"_s, u"1:a"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"96k"_s} + hlsOutput(folder, u"a"_s));
    // The stream lines list the audio-only, combined and video-only variants in that order, with
    // the codecs and resolutions each playlist holds.
    writeFile(master, "#EXTM3U\n"
                      "#EXT-X-VERSION:3\n"
                      "#EXT-X-STREAM-INF:BANDWIDTH=96000,CODECS=\"mp4a.40.2\"\n"
                      "a.m3u8\n"
                      "#EXT-X-STREAM-INF:BANDWIDTH=150000,CODECS=\"avc1.42c00c,mp4a.40.2\",RESOLUTION=160x90\n"
                      "av.m3u8\n"
                      "#EXT-X-STREAM-INF:BANDWIDTH=300000,CODECS=\"avc1.42c00d\",RESOLUTION=320x180\n"
                      "v.m3u8\n");
    return master;
}

}  // namespace zdm::test
