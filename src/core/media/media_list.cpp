/*
 * Helpers that turn yt-dlp format records into the dialog's labels and lists, plus two worker
 * threads. MediaListFetcherThread writes a private cookie file and points a copy of the video
 * record at it. It then runs an info extraction with partial continuation off and cookie saving
 * on, and emits the cookie path and then the result. FileSizeFetcherThread asks the link probe for
 * one format's size and emits it with the label, list kind and index it was given, so the receiver
 * can put the size in the right place.
 */
#include "media_list.h"

#include "engine/spider.h"
#include "media/ytdlp_adapter.h"
#include "media/ytdp_download.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Codec fields are compared to this as optionals, so a missing codec never equals it. A format
// with no acodec and vcodec "none" is audio-only, and one with both codecs missing counts as
// combined.
const QString kNone = u"none"_s;

// The cookie text of a fetch: the cookie file an earlier fetch left, or
// cookies typed as "name=value; ...".
QString cookieText(const Value &load_cookies, const QString &domain)
{
    // Even with no cookies, yt-dlp gets a file that holds a valid header, which it can read and
    // later write the site's cookies into.
    if (!load_cookies || load_cookies->isEmpty())
        return u"# HTTP cookie file.\n"_s;
    const QFileInfo file(*load_cookies);
    // A value counts as a path only when it is absolute and names an existing file. If that file
    // cannot be opened, the path text falls through and is parsed as raw cookies, which without an
    // '=' gives just the header.
    if (file.isAbsolute() && file.isFile()) {
        QFile earlier(*load_cookies);
        if (earlier.open(QIODevice::ReadOnly))
            return QString::fromUtf8(earlier.readAll());
    }
    return makeHttpCookie(*load_cookies, domain, QDateTime::currentSecsSinceEpoch());
}

}  // namespace

FormatKind formatKind(const MediaFormat &format)
{
    if (format.acodec == kNone)
        return FormatKind::VideoOnly;
    if (format.vcodec == kNone)
        return FormatKind::AudioOnly;
    return FormatKind::Combined;
}

QString sizeInMb(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 2) + u" MB"_s;
}

QString formatLabel(const MediaFormat &format)
{
    QStringList parts;
    // The height shows whenever acodec is present at all, even as "none". For example, height 720,
    // acodec "none", ext "mp4" and filesize 5000000 give "720p .mp4 4.77 MB".
    if (format.acodec && format.height)
        parts << QString::number(*format.height) + u"p"_s;
    if (format.vcodec == kNone && format.abr)
        parts << QString::number(*format.abr) + u"kbps"_s;
    if (format.ext)
        parts << u"."_s + *format.ext;
    // A reported size of 0 is left out, just like a missing one.
    if (format.filesize && *format.filesize != 0)
        parts << sizeInMb(*format.filesize);
    return parts.join(u' ');
}

QString durationText(double seconds)
{
    const qint64 whole = static_cast<qint64>(seconds);
    // Hours are not wrapped and fractions are truncated, so 90000.9 seconds gives "25:00:00".
    const auto two = [](qint64 value) { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); };
    return two(whole / 3600) + u":"_s + two(whole % 3600 / 60) + u":"_s + two(whole % 60);
}

QString mediaTitle(const std::optional<QString> &title)
{
    if (!title)
        return u"Video finder"_s;
    return title->left(20);
}

QList<MediaFormat> formatsOf(const MediaInfo &info)
{
    // The first non-empty source wins. A playlist's later entries are never looked at, and a
    // record with a format_id but no own_format yields an empty list.
    if (!info.formats.isEmpty())
        return info.formats;
    if (!info.entries.isEmpty())
        return info.entries.first().formats;
    if (info.format_id && info.own_format)
        return {*info.own_format};
    return {};
}

bool needsSizeProbe(const MediaFormat &format)
{
    if (format.filesize)
        return false;
    // Only the URL path is looked at, never the query, and only the text after its last dot. A
    // path with no dot at all is probed, and so is one such as "/a.m3u8/x".
    const QString path = QUrl(format.url).path();
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 || path.mid(dot + 1) != u"m3u8"_s;
}

QString makeHttpCookie(const QString &raw, const QString &domain, qint64 now_seconds)
{
    QString cookie = u"# HTTP cookie file.\n"_s;
    const QString expiry = QString::number(now_seconds + 259200);
    static const QRegularExpression separator(u";\\s*"_s);
    for (const QString &piece : raw.split(separator)) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            break;
        // The columns follow the Netscape cookie file order. The value keeps everything after the
        // first '=', so "t=a=b" writes name t and value a=b, and "a=1; junk; b=2" yields only the
        // line for a.
        cookie += QStringList{domain, u"TRUE"_s, u"/"_s, u"FALSE"_s, expiry, piece.left(equals), piece.mid(equals + 1)}
                      .join(u'\t') +
                  u"\n"_s;
    }
    return cookie;
}

QString newCookieFilePath()
{
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch() / 1000.0, 'f', 6) +
                          QString::number(QRandomGenerator::global()->generateDouble(), 'f', 16);
    return QDir(scratchFolder()).filePath(u"."_s + stamp);
}

MediaListFetcherThread::MediaListFetcherThread(Record video_dict, QString cookie_domain, QObject *parent)
    : QThread(parent), video_dict_(std::move(video_dict)), cookie_domain_(std::move(cookie_domain))
{
    qRegisterMetaType<MediaListResult>();
}

void MediaListFetcherThread::run()
{
    // The path is chosen before fetching, so it can still be emitted when fetch fails or throws.
    const QString cookie_path = newCookieFilePath();
    MediaListResult result;
    try {
        result = fetch(cookie_path);
    } catch (const std::exception &error) {
        result = {std::nullopt, QString::fromUtf8(error.what())};
    }
    // The path is emitted even after a failed fetch has just removed its file, so a receiver
    // cannot assume the file exists.
    if (!result.info && QFile::exists(cookie_path) && !QFile::remove(cookie_path))
        sendToLog(u"The cookie file of a failed fetch could not be removed: "_s + cookie_path, u"DOWNLOAD ERROR");
    // Emitted before RESULT, so a receiver connected to both signals learns the cookie path first.
    Q_EMIT LOADCOOKIEFILESIGNAL(cookie_path);
    Q_EMIT RESULT(result);
}

MediaListResult MediaListFetcherThread::fetch(const QString &cookie_path)
{
    // The cookies may be the site's login: the file is the user's alone.
    makePrivateFolder(QFileInfo(cookie_path).path());
    QFile cookies(cookie_path);
    // The file is created private before QFile opens and truncates it, so the cookie text never
    // lands in a wider file. Short-circuiting skips the write once any step fails.
    if (!createPrivateFile(cookie_path) || !cookies.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        cookies.write(cookieText(field(video_dict_, u"load_cookies"_s), cookie_domain_).toUtf8()) < 0)
        return {std::nullopt, u"The cookie file could not be written: "_s + cookie_path};
    cookies.close();

    Record record = video_dict_;
    // Only the copy is pointed at the new file, so video_dict_ keeps its original load_cookies
    // value.
    record[u"load_cookies"_s] = cookie_path;
    YtdlpOptions options = mediaDownloadOptions(record, MediaSettings::read(), QString());
    // Extraction writes no media, so no output path is given and partial continuation is off.
    // Saving cookies makes yt-dlp write the site's cookies back into cookie_path.
    options.output_path.reset();
    options.continue_partial = false;
    options.save_cookies = true;
    YtdlpInstance instance(program_.isEmpty() ? YtdlpProgram::defaultProgram() : program_, options);
    const YtdlpExtraction extraction = instance.extractInfo(text(video_dict_, u"link"_s));
    if (extraction.status == YtdlpStatus::Ok && extraction.info)
        return {extraction.info, QString()};
    // A status of Empty, or any failure without a message, is reported as the bare text "error".
    if (extraction.status == YtdlpStatus::Empty || extraction.error_message.isEmpty())
        return {std::nullopt, u"error"_s};
    return {std::nullopt, extraction.error_message};
}

FileSizeFetcherThread::FileSizeFetcherThread(Record dictionary, QString text, FormatKind combobox_type, int index,
                                             QObject *parent)
    : QThread(parent), dictionary_(std::move(dictionary)), result_{std::move(text), QString(), combobox_type, index}
{
    // Registered so that FormatSize can travel through FOUND from this thread to receivers on
    // other threads.
    qRegisterMetaType<FormatSize>();
}

void FileSizeFetcherThread::run()
{
    FormatSize result = result_;
    try {
        // Only the second element of the probe's pair is kept. If the probe throws, file_size
        // stays empty and FOUND still fires, so the dialog always hears back for this index.
        result.file_size = addLinkSpider(dictionary_).second;
    } catch (const std::exception &error) {
        sendToLog(u"The size of a format could not be probed: "_s + QString::fromUtf8(error.what()), u"DOWNLOAD ERROR");
    }
    Q_EMIT FOUND(result);
}

}  // namespace zdm
