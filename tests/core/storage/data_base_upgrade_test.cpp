// ZelvaronixDB: the clean-up at start, the reset and the upgrades of older
// databases.

#include "storage/data_base.h"
#include "storage_test_util.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Tests for the ZelvaronixDB maintenance calls: setting tables back to defaults, the full reset,
// renaming of units in stored sizes, and the two upgrade steps for databases written by older
// versions. MaintenanceTest opens a fresh database for each case, while the upgrade tests make
// their own DbFolder; one of them builds an old request table by hand before the class opens the
// file. The upgrade checks read the schema stamp along with the data, so each step's effect and
// the stamp it records are tested together.
const QString kAll = QString::fromLatin1(kAllDownloads);
const QString kSingle = QString::fromLatin1(kSingleDownloads);
const QString kScheduled = QString::fromLatin1(kScheduledDownloads);

// files is declared before db, so the folder exists when open() runs.
class MaintenanceTest : public ::testing::Test {
protected:
    DbFolder files;
    std::unique_ptr<ZelvaronixDB> db = files.open();
};

TEST_F(MaintenanceTest, SetDBTablesToDefaultValueStopsWhatWasRunning)
{
    db->insertInCategoryTable(CategoryRecord{Record{{u"category"_s, u"queue"_s},
                                                    {u"start_time_enable"_s, u"yes"_s},
                                                    {u"start_time"_s, u"6:45"_s},
                                                    {u"end_time_enable"_s, u"yes"_s},
                                                    {u"reverse"_s, u"yes"_s},
                                                    {u"after_download"_s, u"yes"_s}},
                                             std::nullopt});
    // Pairs each starting status with the one expected afterwards: the first five all become
    // stopped, while complete and error stay as they are.
    const struct {
        const char *status;
        const char *after;
    } rows[] = {{"downloading", "stopped"}, {"waiting", "stopped"},   {"scheduled", "stopped"}, {"paused", "stopped"},
                {"stopped", "stopped"},     {"complete", "complete"}, {"error", "error"}};
    RecordList downloads;
    RecordList requests;
    for (const auto &row : rows) {
        // The status text is also the gid, so each row can be looked up again by its status.
        const QString gid = QString::fromLatin1(row.status);
        downloads << downloadRow(gid, u"queue"_s, gid);
        // Every request carries start and end times, so the later check can see them cleared.
        requests << addLinkRecord(gid, {{u"start_time"_s, u"1:1"_s}, {u"end_time"_s, u"2:2"_s}});
    }
    db->insertInDownloadTable(downloads);
    db->insertInAddLinkTable(requests);
    // The video-finder row points at the complete and error downloads and starts with checking set
    // to yes.
    db->insertInVideoFinderTable({Record{{u"video_gid"_s, u"complete"_s}, {u"audio_gid"_s, u"error"_s},
                                         {u"checking"_s, u"yes"_s}}});

    db->setDBTablesToDefaultValue();

    for (const auto &row : rows) {
        const QString gid = QString::fromLatin1(row.status);
        EXPECT_EQ(db->searchGidInDownloadTable(gid)->value(u"status"_s), QString::fromLatin1(row.after)) << row.status;
        const Record request = *db->searchGidInAddLinkTable(gid);
        // Cleared times become null values, not empty text.
        EXPECT_EQ(request.value(u"start_time"_s), std::nullopt);
        EXPECT_EQ(request.value(u"end_time"_s), std::nullopt);
    }
    const CategoryRecord queue = *db->searchCategoryInCategoryTable(u"queue"_s);
    for (const char *flag : {"start_time_enable", "end_time_enable", "reverse", "limit_enable", "after_download"})
        EXPECT_EQ(queue.fields.value(QString::fromLatin1(flag)), u"no"_s) << flag;
    // Only the flags return to no; the queue's start_time value of 6:45 is kept.
    EXPECT_EQ(queue.fields.value(u"start_time"_s), u"6:45"_s);
    EXPECT_EQ(db->searchGidInVideoFinderTable(u"complete"_s)->value(u"checking"_s), u"no"_s);
}

TEST_F(MaintenanceTest, ResetDataBaseKeepsOnlyTheEmptyFixedCategories)
{
    db->insertInCategoryTable(queueRecord(u"queue"_s));
    db->insertInDownloadTable({downloadRow(u"s1"_s, kSingle)});
    db->insertInDownloadTable({downloadRow(u"d1"_s, kScheduled)});
    db->insertInDownloadTable({downloadRow(u"q1"_s, u"queue"_s)});
    db->insertInAddLinkTable({addLinkRecord(u"s1"_s), addLinkRecord(u"q1"_s)});
    // A second video-finder row on s1 checks that the reset clears that table as well.
    db->insertInVideoFinderTable2(Record{{u"gid"_s, u"s1"_s}});

    // The reset drops user queues and every download together with its records, and empties the
    // lists of the three fixed categories that remain.
    db->resetDataBase();
    EXPECT_EQ(db->categoriesList(), (QStringList{kAll, kSingle, kScheduled}));
    for (const QString &name : db->categoriesList())
        EXPECT_EQ(db->searchCategoryInCategoryTable(name)->gid_list, QStringList()) << name.toStdString();
    EXPECT_TRUE(db->returnItemsInDownloadTable().isEmpty());
    EXPECT_FALSE(db->searchGidInAddLinkTable(u"s1"_s));
    EXPECT_FALSE(db->searchGidInVideoFinderTable2(u"s1"_s));
}

TEST_F(MaintenanceTest, CorrectDataBaseRenamesTheOldUnits)
{
    Record row = downloadRow(u"g1"_s, kSingle);
    row[u"size"_s] = u"1.5 GB"_s;
    row[u"rate"_s] = u"300 KB/s"_s;
    row[u"downloaded_size"_s] = u"12 MB"_s;
    // percent holds the bare text MB, and it must come through unchanged.
    row[u"percent"_s] = u"MB"_s;
    Record current = downloadRow(u"g2"_s, kSingle);
    // g2 already uses GiB and must be left as it is.
    current[u"size"_s] = u"2 GiB"_s;
    db->insertInDownloadTable({row, current});

    db->correctDataBase();
    db->correctDataBase();  // a second run changes nothing more
    const Record found = *db->searchGidInDownloadTable(u"g1"_s);
    // Each unit gains an i: 1.5 GB becomes 1.5 GiB, 300 KB/s becomes 300 KiB/s and 12 MB becomes
    // 12 MiB.
    EXPECT_EQ(found.value(u"size"_s), u"1.5 GiB"_s);
    EXPECT_EQ(found.value(u"rate"_s), u"300 KiB/s"_s);
    EXPECT_EQ(found.value(u"downloaded_size"_s), u"12 MiB"_s);
    EXPECT_EQ(found.value(u"percent"_s), u"MB"_s);
    EXPECT_EQ(db->searchGidInDownloadTable(u"g2"_s)->value(u"size"_s), u"2 GiB"_s);
}

TEST(UpgradeTest, Version410AddsProxyTypeToAnOldRequestTable)
{
    DbFolder files;
    {
        // The request table as versions before 4.1.0 made it.
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // This table has neither a secrets nor a proxy_type column; the three rows cover an ip
        // that is set, a null ip and an empty one.
        raw.exec("CREATE TABLE addlink_db_table(ID INTEGER PRIMARY KEY, gid TEXT, out TEXT, start_time TEXT, "
                 "end_time TEXT, link TEXT, ip TEXT, port TEXT, proxy_user TEXT, proxy_passwd TEXT, "
                 "download_user TEXT, download_passwd TEXT, connections TEXT, limit_value TEXT, download_path TEXT, "
                 "referer TEXT, load_cookies TEXT, user_agent TEXT, header TEXT, after_download TEXT)");
        raw.exec("INSERT INTO addlink_db_table (gid, ip) VALUES ('p1', '10.0.0.1'), ('p2', NULL), ('p3', '')");
    }
    ZelvaronixDB db(files.path, files.store);
    db.createTables();
    // Tables that were there already: no stamp, as an older version left it.
    EXPECT_EQ(db.schemaVersion(), kSchemaUnstamped);
    // The upgrade adds proxy_type and records kSchemaProxyType as the stamp.
    db.correctDataBaseForVersion410();
    EXPECT_EQ(db.schemaVersion(), kSchemaProxyType);

    SQLite::Database raw(files.path.toStdString());
    // Opening it added the note of which passwords the store keeps.
    EXPECT_TRUE(raw.execAndGet("SELECT count(*) FROM pragma_table_info('addlink_db_table') WHERE name = 'secrets'")
                    .getInt() == 1);
    // The highest cid is the last column added, which must be proxy_type with no declared type.
    SQLite::Statement info(raw, "SELECT name, type FROM pragma_table_info('addlink_db_table') ORDER BY cid DESC LIMIT 1");
    ASSERT_TRUE(info.executeStep());
    EXPECT_EQ(info.getColumn(0).getString(), "proxy_type");
    EXPECT_EQ(info.getColumn(1).getString(), "");
    SQLite::Statement values(raw, "SELECT gid, coalesce(proxy_type, '-') FROM addlink_db_table ORDER BY ID");
    QStringList found;
    while (values.executeStep())
        found << QString::fromStdString(values.getColumn(0).getString() + "=" + values.getColumn(1).getString());
    // Only a row with a non-empty ip gets http; a null or empty ip leaves proxy_type null, shown
    // here as '-'.
    EXPECT_EQ(found, (QStringList{u"p1=http"_s, u"p2=-"_s, u"p3=-"_s}));

    // Run again (and on a current table): nothing changes.
    const auto schemaText = [&] {
        SQLite::Statement s(raw, "SELECT sql FROM sqlite_master WHERE name = 'addlink_db_table'");
        s.executeStep();
        return s.getColumn(0).getString();
    };
    // Compares the stored CREATE text, so a column added or a table rebuilt on the second run
    // would show up.
    const std::string before = schemaText();
    db.correctDataBaseForVersion410();
    EXPECT_EQ(schemaText(), before);
}

TEST(UpgradeTest, Version410LeavesACurrentTableAlone)
{
    DbFolder files;
    std::unique_ptr<ZelvaronixDB> db = files.open();
    db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle)});
    // The row already has proxy_type set to socks5 next to an ip.
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"ip"_s, u"127.0.0.1"_s}, {u"proxy_type"_s, u"socks5"_s}})});
    db->correctDataBaseForVersion410();
    // On a current table the upgrade keeps the stored socks5 instead of deriving http from the ip.
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g1"_s)->value(u"proxy_type"_s), u"socks5"_s);
}

TEST(UpgradeTest, Version411PointsUnfinishedDownloadsAtTheOldFolder)
{
    DbFolder files;
    std::unique_ptr<ZelvaronixDB> db = files.open();
    const QString in_home = makeScratchDir(u"Downloads"_s);
    // /proc is a file system of its own on every Linux system.
    const struct {
        const char *gid;
        const char *status;
        QString path;
        std::optional<QString> expected;
    } cases[] = {
        {"home", "stopped", in_home, QDir(QDir::homePath()).filePath(u".zelvaronix"_s)},
        {"other", "error", u"/proc/self"_s, u"/proc/.zelvaronix"_s},
        {"done", "complete", in_home, in_home},
        {"gone", "paused", in_home + u"/no-such-folder"_s, in_home + u"/no-such-folder"_s},
        {"empty", "paused", QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        const QString gid = QString::fromLatin1(c.gid);
        db->insertInDownloadTable({downloadRow(gid, kSingle, QString::fromLatin1(c.status))});
        // An empty path is stored as a null value, and the upgrade leaves it null.
        db->insertInAddLinkTable({addLinkRecord(gid, {{u"download_path"_s, c.path.isEmpty() ? Value() : c.path}})});
    }
    // A download with no request row checks that the upgrade does not create one.
    db->insertInDownloadTable({downloadRow(u"norecord"_s, kSingle, u"stopped"_s)});

    db->correctDataBaseForVersion411();
    for (const auto &c : cases) {
        EXPECT_EQ(db->searchGidInAddLinkTable(QString::fromLatin1(c.gid))->value(u"download_path"_s), c.expected)
            << c.gid;
    }
    EXPECT_FALSE(db->searchGidInAddLinkTable(u"norecord"_s));
}

}  // namespace
}  // namespace zdm::test
