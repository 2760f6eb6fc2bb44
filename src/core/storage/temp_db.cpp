// TempDB: the session tables of this process, in memory.

#include "storage/data_base.h"
#include "storage/sql_connection.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// The shutdown column: no value when empty.
Value shutdownValue(const SQLite::Column &column)
{
    // Both NULL and empty text give no value, so callers see one "unset" state.
    Value value = detail::columnValue(column);
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

}  // namespace

// The database is in memory and private to this connection, so its tables and rows exist only
// while this object is alive and open.
TempDB::TempDB() : conn_(std::make_unique<detail::Connection>(u":memory:"_s, detail::Connection::Journal::Default)) {}

TempDB::~TempDB() = default;

void TempDB::createTables()
{
    conn_->run([](SQLite::Database &db) {
        // gid and category are primary keys: inserting the same one twice fails and leaves run as
        // DatabaseError. ID is a plain INTEGER column, and the inserts put NULL in it.
        db.exec("CREATE TABLE IF NOT EXISTS single_db_table("
                "ID INTEGER, gid TEXT PRIMARY KEY, status TEXT, shutdown TEXT)");
        db.exec("CREATE TABLE IF NOT EXISTS queue_db_table("
                "ID INTEGER, category TEXT PRIMARY KEY, shutdown TEXT)");
    });
}

void TempDB::insertInSingleTable(const QString &gid)
{
    conn_->run([&](SQLite::Database &db) {
        // A new single download starts as 'active' with no shutdown value.
        SQLite::Statement insert(db, "INSERT INTO single_db_table VALUES (NULL, ?, 'active', NULL)");
        detail::bindText(insert, 1, gid);
        insert.exec();
    });
}

void TempDB::insertInQueueTable(const QString &category)
{
    conn_->run([&](SQLite::Database &db) {
        SQLite::Statement insert(db, "INSERT INTO queue_db_table VALUES (NULL, ?, NULL)");
        detail::bindText(insert, 1, category);
        insert.exec();
    });
}

void TempDB::updateSingleTable(const Record &dict_)
{
    const Value gid = dict_.value(u"gid"_s);
    // Without a gid nothing is run. A shutdown or status that is absent or has no value keeps its
    // column, while empty text overwrites it.
    if (!gid)
        return;
    conn_->run([&](SQLite::Database &db) {
        SQLite::Statement update(db, "UPDATE single_db_table SET shutdown = coalesce(?, shutdown), "
                                     "status = coalesce(?, status) WHERE gid = ?");
        detail::bindValue(update, 1, dict_.value(u"shutdown"_s));
        detail::bindValue(update, 2, dict_.value(u"status"_s));
        detail::bindText(update, 3, *gid);
        update.exec();
    });
}

void TempDB::updateQueueTable(const Record &dict_)
{
    const Value category = dict_.value(u"category"_s);
    if (!category)
        return;
    conn_->run([&](SQLite::Database &db) {
        // Same rule as updateSingleTable: only a shutdown with a value replaces the stored one.
        SQLite::Statement update(db, "UPDATE queue_db_table SET shutdown = coalesce(?, shutdown) WHERE category = ?");
        detail::bindValue(update, 1, dict_.value(u"shutdown"_s));
        detail::bindText(update, 2, *category);
        update.exec();
    });
}

void TempDB::setShutdownIfUnset(const QString &gid, const QString &category, const QString &value)
{
    conn_->run([&](SQLite::Database &db) {
        // An empty category selects the single table keyed by gid; otherwise the queue table keyed
        // by category is used. The value is written only while shutdown is NULL or empty, so the
        // first value set wins: after 'a' is set, a later call with 'b' changes nothing.
        SQLite::Statement update(db, category.isEmpty()
                                         ? "UPDATE single_db_table SET shutdown = ? "
                                           "WHERE gid = ? AND coalesce(shutdown, '') = ''"
                                         : "UPDATE queue_db_table SET shutdown = ? "
                                           "WHERE category = ? AND coalesce(shutdown, '') = ''");
        detail::bindText(update, 1, value);
        detail::bindText(update, 2, category.isEmpty() ? gid : category);
        update.exec();
    });
}

std::optional<Record> TempDB::returnGid(const QString &gid)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db, "SELECT shutdown, status FROM single_db_table WHERE gid = ?");
        detail::bindText(select, 1, gid);
        // nullopt means the gid has no row. A row with an empty or NULL shutdown gives a shutdown
        // key without a value.
        if (!select.executeStep())
            return std::nullopt;
        return Record{{u"shutdown"_s, shutdownValue(select.getColumn(0))},
                      {u"status"_s, detail::columnValue(select.getColumn(1))}};
    });
}

std::optional<Record> TempDB::returnCategory(const QString &category)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db, "SELECT shutdown FROM queue_db_table WHERE category = ?");
        detail::bindText(select, 1, category);
        if (!select.executeStep())
            return std::nullopt;
        // The record holds only shutdown, with no value when it is unset or empty.
        return Record{{u"shutdown"_s, shutdownValue(select.getColumn(0))}};
    });
}

void TempDB::resetDataBase()
{
    conn_->run([](SQLite::Database &db) {
        // Both tables are cleared in one transaction; if either delete throws, neither is applied.
        SQLite::Transaction transaction(db);
        db.exec("DELETE FROM single_db_table");
        db.exec("DELETE FROM queue_db_table");
        transaction.commit();
    });
}

void TempDB::closeConnections()
{
    // After this, every run on this object throws DatabaseError, and the in-memory tables are
    // gone.
    conn_->close();
}

}  // namespace zdm
