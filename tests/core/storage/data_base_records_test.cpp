// ZelvaronixDB: request records with their passwords, and the media-job
// tables.

#include "storage/data_base.h"
#include "storage_test_util.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QString kSingle = QString::fromLatin1(kSingleDownloads);

class RecordsTest : public ::testing::Test {
protected:
    DbFolder files;
    // Members are initialised in declaration order, so files exists before open() is called on it.
    std::unique_ptr<ZelvaronixDB> db = files.open();

    void SetUp() override
    {
        // Four download rows, because request records and media jobs need their download row to
        // exist.
        RecordList rows;
        for (const char *gid : {"g1", "g2", "g3", "g4"})
            rows << downloadRow(QString::fromLatin1(gid), kSingle);
        db->insertInDownloadTable(rows);
    }

    // The raw column of the request record of `gid`.
    std::optional<std::string> column(const QString &gid, const std::string &name)
    {
        // A separate raw connection reads the stored column itself, bypassing ZelvaronixDB, which
        // fills passwords in from the credential store.
        SQLite::Database raw(files.path.toStdString());
        SQLite::Statement select(raw, "SELECT " + name + " FROM addlink_db_table WHERE gid = ?");
        select.bind(1, gid.toStdString());
        // No row and a NULL column both give nullopt.
        if (!select.executeStep() || select.getColumn(0).isNull())
            return std::nullopt;
        return select.getColumn(0).getString();
    }
};

TEST_F(RecordsTest, RequestRecordsComeBackWithAllTwentyFields)
{
    Record given = addLinkRecord(u"g1"_s, {{u"out"_s, u"file.iso"_s},
                                           {u"ip"_s, u"127.0.0.1"_s},
                                           {u"port"_s, u"3128"_s},
                                           {u"header"_s, u"X-A: 1\nX-B: 2"_s},
                                           {u"proxy_type"_s, u"socks5"_s},
                                           {u"after_download"_s, u"shutdown"_s}});
    db->insertInAddLinkTable({given, addLinkRecord(u"g2"_s)});

    const std::optional<Record> found = db->searchGidInAddLinkTable(u"g1"_s);
    ASSERT_TRUE(found);
    // The keys are compared with the sorted list of every request field, so each field must be
    // present even when it was not given.
    EXPECT_EQ(found->keys(), [] { QStringList k = addLinkFields(); k.sort(); return k; }());
    Record expected = given;
    expected[u"after_download"_s] = std::nullopt;  // always written empty
    EXPECT_EQ(*found, expected);
    // In a fresh database the second record inserted has ID 2.
    EXPECT_EQ(column(u"g2"_s, "ID"), "2");

    EXPECT_FALSE(db->searchGidInAddLinkTable(u"g9"_s));
    EXPECT_TRUE(db->searchLinkInAddLinkTable(u"http://127.0.0.1/g2"_s));
    EXPECT_FALSE(db->searchLinkInAddLinkTable(u"http://127.0.0.1/g"_s));
    // Only an exact link matches: neither a prefix nor "%" finds a record.
    EXPECT_FALSE(db->searchLinkInAddLinkTable(u"%"_s));

    // A request record needs its download row.
    EXPECT_THROW(db->insertInAddLinkTable({addLinkRecord(u"nowhere"_s)}), DatabaseError);
}

TEST_F(RecordsTest, UpdateAddLinkTableSetsExactlyThePresentFields)
{
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"start_time"_s, u"8:15"_s}, {u"end_time"_s, u"9:0"_s}})});
    const Record before = *db->searchGidInAddLinkTable(u"g1"_s);

    // A record with only the gid changes nothing.
    db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s}}});
    EXPECT_EQ(*db->searchGidInAddLinkTable(u"g1"_s), before);

    db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s}, {u"start_time"_s, std::nullopt}, {u"out"_s, u"new.bin"_s},
                                   {u"no_such_column"_s, u"x"_s}}});
    Record expected = before;
    expected[u"start_time"_s] = std::nullopt;
    expected[u"out"_s] = u"new.bin"_s;
    EXPECT_EQ(*db->searchGidInAddLinkTable(u"g1"_s), expected);

    // A gid without a request record is skipped.
    db->updateAddLinkTable({Record{{u"gid"_s, u"g2"_s}, {u"out"_s, u"x"_s}}});
    // The update does not create a missing request record.
    EXPECT_FALSE(db->searchGidInAddLinkTable(u"g2"_s));
}

TEST_F(RecordsTest, SetDefaultGidInAddlinkTableEmptiesTheChosenColumns)
{
    const Record timed = {{u"start_time"_s, u"1:2"_s}, {u"end_time"_s, u"3:4"_s}};
    // The first three flags choose which columns to empty; the last two say whether each time
    // column should keep its value.
    const struct {
        bool start, end, after;
        bool start_kept, end_kept;
    } cases[] = {
        {false, false, false, true, true},
        {true, false, false, false, true},
        {false, true, true, true, false},
        {true, true, true, false, false},
    };
    for (const auto &c : cases) {
        // Each round inserts a fresh record for g1 with both times set.
        db->insertInAddLinkTable({addLinkRecord(u"g1"_s, timed)});
        {
            SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
            // The insert always leaves after_download empty, so it is set directly to check that
            // only the after flag empties it.
            raw.exec("UPDATE addlink_db_table SET after_download = 'x'");
        }
        db->setDefaultGidInAddlinkTable(u"g1"_s, c.start, c.end, c.after);
        const Record found = *db->searchGidInAddLinkTable(u"g1"_s);
        EXPECT_EQ(found.value(u"start_time"_s), c.start_kept ? Value(u"1:2"_s) : std::nullopt);
        EXPECT_EQ(found.value(u"end_time"_s), c.end_kept ? Value(u"3:4"_s) : std::nullopt);
        EXPECT_EQ(found.value(u"after_download"_s), c.after ? std::nullopt : Value(u"x"_s));
        // Columns that no flag covers, such as the link, are left alone.
        EXPECT_EQ(found.value(u"link"_s), u"http://127.0.0.1/g1"_s);
        // The download and its request are deleted and the download row is put back, so each round
        // starts from a fresh g1.
        db->deleteItemInDownloadTable(u"g1"_s, kSingle);
        db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle)});
    }
}

TEST_F(RecordsTest, PasswordsLiveInTheCredentialStoreNotInTheColumns)
{
    // The non-ASCII character checks that the password comes back unchanged from the store.
    const QString proxy_secret = u"pr0xy-S3cret-\u00e9"_s;
    const QString login_secret = u"l0gin-S3cret"_s;
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"proxy_user"_s, u"me"_s},
                                                      {u"proxy_passwd"_s, proxy_secret},
                                                      {u"download_user"_s, u"you"_s},
                                                      {u"download_passwd"_s, login_secret}}),
                              addLinkRecord(u"g2"_s, {{u"download_passwd"_s, u""_s}})});
    EXPECT_EQ(column(u"g1"_s, "proxy_passwd"), std::nullopt);
    EXPECT_EQ(column(u"g1"_s, "download_passwd"), std::nullopt);
    // The store holds the value under the same gid and field name as the record.
    EXPECT_EQ(files.store->lookup(u"g1"_s, u"proxy_passwd"_s), proxy_secret);

    Record found = *db->searchGidInAddLinkTable(u"g1"_s);
    EXPECT_EQ(found.value(u"proxy_passwd"_s), proxy_secret);
    EXPECT_EQ(found.value(u"download_passwd"_s), login_secret);
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g2"_s)->value(u"download_passwd"_s), std::nullopt);

    // Update: a new value replaces the stored one, no value removes it.
    db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s}, {u"proxy_passwd"_s, u"changed"_s},
                                   {u"download_passwd"_s, std::nullopt}}});
    found = *db->searchGidInAddLinkTable(u"g1"_s);
    EXPECT_EQ(found.value(u"proxy_passwd"_s), u"changed"_s);
    // A nullopt password removes the value from the store, as the next line confirms.
    EXPECT_EQ(found.value(u"download_passwd"_s), std::nullopt);
    EXPECT_EQ(files.store->lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    EXPECT_EQ(column(u"g1"_s, "proxy_passwd"), std::nullopt);

    // Deleting the download forgets its passwords.
    db->deleteItemInDownloadTable(u"g1"_s, kSingle);
    // The download's passwords are removed from the store along with its rows.
    EXPECT_EQ(files.store->lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);

    // Neither the database nor the encrypted file holds the text.
    db->insertInAddLinkTable({addLinkRecord(u"g3"_s, {{u"proxy_passwd"_s, proxy_secret}})});
    // Closed so the files on disk are read in their final state.
    db->closeConnections();
    // The SQLite write-ahead log file is searched as well as the database file and the encrypted
    // secrets file.
    for (const QString &path : {files.path, files.path + u"-wal"_s, files.store->secretsFilePath()}) {
        const QByteArray bytes = readFile(path);
        EXPECT_FALSE(bytes.contains(proxy_secret.toUtf8())) << path.toStdString();
        EXPECT_FALSE(bytes.contains(login_secret.toUtf8())) << path.toStdString();
        EXPECT_FALSE(bytes.contains("changed")) << path.toStdString();
    }
}

TEST_F(RecordsTest, PasswordsThatAnOlderVersionLeftInTheColumnsAreRead)
{
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s), addLinkRecord(u"g2"_s)});
    {
        // Writes plain passwords straight into the columns, as a database from before the store
        // would hold them.
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec("UPDATE addlink_db_table SET proxy_passwd = 'old-proxy', download_passwd = 'old-login' "
                 "WHERE gid = 'g1'");
    }
    Record found = *db->searchGidInAddLinkTable(u"g1"_s);
    EXPECT_EQ(found.value(u"proxy_passwd"_s), u"old-proxy"_s);
    EXPECT_EQ(found.value(u"download_passwd"_s), u"old-login"_s);

    // Moving them into the store empties the columns and keeps the values.
    EXPECT_EQ(db->movePasswordsToCredentialStore(), 2);
    EXPECT_EQ(column(u"g1"_s, "proxy_passwd"), std::nullopt);
    found = *db->searchGidInAddLinkTable(u"g1"_s);
    EXPECT_EQ(found.value(u"proxy_passwd"_s), u"old-proxy"_s);
    EXPECT_EQ(found.value(u"download_passwd"_s), u"old-login"_s);
    EXPECT_EQ(db->movePasswordsToCredentialStore(), 0);
}

TEST_F(RecordsTest, ResetDataBaseForgetsEveryPassword)
{
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"proxy_passwd"_s, u"a"_s}}),
                              addLinkRecord(u"g2"_s, {{u"download_passwd"_s, u"b"_s}})});
    // Resetting the database also clears the store's entries for every gid.
    db->resetDataBase();
    EXPECT_EQ(files.store->lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(files.store->lookup(u"g2"_s, u"download_passwd"_s), std::nullopt);
}

TEST_F(RecordsTest, MediaJobsAreFoundByEitherStreamAndPartlyUpdated)
{
    const Record job1 = {{u"video_gid"_s, u"g1"_s},      {u"audio_gid"_s, u"g2"_s},  {u"video_completed"_s, u"no"_s},
                         {u"audio_completed"_s, u"no"_s}, {u"muxing_status"_s, u"no"_s}, {u"checking"_s, u"no"_s},
                         {u"download_path"_s, u"/tmp/v"_s}};
    Record job2 = job1;
    job2[u"video_gid"_s] = u"g3"_s;
    job2[u"audio_gid"_s] = u"g4"_s;
    db->insertInVideoFinderTable({job1, job2});

    // A job is found by its audio gid as well as by its video gid.
    EXPECT_EQ(db->searchGidInVideoFinderTable(u"g2"_s), job1);
    EXPECT_EQ(db->searchGidInVideoFinderTable(u"g3"_s), job2);
    EXPECT_FALSE(db->searchGidInVideoFinderTable(u"g9"_s));
    const VideoFinderGids gids = db->returnVideoFinderGids();
    // all lists each job's video gid, then its audio gid, job by job in insertion order.
    EXPECT_EQ(gids.all, (QStringList{u"g1"_s, u"g2"_s, u"g3"_s, u"g4"_s}));
    EXPECT_EQ(gids.video, (QStringList{u"g1"_s, u"g3"_s}));
    EXPECT_EQ(gids.audio, (QStringList{u"g2"_s, u"g4"_s}));

    // Each update finds its job by whichever stream gid it carries; here a nullopt value leaves
    // the column unchanged, since expected1 keeps checking as "no".
    db->updateVideoFinderTable({Record{{u"video_gid"_s, u"g1"_s}, {u"video_completed"_s, u"yes"_s},
                                       {u"checking"_s, std::nullopt}},
                                Record{{u"audio_gid"_s, u"g4"_s}, {u"muxing_status"_s, u"started"_s}}});
    Record expected1 = job1;
    expected1[u"video_completed"_s] = u"yes"_s;
    Record expected2 = job2;
    expected2[u"muxing_status"_s] = u"started"_s;
    EXPECT_EQ(db->searchGidInVideoFinderTable(u"g1"_s), expected1);
    EXPECT_EQ(db->searchGidInVideoFinderTable(u"g4"_s), expected2);

    // Deleting one stream's download deletes the job.
    db->deleteItemInDownloadTable(u"g2"_s, kSingle);
    // Deleting the audio download g2 removes the whole job, so it is no longer found through video
    // gid g1 either.
    EXPECT_FALSE(db->searchGidInVideoFinderTable(u"g1"_s));
    EXPECT_EQ(db->returnVideoFinderGids().video, QStringList{u"g3"_s});
}

TEST_F(RecordsTest, MediaProgressRowsAreStoredAndPartlyUpdated)
{
    const Record progress = {{u"gid"_s, u"g1"_s},          {u"download_status"_s, u"downloading"_s},
                             {u"file_name"_s, u"v.mp4"_s}, {u"eta"_s, u"5s"_s},
                             {u"download_speed_str"_s, u"1.2 MiB/s"_s}, {u"downloaded_size"_s, u"1024.5"_s},
                             {u"file_size"_s, u"4096.0"_s}, {u"download_percent"_s, u"25"_s},
                             {u"fragments"_s, u"1/4"_s},   {u"error_message"_s, std::nullopt}};
    // A NULL column in the stored progress row comes back as nullopt.
    db->insertInVideoFinderTable2(progress);
    EXPECT_EQ(db->searchGidInVideoFinderTable2(u"g1"_s), progress);
    EXPECT_FALSE(db->searchGidInVideoFinderTable2(u"g2"_s));

    // As with media jobs, a nullopt here leaves the column as it was: eta keeps "5s" while
    // error_message is set.
    db->updateVideoFinderTable2(Record{{u"gid"_s, u"g1"_s}, {u"download_percent"_s, u"50"_s},
                                       {u"eta"_s, std::nullopt}, {u"error_message"_s, u"none"_s}});
    Record expected = progress;
    expected[u"download_percent"_s] = u"50"_s;
    expected[u"error_message"_s] = u"none"_s;
    EXPECT_EQ(db->searchGidInVideoFinderTable2(u"g1"_s), expected);

    db->deleteItemInDownloadTable(u"g1"_s, kSingle);
    // Deleting the download also deletes its progress row.
    EXPECT_FALSE(db->searchGidInVideoFinderTable2(u"g1"_s));
}

}  // namespace
}  // namespace zdm::test
