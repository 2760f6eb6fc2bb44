// ZelvaronixDB: the digest each download's finished file must have, where it
// came from and what verifying found.

#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/sql_connection.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace detail {

// A gid without a row gets one inserted. An existing row has its algorithm, expected and source
// replaced. result is NULL in both cases, so an earlier verification never carries over to a new
// digest. ON CONFLICT(gid) depends on gid being unique in the table.
void upsertChecksum(SQLite::Database &db, const QString &gid, const QString &algorithm, const QString &expected,
                    const QString &source)
{
    SQLite::Statement upsert(db,
                             "INSERT INTO checksum_db_table (gid, algorithm, expected, source, result) "
                             "VALUES (?, ?, ?, ?, NULL) ON CONFLICT(gid) DO UPDATE SET "
                             "algorithm = excluded.algorithm, expected = excluded.expected, "
                             "source = excluded.source, result = NULL");
    bindText(upsert, 1, gid);
    bindText(upsert, 2, algorithm);
    bindText(upsert, 3, expected);
    bindText(upsert, 4, source);
    upsert.exec();
}

void insertUserChecksums(SQLite::Database &db, const RecordList &requests)
{
    for (const Record &record : requests) {
        // Example: " SHA256:AbC " is trimmed and later split into algorithm "sha256" and expected
        // "abc".
        const QString given = text(record, u"checksum"_s).trimmed();
        const qsizetype colon = given.indexOf(u':');
        // The value is skipped when there is no colon (-1), the algorithm is empty (colon at 0),
        // or the digest is empty (colon is the last character).
        if (colon <= 0 || colon == given.size() - 1)
            continue;
        // Both parts are lowercased and the source is recorded as "user".
        upsertChecksum(db, text(record, u"gid"_s), given.left(colon).toLower(), given.mid(colon + 1).toLower(),
                       u"user"_s);
    }
}

}  // namespace detail

std::optional<Record> ZelvaronixDB::searchGidInChecksumTable(const QString &gid)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db,
                                 "SELECT gid, algorithm, expected, source, result FROM checksum_db_table WHERE gid = ?");
        detail::bindText(select, 1, gid);
        if (!select.executeStep())
            return std::nullopt;
        // The names follow the order of the SELECT columns.
        return detail::rowRecord(select, {u"gid"_s, u"algorithm"_s, u"expected"_s, u"source"_s, u"result"_s});
    });
}

void ZelvaronixDB::setExpectedChecksum(const QString &gid, const QString &algorithm, const QString &expected,
                                       const QString &source)
{
    conn_->run([&](SQLite::Database &db) { detail::upsertChecksum(db, gid, algorithm, expected, source); });
}

void ZelvaronixDB::setChecksumResult(const QString &gid, const QString &result)
{
    conn_->run([&](SQLite::Database &db) {
        // Only an existing digest row is changed; for a gid without one, nothing happens.
        SQLite::Statement update(db, "UPDATE checksum_db_table SET result = ? WHERE gid = ?");
        detail::bindText(update, 1, result);
        detail::bindText(update, 2, gid);
        update.exec();
    });
}

void ZelvaronixDB::removeChecksum(const QString &gid)
{
    conn_->run([&](SQLite::Database &db) {
        SQLite::Statement remove(db, "DELETE FROM checksum_db_table WHERE gid = ?");
        detail::bindText(remove, 1, gid);
        remove.exec();
    });
}

}  // namespace zdm
