// PluginsDB: links handed from another process to the running instance.

#include "storage/data_base.h"
#include "storage/sql_connection.h"
#include "support/private_files.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// The order of these six names gives the placeholders 1 to 6 of the insert and the select columns
// 1 to 6 of returnNewHandOffs; both loops depend on it.
const QStringList &linkFields()
{
    static const QStringList fields = {u"link"_s,       u"referer"_s, u"load_cookies"_s,
                                       u"user_agent"_s, u"header"_s,  u"out"_s};
    return fields;
}

QString openPath(const QString &file_path)
{
    // An empty path selects the default database path, after its config and scratch folders are
    // made private. ":memory:" is passed on unchanged, and any other path gets its parent folder
    // created.
    if (file_path.isEmpty()) {
        makePrivateFolder(determineConfigFolder());
        makePrivateFolder(scratchFolder());
        return pluginsDataBasePath();
    }
    if (file_path != u":memory:")
        QDir().mkpath(QFileInfo(file_path).absolutePath());
    return file_path;
}

}  // namespace

// Uses write-ahead logging, so another process can read while the running instance writes.
PluginsDB::PluginsDB(const QString &file_path)
    : conn_(std::make_unique<detail::Connection>(openPath(file_path), detail::Connection::Journal::WriteAhead))
{
}

PluginsDB::~PluginsDB() = default;

void PluginsDB::createTables()
{
    conn_->run([](SQLite::Database &db) {
        // handoff: the ID of the first row its hand-off wrote. A table from
        // before it gets the column; its rows then form one hand-off.
        db.exec("CREATE TABLE IF NOT EXISTS plugins_db_table("
                "ID INTEGER PRIMARY KEY, link TEXT, referer TEXT, load_cookies TEXT, user_agent TEXT, "
                "header TEXT, out TEXT, status TEXT, handoff INTEGER)");
        SQLite::Statement columns(db, "SELECT count(*) FROM pragma_table_info('plugins_db_table') "
                                      "WHERE name = 'handoff'");
        if (columns.executeStep() && columns.getColumn(0).getInt() == 0)
            db.exec("ALTER TABLE plugins_db_table ADD COLUMN handoff INTEGER");
    });
}

void PluginsDB::insertInPluginsTable(const RecordList &list_)
{
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        // The write lock is held: no other hand-off can take the same ID.
        SQLite::Statement next(db, "SELECT coalesce(max(ID), 0) + 1 FROM plugins_db_table");
        next.executeStep();
        const int64_t handoff = next.getColumn(0).getInt64();
        SQLite::Statement insert(db, "INSERT INTO plugins_db_table (link, referer, load_cookies, user_agent, header, "
                                     "out, status, handoff) VALUES (?, ?, ?, ?, ?, ?, 'new', ?)");
        for (const Record &record : list_) {
            for (int i = 0; i < linkFields().size(); ++i)
                detail::bindText(insert, i + 1, record.value(linkFields().at(i)).value_or(QString()));
            insert.bind(static_cast<int>(linkFields().size()) + 1, handoff);
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    });
}

// Flattens the hand-offs in order and has the same effect on the table: every row returned is
// marked 'old'.
RecordList PluginsDB::returnNewLinks()
{
    RecordList links;
    for (const RecordList &handoff : returnNewHandOffs())
        links << handoff;
    return links;
}

QList<RecordList> PluginsDB::returnNewHandOffs()
{
    return conn_->run([](SQLite::Database &db) {
        // The write lock is taken before reading: no other process can add a
        // row between the read and the marking, and a row added after the
        // commit is still "new" for the next call.
        detail::WriteTransaction transaction(db);
        QList<RecordList> handoffs;
        QList<qint64> ids;
        std::optional<int64_t> last_handoff;
        SQLite::Statement select(db, "SELECT ID, link, referer, load_cookies, user_agent, header, out, "
                                     "coalesce(handoff, 0) FROM plugins_db_table WHERE status = 'new' ORDER BY ID");
        while (select.executeStep()) {
            ids << select.getColumn(0).getInt64();
            Record record;
            for (int i = 0; i < linkFields().size(); ++i)
                record.insert(linkFields().at(i), detail::columnValue(select.getColumn(i + 1)));
            const int64_t handoff = select.getColumn(static_cast<int>(linkFields().size()) + 1).getInt64();
            // Rows come in ID order, so a new list starts whenever the handoff changes. Example:
            // handoffs 0, 0, 8, 8, 12 give three lists of 2, 2 and 1 records.
            if (handoffs.isEmpty() || handoff != last_handoff)
                handoffs.append(RecordList());
            handoffs.last() << record;
            last_handoff = handoff;
        }
        // The marking uses the IDs collected above, inside the same transaction, so only the rows
        // returned become 'old'.
        SQLite::Statement mark(db, "UPDATE plugins_db_table SET status = 'old' WHERE ID = ?");
        for (const qint64 id : std::as_const(ids)) {
            mark.bind(1, static_cast<int64_t>(id));
            mark.exec();
            mark.reset();
        }
        transaction.commit();
        return handoffs;
    });
}

void PluginsDB::deleteOldLinks()
{
    // Removes only rows that an earlier returnNewHandOffs has already returned and marked.
    conn_->run([](SQLite::Database &db) { db.exec("DELETE FROM plugins_db_table WHERE status = 'old'"); });
}

void PluginsDB::closeConnections()
{
    // After this, database() throws DatabaseError, so every later run on this object fails.
    conn_->close();
}

}  // namespace zdm
