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

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

bool isSecret(const QString &field)
{
    return detail::secretFields().contains(field);
}

QString selectAddLink()
{
    return u"SELECT "_s + detail::joinedColumns(addLinkFields()) +
           u" FROM addlink_db_table WHERE gid = ? ORDER BY ID LIMIT 1"_s;
}

// Writes the records and returns their row IDs.
QList<qint64> insertAddLinkRows(SQLite::Database &db, const RecordList &list_)
{
    const QStringList &names = addLinkFields();
    detail::WriteTransaction transaction(db);
    SQLite::Statement insert(db, detail::utf8(u"INSERT INTO addlink_db_table ("_s + detail::joinedColumns(names) +
                                              u") VALUES ("_s + detail::placeholders(names.size()) + u")"_s));
    QList<qint64> ids;
    for (const Record &record : list_) {
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            const bool empty = isSecret(name) || name == u"after_download";
            detail::bindValue(insert, i + 1, empty ? std::nullopt : record.value(name));
        }
        insert.exec();
        insert.reset();
        ids << db.getLastInsertRowid();
    }
    transaction.commit();
    return ids;
}

// Sets the present fields of the request records of record["gid"] and
// notes in `undo` what each changed column held before. False when the
// record changes nothing (no such gid, no field).
bool updateAddLinkRow(SQLite::Database &db, const Record &record, QList<detail::ColumnChange> &undo)
{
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
            const Value after = isSecret(column) ? std::nullopt : record.value(column);
            if (before != after)
                changed.append({id, column, before, after});
        }
    }
    if (!found)
        return false;

    QString sql = u"UPDATE addlink_db_table SET "_s;
    for (qsizetype i = 0; i < columns.size(); ++i)
        sql += (i ? u", "_s : QString()) + columns.at(i) + u" = ?"_s;
    SQLite::Statement update(db, detail::utf8(sql + u" WHERE gid = ?"_s));
    int index = 1;
    for (const QString &column : std::as_const(columns))
        detail::bindValue(update, index++, isSecret(column) ? std::nullopt : record.value(column));
    detail::bindText(update, index, *gid);
    update.exec();
    undo << changed;
    return true;
}

}  // namespace

void ZelvaronixDB::insertInAddLinkTable(const RecordList &list_)
{
    QList<detail::PasswordChange> passwords;
    for (const Record &record : list_) {
        detail::requiredKey(record, u"gid"_s, "insertInAddLinkTable");
        passwords << detail::passwordChanges(record, true);
    }
    std::unique_lock order(passwords_mutex_, std::defer_lock);
    if (!passwords.isEmpty())
        order.lock();
    const QList<qint64> ids = conn_->run([&](SQLite::Database &db) { return insertAddLinkRows(db, list_); });
    keepPasswords(passwords, [&](SQLite::Database &db) {
        SQLite::Statement remove(db, "DELETE FROM addlink_db_table WHERE ID = ?");
        for (const qint64 id : ids) {
            remove.bind(1, static_cast<int64_t>(id));
            remove.exec();
            remove.reset();
        }
    });
}

std::optional<Record> ZelvaronixDB::searchGidInAddLinkTable(const QString &gid)
{
    std::optional<Record> record = conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db, detail::utf8(selectAddLink()));
        detail::bindText(select, 1, gid);
        if (!select.executeStep())
            return std::nullopt;
        return detail::rowRecord(select, addLinkFields());
    });
    if (!record)
        return std::nullopt;
    for (const QString &field : detail::secretFields()) {
        if (const std::optional<QString> secret = credentials_->lookup(gid, field))
            record->insert(field, *secret);
    }
    return record;
}

bool ZelvaronixDB::searchLinkInAddLinkTable(const QString &link)
{
    return conn_->run([&](SQLite::Database &db) {
        SQLite::Statement select(db, "SELECT 1 FROM addlink_db_table WHERE link = ? LIMIT 1");
        detail::bindText(select, 1, link);
        return select.executeStep();
    });
}

void ZelvaronixDB::updateAddLinkTable(const RecordList &list_)
{
    QList<detail::PasswordChange> passwords;
    for (const Record &record : list_)
        passwords << detail::passwordChanges(record, false);
    std::unique_lock order(passwords_mutex_, std::defer_lock);
    if (!passwords.isEmpty())
        order.lock();
    QList<detail::ColumnChange> undo;
    QSet<QString> updated;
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
    keepPasswords(passwords, [&](SQLite::Database &db) { detail::undoColumnChanges(db, undo); });
}

void ZelvaronixDB::setDefaultGidInAddlinkTable(const QString &gid, bool start_time, bool end_time,
                                               bool after_download)
{
    QStringList columns;
    if (start_time)
        columns << u"start_time = NULL"_s;
    if (end_time)
        columns << u"end_time = NULL"_s;
    if (after_download)
        columns << u"after_download = NULL"_s;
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
