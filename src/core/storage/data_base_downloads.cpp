// ZelvaronixDB: the download table and the lists that follow it.

#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/sql_connection.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// These are the four statuses that count as active. Their count must match the four status
// placeholders in findActiveDownloads.
const QStringList &activeStatuses()
{
    static const QStringList statuses = {u"downloading"_s, u"waiting"_s, u"scheduled"_s, u"paused"_s};
    return statuses;
}

// `where` must be empty or begin with a space, because it is pasted straight after the table name.
QString selectDownloads(const QString &where)
{
    return u"SELECT "_s + detail::joinedColumns(downloadTableFields()) + u" FROM download_db_table"_s + where +
           u" ORDER BY rowid"_s;
}

}  // namespace

namespace detail {

void insertDownloadRows(SQLite::Database &db, const RecordList &list_)
{
    const QStringList &names = downloadTableFields();
    // The column list and the placeholder count both come from names, so binding position i + 1
    // matches column i.
    SQLite::Statement insert(db, utf8(u"INSERT INTO download_db_table ("_s + joinedColumns(names) + u") VALUES ("_s +
                                      placeholders(names.size()) + u")"_s));
    // New gids per category, in list order; categories in order of first use.
    QStringList categories;
    QHash<QString, QStringList> added;
    QStringList all;
    for (const Record &record : list_) {
        for (int i = 0; i < names.size(); ++i)
            bindValue(insert, i + 1, record.value(names.at(i)));
        insert.exec();
        insert.reset();
        // The gid and category are dereferenced without a check; both callers first run
        // requiredKey on them.
        const QString gid = **record.constFind(u"gid"_s);
        const QString category = **record.constFind(u"category"_s);
        // Example: categories A, B, A for g1, g2, g3 give categories [A, B] with A: [g1, g3] and
        // B: [g2], so each category gets one append.
        if (!added.contains(category))
            categories << category;
        added[category] << gid;
        all << gid;
    }
    const QString all_downloads = QString::fromLatin1(kAllDownloads);
    // Every gid is added to All Downloads in input order. A record filed under All Downloads is
    // skipped below, so it is not added twice.
    appendToGidList(db, all_downloads, all);
    for (const QString &category : std::as_const(categories)) {
        if (category != all_downloads)
            appendToGidList(db, category, added.value(category));
    }
}

}  // namespace detail

void ZelvaronixDB::insertInDownloadTable(const RecordList &list_)
{
    for (const Record &record : list_) {
        // Every record is checked up front, so a single bad record means no row is written.
        detail::requiredKey(record, u"gid"_s, "insertInDownloadTable");
        detail::requiredKey(record, u"category"_s, "insertInDownloadTable");
    }
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        detail::insertDownloadRows(db, list_);
        transaction.commit();
    });
}

void ZelvaronixDB::insertNewDownloads(const RecordList &rows, const RecordList &requests)
{
    QList<detail::PasswordChange> passwords;
    for (const Record &record : rows) {
        detail::requiredKey(record, u"gid"_s, "insertNewDownloads");
        detail::requiredKey(record, u"category"_s, "insertNewDownloads");
    }
    for (const Record &record : requests) {
        detail::requiredKey(record, u"gid"_s, "insertNewDownloads");
        // Passing true keeps only secrets that have a value, since an insert has no stored
        // password to remove.
        passwords << detail::passwordChanges(record, true);
    }
    // The lock is taken only when there are passwords to keep. It is held through the commit and
    // keepPasswords, so password operations run in commit order.
    std::unique_lock order(passwords_mutex_, std::defer_lock);
    if (!passwords.isEmpty())
        order.lock();
    // Rows, request records and user checksums commit together, before the credential store is
    // called.
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        detail::insertDownloadRows(db, rows);
        detail::insertAddLinkRows(db, requests);
        detail::insertUserChecksums(db, requests);
        transaction.commit();
    });
    // A password that cannot be kept takes the whole download back: its row
    // (the request record follows by cascade) and its place in the lists.
    keepPasswords(passwords, [&](SQLite::Database &db) {
        SQLite::Statement remove(db, "DELETE FROM download_db_table WHERE gid = ?");
        for (const Record &record : rows) {
            const QString gid = **record.constFind(u"gid"_s);
            detail::bindText(remove, 1, gid);
            remove.exec();
            remove.reset();
            detail::removeFromGidList(db, QString::fromLatin1(kAllDownloads), {gid});
            detail::removeFromGidList(db, **record.constFind(u"category"_s), {gid});
        }
    });
}

std::optional<Record> ZelvaronixDB::searchGidInDownloadTable(const QString &gid)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        SQLite::Statement select(db, detail::utf8(selectDownloads(u" WHERE gid = ?"_s)));
        detail::bindText(select, 1, gid);
        if (!select.executeStep())
            return std::nullopt;
        return detail::rowRecord(select, downloadTableFields());
    });
}

GidRecordMap ZelvaronixDB::returnItemsInDownloadTable(const std::optional<QString> &category)
{
    return conn_->run([&](SQLite::Database &db) {
        // The category placeholder is added and bound only when a category is given; without one,
        // every row is returned.
        SQLite::Statement select(db, detail::utf8(selectDownloads(category ? u" WHERE category = ?"_s : QString())));
        if (category)
            detail::bindText(select, 1, *category);
        const QStringList &names = downloadTableFields();
        // This is the gid's position among the selected columns; its text becomes the map key.
        const int gid_column = static_cast<int>(names.indexOf(u"gid"_s));
        detail::RowReader reader(names);
        GidRecordMap rows;
        while (select.executeStep()) {
            Record record = reader.read(select);
            rows.insert(detail::columnText(select.getColumn(gid_column)), std::move(record));
        }
        return rows;
    });
}

QHash<QString, QStringList> ZelvaronixDB::returnTextsInDownloadTable(qsizetype columns,
                                                                    const std::optional<QString> &category)
{
    // The column count is clamped: a negative count selects none, and one past the end selects
    // all. Example: columns = 3 takes the first three fields.
    const QStringList names = downloadTableFields().first(std::clamp<qsizetype>(columns, 0, downloadTableFields().size()));
    const int count = static_cast<int>(names.size());
    return conn_->run([&](SQLite::Database &db) {
        // gid is appended after the chosen columns, so it sits at index count and is read there as
        // the key.
        SQLite::Statement select(db, detail::utf8(u"SELECT "_s + detail::joinedColumns(names + QStringList{u"gid"_s}) +
                                                  u" FROM download_db_table"_s +
                                                  (category ? u" WHERE category = ?"_s : QString())));
        if (category)
            detail::bindText(select, 1, *category);
        // Texts that repeat from one row to the next (statuses, dates,
        // categories) share one copy.
        struct Last {
            std::string bytes;
            QString text;
        };
        std::vector<Last> last(static_cast<size_t>(count));
        QHash<QString, QStringList> rows;
        while (select.executeStep()) {
            QStringList texts;
            texts.reserve(count);
            for (int i = 0; i < count; ++i) {
                const SQLite::Column column = select.getColumn(i);
                // NULL is read as empty bytes, so a NULL and an empty text give the same string.
                const char *data = column.isNull() ? "" : column.getText();
                const auto size = column.isNull() ? size_t(0) : static_cast<size_t>(column.getBytes());
                Last &previous = last[static_cast<size_t>(i)];
                // Decoding happens only when the bytes differ from the previous row's bytes in the
                // same column; otherwise the earlier QString is reused and shares its data.
                if (previous.bytes.size() != size || std::memcmp(previous.bytes.data(), data, size) != 0) {
                    previous.bytes.assign(data, size);
                    previous.text = QString::fromUtf8(data, static_cast<qsizetype>(size));
                }
                texts << previous.text;
            }
            // The result is keyed by gid in a QHash, so the rowid order is not kept.
            rows.insert(detail::columnText(select.getColumn(count)), std::move(texts));
        }
        return rows;
    });
}

QStringList ZelvaronixDB::findActiveDownloads(const std::optional<QString> &category)
{
    return conn_->run([&](SQLite::Database &db) {
        // The four placeholders take activeStatuses in order.
        QString sql = u"SELECT gid FROM download_db_table WHERE status IN (?, ?, ?, ?)"_s;
        if (category)
            sql += u" AND category = ?"_s;
        SQLite::Statement select(db, detail::utf8(sql + u" ORDER BY rowid"_s));
        int index = 1;
        for (const QString &status : activeStatuses())
            detail::bindText(select, index++, status);
        if (category)
            detail::bindText(select, index, *category);
        QStringList gids;
        while (select.executeStep())
            gids << detail::columnText(select.getColumn(0));
        return gids;
    });
}

void ZelvaronixDB::updateDownloadTable(const RecordList &list_)
{
    conn_->run([&](SQLite::Database &db) {
        QStringList columns = downloadTableFields();
        // gid is the key of the WHERE clause, so it is never overwritten.
        columns.removeAll(u"gid"_s);
        QString sql = u"UPDATE download_db_table SET "_s;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i)
                sql += u", "_s;
            // With coalesce, a NULL binding keeps the column, so a record may carry only the
            // columns that changed.
            sql += columns.at(i) + u" = coalesce(?, "_s + columns.at(i) + u')';
        }
        sql += u" WHERE gid = ?"_s;

        detail::WriteTransaction transaction(db);
        SQLite::Statement update(db, detail::utf8(sql));
        for (const Record &record : list_) {
            const Value gid = record.value(u"gid"_s);
            // Records without a gid value are skipped.
            if (!gid)
                continue;
            int index = 1;
            for (const QString &column : std::as_const(columns))
                detail::bindValue(update, index++, record.value(column));
            detail::bindText(update, index, *gid);
            update.exec();
            update.reset();
        }
        transaction.commit();
    });
}

void ZelvaronixDB::deleteItemInDownloadTable(const QString &gid, const QString &category)
{
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        SQLite::Statement remove(db, "DELETE FROM download_db_table WHERE gid = ?");
        detail::bindText(remove, 1, gid);
        remove.exec();
        // The gid is removed from the category the caller passes, which must be the one the
        // download is filed under. All Downloads follows unless it was that category.
        detail::removeFromGidList(db, category, {gid});
        if (category != QLatin1StringView(kAllDownloads))
            detail::removeFromGidList(db, QString::fromLatin1(kAllDownloads), {gid});
        transaction.commit();
    });
    // Stored passwords are removed only after the row deletion has committed.
    forgetPasswords({gid});
}

}  // namespace zdm
