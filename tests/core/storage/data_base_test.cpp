// ZelvaronixDB: schema, categories and download rows.

#include "storage/data_base.h"
#include "storage/list_text.h"
#include "storage_test_util.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Tests for ZelvaronixDB that cover the table layout, the three fixed categories, queue records,
// download rows and the gid lists that categories keep, plus the writer and reader of the list
// text those lists are stored as. Each ZelvaronixDBTest case gets a fresh DbFolder, and its open()
// result is the database under test. Several cases also open the same file through a raw SQLiteCpp
// connection to read or change stored text directly, without going through the class. The checks
// show inserts and deletes keeping the all-downloads list and each category's list in step with
// the download table, and show that failing calls leave rows and lists unchanged.
const QString kAll = QString::fromLatin1(kAllDownloads);
const QString kSingle = QString::fromLatin1(kSingleDownloads);
const QString kScheduled = QString::fromLatin1(kScheduledDownloads);

// Reads column 0 of the first row that sql yields, through a separate connection to the file at
// path, so tests see the stored text rather than what the class parses from it; a query with no
// result gives the text "<no row>", which never matches an expected list.
QString rawText(const QString &path, const std::string &sql)
{
    SQLite::Database raw(path.toStdString());
    SQLite::Statement select(raw, sql);
    return select.executeStep() ? QString::fromStdString(select.getColumn(0).getString()) : u"<no row>"_s;
}

// files is declared before db, so the folder is set up before open() runs in db's initializer, and
// db is destroyed before the folder.
class ZelvaronixDBTest : public ::testing::Test {
protected:
    DbFolder files;
    std::unique_ptr<ZelvaronixDB> db = files.open();

    // Dereferences both the optional record and its list, so callers must pass a category that
    // exists and has a list stored.
    QStringList listOf(const QString &category) { return *db->searchCategoryInCategoryTable(category)->gid_list; }
};

TEST_F(ZelvaronixDBTest, SchemaHasTheTablesColumnsAndKeys)
{
    // name|type|pk for every column, in order.
    const std::map<std::string, QString> columns = {
        {"category_db_table",
         u"category|TEXT|1 start_time_enable|TEXT|0 start_time|TEXT|0 end_time_enable|TEXT|0 end_time|TEXT|0 "
         u"reverse|TEXT|0 limit_enable|TEXT|0 limit_value|TEXT|0 after_download|TEXT|0 gid_list|TEXT|0"_s},
        {"download_db_table",
         u"file_name|TEXT|0 status|TEXT|0 size|TEXT|0 downloaded_size|TEXT|0 percent|TEXT|0 connections|TEXT|0 "
         u"rate|TEXT|0 estimate_time_left|TEXT|0 gid|TEXT|1 link|TEXT|0 first_try_date|TEXT|0 "
         u"last_try_date|TEXT|0 category|TEXT|0"_s},
        {"addlink_db_table",
         u"ID|INTEGER|1 gid|TEXT|0 out|TEXT|0 start_time|TEXT|0 end_time|TEXT|0 link|TEXT|0 ip|TEXT|0 port|TEXT|0 "
         u"proxy_user|TEXT|0 proxy_passwd|TEXT|0 download_user|TEXT|0 download_passwd|TEXT|0 connections|TEXT|0 "
         u"limit_value|TEXT|0 download_path|TEXT|0 referer|TEXT|0 load_cookies|TEXT|0 user_agent|TEXT|0 "
         u"header|TEXT|0 after_download|TEXT|0 proxy_type|TEXT|0 secrets|TEXT|0"_s},
        {"video_finder_db_table",
         u"ID|INTEGER|1 video_gid|TEXT|0 audio_gid|TEXT|0 video_completed|TEXT|0 audio_completed|TEXT|0 "
         u"muxing_status|TEXT|0 checking|TEXT|0 download_path|TEXT|0"_s},
        {"video_finder_db_table2",
         u"ID|INTEGER|1 gid|TEXT|0 download_status|TEXT|0 file_name|TEXT|0 eta|TEXT|0 download_speed_str|TEXT|0 "
         u"downloaded_size|REAL|0 file_size|REAL|0 download_percent|INT|0 fragments|TEXT|0 error_message|TEXT|0"_s},
    };
    // from>table(to) update/delete for every foreign key.
    const std::map<std::string, QString> keys = {
        {"category_db_table", QString()},
        {"download_db_table", u"category>category_db_table(category) CASCADE/CASCADE"_s},
        {"addlink_db_table", u"gid>download_db_table(gid) CASCADE/CASCADE"_s},
        {"video_finder_db_table",
         u"audio_gid>download_db_table(gid) NO ACTION/CASCADE video_gid>download_db_table(gid) NO ACTION/CASCADE"_s},
        {"video_finder_db_table2", u"gid>download_db_table(gid) CASCADE/CASCADE"_s},
    };
    // A raw connection reports the layout as SQLite stores it, not as the class describes it.
    SQLite::Database raw(files.path.toStdString());
    for (const auto &[table, expected] : columns) {
        QStringList found;
        // table_info yields one row per column in declaration order; columns 1, 2 and 5 are name,
        // declared type and primary-key position, so the download key column reads 'gid|TEXT|1'.
        SQLite::Statement info(raw, "PRAGMA table_info(" + table + ")");
        while (info.executeStep()) {
            found << QString::fromStdString(info.getColumn(1).getString() + "|" + info.getColumn(2).getString() + "|" +
                                            info.getColumn(5).getString());
        }
        EXPECT_EQ(found.join(u' '), expected) << table;

        QStringList fks;
        // foreign_key_list columns 2 to 6 are parent table, child column, parent column, ON UPDATE
        // and ON DELETE; a cascading key from category reads 'category>category_db_table(category)
        // CASCADE/CASCADE'.
        SQLite::Statement fk(raw, "PRAGMA foreign_key_list(" + table + ")");
        while (fk.executeStep()) {
            fks << QString::fromStdString(fk.getColumn(3).getString() + ">" + fk.getColumn(2).getString() + "(" +
                                          fk.getColumn(4).getString() + ") " + fk.getColumn(5).getString() + "/" +
                                          fk.getColumn(6).getString());
        }
        // Sorting removes any dependence on the order SQLite lists keys in, so the video-finder
        // table's two keys compare with audio_gid first.
        fks.sort();
        // keys.at throws for a table absent from the map, so both maps must name the same tables.
        EXPECT_EQ(fks.join(u' '), keys.at(table)) << table;
    }
    // A new database carries the current stamp; making the tables again
    // keeps it.
    EXPECT_EQ(db->schemaVersion(), kCurrentSchema);
    db->createTables();
    EXPECT_EQ(db->schemaVersion(), kCurrentSchema);
}

TEST_F(ZelvaronixDBTest, NewDatabaseHasTheThreeFixedCategoriesInOrder)
{
    // The three fixed categories come first and in this order; each starts with default times, a
    // 0K limit, every flag set to no and an empty list.
    EXPECT_EQ(db->categoriesList(), (QStringList{kAll, kSingle, kScheduled}));
    for (const QString &name : db->categoriesList()) {
        const std::optional<CategoryRecord> category = db->searchCategoryInCategoryTable(name);
        ASSERT_TRUE(category);
        EXPECT_EQ(category->fields.value(u"start_time"_s), u"0:0"_s);
        EXPECT_EQ(category->fields.value(u"end_time"_s), u"0:0"_s);
        EXPECT_EQ(category->fields.value(u"limit_value"_s), u"0K"_s);
        for (const char *flag : {"start_time_enable", "end_time_enable", "reverse", "limit_enable", "after_download"})
            EXPECT_EQ(category->fields.value(QString::fromLatin1(flag)), u"no"_s) << flag;
        EXPECT_EQ(category->gid_list, QStringList());
    }
    // An empty list is stored as the text "[]", the same text toListText gives for no items.
    EXPECT_EQ(rawText(files.path, "SELECT gid_list FROM category_db_table WHERE category = 'All Downloads'"), u"[]"_s);

    // Creating the tables again, or from another object, adds nothing.
    db->createTables();
    // A second object on the same file and store sees the rows already there, so creating tables
    // from it still leaves exactly three categories.
    ZelvaronixDB second(files.path, files.store);
    second.createTables();
    EXPECT_EQ(second.categoriesList().size(), 3);
}

// A fixed category deleted behind the class's back is restored by the next createTables, and the
// order of the three stays the same.
TEST_F(ZelvaronixDBTest, MissingFixedCategoriesAreRecreated)
{
    {
        // The raw connection sits in its own scope, so it is closed before the class uses the file
        // again.
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec("DELETE FROM category_db_table WHERE category = 'Scheduled Downloads'");
    }
    db->createTables();
    EXPECT_EQ(db->categoriesList(), (QStringList{kAll, kSingle, kScheduled}));
}

TEST_F(ZelvaronixDBTest, QueuesAreStoredFoundAndPartlyUpdated)
{
    // A name holding both quote kinds checks that queue names are stored and matched whole, not
    // cut at a quote.
    const QString quoted = u"Bob's \"night\" queue"_s;
    db->insertInCategoryTable(queueRecord(quoted));
    // The list is given as text that mixes single and double quotes; it is parsed into items on
    // insert and stored back in single-quoted form, as the raw read below shows.
    db->insertInCategoryTable(CategoryRecord{Record{{u"category"_s, u"second"_s}, {u"reverse"_s, u"yes"_s},
                                                    {u"gid_list"_s, u"['a1', \"b2\"]"_s}},
                                             std::nullopt});
    // New queues follow the fixed categories in the order they were inserted.
    EXPECT_EQ(db->categoriesList(), (QStringList{kAll, kSingle, kScheduled, quoted, u"second"_s}));
    EXPECT_EQ(listOf(u"second"_s), (QStringList{u"a1"_s, u"b2"_s}));
    EXPECT_EQ(rawText(files.path, "SELECT gid_list FROM category_db_table WHERE category = 'second'"),
              u"['a1', 'b2']"_s);

    // Partial update: only the given fields and the list change.
    db->updateCategoryTable({CategoryRecord{Record{{u"category"_s, quoted},
                                                   {u"start_time_enable"_s, u"yes"_s},
                                                   {u"start_time"_s, u"7:30"_s},
                                                   {u"reverse"_s, std::nullopt}},
                                            QStringList{u"c3"_s, u"d4"_s}},
                             CategoryRecord{Record{{u"category"_s, u"second"_s}}, std::nullopt}});
    // In the update above, a nullopt value such as reverse leaves the stored 'no' in place rather
    // than clearing it, and a record whose list is std::nullopt, here 'second', keeps its list and
    // fields as they were.
    const CategoryRecord queue = *db->searchCategoryInCategoryTable(quoted);
    EXPECT_EQ(queue.fields.value(u"category"_s), quoted);
    EXPECT_EQ(queue.fields.value(u"start_time_enable"_s), u"yes"_s);
    EXPECT_EQ(queue.fields.value(u"start_time"_s), u"7:30"_s);
    EXPECT_EQ(queue.fields.value(u"reverse"_s), u"no"_s);
    EXPECT_EQ(queue.fields.value(u"end_time"_s), u"0:0"_s);
    EXPECT_EQ(queue.gid_list, (QStringList{u"c3"_s, u"d4"_s}));
    EXPECT_EQ(listOf(u"second"_s), (QStringList{u"a1"_s, u"b2"_s}));
    EXPECT_EQ(db->searchCategoryInCategoryTable(u"second"_s)->fields.value(u"reverse"_s), u"yes"_s);

    // Lookups match the whole name: neither a prefix of an existing queue nor a text made of
    // quotes and SQL syntax finds a row.
    EXPECT_FALSE(db->searchCategoryInCategoryTable(u"Bob's"_s));
    EXPECT_FALSE(db->searchCategoryInCategoryTable(u"' OR 1=1 --"_s));

    // try/catch is used instead of EXPECT_THROW so the caught DatabaseError can be asked whether
    // it came from a constraint; a repeated category name breaks the table's primary key.
    try {
        db->insertInCategoryTable(queueRecord(quoted));
        FAIL() << "a second queue of the same name was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.isConstraintViolation());
    }
    // A record without a category name is refused with std::invalid_argument rather than with a
    // DatabaseError.
    EXPECT_THROW(db->insertInCategoryTable(CategoryRecord{}), std::invalid_argument);
}

TEST_F(ZelvaronixDBTest, InsertedDownloadsAreAppendedToTheirListsInOrder)
{
    db->insertInCategoryTable(queueRecord(u"queue"_s));
    // Each inserted download is appended to the all-downloads list and to its own category's list
    // in call order and row order, giving g1, then g2 and g3.
    db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle)});
    db->insertInDownloadTable({downloadRow(u"g2"_s, u"queue"_s), downloadRow(u"g3"_s, u"queue"_s)});

    EXPECT_EQ(listOf(kAll), (QStringList{u"g1"_s, u"g2"_s, u"g3"_s}));
    EXPECT_EQ(listOf(kSingle), QStringList{u"g1"_s});
    EXPECT_EQ(listOf(u"queue"_s), (QStringList{u"g2"_s, u"g3"_s}));
    EXPECT_EQ(rawText(files.path, "SELECT gid_list FROM category_db_table WHERE category = 'queue'"),
              u"['g2', 'g3']"_s);

    const GidRecordMap all = db->returnItemsInDownloadTable();
    // Keys are expected in insertion order, g1, g2, g3.
    EXPECT_EQ(all.keys(), (QStringList{u"g1"_s, u"g2"_s, u"g3"_s}));
    EXPECT_EQ(all.find(u"g2"_s)->value(u"category"_s), u"queue"_s);
    // A category argument limits the rows to that category, and a category with no downloads gives
    // an empty map.
    EXPECT_EQ(db->returnItemsInDownloadTable(u"queue"_s).keys(), (QStringList{u"g2"_s, u"g3"_s}));
    EXPECT_TRUE(db->returnItemsInDownloadTable(kScheduled).isEmpty());

    const std::optional<Record> row = db->searchGidInDownloadTable(u"g3"_s);
    ASSERT_TRUE(row);
    // The stored row must equal, field by field, the record that was inserted.
    EXPECT_EQ(*row, downloadRow(u"g3"_s, u"queue"_s));
    EXPECT_FALSE(db->searchGidInDownloadTable(u"missing"_s));
}

TEST_F(ZelvaronixDBTest, ListTextsAreTheRecordsTexts)
{
    // What the download list shows comes from a reader of its own: it must
    // agree with the records field by field, including fields without
    // value, texts that repeat from row to row and texts that follow a
    // repeated one.
    db->insertInCategoryTable(queueRecord(u"queue"_s));
    // g2 gets a non-ASCII file name and a null size, g3 an empty rate, so the list reader is
    // checked on a missing value, an empty one and multibyte text.
    Record named = downloadRow(u"g2"_s, u"queue"_s, u"complete"_s);
    named.insert(u"file_name"_s, u"Größe 東京.iso"_s);
    named.insert(u"size"_s, std::nullopt);
    Record empty = downloadRow(u"g3"_s, u"queue"_s, u"complete"_s);
    empty.insert(u"rate"_s, u""_s);
    db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle), named, empty, downloadRow(u"g4"_s, u"queue"_s)});

    // 13 fields are asked for, taken from the front of downloadTableFields().
    const qsizetype shown = 13;
    // Runs once with no category (every row) and once limited to the queue; each must give one
    // text list per record.
    for (const std::optional<QString> &category : {std::optional<QString>(), std::optional(u"queue"_s)}) {
        const GidRecordMap records = db->returnItemsInDownloadTable(category);
        const QHash<QString, QStringList> texts = db->returnTextsInDownloadTable(shown, category);
        ASSERT_EQ(texts.size(), records.size());
        for (const auto &[gid, record] : records) {
            QStringList expected;
            // Expected texts are built from the full records with text(), so the list reader and
            // the record reader must agree on each of the first 13 fields.
            for (const QString &name : downloadTableFields().first(shown))
                expected << text(record, name);
            EXPECT_EQ(texts.value(gid), expected) << gid.toStdString();
        }
    }
    EXPECT_EQ(db->returnTextsInDownloadTable(shown, u"queue"_s).value(u"g2"_s).first(), u"Größe 東京.iso"_s);
    EXPECT_TRUE(db->returnTextsInDownloadTable(shown, kScheduled).isEmpty());
    // A count larger than the number of fields is capped at downloadTableFields().size() instead
    // of failing.
    EXPECT_EQ(db->returnTextsInDownloadTable(1000).value(u"g1"_s).size(), downloadTableFields().size());
}

TEST_F(ZelvaronixDBTest, AFailedInsertChangesNothing)
{
    db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle)});
    // The second row's gid exists: the whole call is undone.
    EXPECT_THROW(db->insertInDownloadTable({downloadRow(u"g2"_s, kSingle), downloadRow(u"g1"_s, kSingle)}),
                 DatabaseError);
    // No such category: the foreign key refuses it.
    EXPECT_THROW(db->insertInDownloadTable({downloadRow(u"g3"_s, u"nowhere"_s)}), DatabaseError);
    // After both failures only g1 remains and neither list gained g2 or g3, so the list changes
    // are undone together with the rows.
    EXPECT_EQ(db->returnItemsInDownloadTable().keys(), QStringList{u"g1"_s});
    EXPECT_EQ(listOf(kAll), QStringList{u"g1"_s});
    EXPECT_EQ(listOf(kSingle), QStringList{u"g1"_s});
    // A download record without a gid is refused with std::invalid_argument.
    EXPECT_THROW(db->insertInDownloadTable({Record{{u"status"_s, u"waiting"_s}, {u"category"_s, kSingle}}}),
                 std::invalid_argument);
}

TEST_F(ZelvaronixDBTest, UpdateDownloadTableChangesOnlyGivenValues)
{
    db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle), downloadRow(u"g2"_s, kSingle)});
    // status_record mixes cases: a nullopt file_name is skipped, an empty rate is written as empty
    // text, and error, which is not a download column, has no effect on the stored row.
    const Record status_record = {{u"gid"_s, u"g2"_s},     {u"file_name"_s, std::nullopt}, {u"status"_s, u"downloading"_s},
                                  {u"size"_s, u"12 MiB"_s}, {u"rate"_s, u""_s},             {u"error"_s, u"none"_s}};
    // A record for an unknown gid and one with no gid at all are passed over without an exception,
    // and the other records in the call still apply.
    db->updateDownloadTable({Record{{u"gid"_s, u"g1"_s}, {u"status"_s, u"paused"_s}}, status_record,
                             Record{{u"gid"_s, u"unknown"_s}, {u"status"_s, u"complete"_s}},
                             Record{{u"status"_s, u"error"_s}}});

    Record expected1 = downloadRow(u"g1"_s, kSingle);
    expected1[u"status"_s] = u"paused"_s;
    EXPECT_EQ(*db->searchGidInDownloadTable(u"g1"_s), expected1);

    Record expected2 = downloadRow(u"g2"_s, kSingle);
    expected2[u"status"_s] = u"downloading"_s;
    expected2[u"size"_s] = u"12 MiB"_s;
    expected2[u"rate"_s] = u""_s;
    EXPECT_EQ(*db->searchGidInDownloadTable(u"g2"_s), expected2);
    // No row was added for the unknown gid.
    EXPECT_EQ(db->returnItemsInDownloadTable().size(), 2);
}

TEST_F(ZelvaronixDBTest, FindActiveDownloadsByStatusAndCategory)
{
    db->insertInCategoryTable(queueRecord(u"queue"_s));
    const QStringList statuses = {u"downloading"_s, u"waiting"_s, u"scheduled"_s, u"paused"_s,
                                  u"stopped"_s,     u"complete"_s, u"error"_s};
    RecordList single;
    RecordList queued;
    for (int i = 0; i < statuses.size(); ++i) {
        single << downloadRow(u"s"_s + QString::number(i), kSingle, statuses.at(i));
        queued << downloadRow(u"q"_s + QString::number(i), u"queue"_s, statuses.at(i));
    }
    db->insertInDownloadTable(single);
    db->insertInDownloadTable(queued);
    // Only the first four statuses count as active (downloading, waiting, scheduled, paused);
    // stopped, complete and error are left out. Results keep insertion order, so the single rows
    // come before the queued ones.
    EXPECT_EQ(db->findActiveDownloads(),
              (QStringList{u"s0"_s, u"s1"_s, u"s2"_s, u"s3"_s, u"q0"_s, u"q1"_s, u"q2"_s, u"q3"_s}));
    EXPECT_EQ(db->findActiveDownloads(u"queue"_s), (QStringList{u"q0"_s, u"q1"_s, u"q2"_s, u"q3"_s}));
    // A category that holds no downloads gives an empty result, not every active gid.
    EXPECT_TRUE(db->findActiveDownloads(kScheduled).isEmpty());
}

TEST_F(ZelvaronixDBTest, DeletingADownloadTakesItOutOfItsLists)
{
    db->insertInCategoryTable(queueRecord(u"queue"_s));
    db->insertInDownloadTable({downloadRow(u"g1"_s, u"queue"_s), downloadRow(u"g2"_s, u"queue"_s)});
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s)});

    // Deleting removes the download row, its add-link row through the cascading key, and the gid
    // from the all-downloads list and from the named category's list.
    db->deleteItemInDownloadTable(u"g1"_s, u"queue"_s);
    EXPECT_FALSE(db->searchGidInDownloadTable(u"g1"_s));
    EXPECT_FALSE(db->searchGidInAddLinkTable(u"g1"_s));
    EXPECT_EQ(listOf(kAll), QStringList{u"g2"_s});
    EXPECT_EQ(listOf(u"queue"_s), QStringList{u"g2"_s});

    // A gid that no list holds any more, or a category that does not hold it.
    db->deleteItemInDownloadTable(u"g1"_s, u"queue"_s);
    // Given the wrong category, g2 still leaves the all-downloads list, but the queue list keeps
    // it because only the named category's list is edited.
    db->deleteItemInDownloadTable(u"g2"_s, kSingle);
    EXPECT_TRUE(listOf(kAll).isEmpty());
    EXPECT_EQ(listOf(u"queue"_s), QStringList{u"g2"_s});
}

TEST_F(ZelvaronixDBTest, DeletingAQueueDeletesItsDownloadsAndTheirRecords)
{
    db->insertInCategoryTable(queueRecord(u"queue"_s));
    db->insertInDownloadTable({downloadRow(u"s1"_s, kSingle)});
    db->insertInDownloadTable({downloadRow(u"q1"_s, u"queue"_s), downloadRow(u"q2"_s, u"queue"_s)});
    db->insertInAddLinkTable({addLinkRecord(u"s1"_s), addLinkRecord(u"q1"_s), addLinkRecord(u"q2"_s)});
    // The video-finder row refers to both queued downloads, and its keys cascade on delete.
    db->insertInVideoFinderTable({Record{{u"video_gid"_s, u"q1"_s}, {u"audio_gid"_s, u"q2"_s}}});

    // Removing a queue takes its download rows with it, and with them their add-link and
    // video-finder rows and their gids in the all-downloads list; s1 and its record stay.
    db->deleteCategory(u"queue"_s);
    EXPECT_EQ(db->categoriesList(), (QStringList{kAll, kSingle, kScheduled}));
    EXPECT_EQ(db->returnItemsInDownloadTable().keys(), QStringList{u"s1"_s});
    EXPECT_EQ(listOf(kAll), QStringList{u"s1"_s});
    EXPECT_FALSE(db->searchGidInAddLinkTable(u"q1"_s));
    EXPECT_TRUE(db->searchGidInAddLinkTable(u"s1"_s));
    EXPECT_TRUE(db->returnVideoFinderGids().all.isEmpty());

    // Each of the three fixed categories refuses deletion with std::invalid_argument.
    for (const QString &fixed : {kAll, kSingle, kScheduled})
        EXPECT_THROW(db->deleteCategory(fixed), std::invalid_argument);
}

TEST_F(ZelvaronixDBTest, ListsWrittenWithDoubleQuotesAreRead)
{
    db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle), downloadRow(u"g2"_s, kSingle)});
    {
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
        // Stores the list in double-quoted form directly; the class must read it, and after the
        // next change it writes the list back single-quoted.
        raw.exec("UPDATE category_db_table SET gid_list = '[\"g1\", \"g2\"]' WHERE category = 'Single Downloads'");
    }
    EXPECT_EQ(listOf(kSingle), (QStringList{u"g1"_s, u"g2"_s}));
    db->deleteItemInDownloadTable(u"g1"_s, kSingle);
    EXPECT_EQ(rawText(files.path, "SELECT gid_list FROM category_db_table WHERE category = 'Single Downloads'"),
              u"['g2']"_s);
}

TEST_F(ZelvaronixDBTest, OperationsOnAClosedConnectionThrow)
{
    // After closeConnections both reads and writes throw DatabaseError, even an update given an
    // empty list of records.
    db->closeConnections();
    EXPECT_THROW(db->categoriesList(), DatabaseError);
    EXPECT_THROW(db->updateDownloadTable({}), DatabaseError);
}

TEST(ListText, WritesSingleQuotesAndReadsBothQuotes)
{
    // toListText wraps each item in single quotes and joins them with ", "; no items give "[]".
    EXPECT_EQ(toListText({}), u"[]"_s);
    EXPECT_EQ(toListText({u"a"_s}), u"['a']"_s);
    EXPECT_EQ(toListText({u"0123456789abcdef"_s, u"fedcba9876543210"_s}), u"['0123456789abcdef', 'fedcba9876543210']"_s);

    // Reader cases: empty or blank text and "[]" give no items, either quote kind works even when
    // mixed in one list, a backslash makes the next character literal, unquoted items are split at
    // commas and trimmed, and a comma inside quotes stays part of the item.
    const struct {
        QString text;
        QStringList items;
    } cases[] = {
        {u"[]"_s, {}},
        {u""_s, {}},
        {u"  [ ]  "_s, {}},
        {u"['a']"_s, {u"a"_s}},
        {u"['a', 'b']"_s, {u"a"_s, u"b"_s}},
        {u"[\"a\", \"b\"]"_s, {u"a"_s, u"b"_s}},
        {u"['a',\"b\",'c']"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {u"[\"it's\", 'x']"_s, {u"it's"_s, u"x"_s}},
        {u"['it\\'s', 'back\\\\slash']"_s, {u"it's"_s, u"back\\slash"_s}},
        {u"[a, b]"_s, {u"a"_s, u"b"_s}},
        {u"['a, b', 'c']"_s, {u"a, b"_s, u"c"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseListText(c.text), c.items) << c.text.toStdString();

    // What is written reads back as it was.
    const QStringList odd = {u"quote ' inside"_s, u"back\\slash"_s, u"\"double\""_s, u""_s, u"comma, and ]"_s};
    // The round trip must hold for quotes, a backslash, an empty item and text with a comma and a
    // closing bracket, so the writer must escape whatever the reader would otherwise split on or
    // stop at.
    EXPECT_EQ(parseListText(toListText(odd)), odd);
}

}  // namespace
}  // namespace zdm::test
