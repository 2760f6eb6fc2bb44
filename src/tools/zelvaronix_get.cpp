// zelvaronix-get: downloads one link with the program's own segmented
// downloader, from the command line.
//
// Exit status: 0 complete, 1 error (the kind is printed), 2 usage error,
// 3 stopped (Ctrl-C or SIGTERM; run the same command again to resume).

#include "engine/checksum.h"
#include "engine/download.h"
#include "engine/download_link.h"
#include "engine/session_host.h"
#include "settings/settings.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/useful_tools.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUrl>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

// Zero means no stop was asked for. The handler stores the signal's number here, and the wait loop
// in main reads it every 200 ms.
std::atomic<int> g_signal{0};

// The handler only records the signal. The loop in main turns that into downloadStop, which ends
// the download with status Stopped and exit status 3.
void onSignal(int signal_number) { g_signal.store(signal_number); }

// The downloads of this tool live in a database in memory: they never
// enter the user's download list.
class ToolHost final : public SessionHost {
public:
    // Passwords stay in this process; the user's credential store is not touched.
    ToolHost()
        : database_(u":memory:"_s, std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile))
    {
        // Both in-memory databases start empty each run. Their tables must exist before main
        // inserts the download's rows and before Download and DownloadLink read them.
        database_.createTables();
        temp_.createTables();
    }
    // Download and DownloadLink reach the data through these two overrides, so every row they
    // write stays inside this process.
    ZelvaronixDB &database() override { return database_; }
    TempDB &tempDatabase() override { return temp_; }
    // The one download thread is waited on directly by main, so there is nothing to register.
    void registerThread(QThread *) override {}
    // Notifications become a "title: text" line on standard error. The number and the last string
    // are ignored.
    void notifySend(const QString &title, const QString &text, int, const QString &) override
    {
        QTextStream(stderr) << title << ": " << text << '\n';
    }
    // The file lands in the folder the user named, never in a kind subfolder.
    bool filesFinishedDownloads() const override { return false; }

private:
    // Built in the constructor with the ":memory:" path and a credential store of its own, so
    // nothing reaches the user's files.
    ZelvaronixDB database_;
    TempDB temp_;
};

// The terminal as it was before a password prompt turned echo off; an
// interrupt at the prompt puts it back before the process ends.
termios g_saved_terminal {};
// True only while echo is off. The handler restores g_saved_terminal only then, so an interrupt
// before tcgetattr filled it never writes those settings back.
std::atomic<bool> g_terminal_silenced{false};

// Restores echo, ends the prompt line, then dies of the same signal. The process ends with the
// signal's own status instead of going back to the getline it interrupted.
void onSignalAtPrompt(int signal_number)
{
    if (g_terminal_silenced.load())
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_terminal);
    // This uses write rather than QTextStream because only such plain system calls belong in a
    // signal handler. The newline ends the prompt line, whose Enter was never echoed.
    if (::write(STDERR_FILENO, "\n", 1) < 0) {
        // Nothing more can be done inside a signal handler.
    }
    // The default action must be back before raise. With this handler still installed, raise would
    // only call it again.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

// The environment variable wins whenever it is set, even to an empty value, so a script is never
// prompted. With no terminal on standard input there is no prompt either, and the password is
// empty.
QString readSecret(const char *variable, const QString &prompt)
{
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    if (!::isatty(STDIN_FILENO))
        return QString();
    // When tcgetattr fails, the prompt still runs with echo left as it is.
    const bool terminal = ::tcgetattr(STDIN_FILENO, &g_saved_terminal) == 0;
    auto *old_int = std::signal(SIGINT, onSignalAtPrompt);
    auto *old_term = std::signal(SIGTERM, onSignalAtPrompt);
    auto *old_hup = std::signal(SIGHUP, onSignalAtPrompt);
    if (terminal) {
        // Only ECHO is cleared. Line editing and Enter keep working, so getline still returns one
        // whole line.
        termios silent = g_saved_terminal;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // The flag is set before tcsetattr. A signal that comes between the two still restores the
        // terminal.
        g_terminal_silenced = true;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    // Echo is off before the prompt shows: keys typed as soon as it appears
    // are never shown.
    QTextStream(stderr) << prompt << Qt::flush;
    std::string line;
    // On end of input, line holds what was read so far, possibly nothing, and that becomes the
    // password.
    std::getline(std::cin, line);
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_terminal);
    // From here on, a signal under the restored handlers no longer touches the terminal.
    g_terminal_silenced = false;
    std::signal(SIGINT, old_int);
    std::signal(SIGTERM, old_term);
    std::signal(SIGHUP, old_hup);
    QTextStream(stderr) << '\n';
    return QString::fromStdString(line);
}

bool hasLineBreak(const QString &value) { return value.contains(u'\r') || value.contains(u'\n'); }

// Sixteen digits, each bounded(16) from 0 to 15 and written in base 16. A draw of 10, 3, 15 gives
// "a3f…".
QString newGid()
{
    QString gid;
    for (int i = 0; i < 16; ++i)
        gid += QString::number(QRandomGenerator::global()->bounded(16), 16);
    return gid;
}

// Every usage error leaves main with exit status 2, as the usage line above the includes promises.
int usageError(const QString &message)
{
    QTextStream(stderr) << "zelvaronix-get: " << message << "\nTry 'zelvaronix-get --help'.\n";
    return 2;
}

// Builds the one-line progress display from the status record's text fields.
QString progressLine(const Record &status)
{
    QString line = text(status, u"percent"_s) + u"  "_s + text(status, u"downloaded_size"_s);
    // A blank total size leaves out the " / size" part, so only the downloaded amount shows.
    const QString size = text(status, u"size"_s).trimmed();
    if (!size.isEmpty())
        line += u" / "_s + size;
    line += u"  "_s + text(status, u"rate"_s);
    // The ETA is shown only when it is not empty and not exactly "0".
    if (const QString left = text(status, u"estimate_time_left"_s); !left.isEmpty() && left != u"0"_s)
        line += u"  ETA "_s + left;
    line += u"  connections "_s + text(status, u"connections"_s);
    return line;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"zelvaronix-get"_s);
    QCoreApplication::setApplicationVersion(Version::version_str);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Downloads URL with Zelvaronix Download Manager's segmented downloader.\n"
        "Passwords come from ZELVARONIX_PASSWORD and ZELVARONIX_PROXY_PASSWORD, or a prompt on a terminal."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folder(u"d"_s, u"Folder to download into (default: the current folder)."_s, u"DIR"_s);
    const QCommandLineOption output(u"o"_s, u"Name of the downloaded file."_s, u"NAME"_s);
    const QCommandLineOption connections(u"n"_s, u"Number of connections, 1 to 64."_s, u"N"_s);
    const QCommandLineOption proxy(u"proxy"_s, u"Proxy address."_s, u"HOST:PORT"_s);
    const QCommandLineOption proxy_type(u"proxy-type"_s, u"http, https or socks5."_s, u"TYPE"_s);
    const QCommandLineOption proxy_user(u"proxy-user"_s, u"Proxy user name."_s, u"USER"_s);
    const QCommandLineOption user(u"user"_s, u"User name for HTTP authentication."_s, u"USER"_s);
    const QCommandLineOption header(u"H"_s, u"Extra request header (repeatable)."_s, u"Name: value"_s);
    const QCommandLineOption agent(u"A"_s, u"User agent."_s, u"AGENT"_s);
    const QCommandLineOption referer(u"referer"_s, u"Referer."_s, u"URL"_s);
    const QCommandLineOption cookies(u"load-cookies"_s, u"Netscape cookie file."_s, u"FILE"_s);
    const QCommandLineOption limit(u"limit"_s, u"Speed dial, 0 (slowest) to 10 (unlimited)."_s, u"0-10"_s);
    const QCommandLineOption start_time(u"start"_s, u"Start at this time of day."_s, u"H:M"_s);
    const QCommandLineOption end_time(u"end"_s, u"Stop at this time of day."_s, u"H:M"_s);
    const QCommandLineOption quiet(u"q"_s, u"No progress output."_s);
    const QCommandLineOption checksum(
        u"checksum"_s,
        u"The digest the file must have: sha-256:HEX (also sha-512, sha-1, md5) or bare hex. "
        "A mismatch ends with an error."_s,
        u"ALGO:HEX"_s);
    const QCommandLineOption no_checksum_files(u"no-checksum-files"_s,
                                               u"Do not look for checksum files beside the link."_s);
    parser.addOptions({folder, output, connections, proxy, proxy_type, proxy_user, user, header, agent, referer,
                       cookies, limit, start_time, end_time, quiet, checksum, no_checksum_files});
    parser.addPositionalArgument(u"URL"_s, u"The link to download."_s);
    // parse, unlike process, does not end the program on a bad option. That lets usageError print
    // its hint and return 2.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    // The parser offers --help-all beside --help; both show the usage text.
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s))
        parser.showHelp(0);
    if (parser.isSet(u"version"_s))
        parser.showVersion();
    if (parser.positionalArguments().size() != 1)
        return usageError(u"exactly one URL is needed"_s);

    // Every mistake in the command is told first: before a file is looked
    // at and before a password is asked for.
    const QUrl url(parser.positionalArguments().constFirst(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return usageError(u"the link must be an http or https address"_s);
    // A proxy user or type means nothing without an address, so the command is refused before any
    // prompt.
    if (!parser.isSet(proxy) && (parser.isSet(proxy_user) || parser.isSet(proxy_type)))
        return usageError(u"--proxy-user and --proxy-type need --proxy"_s);
    for (const QString &line : parser.values(header)) {
        if (hasLineBreak(line))
            return usageError(u"a header must be one line"_s);
    }
    for (const auto *option : {&agent, &referer}) {
        if (parser.isSet(*option) && hasLineBreak(parser.value(*option)))
            return usageError(u"-A and --referer take one line"_s);
    }
    std::optional<int> requested_threads;
    if (parser.isSet(connections)) {
        bool ok = false;
        requested_threads = parser.value(connections).toInt(&ok);
        if (!ok || *requested_threads < 1 || *requested_threads > 64)
            return usageError(u"-n takes a number from 1 to 64"_s);
    }
    QString proxy_host;
    int proxy_port = 0;
    const QString proxy_kind = parser.isSet(proxy_type) ? parser.value(proxy_type) : u"http"_s;
    if (parser.isSet(proxy)) {
        const QString address = parser.value(proxy);
        // The last colon splits host from port, so "[::1]:8080" gives port 8080 and then host
        // "::1" once the brackets go. ":8080" (colon 0) and a missing colon leave ok false and are
        // refused.
        const qsizetype colon = address.lastIndexOf(u':');
        bool ok = false;
        proxy_port = colon > 0 ? address.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || proxy_port <= 0 || proxy_port > 65535)
            return usageError(u"--proxy takes HOST:PORT"_s);
        proxy_host = address.left(colon);
        if (proxy_host.startsWith(u'[') && proxy_host.endsWith(u']'))
            proxy_host = proxy_host.mid(1, proxy_host.size() - 2);
        if (proxy_kind != u"http"_s && proxy_kind != u"https"_s && proxy_kind != u"socks5"_s)
            return usageError(u"--proxy-type is http, https or socks5"_s);
    }
    for (const auto *option : {&start_time, &end_time}) {
        // Times are only checked here. The record keeps the text as typed.
        if (parser.isSet(*option) && !minuteOfDay(parser.value(*option)))
            return usageError(u"times of day are written H:M"_s);
    }
    // 10 is unlimited. limitSpeed is called only for 0 to 9.
    int dial = 10;
    if (parser.isSet(limit)) {
        bool ok = false;
        dial = parser.value(limit).toInt(&ok);
        if (!ok || dial < 0 || dial > 10)
            return usageError(u"--limit takes a number from 0 to 10"_s);
    }
    std::optional<ExpectedDigest> given_digest;
    if (parser.isSet(checksum)) {
        given_digest = parseUserDigest(parser.value(checksum));
        if (!given_digest)
            return usageError(u"--checksum takes sha-256:HEX, sha-512:HEX, sha-1:HEX, md5:HEX or bare hex"_s);
    }
    if (parser.isSet(cookies)) {
        const QFileInfo cookie_file(parser.value(cookies));
        // The cookie file is checked before any password prompt. A file that cannot be read is
        // exit status 1, not a usage error.
        if (!cookie_file.isFile() || !cookie_file.isReadable()) {
            QTextStream(stderr) << "error: the cookie file " << parser.value(cookies) << " can not be read\n";
            return 1;
        }
    }

    // This full record, passwords included, goes to Download. Only the copy without passwords goes
    // into the database.
    Record record;
    const QString gid = newGid();
    record[u"gid"_s] = gid;
    record[u"link"_s] = parser.positionalArguments().constFirst();
    // A relative -d is made absolute against the folder the command was started in.
    record[u"download_path"_s] = QDir(parser.isSet(folder) ? parser.value(folder) : QDir::currentPath()).absolutePath();
    if (parser.isSet(output))
        record[u"out"_s] = parser.value(output);
    const auto settings = openSettings();
    // Without -n, the connections setting is used, with 64 passed as its fallback.
    const int threads = requested_threads.value_or(settingInt(*settings, u"settings/connections"_s, 64));
    record[u"connections"_s] = QString::number(threads);
    if (parser.isSet(proxy)) {
        record[u"ip"_s] = proxy_host;
        record[u"port"_s] = QString::number(proxy_port);
        record[u"proxy_type"_s] = proxy_kind;
        if (parser.isSet(proxy_user)) {
            record[u"proxy_user"_s] = parser.value(proxy_user);
            // The prompt comes only after every check above has passed.
            record[u"proxy_passwd"_s] = readSecret("ZELVARONIX_PROXY_PASSWORD", u"Proxy password: "_s);
        }
    }
    if (parser.isSet(user)) {
        record[u"download_user"_s] = parser.value(user);
        record[u"download_passwd"_s] = readSecret("ZELVARONIX_PASSWORD", u"Password: "_s);
    }
    if (parser.isSet(header))
        record[u"header"_s] = parser.values(header).join(u'\n');
    if (parser.isSet(agent))
        record[u"user_agent"_s] = parser.value(agent);
    if (parser.isSet(referer))
        record[u"referer"_s] = parser.value(referer);
    if (parser.isSet(cookies))
        record[u"load_cookies"_s] = parser.value(cookies);
    if (parser.isSet(start_time))
        record[u"start_time"_s] = parser.value(start_time);
    if (parser.isSet(end_time))
        record[u"end_time"_s] = parser.value(end_time);
    if (given_digest)
        record[u"checksum"_s] = userDigestText(*given_digest);
    // Progress is drawn only when not quiet and standard error is a terminal, so a log file never
    // fills with carriage-return lines.
    const bool show_progress = !parser.isSet(quiet) && ::isatty(STDERR_FILENO);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit is a write error, not death

    ToolHost host;
    // The password fields are removed from the stored copy. The first list gives the download its
    // waiting row in the "Single Downloads" category.
    Record stored = record;
    stored.remove(u"proxy_passwd"_s);
    stored.remove(u"download_passwd"_s);
    host.database().insertNewDownloads({Record{{u"gid"_s, gid},
                                               {u"status"_s, u"waiting"_s},
                                               {u"link"_s, text(record, u"link"_s)},
                                               {u"category"_s, u"Single Downloads"_s}}},
                                       {stored});

    Download download(record, host, gid);
    // Like other command-line downloaders: without --proxy, the proxy the
    // environment names, "no_proxy" included.
    download.setProxyFromEnvironment(!parser.isSet(proxy));
    if (parser.isSet(no_checksum_files))
        download.setLookForChecksumFiles(false);
    if (dial < 10)
        download.limitSpeed(dial);
    // DownloadLink runs the download on its own thread. wait(200) returns false while it still
    // runs, so each pass of the loop is one 200 ms tick.
    DownloadLink thread(gid, download, host);
    thread.start();
    while (!thread.wait(200)) {
        // Once a signal has come, downloadStop is called again on every tick until the thread
        // ends.
        if (g_signal.load() != 0)
            download.downloadStop();
        // The pause per piece follows the number of active connections.
        if (dial < 10 && download.status() == DownloadStatus::Downloading)
            download.limitSpeed(dial);
        if (show_progress)
            QTextStream(stderr) << '\r' << progressLine(download.tellStatus()) << "\x1b[K" << Qt::flush;
    }
    // This is read after the thread has ended. The last progress line is finished with a newline,
    // so later output starts on its own line.
    const Record status = download.tellStatus();
    if (show_progress)
        QTextStream(stderr) << '\r' << progressLine(status) << "\x1b[K\n";
    QTextStream out(stdout);
    // Complete gives 0, Stopped gives 3, and every other status gives 1 with the record's "error"
    // text.
    switch (download.status()) {
    case DownloadStatus::Complete: {
        // The printed path comes from the stored row when there is one, else from the download
        // itself.
        const auto saved = host.database().searchGidInAddLinkTable(gid, ZelvaronixDB::Passwords::Left);
        if (!parser.isSet(quiet))
            out << "complete: " << (saved ? text(*saved, u"download_path"_s) : download.filePath()) << '\n';
        return 0;
    }
    case DownloadStatus::Stopped:
        if (!parser.isSet(quiet))
            out << "stopped: run the same command again to resume\n";
        return 3;
    default:
        QTextStream(stderr) << "error: " << text(status, u"error"_s) << '\n';
        return 1;
    }
}
