#pragma once
// The program's three databases.
//
//   ZelvaronixDB  "zelvaronix.db" in the configuration folder: categories and
//                 their ordered download lists, the download rows, the request
//                 record of each download and the two media-job tables.
//   TempDB        in memory: which downloads and queues run in this process and
//                 where each stands with a pending shutdown request.
//   PluginsDB     "plugins.db" in the scratch folder: links that another process
//                 (a second start, a browser) hands to the running instance.
//
// Threads: one object may be used from any number of threads at once; each
// object runs one operation at a time (operations block until it is free).
// Processes: several processes may open the same file. A busy time-out makes an
// operation wait for another process's writer instead of failing, and every
// operation that reads and then writes does so in one immediate transaction.
//
// Errors: every operation (and the constructors) throws zdm::DatabaseError
// when SQL fails (a missing table, a broken file, a violated key, a closed
// connection) or when the credential store cannot keep a password. The
// operation's transaction is then rolled back and the object is free again.
//
// Passwords: the credential store is never called while the object is
// busy, so a slow keyring (one waiting for its user to unlock it) holds up
// only the calls that need a password. A change of passwords is applied
// after its rows have committed, in the order of those commits; when the
// store refuses it, the rows are put back as they were and so are the
// passwords already changed (an older entry gets its old value back). A
// change whose rows fail never reaches the store.
// A record without the key that identifies it (an insert without "gid" or
// "category") is refused with std::invalid_argument before anything is
// written. Searches that find nothing give std::nullopt, false or an empty
// list; they never throw for a missing row.
//
// Partial updates: a field that is absent, or present with std::nullopt,
// leaves its column unchanged (an empty text is a value and is written),
// except in updateAddLinkTable, where std::nullopt empties the column.
//
// Every value reaches SQL as a bound parameter.

#include "storage/record.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

namespace zdm {

class CredentialStore;

namespace detail {
class Connection;
struct PasswordChange;
}

// A failed database or credential-store operation. `code()` is SQLite's
// extended result code, or 0 when the failure did not come from SQLite.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string &what, int code = 0) : std::runtime_error(what), code_(code) {}
    int code() const noexcept { return code_; }
    // A primary key, unique or foreign key rule refused the change.
    bool isConstraintViolation() const noexcept { return (code_ & 0xff) == 19; }

private:
    int code_;
};

// Records keyed by gid, kept in the order the table holds them.
class GidRecordMap {
public:
    using Entry = std::pair<QString, Record>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Appends; a key already present keeps its place and gets the new record.
    void insert(const QString &gid, Record record);
    bool contains(const QString &gid) const { return index_.contains(gid); }
    const Record *find(const QString &gid) const;
    std::optional<Record> value(const QString &gid) const;
    QStringList keys() const;
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.cbegin(); }
    const_iterator end() const { return entries_.cend(); }

private:
    std::vector<Entry> entries_;
    QHash<QString, qsizetype> index_;
};

// A row of the category table. `fields` holds the text columns by name
// ("category", "start_time_enable", "start_time", "end_time_enable",
// "end_time", "reverse", "limit_enable", "limit_value", "after_download");
// `gid_list` the category's downloads in order.
//   Read:   every field is present and gid_list is always set.
//   Insert: a missing field takes the value a new queue gets ("no", "0:0",
//           "0K"); a missing gid_list is the empty list.
//   Update: a missing field or one without value is left unchanged, and so is
//           the list when gid_list is not set.
// On insert and update, fields["gid_list"] may also carry the list as list
// text; it is used when the gid_list member is not set.
struct CategoryRecord {
    Record fields;
    std::optional<QStringList> gid_list;
};

// The gids of all media jobs, in table order.
struct VideoFinderGids {
    QStringList all;    // each job's video gid followed by its audio gid
    QStringList video;  // the video gids
    QStringList audio;  // the audio gids
};

inline constexpr const char *kDataBaseFileName = "zelvaronix.db";
inline constexpr const char *kPluginsDataBaseFileName = "plugins.db";
inline constexpr const char *kScratchFolderName = "zelvaronix_tmp";
inline constexpr const char *kPluginReadyMarker = "zelvaronix-plugin-ready";
inline constexpr const char *kShowWindowMarker = "show-window";

// The schema stamp a database carries in "PRAGMA user_version": the last
// upgrade it has been through. A database made by a version that did not
// stamp carries 0; a new one gets kCurrentSchema when its tables are made.
inline constexpr int kSchemaUnstamped = 0;
inline constexpr int kSchemaUnitNames = 1;        // correctDataBase
inline constexpr int kSchemaProxyType = 2;        // correctDataBaseForVersion410
inline constexpr int kSchemaUnfinishedFolder = 3; // correctDataBaseForVersion411
inline constexpr int kSchemaPasswordsMoved = 4;   // movePasswordsToCredentialStore
inline constexpr int kCurrentSchema = kSchemaPasswordsMoved;

inline constexpr const char *kAllDownloads = "All Downloads";
inline constexpr const char *kSingleDownloads = "Single Downloads";
inline constexpr const char *kScheduledDownloads = "Scheduled Downloads";

// The scratch folder "zelvaronix_tmp" in the configuration folder, and the
// paths of the hand-off database and of the two marker files in it.
QString scratchFolder();
QString pluginsDataBasePath();
QString pluginReadyMarkerPath();
QString showWindowMarkerPath();

// A database file and the files SQLite keeps beside it ("-wal", "-shm",
// "-journal"), all readable by their owner only.
QStringList dataBaseFiles(const QString &path);

// The download database.
class ZelvaronixDB {
public:
    // Opens (and creates) `file_path`, by default "zelvaronix.db" in the
    // configuration folder; ":memory:" gives a private in-memory database.
    // Passwords go to `credentials`; without one, the default store of the
    // configuration folder (CredentialStore::defaultStore()) is used.
    explicit ZelvaronixDB(const QString &file_path = QString(), std::shared_ptr<CredentialStore> credentials = nullptr);
    ~ZelvaronixDB();
    ZelvaronixDB(const ZelvaronixDB &) = delete;
    ZelvaronixDB &operator=(const ZelvaronixDB &) = delete;

    // Lifecycle
    // Creates what is missing; a database that had no tables before is
    // stamped kCurrentSchema.
    void createTables();
    // The stamp of "PRAGMA user_version"; setting it marks what the rows
    // have been through (the importer of the oldest files lowers it).
    int schemaVersion();
    void setSchemaVersion(int version);
    void closeConnections();

    // Inserting
    void insertInCategoryTable(const CategoryRecord &dict_);
    // Rows with all thirteen columns, in one transaction; their gids are
    // appended in list order to their category's list and to "All Downloads".
    void insertInDownloadTable(const RecordList &list_);
    // after_download is written empty; the two passwords go to the credential
    // store and their columns stay empty.
    void insertInAddLinkTable(const RecordList &list_);
    // New downloads whole: their rows, their places in the lists and their
    // request records in one transaction, then their passwords. A request
    // record's "checksum" ("sha-256:HEX", as the user gave it) becomes the
    // download's digest row with the source "user". When a
    // password cannot be kept, nothing of them is left behind.
    void insertNewDownloads(const RecordList &rows, const RecordList &requests);
    void insertInVideoFinderTable(const RecordList &list_);
    void insertInVideoFinderTable2(const Record &dict_);

    // Reading
    std::optional<Record> searchGidInDownloadTable(const QString &gid);
    GidRecordMap returnItemsInDownloadTable(const std::optional<QString> &category = std::nullopt);
    // The texts of the first `columns` fields of every download (of one
    // category, or all), keyed by gid; a column without value is empty.
    // For filling the download list: no record per row is made.
    QHash<QString, QStringList> returnTextsInDownloadTable(qsizetype columns,
                                                           const std::optional<QString> &category = std::nullopt);
    // All twenty fields; the passwords come from the credential store (or
    // from the column, where an older version left them there), which is
    // asked only for the ones the row records as kept there. With
    // Passwords::Left the store is not asked at all (callers that need only
    // the folder or the link).
    enum class Passwords { Included, Left };
    std::optional<Record> searchGidInAddLinkTable(const QString &gid, Passwords passwords = Passwords::Included);
    // Whether `gid` has a request record; never asks the credential store.
    bool hasAddLinkRecord(const QString &gid);
    bool searchLinkInAddLinkTable(const QString &link);
    std::optional<Record> searchGidInVideoFinderTable(const QString &gid);
    std::optional<Record> searchGidInVideoFinderTable2(const QString &gid);
    std::optional<CategoryRecord> searchCategoryInCategoryTable(const QString &category);
    QStringList categoriesList();
    QStringList findActiveDownloads(const std::optional<QString> &category = std::nullopt);
    VideoFinderGids returnVideoFinderGids();

    // The digest row of a download: "gid", "algorithm", "expected", "source"
    // and "result"; no value when nothing is known of it.
    std::optional<Record> searchGidInChecksumTable(const QString &gid);

    // Updating
    // The digest the finished file must have, replacing what was known and
    // forgetting an earlier result. `algorithm` is a digest header's name
    // ("sha-256"), `expected` lower-case hex.
    void setExpectedChecksum(const QString &gid, const QString &algorithm, const QString &expected,
                             const QString &source);
    // What verifying found; the row must exist.
    void setChecksumResult(const QString &gid, const QString &result);
    void removeChecksum(const QString &gid);
    // Keys that are not columns (a status record's "error") are ignored; a
    // record without "gid" is skipped. One commit for the whole list.
    void updateDownloadTable(const RecordList &list_);
    void updateCategoryTable(const QList<CategoryRecord> &list_);
    // Sets exactly the present fields of the request record of each "gid".
    void updateAddLinkTable(const RecordList &list_);
    // By "video_gid" when the record has one, else by "audio_gid".
    void updateVideoFinderTable(const RecordList &list_);
    void updateVideoFinderTable2(const Record &dict_);
    void setDefaultGidInAddlinkTable(const QString &gid, bool start_time = false, bool end_time = false,
                                     bool after_download = false);
    void setDBTablesToDefaultValue();

    // Deleting (the download's request record, jobs, progress rows and
    // stored passwords go with it)
    void deleteItemInDownloadTable(const QString &gid, const QString &category);
    // Throws std::invalid_argument for the three fixed categories.
    void deleteCategory(const QString &category);
    void resetDataBase();

    // Upgrading databases made by older versions. Each one raises the stamp
    // to its own level in the transaction that does its work.
    void correctDataBase();
    void correctDataBaseForVersion410();
    void correctDataBaseForVersion411();
    // Moves passwords that an older version left in the request records into
    // the credential store: each is stored first, and only the columns whose
    // value is then safely kept are emptied. The file is then rewritten
    // (secure_delete, a checkpoint and VACUUM) so that the old values leave
    // its bytes. Returns how many moved; throws, with every column still
    // holding its value, when the store refuses one.
    int movePasswordsToCredentialStore();

    // The credential store that keeps this database's passwords.
    CredentialStore &credentialStore() const { return *credentials_; }

    // The database file (":memory:" for a database in memory), for a helper
    // process that opens a connection of its own.
    QString filePath() const;

private:
    // Applies `changes` to the credential store; when it refuses them, runs
    // `undo` in a transaction of its own and rethrows.
    void keepPasswords(const QList<detail::PasswordChange> &changes,
                       const std::function<void(SQLite::Database &)> &undo);
    void forgetPasswords(const QStringList &gids);
    void forgetAllPasswords();

    std::unique_ptr<detail::Connection> conn_;
    std::shared_ptr<CredentialStore> credentials_;
    // Held by an operation that changes passwords from before its rows are
    // written until its passwords are: changes reach the store in the order
    // of their commits. Never taken while conn_ is held.
    std::mutex passwords_mutex_;
};

// The session tables of this process, in memory.
class TempDB {
public:
    TempDB();
    ~TempDB();
    TempDB(const TempDB &) = delete;
    TempDB &operator=(const TempDB &) = delete;

    void createTables();
    // Adds (empty, gid, "active", empty). Throws DatabaseError with
    // isConstraintViolation() when the gid is already there.
    void insertInSingleTable(const QString &gid);
    // Adds (empty, category, empty). Throws like insertInSingleTable when the
    // row exists.
    void insertInQueueTable(const QString &category);
    // Partial update of "shutdown" and "status" of the row of record["gid"].
    void updateSingleTable(const Record &dict_);
    // Partial update of "shutdown" of the row of record["category"].
    void updateQueueTable(const Record &dict_);
    // Sets "shutdown" of the row of `gid` (of the queue table's row of
    // `category` when one is given) to `value` only while it has no value:
    // a value written meanwhile stays. The test and the write are one step.
    void setShutdownIfUnset(const QString &gid, const QString &category, const QString &value);
    // {"shutdown", "status"}; shutdown has no value when empty.
    std::optional<Record> returnGid(const QString &gid);
    // {"shutdown"}; no value when empty.
    std::optional<Record> returnCategory(const QString &category);
    void resetDataBase();
    void closeConnections();

private:
    std::unique_ptr<detail::Connection> conn_;
};

// The link hand-off table between processes.
class PluginsDB {
public:
    // Opens (and creates) `file_path`, by default pluginsDataBasePath(); the
    // folder is created when missing.
    explicit PluginsDB(const QString &file_path = QString());
    ~PluginsDB();
    PluginsDB(const PluginsDB &) = delete;
    PluginsDB &operator=(const PluginsDB &) = delete;

    void createTables();
    // Each record: link, referer, load_cookies, user_agent, header, out
    // (missing ones are written empty), stored with status "new", in list
    // order, in one transaction. The records of one call are one hand-off.
    void insertInPluginsTable(const RecordList &list_);
    // The rows still "new", in row order, as records of the six fields above;
    // exactly those rows are marked "old" in the same transaction.
    RecordList returnNewLinks();
    // The same rows, one list per hand-off (the records of one
    // insertInPluginsTable call), in the order they were handed over.
    QList<RecordList> returnNewHandOffs();
    void deleteOldLinks();
    void closeConnections();

private:
    std::unique_ptr<detail::Connection> conn_;
};

}  // namespace zdm
