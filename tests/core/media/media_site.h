#pragma once
// A small media site on 127.0.0.1 for the yt-dlp tests: real media made with
// ffmpeg (a few seconds of test picture and tone), served by nginx.
//
//   /direct.mp4        a direct MP4 file (video and audio)
//   /big.mp4           a larger MP4, for progress, stopping and continuing
//   /slow/<file>       the same files at a limited rate (64 KiB/s)
//   /slower/<file>     the same at 16 KiB/s (a fragment of /hls/v.m3u8 takes a second)
//   /hls/master.m3u8   an HLS presentation with an audio-only, a combined
//                      (160x90) and a video-only (320x180) stream
//   /page.html         a web page that describes /direct.mp4 (title, duration)
//                      and sets two cookies
//   /plain.html        a web page without media
//   /members/<file>    the same files, only for requests with the cookies
//                      first=f1, second=s2 and third=t3 (else 403)
//
// Media files are made the first time a test asks for them, once per test
// process, in the process's temporary folder.

#include "nginx_server.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zdm::test {

class MediaSite {
public:
    // Starts nginx on a fresh document root; throws std::runtime_error.
    MediaSite();

    QString url(const QString &path) const { return server_->url(path); }
    NginxServer &server() { return *server_; }
    QString root() const { return root_; }

    // Make the files (no-ops when they exist); return the path on disk.
    QString directMp4();
    QString bigMp4();
    QString hlsMaster();

    // The yt-dlp program the tests run (from PATH).
    static QString ytdlp();

private:
    QString root_;
    std::unique_ptr<NginxServer> server_;
};

// Runs ffmpeg with `arguments`; throws std::runtime_error with its output
// when it fails.
void runFfmpeg(const QStringList &arguments);

// The stream kinds ffprobe finds in a file ("audio", "video"), sorted.
QStringList streamKinds(const QString &path);

// Clears the proxy variables of the process: yt-dlp talks to 127.0.0.1
// directly, whatever proxy the machine sets.
void clearProxyEnvironment();

}  // namespace zdm::test
