// ZelvaronixDB: opening, the schema and the fixed categories; the paths of
// the scratch folder; the ordered record map.

#include "storage/data_base.h"

#include "storage/credential_store.h"
#include "storage/data_base_internal.h"
#include "storage/list_text.h"
#include "storage/sql_connection.h"
#include "support/private_files.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QSet>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// createTables runs these in order on every call; IF NOT EXISTS lets them run again on an existing
// file. Each index follows the table it is built on, since CREATE INDEX needs that table to exist.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS category_db_table("
    "category TEXT PRIMARY KEY, start_time_enable TEXT, start_time TEXT, end_time_enable TEXT, "
    "end_time TEXT, reverse TEXT, limit_enable TEXT, limit_value TEXT, after_download TEXT, gid_list TEXT)",

    "CREATE TABLE IF NOT EXISTS download_db_table("
    "file_name TEXT, status TEXT, size TEXT, downloaded_size TEXT, percent TEXT, connections TEXT, "
    "rate TEXT, estimate_time_left TEXT, gid TEXT PRIMARY KEY, link TEXT, first_try_date TEXT, "
    "last_try_date TEXT, category TEXT, "
    "FOREIGN KEY(category) REFERENCES category_db_table(category) ON UPDATE CASCADE ON DELETE CASCADE)",

    "CREATE TABLE IF NOT EXISTS addlink_db_table("
    "ID INTEGER PRIMARY KEY, gid TEXT, out TEXT, start_time TEXT, end_time TEXT, link TEXT, ip TEXT, "
    "port TEXT, proxy_user TEXT, proxy_passwd TEXT, download_user TEXT, download_passwd TEXT, "
    "connections TEXT, limit_value TEXT, download_path TEXT, referer TEXT, load_cookies TEXT, "
    "user_agent TEXT, header TEXT, after_download TEXT, proxy_type TEXT, secrets TEXT, "
    "FOREIGN KEY(gid) REFERENCES download_db_table(gid) ON UPDATE CASCADE ON DELETE CASCADE)",

    "CREATE TABLE IF NOT EXISTS video_finder_db_table("
    "ID INTEGER PRIMARY KEY, video_gid TEXT, audio_gid TEXT, video_completed TEXT, "
    "audio_completed TEXT, muxing_status TEXT, checking TEXT, download_path TEXT, "
    "FOREIGN KEY(video_gid) REFERENCES download_db_table(gid) ON DELETE CASCADE, "
    "FOREIGN KEY(audio_gid) REFERENCES download_db_table(gid) ON DELETE CASCADE)",

    "CREATE TABLE IF NOT EXISTS video_finder_db_table2("
    "ID INTEGER PRIMARY KEY, gid TEXT, download_status TEXT, file_name TEXT, eta TEXT, "
    "download_speed_str TEXT, downloaded_size REAL, file_size REAL, download_percent INT, "
    "fragments TEXT, error_message TEXT, "
    "FOREIGN KEY(gid) REFERENCES download_db_table(gid) ON DELETE CASCADE ON UPDATE CASCADE)",

    // What is known about each download's digest: the expected value, where
    // it came from ("user", "server header", "server checksum file") and what
    // verifying the finished file found ("verified", "mismatch").
    "CREATE TABLE IF NOT EXISTS checksum_db_table("
    "gid TEXT PRIMARY KEY, algorithm TEXT, expected TEXT, source TEXT, result TEXT, "
    "FOREIGN KEY(gid) REFERENCES download_db_table(gid) ON UPDATE CASCADE ON DELETE CASCADE)",

    // Lookups by gid and the cascades from a deleted download would scan
    // these tables without an index on their gid columns.
    "CREATE INDEX IF NOT EXISTS addlink_db_table_gid ON addlink_db_table(gid)",
    "CREATE INDEX IF NOT EXISTS video_finder_db_table_video_gid ON video_finder_db_table(video_gid)",
    "CREATE INDEX IF NOT EXISTS video_finder_db_table_audio_gid ON video_finder_db_table(audio_gid)",
    "CREATE INDEX IF NOT EXISTS video_finder_db_table2_gid ON video_finder_db_table2(gid)",
    "CREATE INDEX IF NOT EXISTS download_db_table_category ON download_db_table(category)",
};

// Binds by position in the category table's column order: the name at 1, the eight option fields
// at 2 to 9, the empty gid list at 10. INSERT OR IGNORE leaves an existing row of that name
// unchanged.
void insertFixedCategory(SQLite::Database &db, const QString &name)
{
    SQLite::Statement insert(db, "INSERT OR IGNORE INTO category_db_table VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int index = 1;
    detail::bindText(insert, index++, name);
    for (const QString &field : detail::categoryOptionFields())
        detail::bindText(insert, index++, detail::defaultCategoryValue(field));
    // After the loop index is 10: it starts at 1, goes to 2 after the name, and the loop adds 8.
    detail::bindText(insert, index, toListText({}));
    insert.exec();
}

}  // namespace

// Derived from the configuration folder on every call, not cached.
QString scratchFolder()
{
    return QDir(determineConfigFolder()).filePath(QString::fromLatin1(kScratchFolderName));
}

QString pluginsDataBasePath()
{
    return QDir(scratchFolder()).filePath(QString::fromLatin1(kPluginsDataBaseFileName));
}

QString pluginReadyMarkerPath()
{
    return QDir(scratchFolder()).filePath(QString::fromLatin1(kPluginReadyMarker));
}

QString showWindowMarkerPath()
{
    return QDir(scratchFolder()).filePath(QString::fromLatin1(kShowWindowMarker));
}

// The database file with its SQLite companions (write-ahead log, shared memory, rollback journal),
// so callers can act on all four at once.
QStringList dataBaseFiles(const QString &path)
{
    return {path, path + u"-wal"_s, path + u"-shm"_s, path + u"-journal"_s};
}

// entries_ keeps insertion order and index_ maps each gid to its position there; inserting a known
// gid replaces its record in place. Example: insert a, b, then a again gives keys a, b with a's
// new record.
void GidRecordMap::insert(const QString &gid, Record record)
{
    const auto it = index_.constFind(gid);
    if (it != index_.cend()) {
        entries_[static_cast<size_t>(*it)].second = std::move(record);
        return;
    }
    index_.insert(gid, static_cast<qsizetype>(entries_.size()));
    entries_.emplace_back(gid, std::move(record));
}

const Record *GidRecordMap::find(const QString &gid) const
{
    const auto it = index_.constFind(gid);
    // The pointer points into entries_ rather than at a copy.
    return it == index_.cend() ? nullptr : &entries_[static_cast<size_t>(*it)].second;
}

std::optional<Record> GidRecordMap::value(const QString &gid) const
{
    // Returns a copy, so the caller's value does not depend on later inserts.
    if (const Record *record = find(gid))
        return *record;
    return std::nullopt;
}

QStringList GidRecordMap::keys() const
{
    // Keys come back in first-insertion order.
    QStringList result;
    result.reserve(size());
    for (const Entry &entry : entries_)
        result << entry.first;
    return result;
}

// Without a store given, the process-wide default store is used.
ZelvaronixDB::ZelvaronixDB(const QString &file_path, std::shared_ptr<CredentialStore> credentials)
    : credentials_(credentials ? std::move(credentials) : CredentialStore::defaultStore())
{
    QString path = file_path;
    // An empty path means the default file in the configuration folder, which is made private
    // first.
    if (path.isEmpty()) {
        const QString folder = determineConfigFolder();
        makePrivateFolder(folder);
        path = QDir(folder).filePath(QString::fromLatin1(kDataBaseFileName));
    }
    // Opened with a write-ahead journal.
    conn_ = std::make_unique<detail::Connection>(path, detail::Connection::Journal::WriteAhead);
    // Request tables made before the column "secrets" existed get it: an
    // empty one means "not known", and both passwords are looked up.
    conn_->run([](SQLite::Database &db) {
        // With no request table yet, createTables will create it with the column already present.
        if (!db.tableExists("addlink_db_table"))
            return;
        detail::WriteTransaction transaction(db);
        SQLite::Statement columns(db, "PRAGMA table_info(addlink_db_table)");
        while (columns.executeStep()) {
            // Column 1 of table_info is the column name; finding "secrets" returns without
            // committing, so nothing changes.
            if (detail::columnText(columns.getColumn(1)) == u"secrets")
                return;
        }
        columns.reset();
        db.exec("ALTER TABLE addlink_db_table ADD COLUMN secrets TEXT");
        transaction.commit();
    });
}

ZelvaronixDB::~ZelvaronixDB() = default;

QString ZelvaronixDB::filePath() const { return conn_->path(); }

void ZelvaronixDB::createTables()
{
    conn_->run([](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        // A file without any table is new; one with tables of ours was made
        // by some version, perhaps one that did not stamp.
        const bool fresh = db.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt() == 0;
        for (const char *statement : kSchema)
            db.exec(statement);
        // Only a new file is stamped with the current version; an existing file keeps its version,
        // and raiseSchemaVersion never lowers it.
        if (fresh)
            detail::raiseSchemaVersion(db, kCurrentSchema);
        // A missing All Downloads row adds All and Single Downloads together; Scheduled Downloads
        // is checked on its own, so a file that lacks only that row gets it.
        if (!detail::readGidList(db, QString::fromLatin1(kAllDownloads))) {
            insertFixedCategory(db, QString::fromLatin1(kAllDownloads));
            insertFixedCategory(db, QString::fromLatin1(kSingleDownloads));
        }
        if (!detail::readGidList(db, QString::fromLatin1(kScheduledDownloads)))
            insertFixedCategory(db, QString::fromLatin1(kScheduledDownloads));
        transaction.commit();
    });
}

int ZelvaronixDB::schemaVersion()
{
    // run() hands back the lambda's result.
    return conn_->run([](SQLite::Database &db) { return detail::schemaVersion(db); });
}

void ZelvaronixDB::setSchemaVersion(int version)
{
    conn_->run([version](SQLite::Database &db) { db.exec("PRAGMA user_version = " + std::to_string(version)); });
}

void ZelvaronixDB::closeConnections()
{
    conn_->close();
}

namespace detail {

// Same order as the columns of category_db_table, since rows are bound by position.
const QStringList &categoryFields()
{
    static const QStringList fields = {u"category"_s,     u"start_time_enable"_s, u"start_time"_s, u"end_time_enable"_s,
                                       u"end_time"_s,     u"reverse"_s,           u"limit_enable"_s, u"limit_value"_s,
                                       u"after_download"_s, u"gid_list"_s};
    return fields;
}

const QStringList &categoryOptionFields()
{
    // With ten fields, mid(1, 8) drops the first ("category") and last ("gid_list"), leaving the
    // eight option columns.
    static const QStringList fields = categoryFields().mid(1, categoryFields().size() - 2);
    return fields;
}

// The request-record columns that hold passwords, matching the field names the credential store
// files secrets under.
const QStringList &secretFields()
{
    static const QStringList fields = {u"proxy_passwd"_s, u"download_passwd"_s};
    return fields;
}

const QStringList &videoFinderFields()
{
    static const QStringList fields = {u"video_gid"_s, u"audio_gid"_s, u"video_completed"_s, u"audio_completed"_s,
                                       u"muxing_status"_s, u"checking"_s, u"download_path"_s};
    return fields;
}

const QStringList &videoFinderFields2()
{
    static const QStringList fields = {u"gid"_s,       u"download_status"_s,    u"file_name"_s,
                                       u"eta"_s,       u"download_speed_str"_s, u"downloaded_size"_s,
                                       u"file_size"_s, u"download_percent"_s,   u"fragments"_s,
                                       u"error_message"_s};
    return fields;
}

// Times default to "0:0", the limit to "0K", the gid list to an empty list, every other option to
// "no".
QString defaultCategoryValue(const QString &field)
{
    if (field == u"start_time" || field == u"end_time")
        return u"0:0"_s;
    if (field == u"limit_value")
        return u"0K"_s;
    if (field == u"gid_list")
        return toListText({});
    return u"no"_s;
}

// nullopt means the category row does not exist; a row whose gid_list is NULL gives an empty list,
// so callers can tell a missing category from an empty one.
std::optional<QStringList> readGidList(SQLite::Database &db, const QString &category)
{
    SQLite::Statement select(db, "SELECT gid_list FROM category_db_table WHERE category = ?");
    bindText(select, 1, category);
    if (!select.executeStep())
        return std::nullopt;
    const Value text = columnValue(select.getColumn(0));
    return text ? parseListText(*text) : QStringList();
}

// Rewrites the whole list; when no row has that category, the update changes nothing.
void writeGidList(SQLite::Database &db, const QString &category, const QStringList &gids)
{
    SQLite::Statement update(db, "UPDATE category_db_table SET gid_list = ? WHERE category = ?");
    bindText(update, 1, toListText(gids));
    bindText(update, 2, category);
    update.exec();
}

// Appends without checking for duplicates; empty gids or a missing category write nothing.
void appendToGidList(SQLite::Database &db, const QString &category, const QStringList &gids)
{
    if (gids.isEmpty())
        return;
    std::optional<QStringList> list = readGidList(db, category);
    if (!list)
        return;
    *list << gids;
    writeGidList(db, category, *list);
}

// Every occurrence of each gid is removed; a single gid skips building a set.
void removeFromGidList(SQLite::Database &db, const QString &category, const QStringList &gids)
{
    std::optional<QStringList> list = readGidList(db, category);
    if (!list || gids.isEmpty())
        return;
    const qsizetype before = list->size();
    if (gids.size() == 1) {
        list->removeAll(gids.first());
    } else {
        const QSet<QString> drop(gids.cbegin(), gids.cend());
        list->removeIf([&drop](const QString &gid) { return drop.contains(gid); });
    }
    // Writes only when the size shows something was removed.
    if (list->size() != before)
        writeGidList(db, category, *list);
}

// user_version is kept in the database header and reads 0 on a file never stamped.
int schemaVersion(SQLite::Database &db)
{
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Only raises: a file already at or above `version` is left as it is.
void raiseSchemaVersion(SQLite::Database &db, int version)
{
    if (schemaVersion(db) < version)
        db.exec("PRAGMA user_version = " + std::to_string(version));
}

// Throws when the key is absent or present with no value; `operation` names the caller, e.g. a
// missing gid under "update" gives "update: the record has no gid".
QString requiredKey(const Record &record, const QString &key, const char *operation)
{
    const auto it = record.constFind(key);
    if (it == record.cend() || !it->has_value())
        throw std::invalid_argument(std::string(operation) + ": the record has no " + key.toStdString());
    return **it;
}

}  // namespace detail

}  // namespace zdm
