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
#include "support/logger.h"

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

bool hasAddLinkRow(SQLite::Database &db, const QString &gid)
{
    SQLite::Statement select(db, "SELECT 1 FROM addlink_db_table WHERE gid = ? LIMIT 1");
    detail::bindText(select, 1, gid);
    return select.executeStep();
}

}  // namespace

void ZelvaronixDB::insertInAddLinkTable(const RecordList &list_)
{
    for (const Record &record : list_)
        detail::requiredKey(record, u"gid"_s, "insertInAddLinkTable");
    conn_->run([&](SQLite::Database &db) { insertAddLinkRows(db, list_); });
}

void ZelvaronixDB::insertAddLinkRows(SQLite::Database &db, const RecordList &list_)
{
    // The secrets go first: a row whose password could not be kept is not
    // written. When the rows cannot be written, the secrets are taken back.
    QList<std::pair<QString, QString>> stored;
    try {
        for (const Record &record : list_) {
            const QString gid = **record.constFind(u"gid"_s);
            for (const QString &field : detail::secretFields()) {
                const Value secret = record.value(field);
                if (secret && !secret->isEmpty()) {
                    credentials_->store(gid, field, *secret);
                    stored.append({gid, field});
                }
            }
        }
        const QStringList &names = addLinkFields();
        detail::WriteTransaction transaction(db);
        SQLite::Statement insert(db, detail::utf8(u"INSERT INTO addlink_db_table ("_s + detail::joinedColumns(names) +
                                                  u") VALUES ("_s + detail::placeholders(names.size()) + u")"_s));
        for (const Record &record : list_) {
            for (int i = 0; i < names.size(); ++i) {
                const QString &name = names.at(i);
                const bool empty = isSecret(name) || name == u"after_download";
                detail::bindValue(insert, i + 1, empty ? std::nullopt : record.value(name));
            }
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    } catch (...) {
        for (const auto &[gid, field] : std::as_const(stored)) {
            try {
                credentials_->remove(gid, field);
            } catch (const std::exception &) {
                sendToLog(u"Could not take back a stored password - GID: "_s + gid, u"ERROR");
            }
        }
        throw;
    }
}

std::optional<Record> ZelvaronixDB::searchGidInAddLinkTable(const QString &gid)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db, detail::utf8(selectAddLink()));
        detail::bindText(select, 1, gid);
        if (!select.executeStep())
            return std::nullopt;
        Record record = detail::rowRecord(select, addLinkFields());
        for (const QString &field : detail::secretFields()) {
            if (const std::optional<QString> secret = credentials_->lookup(gid, field))
                record.insert(field, *secret);
        }
        return record;
    });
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
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        for (const Record &record : list_)
            updateAddLinkRow(db, record);
        transaction.commit();
    });
}

void ZelvaronixDB::updateAddLinkRow(SQLite::Database &db, const Record &record)
{
    const Value gid = record.value(u"gid"_s);
    if (!gid)
        return;
    QStringList columns;
    for (const QString &name : addLinkFields()) {
        if (name != u"gid" && record.contains(name))
            columns << name;
    }
    if (columns.isEmpty() || !hasAddLinkRow(db, *gid))
        return;

    for (const QString &field : detail::secretFields()) {
        if (!columns.contains(field))
            continue;
        const Value secret = record.value(field);
        if (secret && !secret->isEmpty())
            credentials_->store(*gid, field, *secret);
        else
            credentials_->remove(*gid, field);
    }

    QString sql = u"UPDATE addlink_db_table SET "_s;
    for (qsizetype i = 0; i < columns.size(); ++i)
        sql += (i ? u", "_s : QString()) + columns.at(i) + u" = ?"_s;
    SQLite::Statement update(db, detail::utf8(sql + u" WHERE gid = ?"_s));
    int index = 1;
    for (const QString &column : std::as_const(columns))
        detail::bindValue(update, index++, isSecret(column) ? std::nullopt : record.value(column));
    detail::bindText(update, index, *gid);
    update.exec();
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

int ZelvaronixDB::movePasswordsToCredentialStore()
{
    return conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        int moved = 0;
        for (const QString &field : detail::secretFields()) {
            struct Found {
                qint64 id;
                QString gid;
                QString secret;
            };
            QList<Found> found;
            SQLite::Statement select(db, detail::utf8(u"SELECT ID, gid, "_s + field + u" FROM addlink_db_table WHERE "_s +
                                                      field + u" <> '' AND gid IS NOT NULL ORDER BY ID"_s));
            while (select.executeStep()) {
                found.append({select.getColumn(0).getInt64(), detail::columnText(select.getColumn(1)),
                              detail::columnText(select.getColumn(2))});
            }
            SQLite::Statement clear(db,
                                    detail::utf8(u"UPDATE addlink_db_table SET "_s + field + u" = NULL WHERE ID = ?"_s));
            for (const Found &row : std::as_const(found)) {
                credentials_->store(row.gid, field, row.secret);
                clear.bind(1, static_cast<int64_t>(row.id));
                clear.exec();
                clear.reset();
                ++moved;
            }
        }
        transaction.commit();
        return moved;
    });
}

void ZelvaronixDB::forgetPasswords(const QStringList &gids)
{
    for (const QString &gid : gids) {
        try {
            credentials_->removeGid(gid);
        } catch (const std::exception &) {
            sendToLog(u"Could not remove the stored passwords of a deleted download - GID: "_s + gid, u"ERROR");
        }
    }
}

}  // namespace zdm
