#pragma once
// The one place that speaks to the media-extraction program, yt-dlp.
//
// YtdlpProgram knows whether yt-dlp is there and which version it is (asked
// once at start). YtdlpInstance runs it with an options record: it lists the
// formats of a page without downloading anything, or downloads one direct
// address with progress reports, and it can be ended from another thread.
// Every operation blocks the calling thread until yt-dlp has ended; run them
// on a worker thread.
//
// Cookies: when the options name a cookie file, yt-dlp runs on a private
// copy of it (yt-dlp rewrites the file it is given), so the file itself is
// never changed. Only with save_cookies does it receive, after the run, every
// cookie yt-dlp then holds; after an extraction that is the cookies the site
// set.

#include "ytdlp_options.h"
#include "ytdlp_records.h"
#include "ytdp_logger.h"
#include "process_group.h"
#include "media_files.h"

#include "desktop/notifier.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace zdm {

inline constexpr const char *kYtdlpProgramName = "yt-dlp";
// The oldest yt-dlp that reads options from standard input, which is how
// passwords reach it; an older copy counts as absent.
inline constexpr const char *kYtdlpMinimumVersion = "2022.10.04";

// The oldest yt-dlp that keeps cookies to their own site when a request is
// redirected to another host; an older one is run without cookies.
inline constexpr const char *kYtdlpCookieSafeVersion = "2023.07.06";

// Whether yt-dlp of `version` may be handed cookies: a dated version from
// kYtdlpCookieSafeVersion on, or a version text that is not a date.
bool ytdlpVersionKeepsCookies(const QString &version);

// Whether the yt-dlp at `program` may be handed cookies. Its version is asked
// once per program and process. The first refusal of the process writes one
// log line and, through `notifier` when there is one, one notification: that
// cookies are left out, and that a newer yt-dlp (first on PATH or beside
// the program) brings them back.
bool ytdlpMayHaveCookies(const QString &program, Notifier *notifier);

class YtdlpProgram {
public:
    // Asks `program` (a path or a name on PATH) for its version and logs the
    // answer once: the version with the type "INITIALIZATION", or an "ERROR"
    // line saying that the media-extraction library is not installed (or is
    // older than kYtdlpMinimumVersion).
    static YtdlpProgram probe(const QString &program);
    // The same for the copy found beside the program, inside its package or
    // on the search path (where it was found is logged too).
    static YtdlpProgram probeDefault();
    // The command for that copy, and a log line saying where it is.
    static QString defaultProgram();

    bool isPresent() const { return version_.has_value(); }
    const QString &program() const { return program_; }
    // The version text ("2023.03.04"); empty when yt-dlp is absent.
    QString version() const { return version_.value_or(QString()); }

private:
    QString program_;
    std::optional<QString> version_;
};

enum class YtdlpStatus {
    Ok,
    Empty,       // extraction: yt-dlp found nothing to report
    Failed,      // error_message says why, in yt-dlp's words
    Terminated,  // ended by terminate()
};

struct YtdlpExtraction {
    YtdlpStatus status = YtdlpStatus::Failed;
    std::optional<MediaInfo> info;  // set when status is Ok
    QString error_message;
};

struct YtdlpDownload {
    YtdlpStatus status = YtdlpStatus::Failed;
    QString error_message;
};

class YtdlpInstance {
public:
    // `group`: whether yt-dlp leads a process group of its own (the default)
    // or joins the caller's (see ProcessGroupRun).
    YtdlpInstance(QString program, YtdlpOptions options, ProcessGroupRun::Group group = ProcessGroupRun::Group::New);
    YtdlpInstance(const YtdlpInstance &) = delete;
    YtdlpInstance &operator=(const YtdlpInstance &) = delete;

    // The information record of the page at `url`, nothing downloaded.
    YtdlpExtraction extractInfo(const QString &url);

    // Downloads the one direct address `url` to options().output_path,
    // continuing a partly written file when options().continue_partial is
    // set. Progress reports go to options().progress_hook; a successful
    // download always ends with a report in the state "finished" (also when
    // the file was already complete).
    YtdlpDownload download(const QString &url);

    // Ends the running operation, with everything yt-dlp started, and makes
    // later operations of this instance end at once. Any thread.
    void terminate();

    const YtdlpOptions &options() const { return options_; }

private:
    struct Run;
    // An extraction when `expect_record`, else a download.
    Run runYtdlp(const QString &url, bool expect_record);
    QString failureText(const Run &run) const;
    template <typename Result>
    bool endedWell(const Run &run, Result &result) const;

    QString program_;
    YtdlpOptions options_;
    Ytdp_Logger default_logger_;
    ProcessGroupRun process_;
};

// A cookie file as yt-dlp reads it: yt-dlp insists on a first line
// "# Netscape HTTP Cookie File" (or "# HTTP Cookie File"), so a text that
// starts otherwise gets that line put before it. Every other line is kept.
QByteArray cookieFileForYtdlp(const QByteArray &content);

// A copy of a cookie file for one run of yt-dlp, only for this user: the
// file (0600) in a folder of its own (0700) in the temporary folder, with
// the first line yt-dlp needs. Both are removed when the copy is destroyed.
// A missing source gives a path without a file. While it lives, the copy's
// lock file is held, so that a cleaner knows it from one left by a process
// that was killed (cleanStaleMediaLeftovers).
class YtdlpCookieCopy {
public:
    explicit YtdlpCookieCopy(const QString &source);
    YtdlpCookieCopy(const YtdlpCookieCopy &) = delete;
    YtdlpCookieCopy &operator=(const YtdlpCookieCopy &) = delete;

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString path() const { return path_; }
    // Writes what is now in the copy to `target`; false when there is
    // nothing to write or it fails.
    bool saveTo(const QString &target) const;

private:
    UniqueFd lock_;  // let go only after the folder is gone
    std::optional<QTemporaryDir> folder_;
    QString path_;
    QString error_;
};

}  // namespace zdm
