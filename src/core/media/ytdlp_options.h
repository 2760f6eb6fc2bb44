#pragma once
// The options of a yt-dlp instance, named by what they are for, and how they
// become yt-dlp's command line.
//
// Secrets (the site password, the user name, a proxy address that carries
// credentials) and everything that may carry a token (the link, the request
// headers) never go on the command line, where every user of the machine
// can read them: they are written as a configuration on yt-dlp's standard
// input ("--config-locations -"). The
// texts are also scrubbed from every line yt-dlp prints before it reaches the
// log or an error message.

#include "ytdlp_records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zdm {

class Ytdp_Logger;
class Notifier;

struct YtdlpOptions {
    bool quiet = false;                 // no console chatter
    bool no_playlist = false;           // a single item, never a playlist
    bool no_warnings = false;           // suppress warnings
    bool no_check_certificate = false;  // skip verification of TLS certificates
    bool verbose = false;               // yt-dlp's debug channel ("[debug] " lines)
    std::optional<int> retries;         // number of retries
    std::optional<int> socket_timeout;  // seconds
    // Where a download is written, used as it is (never read as a template).
    std::optional<QString> output_path;
    bool continue_partial = false;      // continue a partly written file
    // Netscape cookie file. yt-dlp reads a private copy; the file itself is
    // only written when save_cookies is set (see YtdlpInstance).
    std::optional<QString> cookie_file;
    // After a run, cookie_file gets every cookie yt-dlp then holds. For the
    // program's own cookie files only, never for one the user handed over.
    bool save_cookies = false;
    // The yt-dlp to run was already found fit for cookies (ytdlpMayHaveCookies).
    bool cookies_checked = false;
    std::optional<QString> referer;
    std::optional<QString> user_agent;
    // Proxy address; may carry credentials (see proxyAddress()).
    std::optional<QString> proxy;
    std::optional<QString> username;    // site user name
    std::optional<QString> password;    // site password
    // Receives yt-dlp's messages; a plain Ytdp_Logger when not set. Not owned.
    Ytdp_Logger *logger = nullptr;
    // Called for every progress report of a download, on the downloading thread.
    std::function<void(const ProgressReport &)> progress_hook;
    // Told when cookies are left out for an old yt-dlp; may be none. Not owned.
    Notifier *notifier = nullptr;
};

// "type://user:password@ip:port" when `user` has a value, else
// "type://ip:port". User name and password are percent-encoded so that
// characters such as '@', ':' or '/' in them keep their meaning.
QString proxyAddress(const QString &proxy_type, const QString &ip, const QString &port,
                     const std::optional<QString> &user, const std::optional<QString> &password);

// A command ready to run: the arguments after the program name, the
// configuration for standard input (the link at least), and the secret
// texts to scrub from output.
struct YtdlpCommand {
    QStringList arguments;
    QByteArray standard_input;
    QStringList secrets;
};

// Information record of `url` as one JSON text, nothing downloaded.
YtdlpCommand buildExtractCommand(const YtdlpOptions &options, const QString &url);
// Download of `url` to options.output_path with JSON progress lines.
YtdlpCommand buildDownloadCommand(const YtdlpOptions &options, const QString &url);

// One value quoted for a yt-dlp configuration (read with POSIX shell-like
// splitting, '#' starting a comment): 'text', with ' written as '"'"'.
QString quoteConfigValue(const QString &value);

// An output path made safe from yt-dlp's template expansion: "%" and
// environment variables ("$NAME", "${NAME}") are kept literally.
QString escapeOutputPath(const QString &path);

// `text` with every secret replaced by "PRIVATE".
QString scrubSecrets(QString text, const QStringList &secrets);

}  // namespace zdm
