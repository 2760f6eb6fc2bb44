/*
 * Files a finished download: it picks a kind folder from the file name's extension, finds a name
 * no other file in the target folder uses, and moves the file there. downloadCompleteAction ties
 * these together. It returns at once when the free name is the file's own path, and it refuses the
 * move when the folder reports less free space than the known file size. Otherwise the move itself
 * picks a free numbered name. Each failure leaves the file where it was and returns its old path.
 */
#include "completion.h"

#include "engine/file_names.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Names tried for one finished file before the move gives up.
constexpr int kMoveAttempts = 10000;

// Repeated spaces in a list add no empty entry, because Qt::SkipEmptyParts drops them.
QSet<QString> words(const char *list)
{
    const QStringList items = QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(items.begin(), items.end());
}

}  // namespace

QString kindFolder(const QString &file_name)
{
    // These are static locals, so each set is built once, on the first call, and reused after
    // that.
    static const QSet<QString> audios = words(
        "act aiff aac amr ape au awb dct dss dvf flac gsm iklax ivs m4a m4p mmf mp3 mpc msv ogg oga opus ra raw sln "
        "tta vox wav wma wv");
    static const QSet<QString> videos = words(
        "3g2 3gp asf avi drc flv m4v mkv mng mov qt mp4 mpg mp2 mpeg mpe mpv m2v mxf nsv ogv rmvb roq svi vob webm wmv "
        "yuv rm");
    static const QSet<QString> documents = words(
        "doc docx html htm fb2 odt sxw pdf ps rtf tex txt epub pubmobi azw azw3 azw4 kf8 chm cbt cbr cbz cb7 cba ibooks "
        "djvu md");
    static const QSet<QString> compressed = words(
        "a ar cpio shar iso lbr mar tar bz2 gz lz lzma lzo rz sfark sz xz z infl 7z s7z ace afa alz apk arc arj b1 ba bh "
        "cab cfs cpt dar dd dgc dmg ear gca ha hki ice jar kgb lzh lha lzx pac partimg paq6 paq7 paq8 pea pim pit qda "
        "rar rk sda sea sen sfx sit sitx sqx tgz tbz2 tlz uc uc0 uc2 ucn ur2 ue2 uca uha war wim xar xp3 yz1 zip zipx "
        "zoo zpaq zz ecc par par2");
    // The extension is the text after the last dot, lower-cased; a name without a dot gives the
    // whole name back, so "README" is looked up as "readme".
    QString extension = file_name.section(u'.', -1).toLower();
    // A name taken from a link may still carry a query: "clip.MP4?x=1" yields "mp4?x=1", which is
    // cut to "mp4" and filed under "Videos".
    if (const qsizetype query = extension.indexOf(u'?'); query >= 0)
        extension = extension.left(query);
    if (audios.contains(extension))
        return u"Audios"_s;
    // "videoplayback" is matched against the whole name, since it has no extension to look up.
    if (videos.contains(extension) || file_name == u"videoplayback"_s)
        return u"Videos"_s;
    if (documents.contains(extension))
        return u"Documents"_s;
    if (compressed.contains(extension))
        return u"Compressed"_s;
    return u"Others"_s;
}

QString findDownloadPath(const QString &file_name, const QString &download_path, const QString &subfolder)
{
    // Only the exact text "yes" turns subfolders on; "Yes" or "true" keep download_path.
    if (subfolder != u"yes"_s)
        return download_path;
    return QDir(download_path).filePath(kindFolder(file_name));
}

QString freeFilePath(const QString &folder, const QString &file_name, const QString &current_path)
{
    const QString first = QDir(folder).filePath(file_name);
    // When the plain name already is the file's own path, it is returned before the loop below,
    // which would otherwise count the file itself as taken.
    if (QFileInfo(first).absoluteFilePath() == QFileInfo(current_path).absoluteFilePath())
        return first;
    QString candidate = first;
    // Counts up from 1: with both the plain name and numberedFileName(file_name, 1) existing as
    // files, the loop returns the name for n = 2; a directory of that name does not count as
    // taken.
    for (int n = 1; QFileInfo(candidate).isFile(); ++n)
        candidate = QDir(folder).filePath(numberedFileName(file_name, n));
    return candidate;
}

QString downloadCompleteAction(const CompletionContext &context, const QString &new_download_path)
{
    const QString candidate = freeFilePath(new_download_path, context.file_name, context.file_path);
    if (QFileInfo(candidate).absoluteFilePath() == QFileInfo(context.file_path).absoluteFilePath())
        return context.file_path;
    // Free space is asked only when the target folder exists; otherwise it stays unknown and the
    // check below is skipped.
    const std::optional<qint64> free_space =
        QFileInfo(new_download_path).isDir() ? freeSpace(new_download_path) : std::nullopt;
    // Both numbers must be known: 500 MB free against a 700 MB file stops here with a notice, and
    // the file stays put.
    if (free_space && context.file_size && *free_space < *context.file_size) {
        sendToLog(u"Insufficient disk space in download folder - GID: "_s + context.gid, u"ERROR");
        if (context.notify)
            context.notify(u"Insufficient disk space!"_s, u"Please change download folder"_s, 10000, u"fail"_s);
        return context.file_path;
    }
    // The free name found above may be taken by the time the file gets
    // there (another download of the same name finishing): the move takes
    // the next free one instead of replacing it.
    const QDir folder(new_download_path);
    const QString moved = osCommands::moveFileToFreeName(
        context.file_path,
        [&](int n) {
            // Attempt 0 is the plain name and each later attempt is numbered, matching the order
            // freeFilePath uses.
            return n == 0 ? folder.filePath(context.file_name) : folder.filePath(numberedFileName(context.file_name, n));
        },
        kMoveAttempts);
    // An empty result means no name could be taken, so the old path stands.
    if (moved.isEmpty()) {
        sendToLog(u"Zelvaronix can not move file - GID: "_s + context.gid, u"ERROR");
        return context.file_path;
    }
    return moved;
}

}  // namespace zdm
