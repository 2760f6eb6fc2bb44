// ZelvaronixDB: the request records and their passwords.
//
// The two password fields never reach the table: inserts and updates hand
// them to the credential store under (gid, field name) and leave the columns
// empty; searchGidInAddLinkTable fills them back in. A value that an older
// version left in a column is still read.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/sql_connection.h"
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// True for the field names whose values belong in the credential store; their columns are always
// written empty here, whatever the record holds.
bool isSecret(const QString &field)
{
    return detail::secretFields().contains(field);
}

// The request record's columns in addLinkFields() order with "secrets" appended last, so
// searchGidInAddLinkTable finds it at index addLinkFields().size(). When several rows share the
// gid, the one with the lowest ID is read.
QString selectAddLink()
{
    return u"SELECT "_s + detail::joinedColumns(addLinkFields()) +
           u", secrets FROM addlink_db_table WHERE gid = ? ORDER BY ID LIMIT 1"_s;
}

// The "secrets" column: the names of the secret fields that the credential
// store holds for the row, joined by commas. `known` is what it said before;
// each secret field present in `record` is added (with a value) or taken
// out (without one).
QString secretsText(const Record &record, QStringList known)
{
    // Example: known holds the first secret field, and the record gives that field an empty text
    // and the second one a value. The first is dropped and the second added, so the result names
    // only the second.
    for (const QString &field : detail::secretFields()) {
        const auto it = record.constFind(field);
        if (it == record.cend())
            continue;
        known.removeAll(field);
        if (!it->value_or(QString()).isEmpty())
            known << field;
    }
    // Rebuilt in secretFields() order, so the same set always yields the same text and the caller
    // can compare before and after as plain text.
    QStringList ordered;
    for (const QString &field : detail::secretFields()) {
        if (known.contains(field))
            ordered << field;
    }
    return ordered.join(u',');
}

bool changesSecrets(const Record &record)
{
    // A secret field that is present without a value also counts, because it asks for the stored
    // password to be removed.
    for (const QString &field : detail::secretFields()) {
        if (record.contains(field))
            return true;
    }
    return false;
}

// Sets the present fields of the request records of record["gid"] and
// notes in `undo` what each changed column held before. False when the
// record changes nothing (no such gid, no field).
bool updateAddLinkRow(SQLite::Database &db, const Record &record, QList<detail::ColumnChange> &undo)
{
    // A record without a gid changes nothing.
    const Value gid = record.value(u"gid"_s);
    if (!gid)
        return false;
    QStringList columns;
    for (const QString &name : addLinkFields()) {
        if (name != u"gid" && record.contains(name))
            columns << name;
    }
    if (columns.isEmpty())
        return false;

    // Every row with this gid is read before the update, so each column's old value can be
    // recorded for undo.
    SQLite::Statement select(db, detail::utf8(u"SELECT ID, "_s + detail::joinedColumns(columns) +
                                              u" FROM addlink_db_table WHERE gid = ?"_s));
    detail::bindText(select, 1, *gid);
    QList<detail::ColumnChange> changed;
    bool found = false;
    while (select.executeStep()) {
        found = true;
        const qint64 id = select.getColumn(0).getInt64();
        for (int i = 0; i < columns.size(); ++i) {
            const QString &column = columns.at(i);
            const Value before = detail::columnValue(select.getColumn(i + 1));
            // Secret columns are written NULL, so their value after the update is always
            // std::nullopt, whatever the record carries.
            const Value after = isSecret(column) ? std::nullopt : record.value(column);
            // Only columns whose value really changes are recorded, so undo puts back just those.
            if (before != after)
                changed.append({id, column, before, after});
        }
    }
    if (!found)
        return false;

    // Builds "SET a = ?, b = ?" in the order of `columns`. The values are bound in the same order,
    // with the gid last for the WHERE clause.
    QString sql = u"UPDATE addlink_db_table SET "_s;
    for (qsizetype i = 0; i < columns.size(); ++i)
        sql += (i ? u", "_s : QString()) + columns.at(i) + u" = ?"_s;
    SQLite::Statement update(db, detail::utf8(sql + u" WHERE gid = ?"_s));
    int index = 1;
    for (const QString &column : std::as_const(columns))
        detail::bindValue(update, index++, isSecret(column) ? std::nullopt : record.value(column));
    detail::bindText(update, index, *gid);
    update.exec();
    if (changesSecrets(record)) {
        // An unknown set stays unknown unless the record names both.
        const bool names_all = std::ranges::all_of(detail::secretFields(),
                                                   [&](const QString &field) { return record.contains(field); });
        SQLite::Statement rows(db, "SELECT ID, secrets FROM addlink_db_table WHERE gid = ?");
        detail::bindText(rows, 1, *gid);
        while (rows.executeStep()) {
            const Value before = detail::columnValue(rows.getColumn(1));
            if (!before && !names_all)
                continue;
            const Value after = secretsText(record, before.value_or(QString()).split(u',', Qt::SkipEmptyParts));
            if (before != after)
                changed.append({rows.getColumn(0).getInt64(), u"secrets"_s, before, after});
        }
        // Only the "secrets" entries are written here; the other changes were already applied by
        // the UPDATE above and are collected only for undo.
        SQLite::Statement set(db, "UPDATE addlink_db_table SET secrets = ? WHERE ID = ?");
        for (const detail::ColumnChange &change : std::as_const(changed)) {
            if (change.column != u"secrets")
                continue;
            detail::bindValue(set, 1, change.after);
            set.bind(2, static_cast<int64_t>(change.id));
            set.exec();
            set.reset();
        }
    }
    // The changes are added to `undo` only after every write has succeeded; if one throws, the
    // caller's transaction is rolled back instead.
    undo << changed;
    return true;
}

}  // namespace

namespace detail {

// Needs an open transaction from the caller. A single prepared statement is reset and reused for
// each row. The rowids come back in list order so that the rows can later be deleted by ID.
QList<qint64> insertAddLinkRows(SQLite::Database &db, const RecordList &list_)
{
    const QStringList &names = addLinkFields();
    SQLite::Statement insert(db, utf8(u"INSERT INTO addlink_db_table ("_s + joinedColumns(names) + u", secrets) VALUES ("_s +
                                      placeholders(names.size() + 1) + u")"_s));
    QList<qint64> ids;
    for (const Record &record : list_) {
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            const bool empty = isSecret(name) || name == u"after_download";
            bindValue(insert, i + 1, empty ? std::nullopt : record.value(name));
        }
        // With nothing known beforehand, "secrets" names exactly the secret fields that the record
        // gives a non-empty value.
        bindText(insert, static_cast<int>(names.size()) + 1, secretsText(record, QStringList()));
        insert.exec();
        insert.reset();
        ids << db.getLastInsertRowid();
    }
    return ids;
}

}  // namespace detail

void ZelvaronixDB::insertInAddLinkTable(const RecordList &list_)
{
    QList<detail::PasswordChange> passwords;
    for (const Record &record : list_) {
        // Every gid is checked before the lock or the write, so a bad record leaves the table
        // untouched.
        detail::requiredKey(record, u"gid"_s, "insertInAddLinkTable");
        passwords << detail::passwordChanges(record, true);
    }
    // The password lock is taken only when passwords change. It is taken before the connection and
    // held through keepPasswords, so store changes follow the order of the commits.
    std::unique_lock order(passwords_mutex_, std::defer_lock);
    if (!passwords.isEmpty())
        order.lock();
    const QList<qint64> ids = conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        QList<qint64> inserted = detail::insertAddLinkRows(db, list_);
        transaction.commit();
        return inserted;
    });
    // If the store refuses, exactly the rows inserted above are removed by their IDs.
    keepPasswords(passwords, [&](SQLite::Database &db) {
        SQLite::Statement remove(db, "DELETE FROM addlink_db_table WHERE ID = ?");
        for (const qint64 id : ids) {
            remove.bind(1, static_cast<int64_t>(id));
            remove.exec();
            remove.reset();
        }
    });
}

std::optional<Record> ZelvaronixDB::searchGidInAddLinkTable(const QString &gid, Passwords passwords)
{
    Value secrets;
    // Only the row is read while the connection is held; the credential store is asked afterwards.
    std::optional<Record> record = conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db, detail::utf8(selectAddLink()));
        detail::bindText(select, 1, gid);
        if (!select.executeStep())
            return std::nullopt;
        secrets = detail::columnValue(select.getColumn(static_cast<int>(addLinkFields().size())));
        return detail::rowRecord(select, addLinkFields());
    });
    if (!record || passwords == Passwords::Left)
        return record;
    // The store is asked only for what the row says it holds (for both
    // when the row does not say).
    const QStringList held = secrets ? secrets->split(u',', Qt::SkipEmptyParts) : detail::secretFields();
    // A name in "secrets" that is not a secret field is ignored.
    for (const QString &field : held) {
        if (!detail::secretFields().contains(field))
            continue;
        // When the store has no value, the field keeps whatever the column held: a value an older
        // version left there, or nothing.
        if (const std::optional<QString> secret = credentials_->lookup(gid, field))
            record->insert(field, *secret);
    }
    return record;
}

bool ZelvaronixDB::hasAddLinkRecord(const QString &gid)
{
    // True as soon as any row with the gid exists; the passwords are not read.
    return conn_->run([&](SQLite::Database &db) {
        SQLite::Statement select(db, "SELECT 1 FROM addlink_db_table WHERE gid = ? LIMIT 1");
        detail::bindText(select, 1, gid);
        return select.executeStep();
    });
}

bool ZelvaronixDB::searchLinkInAddLinkTable(const QString &link)
{
    return conn_->run([&](SQLite::Database &db) {
        // An exact text match on the link column.
        SQLite::Statement select(db, "SELECT 1 FROM addlink_db_table WHERE link = ? LIMIT 1");
        detail::bindText(select, 1, link);
        return select.executeStep();
    });
}

void ZelvaronixDB::updateAddLinkTable(const RecordList &list_)
{
    QList<detail::PasswordChange> passwords;
    // No gid check here: a record without a gid changes no row, and its password changes are
    // dropped below.
    for (const Record &record : list_)
        passwords << detail::passwordChanges(record, false);
    std::unique_lock order(passwords_mutex_, std::defer_lock);
    if (!passwords.isEmpty())
        order.lock();
    QList<detail::ColumnChange> undo;
    QSet<QString> updated;
    // All records are applied in one transaction, so a failure in any of them rolls back every
    // one.
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        for (const Record &record : list_) {
            if (updateAddLinkRow(db, record, undo))
                updated.insert(*record.value(u"gid"_s));
        }
        transaction.commit();
    });
    // A gid without a request record has no passwords to change.
    passwords.removeIf([&](const detail::PasswordChange &change) { return !updated.contains(change.gid); });
    // If the store refuses, the recorded column changes are reversed, which restores the earlier
    // values of "secrets" and of the other columns.
    keepPasswords(passwords, [&](SQLite::Database &db) { detail::undoColumnChanges(db, undo); });
}

void ZelvaronixDB::setDefaultGidInAddlinkTable(const QString &gid, bool start_time, bool end_time,
                                               bool after_download)
{
    // Example: start_time and after_download give "start_time = NULL, after_download = NULL". The
    // columns become NULL rather than empty text, and every row with the gid is changed.
    QStringList columns;
    if (start_time)
        columns << u"start_time = NULL"_s;
    if (end_time)
        columns << u"end_time = NULL"_s;
    if (after_download)
        columns << u"after_download = NULL"_s;
    // With no flag set, the database is never touched.
    if (columns.isEmpty())
        return;
    conn_->run([&](SQLite::Database &db) {
        SQLite::Statement update(
            db, detail::utf8(u"UPDATE addlink_db_table SET "_s + columns.join(u", "_s) + u" WHERE gid = ?"_s));
        detail::bindText(update, 1, gid);
        update.exec();
    });
}

}  // namespace zdm
