/*
 * Removes or moves the files behind downloads on background threads. removeOwnFile removes only a
 * regular file or a link, and removeUnfinishedData uses it to clear partial data. The removal
 * thread first closes every session of the download, then deletes files according to the
 * download's status and the user's choice, then deletes the table row. The move thread moves each
 * finished file, writes all new paths in one update and reports through the Notifier.
 */
#include "mainwindow/removal_threads.h"

#include "desktop/notifier.h"
#include "mainwindow/process_state.h"
#include "mainwindow/session_registry.h"
#include "mainwindow/window_threads.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/osCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// An empty path, a missing path or a folder gives false. A symbolic link is removed itself, even
// when its target is missing.
bool removeOwnFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // QFile::remove unlinks a link itself; a folder is left alone.
    if (!info.isSymLink() && (!info.exists() || info.isDir()))
        return false;
    return QFile::remove(path);
}

void removeUnfinishedData(const QString &folder, const QString &file_name, bool job_member)
{
    // Empty arguments, or a name containing '/', are refused, so only entries directly inside
    // `folder` are touched.
    if (folder.isEmpty() || file_name.isEmpty() || file_name.contains(u'/'))
        return;
    const QDir dir(folder);
    // For a job part, every file, including hidden and system files, whose name starts with the
    // name plus "." is removed. For "clip", that means "clip.part" and "clip.f1.mp4", but not
    // "clip2.mp4".
    if (job_member) {
        const QStringList names = dir.entryList(QDir::Files | QDir::System | QDir::Hidden);
        for (const QString &name : names) {
            if (name.startsWith(file_name + u'.'))
                removeOwnFile(dir.filePath(name));
        }
        return;
    }
    const QString file = dir.filePath(file_name);
    const QString control = file + u".zelvaronix"_s;
    // The data file is removed only when its ".zelvaronix" control file existed and was removed,
    // so a file without one stays.
    if (removeOwnFile(control))
        removeOwnFile(file);
}

DeleteThingsThatAreNoLongerNeededThread::DeleteThingsThatAreNoLongerNeededThread(Item item, SessionRegistry &sessions,
                                                                                 ZelvaronixDB &database,
                                                                                 Notifier &notifier, QObject *parent)
    : QThread(parent), item_(std::move(item)), sessions_(sessions), database_(database), notifier_(notifier)
{
}

void DeleteThingsThatAreNoLongerNeededThread::run()
{
    try {
        // Every session of the download first closes (a queue may have run it more than once).
        while (const std::optional<SessionRecord> record = sessions_.first(item_.gid))
            retireSession(*record, sessions_);
        // If the program is exiting, the files and the table row are left as they are.
        if (shutdown_notification.load() != 0)
            return;
        if (const auto request = database_.searchGidInAddLinkTable(item_.gid, ZelvaronixDB::Passwords::Left)) {
            // download_path serves as the folder of unfinished data and as the file path of a
            // complete download.
            const QString path = text(*request, u"download_path"_s);
            if (item_.file_name != u"***"_s && item_.status != u"complete"_s) {
                removeUnfinishedData(path, item_.file_name, item_.job_member);
            } else if (item_.status == u"complete"_s && item_.delete_file) {
                const QFileInfo info(path);
                if (!info.isSymLink() && !info.exists())
                    notifier_.notifySend(item_.file_name, mainwindow_src_ui_tr::tr("Not Found"), 5000, Sign::warning);
                else
                    removeOwnFile(path);
            }
        }
        // The row is deleted even when no request record was found.
        database_.deleteItemInDownloadTable(item_.gid, item_.category);
    } catch (const std::exception &e) {
        // After an exception the row may remain, because the deletion above is skipped.
        sendToLog(u"The download could not be removed: "_s + QString::fromUtf8(e.what()) + u" - GID: "_s + item_.gid,
                  u"ERROR");
    }
}

MoveThread::MoveThread(QStringList gids, QString folder, ZelvaronixDB &database, Notifier &notifier, QObject *parent)
    : QThread(parent), gids_(std::move(gids)), folder_(std::move(folder)), database_(database), notifier_(notifier)
{
}

// Each gid is handled on its own: a failure warns or logs and the loop goes on. Every new path is
// then written in one update, and the final notice is always sent.
void MoveThread::run()
{
    RecordList moved;
    for (const QString &gid : gids_) {
        try {
            const auto request = database_.searchGidInAddLinkTable(gid, ZelvaronixDB::Passwords::Left);
            if (!request)
                continue;
            const QString path = text(*request, u"download_path"_s);
            const QString name = QFileInfo(path).fileName();
            // An empty name, a path that is not a regular file, or a failed move produces a
            // warning and leaves the stored path unchanged.
            if (name.isEmpty() || !QFileInfo(path).isFile() ||
                !osCommands::moveFile(path, folder_, osCommands::MoveTarget::Folder)) {
                notifier_.notifySend(name.isEmpty() ? path : name,
                                     mainwindow_src_ui_tr::tr("Operation was not successful!"), 5000, Sign::warning);
                continue;
            }
            // The stored path becomes the target folder joined with the old file name.
            moved << Record{{u"gid"_s, gid}, {u"download_path"_s, QDir(folder_).filePath(name)}};
        } catch (const std::exception &e) {
            sendToLog(u"The file could not be moved: "_s + QString::fromUtf8(e.what()) + u" - GID: "_s + gid,
                      u"ERROR");
        }
    }
    try {
        if (!moved.isEmpty())
            database_.updateAddLinkTable(moved);
    } catch (const std::exception &e) {
        sendToLog(u"The new places of moved files could not be stored: "_s + QString::fromUtf8(e.what()), u"ERROR");
    }
    notifier_.notifySend(mainwindow_src_ui_tr::tr("Moving is"), mainwindow_src_ui_tr::tr("finished!"), 5000,
                         Sign::warning);
}

}  // namespace zdm::gui
