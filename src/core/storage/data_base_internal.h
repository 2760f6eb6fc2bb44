#pragma once
// Pieces shared by the files that implement ZelvaronixDB: column lists and the
// gid-list bookkeeping, which run inside a caller's transaction.

#include "storage/record.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zdm {
class CredentialStore;
}

namespace zdm::detail {

// Columns of the category table in table order.
const QStringList &categoryFields();
// The option columns of a category (all but category and gid_list).
const QStringList &categoryOptionFields();
// The columns of the request record that hold secrets.
const QStringList &secretFields();
// Columns of the job table and the progress table without ID.
const QStringList &videoFinderFields();
const QStringList &videoFinderFields2();

// The value a new category's option column gets.
QString defaultCategoryValue(const QString &field);

// The category's list; no value when there is no such category.
std::optional<QStringList> readGidList(SQLite::Database &db, const QString &category);
void writeGidList(SQLite::Database &db, const QString &category, const QStringList &gids);
// Appends `gids` at the end of the category's list (nothing when the
// category does not exist).
void appendToGidList(SQLite::Database &db, const QString &category, const QStringList &gids);
// Takes every one of `gids` out of the category's list; gids not listed are
// skipped.
void removeFromGidList(SQLite::Database &db, const QString &category, const QStringList &gids);

// The schema stamp, and raising it to `version` (never lowering it), inside
// the caller's transaction.
int schemaVersion(SQLite::Database &db);
void raiseSchemaVersion(SQLite::Database &db, int version);

// Inserts download rows (every gid appended to its category's list and to
// "All Downloads"), and request records (passwords and after_download left
// empty; returns their IDs), inside the caller's transaction.
void insertDownloadRows(SQLite::Database &db, const RecordList &list_);
QList<qint64> insertAddLinkRows(SQLite::Database &db, const RecordList &list_);

// The digest row of a download, replacing what was there (result forgotten);
// and the rows of the requests that carry the user's "checksum"
// ("algorithm:hex"), inside the caller's transaction.
void upsertChecksum(SQLite::Database &db, const QString &gid, const QString &algorithm, const QString &expected,
                    const QString &source);
void insertUserChecksums(SQLite::Database &db, const RecordList &requests);

// The text of `key`, which must be present with a value.
QString requiredKey(const Record &record, const QString &key, const char *operation);

// One password to keep under (gid, field); an empty secret removes the entry.
struct PasswordChange {
    QString gid;
    QString field;
    QString secret;
};

// A column of a request record as a committed change left it, so that the
// change can be taken back.
struct ColumnChange {
    qint64 id;  // the row's ID
    QString column;
    Value before;
    Value after;
};

// The password changes that `record` carries: each secret field present in
// it, with or without a value. `only_values` skips fields without a value
// (an insert has nothing to remove).
QList<PasswordChange> passwordChanges(const Record &record, bool only_values);

// Applies `changes` in order. When one fails, those already applied get back
// what the store held before them, and the failure is rethrown.
void applyPasswordChanges(CredentialStore &store, const QList<PasswordChange> &changes);

// Puts back each changed column that still holds what the change wrote (a
// later change by another caller stays).
void undoColumnChanges(SQLite::Database &db, const QList<ColumnChange> &changes);

}  // namespace zdm::detail
