// ZelvaronixDB: the media-job table and the media progress table.

#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/sql_connection.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Produces "INSERT INTO t (a, b) VALUES (?, ?)" with one placeholder per name, in the order of
// names; bindRecord must bind in that same order.
QString insertSql(const char *table, const QStringList &names)
{
    return u"INSERT INTO "_s + QLatin1StringView(table) + u" ("_s + detail::joinedColumns(names) + u") VALUES ("_s +
           detail::placeholders(names.size()) + u")"_s;
}

// "a = coalesce(?, a), b = coalesce(?, b)": a value without text keeps the column.
QString partialAssignments(const QStringList &columns)
{
    QStringList parts;
    // Each column uses one placeholder in list order. For [x, y] the WHERE value a caller appends
    // is placeholder 3.
    for (const QString &column : columns)
        parts << column + u" = coalesce(?, "_s + column + u')';
    return parts.join(u", "_s);
}

// A name the record lacks, or has without a value, is bound as NULL by bindValue. first shifts the
// indexes when earlier placeholders are bound separately.
void bindRecord(SQLite::Statement &statement, const Record &record, const QStringList &names, int first = 1)
{
    for (int i = 0; i < names.size(); ++i)
        detail::bindValue(statement, first + i, record.value(names.at(i)));
}

}  // namespace

void ZelvaronixDB::insertInVideoFinderTable(const RecordList &list_)
{
    conn_->run([&](SQLite::Database &db) {
        // All records go in under one write transaction. If any exec throws, the uncommitted
        // transaction rolls back, so none of the list is stored.
        detail::WriteTransaction transaction(db);
        const QStringList &names = detail::videoFinderFields();
        // The statement is prepared once and reused for each record. reset() is needed before it
        // can run again, and every placeholder is rebound each time, so no value carries over from
        // the previous record.
        SQLite::Statement insert(db, detail::utf8(insertSql("video_finder_db_table", names)));
        for (const Record &record : list_) {
            bindRecord(insert, record, names);
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    });
}

void ZelvaronixDB::insertInVideoFinderTable2(const Record &dict_)
{
    // A single insert with no explicit transaction; SQLite runs the one statement atomically.
    conn_->run([&](SQLite::Database &db) {
        const QStringList &names = detail::videoFinderFields2();
        SQLite::Statement insert(db, detail::utf8(insertSql("video_finder_db_table2", names)));
        bindRecord(insert, dict_, names);
        insert.exec();
    });
}

std::optional<Record> ZelvaronixDB::searchGidInVideoFinderTable(const QString &gid)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        const QStringList &names = detail::videoFinderFields();
        // The same gid is bound to both placeholders, so it matches either the video or the audio
        // column. ORDER BY ID LIMIT 1 returns the oldest such row, and nullopt means no match.
        SQLite::Statement select(db, detail::utf8(u"SELECT "_s + detail::joinedColumns(names) +
                                                  u" FROM video_finder_db_table WHERE video_gid = ? OR audio_gid = ?"
                                                  u" ORDER BY ID LIMIT 1"_s));
        detail::bindText(select, 1, gid);
        detail::bindText(select, 2, gid);
        if (!select.executeStep())
            return std::nullopt;
        return detail::rowRecord(select, names);
    });
}

std::optional<Record> ZelvaronixDB::searchGidInVideoFinderTable2(const QString &gid)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<Record> {
        const QStringList &names = detail::videoFinderFields2();
        SQLite::Statement select(db, detail::utf8(u"SELECT "_s + detail::joinedColumns(names) +
                                                  u" FROM video_finder_db_table2 WHERE gid = ? ORDER BY ID LIMIT 1"_s));
        detail::bindText(select, 1, gid);
        if (!select.executeStep())
            return std::nullopt;
        return detail::rowRecord(select, names);
    });
}

VideoFinderGids ZelvaronixDB::returnVideoFinderGids()
{
    return conn_->run([](SQLite::Database &db) {
        VideoFinderGids gids;
        SQLite::Statement select(db, "SELECT video_gid, audio_gid FROM video_finder_db_table ORDER BY ID");
        // Each row appends its video gid and then its audio gid to all, so rows (v1, a1) and (v2,
        // a2) give all = v1, a1, v2, a2, while video and audio keep one entry per row.
        while (select.executeStep()) {
            const QString video = detail::columnText(select.getColumn(0));
            const QString audio = detail::columnText(select.getColumn(1));
            gids.all << video << audio;
            gids.video << video;
            gids.audio << audio;
        }
        return gids;
    });
}

void ZelvaronixDB::updateVideoFinderTable(const RecordList &list_)
{
    conn_->run([&](SQLite::Database &db) {
        // The first two field names are dropped from the SET list, so those two columns are never
        // changed here.
        const QStringList columns = detail::videoFinderFields().mid(2);
        const QString set = u"UPDATE video_finder_db_table SET "_s + partialAssignments(columns);
        detail::WriteTransaction transaction(db);
        SQLite::Statement by_video(db, detail::utf8(set + u" WHERE video_gid = ?"_s));
        SQLite::Statement by_audio(db, detail::utf8(set + u" WHERE audio_gid = ?"_s));
        for (const Record &record : list_) {
            const Value video = record.value(u"video_gid"_s);
            const Value audio = record.value(u"audio_gid"_s);
            // A record with neither gid is skipped. When both are present, video_gid is used and
            // audio_gid only serves as a fallback.
            if (!video && !audio)
                continue;
            SQLite::Statement &update = video ? by_video : by_audio;
            // Through coalesce, a column whose name is absent from the record, or present without
            // a value, keeps its stored value.
            bindRecord(update, record, columns);
            // The gid goes to the placeholder after the SET values: with 3 columns it is
            // placeholder 4.
            detail::bindText(update, static_cast<int>(columns.size()) + 1, video ? *video : *audio);
            update.exec();
            update.reset();
        }
        transaction.commit();
    });
}

void ZelvaronixDB::updateVideoFinderTable2(const Record &dict_)
{
    const Value gid = dict_.value(u"gid"_s);
    // Without a gid nothing is run; a gid that matches no row changes nothing and raises no error.
    if (!gid)
        return;
    conn_->run([&](SQLite::Database &db) {
        // Only the first field name is dropped; the rest are set through coalesce, and placeholder
        // columns.size() + 1 takes the gid.
        const QStringList columns = detail::videoFinderFields2().mid(1);
        SQLite::Statement update(db, detail::utf8(u"UPDATE video_finder_db_table2 SET "_s + partialAssignments(columns) +
                                                  u" WHERE gid = ?"_s));
        bindRecord(update, dict_, columns);
        detail::bindText(update, static_cast<int>(columns.size()) + 1, *gid);
        update.exec();
    });
}

}  // namespace zdm
