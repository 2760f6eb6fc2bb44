// ZelvaronixDB: the clean-up at start, the reset, and the upgrades of
// databases made by older versions.

#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/list_text.h"
#include "storage/sql_connection.h"
#include "support/osCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Whether `path` lies on the file system that holds `home`; no value when
// either cannot be examined.
std::optional<bool> onSameDevice(const QString &path, const QString &home)
{
#ifdef Q_OS_UNIX
    // Both stat structures start zeroed.
    struct stat path_info {};
    struct stat home_info {};
    if (::stat(QFile::encodeName(path).constData(), &path_info) != 0 ||
        ::stat(QFile::encodeName(home).constData(), &home_info) != 0)
        return std::nullopt;
    // Matching st_dev values mean both paths are on the same file system.
    return path_info.st_dev == home_info.st_dev;
#else
    if (!QFileInfo::exists(path) || !QFileInfo::exists(home))
        return std::nullopt;
    // Outside Unix, the volumes' root paths are compared instead.
    return QStorageInfo(path).rootPath() == QStorageInfo(home).rootPath();
#endif
}

// The folder where versions before 4.1.1 kept unfinished files for a
// download whose folder is `download_path`.
std::optional<QString> oldUnfinishedFolder(const QString &download_path)
{
    const QString home = QDir::homePath();
    const std::optional<bool> same = onSameDevice(download_path, home);
    // When either path cannot be examined there is no value, and the upgrade leaves that row's
    // folder unchanged.
    if (!same)
        return std::nullopt;
#ifdef Q_OS_WIN
    if (*same)
        return QDir::toNativeSeparators(QDir(home).filePath(u"AppData/Local/zelvaronix"_s));
    return QDir::toNativeSeparators(QDir(osCommands::findMountPoint(download_path)).filePath(u"zelvaronix"_s));
#else
    // Example: a download folder on the same file system as home maps to .zelvaronix in home; any
    // other maps to .zelvaronix at the folder's mount point.
    if (*same)
        return QDir(home).filePath(u".zelvaronix"_s);
    return QDir(osCommands::findMountPoint(download_path)).filePath(u".zelvaronix"_s);
#endif
}

}  // namespace

void ZelvaronixDB::setDBTablesToDefaultValue()
{
    conn_->run([](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        // At start, every category's time, reverse, limit and after-download switches are turned
        // off.
        db.exec("UPDATE category_db_table SET start_time_enable = 'no', end_time_enable = 'no', reverse = 'no', "
                "limit_enable = 'no', after_download = 'no'");
        // Only the rows that change are written: a long list starts fast.
        db.exec("UPDATE video_finder_db_table SET checking = 'no' WHERE checking IS NOT 'no'");
        // coalesce makes a NULL status count as unfinished. Every status except complete and error
        // becomes stopped.
        db.exec("UPDATE download_db_table SET status = 'stopped' "
                "WHERE coalesce(status, '') NOT IN ('complete', 'error')");
        // Start time, end time and after_download are cleared on any request row that has one of
        // them set.
        db.exec("UPDATE addlink_db_table SET start_time = NULL, end_time = NULL, after_download = NULL "
                "WHERE start_time IS NOT NULL OR end_time IS NOT NULL OR after_download IS NOT NULL");
        transaction.commit();
    });
}

void ZelvaronixDB::resetDataBase()
{
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        // The three fixed categories keep their rows; only their gid lists are emptied.
        const QStringList fixed = {QString::fromLatin1(kAllDownloads), QString::fromLatin1(kSingleDownloads),
                                   QString::fromLatin1(kScheduledDownloads)};
        for (const QString &category : fixed)
            detail::writeGidList(db, category, {});
        // The three placeholders take the fixed names, and every other category row is deleted.
        SQLite::Statement remove(db, "DELETE FROM category_db_table WHERE category NOT IN (?, ?, ?)");
        for (int i = 0; i < fixed.size(); ++i)
            detail::bindText(remove, i + 1, fixed.at(i));
        remove.exec();
        db.exec("DELETE FROM download_db_table");
        db.exec("DELETE FROM addlink_db_table");
        transaction.commit();
    });
    // Stored passwords are removed after the commit, outside the connection.
    forgetAllPasswords();
}

void ZelvaronixDB::correctDataBase()
{
    conn_->run([](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        // The numbered parameters ?1 to ?6 are shared by all three columns; each replace pair maps
        // one unit name.
        SQLite::Statement update(db, "UPDATE download_db_table SET "
                                     "size = replace(replace(replace(size, ?1, ?2), ?3, ?4), ?5, ?6), "
                                     "rate = replace(replace(replace(rate, ?1, ?2), ?3, ?4), ?5, ?6), "
                                     "downloaded_size = replace(replace(replace(downloaded_size, ?1, ?2), ?3, ?4), ?5, ?6)");
        // The pairs bind as ?1 "KB" to ?2 "KiB", and likewise for MB and GB. Example: "12.5 MB"
        // becomes "12.5 MiB".
        const char *const units[] = {"KB", "KiB", "MB", "MiB", "GB", "GiB"};
        for (int i = 0; i < 6; ++i)
            update.bind(i + 1, units[i]);
        update.exec();
        // The stamp is raised inside the same transaction as the rewrite, so both commit together.
        detail::raiseSchemaVersion(db, kSchemaUnitNames);
        transaction.commit();
    });
}

void ZelvaronixDB::correctDataBaseForVersion410()
{
    conn_->run([](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        bool present = false;
        {
            // In table_info, column 1 holds each column's name; the loop stops at the first match.
            SQLite::Statement columns(db, "PRAGMA table_info(addlink_db_table)");
            while (!present && columns.executeStep())
                present = detail::columnText(columns.getColumn(1)) == u"proxy_type";
        }
        // The column is added only when it is absent, so running this again does not try to add it
        // twice.
        if (!present) {
            db.exec("ALTER TABLE addlink_db_table ADD COLUMN proxy_type");
            SQLite::Statement update(db,
                                     "UPDATE addlink_db_table SET proxy_type = ? WHERE ip IS NOT NULL AND ip <> ''");
            update.bind(1, "http");
            update.exec();
        }
        detail::raiseSchemaVersion(db, kSchemaProxyType);
        transaction.commit();
    });
}

void ZelvaronixDB::correctDataBaseForVersion411()
{
    conn_->run([](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        struct Change {
            qint64 id;
            QString folder;
        };
        QList<Change> changes;
        // Each request is joined to its download, keeping only downloads that are not complete; a
        // NULL status counts as not complete.
        SQLite::Statement select(db, "SELECT a.ID, a.download_path FROM download_db_table AS d "
                                     "JOIN addlink_db_table AS a ON a.gid = d.gid "
                                     "WHERE coalesce(d.status, '') <> 'complete' ORDER BY a.ID");
        while (select.executeStep()) {
            const Value path = detail::columnValue(select.getColumn(1));
            // A NULL or empty download path is left as it is.
            if (!path || path->isEmpty())
                continue;
            if (const std::optional<QString> folder = oldUnfinishedFolder(*path))
                changes.append({select.getColumn(0).getInt64(), *folder});
        }
        // The new folders are written only after the select has finished stepping through
        // addlink_db_table.
        SQLite::Statement update(db, "UPDATE addlink_db_table SET download_path = ? WHERE ID = ?");
        for (const Change &change : std::as_const(changes)) {
            detail::bindText(update, 1, change.folder);
            update.bind(2, static_cast<int64_t>(change.id));
            update.exec();
            update.reset();
        }
        // The version stamp commits with the path changes.
        detail::raiseSchemaVersion(db, kSchemaUnfinishedFolder);
        transaction.commit();
    });
}

}  // namespace zdm
