/*
 * Asks yt-dlp for its version, decides by that version whether it may get cookies, gives each run
 * a private cookie copy, and runs yt-dlp while sorting each line it prints. runYtdlp is the core
 * of extractInfo and download: it swaps the user's cookie file for a YtdlpCookieCopy, builds the
 * command, and lets ProcessGroupRun feed every output line to a handler. That handler keeps the
 * JSON record, passes progress reports on, and remembers the last error lines. endedWell and
 * failureText then turn the process outcome and those lines into a status and a message for the
 * caller.
 */
#include "ytdlp_adapter.h"

#include "support/logger.h"
#include "support/program_location.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// yt-dlp is a Python program: have it speak UTF-8 on its pipes whatever the
// locale, and print each line as soon as it is made.
const QStringList kChildEnvironment = {u"PYTHONIOENCODING=utf-8"_s, u"PYTHONUNBUFFERED=1"_s};

// yt-dlp's own error text, without the "ERROR: " mark and without the advice
// to report a bug to its authors (meaningless to our users).
QString errorText(QString line)
{
    // "ERROR:" is six characters, so mid(6) drops exactly the mark and trimmed() removes the space
    // after it; for example "ERROR: [site] x: Unable; please report this issue on ..." ends up as
    // "[site] x: Unable".
    if (line.startsWith(u"ERROR:"_s))
        line = line.mid(6).trimmed();
    // Everything from the advice phrase to the end of the line is cut; a line without the phrase
    // is kept whole.
    const qsizetype advice = line.indexOf(u"; please report this issue on"_s);
    if (advice >= 0)
        line.truncate(advice);
    return line.trimmed();
}

// A "finished" report always says how many bytes the file has: yt-dlp
// leaves the count out when the file was complete before the run.
void completeFinishedReport(ProgressReport &report)
{
    // Only a missing downloaded count is filled, first from the total and otherwise from the size
    // of the file on disk; with neither, it stays unset.
    if (!report.downloaded_bytes) {
        if (report.total_bytes)
            report.downloaded_bytes = report.total_bytes;
        else if (report.filename && QFileInfo::exists(*report.filename))
            report.downloaded_bytes = static_cast<double>(QFileInfo(*report.filename).size());
    }
    // A missing total then copies the downloaded count, so a 5,000,000-byte file found on disk
    // reports 5,000,000 for both.
    if (!report.total_bytes)
        report.total_bytes = report.downloaded_bytes;
}

}  // namespace

// ---- presence and version ---------------------------------------------------

YtdlpProgram YtdlpProgram::probe(const QString &program)
{
    YtdlpProgram result;
    result.program_ = program;
    const CommandResult answer = zdm::runCommand({program, u"--version"_s}, 20000);
    // Only the first line of standard output is taken as the version text.
    const QString version = QString::fromUtf8(answer.standard_output).section(u'\n', 0, 0).trimmed();
    // Versions are dates ("2023.03.04", nightly builds add ".123456"); a
    // version in another form is taken as it is.
    static const QRegularExpression dated(u"^\\d{4}\\.\\d{2}\\.\\d{2}"_s);
    const QString minimum = QString::fromLatin1(kYtdlpMinimumVersion);
    // Dated versions have a fixed width, so comparing the first ten characters as strings orders
    // them by date: "2022.09.01" < "2022.10.04" takes this branch and leaves version_ unset, so
    // isPresent() is false.
    if (answer.succeeded() && dated.match(version).hasMatch() && version.left(10) < minimum) {
        sendToLog(u"The media-extraction library (yt-dlp) is not installed in a usable version: \""_s + program +
                      u"\" is version "_s + version + u", and "_s + minimum +
                      u" or newer is needed. Downloads from media sites are not available."_s,
                  u"ERROR");
    } else if (answer.succeeded() && !version.isEmpty()) {
        // This is the only branch that sets version_; a failed run or empty output falls to the
        // last branch.
        result.version_ = version;
        sendToLog(u"yt-dlp (media-extraction library) version: "_s + version, u"INITIALIZATION");
    } else {
        sendToLog(u"The media-extraction library (yt-dlp) is not installed: \""_s + program +
                      u"\" could not be run. Downloads from media sites are not available."_s,
                  u"ERROR");
    }
    return result;
}

QString YtdlpProgram::defaultProgram()
{
    const ExternalApp found = findExternalAppPath(QString::fromLatin1(kYtdlpProgramName));
    sendToLog(found.log.text, found.log.type);
    return found.command;
}

YtdlpProgram YtdlpProgram::probeDefault() { return probe(defaultProgram()); }

bool ytdlpVersionKeepsCookies(const QString &version)
{
    static const QRegularExpression dated(u"^\\d{4}\\.\\d{2}\\.\\d{2}"_s);
    // For example "2023.07.06.123456".left(10) equals the minimum and passes, while "2023.03.04"
    // is refused.
    return !dated.match(version).hasMatch() || version.left(10) >= QString::fromLatin1(kYtdlpCookieSafeVersion);
}

bool ytdlpMayHaveCookies(const QString &program, Notifier *notifier)
{
    // The statics are shared by every thread, and the lock is held for the whole call, including
    // the version run, so two callers never ask the same program twice.
    static std::mutex mutex;
    static QHash<QString, QString> versions;  // per program: its version text
    static bool told = false;
    const std::lock_guard lock(mutex);
    auto known = versions.constFind(program);
    if (known == versions.constEnd()) {
        const CommandResult answer = zdm::runCommand({program, u"--version"_s}, 20000);
        // The answer is cached whether or not the run succeeded, so each program is asked only
        // once per process.
        known = versions.insert(program, QString::fromUtf8(answer.standard_output).section(u'\n', 0, 0).trimmed());
    }
    if (ytdlpVersionKeepsCookies(*known))
        return true;
    // told covers the whole process, not one program: only the first refusal of any program logs
    // and notifies.
    if (!told) {
        told = true;
        const QString why = u"yt-dlp "_s + *known + u" can send a site's cookies to other hosts on redirects, so "_s
                            u"media downloads go on without cookies. yt-dlp "_s +
                            QString::fromLatin1(kYtdlpCookieSafeVersion) +
                            u" or newer, first on PATH or beside Zelvaronix, brings them back."_s;
        sendToLog(why, u"DOWNLOADS");
        if (notifier)
            notifier->notifySend(u"Media downloads without cookies"_s, why, 10000, Sign::warning);
    }
    return false;
}

// ---- cookie file ------------------------------------------------------------

QByteArray cookieFileForYtdlp(const QByteArray &content)
{
    // Only the first line is examined; content without a newline counts as one line.
    const qsizetype line_end = content.indexOf('\n');
    const QByteArray first_line = line_end < 0 ? content : content.left(line_end);
    // The pattern is not anchored, so a first line that contains the phrase anywhere is accepted
    // unchanged.
    static const QRegularExpression magic(u"#( Netscape)? HTTP Cookie File"_s);
    if (magic.match(QString::fromUtf8(first_line)).hasMatch())
        return content;
    // Nothing is replaced: a first line "#HttpOnly_..." is a cookie.
    return "# Netscape HTTP Cookie File\n" + content;
}

namespace {

// Where the copies go: the temporary folder, never the current one, which
// is where Qt would make them when TMPDIR names no existing folder.
QString cookieCopyTemplate()
{
    const QString temp = QDir::tempPath();
    // An empty template makes the constructor fail instead of letting QTemporaryDir fall back to a
    // relative path.
    if (temp.isEmpty() || !QDir::isAbsolutePath(temp))
        return QString();
    return QDir(temp).filePath(QString::fromLatin1(kCookieCopyPrefix) + u"XXXXXX"_s);
}

}  // namespace

// Each failure sets error_ and returns, which makes isValid() false. A missing source still sets
// path_ and leaves error_ empty, so the copy is valid without a file.
YtdlpCookieCopy::YtdlpCookieCopy(const QString &source)
{
    const QString folder_template = cookieCopyTemplate();
    if (folder_template.isEmpty()) {
        error_ = u"No private folder for a copy of the cookie file could be made: there is no temporary folder"_s;
        return;
    }
    folder_.emplace(folder_template);
    if (!folder_->isValid()) {
        error_ = u"No private folder for a copy of the cookie file could be made: "_s + folder_->errorString();
        return;
    }
    const QString lock_path = folder_->filePath(QString::fromLatin1(kCookieCopyLockName));
    // O_EXCL fails if the lock file already exists, O_NOFOLLOW refuses a symbolic link, and the
    // mode gives owner read and write only.
    lock_.reset(::open(QFile::encodeName(lock_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       S_IRUSR | S_IWUSR));
    if (!lock_.valid() || !lockIfStillThere(lock_.get(), lock_path)) {
        error_ = u"No private folder for a copy of the cookie file could be made: its lock cannot be taken"_s;
        return;
    }
    path_ = folder_->filePath(u"cookies.txt"_s);
    if (!QFileInfo::exists(source))
        return;  // yt-dlp starts without cookies and may write some here
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error_ = u"The cookie file could not be read: "_s + source + u" ("_s + in.errorString() + u')';
        return;
    }
    const QByteArray content = cookieFileForYtdlp(in.readAll());
    QFile out(path_);
    // NewOnly refuses an existing cookies.txt; a short write or a failed flush also counts as
    // failure, and the partial file is removed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(content) != content.size() || !out.flush()) {
        error_ = u"The cookie file could not be copied for yt-dlp: "_s + out.errorString();
        out.remove();
    }
}

bool YtdlpCookieCopy::saveTo(const QString &target) const
{
    QFile in(path_);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failure
    // never leaves the target half-written.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(in.readAll());
    return out.commit();
}

// ---- running yt-dlp ---------------------------------------------------------

struct YtdlpInstance::Run {
    QString setup_error;       // set when yt-dlp was not started for want of its cookie copy
    ProcessGroupRun::Outcome outcome;
    QByteArray record;         // the JSON record of an extraction
    QString last_error_line;   // the last "ERROR: " line
    QString last_error_output; // the last other line on standard error
    // Set when any parsed progress line has the status "finished"; download() adds one such report
    // when none came.
    bool finished_reported = false;
};

YtdlpInstance::YtdlpInstance(QString program, YtdlpOptions options, ProcessGroupRun::Group group)
    : program_(std::move(program)), options_(std::move(options)), process_(group)
{
}

void YtdlpInstance::terminate() { process_.terminate(); }

YtdlpInstance::Run YtdlpInstance::runYtdlp(const QString &url, bool expect_record)
{
    Run run;
    Ytdp_Logger &logger = options_.logger ? *options_.logger : default_logger_;
    // yt-dlp rewrites the cookie file it is given: it gets a private copy.
    YtdlpOptions options = options_;
    // The copy lives until runYtdlp returns, which is after yt-dlp has ended and the cookies have
    // been saved back.
    std::optional<YtdlpCookieCopy> cookies;
    // cookies_checked skips the version check; a refusal drops the cookie file for this run only.
    if (options.cookie_file && !options.cookies_checked && !ytdlpMayHaveCookies(program_, options_.notifier))
        options.cookie_file.reset();
    if (options.cookie_file) {
        cookies.emplace(*options_.cookie_file);
        if (!cookies->isValid()) {
            run.setup_error = cookies->error();
            return run;
        }
        options.cookie_file = cookies->path();
    }
    const YtdlpCommand command = expect_record ? buildExtractCommand(options, url) : buildDownloadCommand(options, url);

    // The checks run in this order: the extraction record on standard output, then secret
    // scrubbing, progress reports (these never reach the logger), blank lines, and error lines.
    // Every other non-blank line goes to the logger.
    auto on_line = [&](ProcessGroupRun::Stream stream, const QByteArray &bytes) {
        if (expect_record && stream == ProcessGroupRun::Stream::Output &&
            (bytes.startsWith('{') || bytes.trimmed() == "null")) {
            // A later record line replaces an earlier one, so the last one wins.
            run.record = bytes;
            return;
        }
        const QString line = scrubSecrets(QString::fromUtf8(bytes), command.secrets);
        if (std::optional<ProgressReport> report = parseProgressLine(line)) {
            if (report->status == u"finished"_s) {
                run.finished_reported = true;
                completeFinishedReport(*report);
            }
            if (options_.progress_hook)
                options_.progress_hook(*report);
            return;
        }
        if (line.trimmed().isEmpty())
            return;
        if (line.startsWith(u"ERROR:"_s))
            run.last_error_line = line;
        else if (stream == ProcessGroupRun::Stream::Error && !line.startsWith(u"[debug] "_s) &&
                 !line.startsWith(u"WARNING:"_s) && !line.startsWith(u"Reading options from STDIN"_s))
            run.last_error_output = line;
        logger.feedLine(line);
    };
    // Blocks until yt-dlp and everything it started have ended, or until terminate().
    run.outcome = process_.run(program_, command.arguments, command.standard_input, on_line, kChildEnvironment);
    // Cookies are written back whenever yt-dlp started, even if the run then failed.
    if (cookies && options_.save_cookies && run.outcome.started && !cookies->saveTo(*options_.cookie_file))
        sendToLog(u"The cookies of yt-dlp could not be saved to "_s + *options_.cookie_file, u"ERROR");
    return run;
}

// Precedence: setup error, start failure, yt-dlp's own ERROR line, exit code, signal. Exit 2 with
// no ERROR line but a last standard-error line "foo" gives "yt-dlp ended with exit code 2: foo".
QString YtdlpInstance::failureText(const Run &run) const
{
    const ProcessGroupRun::Outcome &outcome = run.outcome;
    if (!run.setup_error.isEmpty())
        return run.setup_error;
    if (!outcome.started)
        return u"yt-dlp could not be started (%1): %2"_s.arg(program_, outcome.start_error);
    if (!run.last_error_line.isEmpty())
        return errorText(run.last_error_line);
    if (outcome.exited) {
        QString text = u"yt-dlp ended with exit code %1"_s.arg(outcome.exit_code);
        if (!run.last_error_output.isEmpty())
            text += u": "_s + run.last_error_output;
        return text;
    }
    if (outcome.signal != 0)
        return u"yt-dlp was ended by signal %1"_s.arg(outcome.signal);
    return u"yt-dlp ended without an exit status"_s;
}

// A stop on request or a failed run sets the result's status and message.
template <typename Result>
bool YtdlpInstance::endedWell(const Run &run, Result &result) const
{
    // A stop on request is checked first, so it reads as Terminated, never as a failure; other
    // failures keep the default status Failed.
    if (run.outcome.terminated_on_request) {
        result.status = YtdlpStatus::Terminated;
        result.error_message = u"Stopped."_s;
        return false;
    }
    if (!run.outcome.succeeded()) {
        result.error_message = failureText(run);
        return false;
    }
    return true;
}

YtdlpExtraction YtdlpInstance::extractInfo(const QString &url)
{
    YtdlpExtraction result;
    const Run run = runYtdlp(url, true);
    if (!endedWell(run, result))
        return result;
    QString parse_error;
    result.info = parseMediaInfo(run.record, &parse_error);
    // A parse error wins over any info; no info without a parse error gives Empty.
    if (!parse_error.isEmpty()) {
        result.error_message = parse_error;
        return result;
    }
    result.status = result.info ? YtdlpStatus::Ok : YtdlpStatus::Empty;
    return result;
}

YtdlpDownload YtdlpInstance::download(const QString &url)
{
    YtdlpDownload result;
    // Checked before anything runs, so no cookie copy is made and no yt-dlp is started.
    if (!options_.output_path || options_.output_path->isEmpty()) {
        result.error_message = u"No output file was given for the download."_s;
        return result;
    }
    const Run run = runYtdlp(url, false);
    if (!endedWell(run, result))
        return result;
    // yt-dlp prints no progress for a file that was already complete.
    if (!run.finished_reported && options_.progress_hook) {
        ProgressReport report;
        report.status = u"finished"_s;
        // A relative output path is made absolute against the current directory, so the report
        // names the file the size check looks at.
        report.filename = QDir().absoluteFilePath(*options_.output_path);
        completeFinishedReport(report);
        options_.progress_hook(report);
    }
    result.status = YtdlpStatus::Ok;
    return result;
}

}  // namespace zdm
