/*
 * Converts a media worker job to JSON text and back, builds the worker's command line and finds
 * its executable. Encoding writes every boolean option but only the optional fields that are set.
 * Decoding is lenient: missing or mistyped fields become false or unset, and only a job without a
 * non-empty program and link is refused. mediaOutputRefusal checks an output and its .part file
 * before they are written. mediaWorkerProgramIn prefers a worker beside the application over the
 * installed relative location.
 */
#include "media_worker_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace zdm {

namespace {

std::string utf8(const QString &text) { return text.toUtf8().toStdString(); }

// An unset optional is left out rather than written as null, and getText and getNumber read an
// absent key back as unset.
void putText(json &object, const char *key, const std::optional<QString> &value)
{
    if (value)
        object[key] = utf8(*value);
}

void putNumber(json &object, const char *key, const std::optional<int> &value)
{
    if (value)
        object[key] = *value;
}

std::optional<QString> getText(const json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

std::optional<int> getNumber(const json &object, const char *key)
{
    const auto it = object.find(key);
    // Only integer JSON numbers pass, so a value written as 3.0 or "3" decodes as unset.
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<int>();
}

bool getFlag(const json &object, const char *key)
{
    const auto it = object.find(key);
    // Anything but a JSON true, including the string "true" or the number 1, reads as false.
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

QByteArray encodeMediaWorkerJob(const MediaWorkerJob &job)
{
    const YtdlpOptions &o = job.options;
    json object = {{"program", utf8(job.program)},
                   {"link", utf8(job.link)},
                   {"quiet", o.quiet},
                   {"no_playlist", o.no_playlist},
                   {"no_warnings", o.no_warnings},
                   {"no_check_certificate", o.no_check_certificate},
                   {"verbose", o.verbose},
                   {"continue_partial", o.continue_partial},
                   {"cookies_checked", o.cookies_checked}};
    putNumber(object, "retries", o.retries);
    putNumber(object, "socket_timeout", o.socket_timeout);
    putText(object, "output_path", o.output_path);
    putText(object, "cookie_file", o.cookie_file);
    putText(object, "referer", o.referer);
    putText(object, "user_agent", o.user_agent);
    putText(object, "proxy", o.proxy);
    putText(object, "username", o.username);
    putText(object, "password", o.password);
    const std::string text = object.dump();
    // The byte count is passed explicitly, so the QByteArray copies exactly the dumped text.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<MediaWorkerJob> decodeMediaWorkerJob(const QByteArray &text, QString *error)
{
    // With exceptions off, malformed text yields a discarded value rather than throwing. It is not
    // an object, so bad text ends in the same refusal as missing fields.
    const json object = json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    const auto program = object.is_object() ? getText(object, "program") : std::nullopt;
    const auto link = object.is_object() ? getText(object, "link") : std::nullopt;
    // An empty program or link is refused just like a missing one.
    if (!program || !link || program->isEmpty() || link->isEmpty()) {
        if (error)
            *error = u"The media worker was handed no usable job."_s;
        return std::nullopt;
    }
    MediaWorkerJob job;
    job.program = *program;
    job.link = *link;
    YtdlpOptions &o = job.options;
    // Past the check above, object is known to be an object holding both texts, so these lookups
    // need no further type guard.
    o.quiet = getFlag(object, "quiet");
    o.no_playlist = getFlag(object, "no_playlist");
    o.no_warnings = getFlag(object, "no_warnings");
    o.no_check_certificate = getFlag(object, "no_check_certificate");
    o.verbose = getFlag(object, "verbose");
    o.continue_partial = getFlag(object, "continue_partial");
    o.cookies_checked = getFlag(object, "cookies_checked");
    o.retries = getNumber(object, "retries");
    o.socket_timeout = getNumber(object, "socket_timeout");
    o.output_path = getText(object, "output_path");
    o.cookie_file = getText(object, "cookie_file");
    o.referer = getText(object, "referer");
    o.user_agent = getText(object, "user_agent");
    o.proxy = getText(object, "proxy");
    o.username = getText(object, "username");
    o.password = getText(object, "password");
    return job;
}

QStringList mediaWorkerArguments(const QString &gid, const QString &database_path)
{
    // Only the gid and the database path go on the command line; the encoded job is not among the
    // arguments.
    return {u"--gid"_s, gid, u"--database"_s, database_path};
}

QString mediaOutputRefusal(const QString &output_path)
{
    // The first of the two paths that is a link, not a regular file, or owned by another effective
    // user ends the check with its reason.
    for (const QString &path : {output_path, output_path + u".part"_s}) {
        struct stat info {};
        // lstat describes a link itself rather than its target, which is what lets a symbolic link
        // be caught. Any lstat failure, not only ENOENT, counts as not there.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;  // not there: yt-dlp makes it
        if (S_ISLNK(info.st_mode))
            return path + u" is a symbolic link"_s;
        if (!S_ISREG(info.st_mode))
            return path + u" is not a regular file"_s;
        if (info.st_uid != ::geteuid())
            return path + u" belongs to another user"_s;
    }
    // Empty means each path is either absent or a regular file of our own.
    return QString();
}

QString mediaWorkerProgramIn(const QString &program_folder, const QString &installed_relative)
{
#if defined(Q_OS_WIN)
    const QString name = QString::fromLatin1(kMediaWorkerName) + u".exe"_s;
#else
    const QString name = QString::fromLatin1(kMediaWorkerName);
#endif
    const QDir folder(program_folder);
    const QString beside = folder.filePath(name);
    // A worker beside the application wins. With no installed location, the beside path is
    // returned even when nothing is there.
    if (QFileInfo(beside).isFile() || installed_relative.isEmpty())
        return beside;
    // cleanPath folds ".." segments, so program folder "/opt/z/bin" with "../libexec" resolves to
    // "/opt/z/libexec/" followed by the worker's name.
    const QString installed = QDir::cleanPath(folder.filePath(installed_relative + u'/' + name));
    // When neither file exists the beside path is returned, so callers always get a path and must
    // check that it exists themselves.
    return QFileInfo(installed).isFile() ? installed : beside;
}

QString mediaWorkerProgram()
{
#if defined(ZDM_WORKER_FROM_BINDIR)
    // The installed location comes from a build-time macro; without it only the path beside the
    // application is tried.
    const QString installed_relative = QStringLiteral(ZDM_WORKER_FROM_BINDIR);
#else
    const QString installed_relative;
#endif
    return mediaWorkerProgramIn(QCoreApplication::applicationDirPath(), installed_relative);
}

}  // namespace zdm
