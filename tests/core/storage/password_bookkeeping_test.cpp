// ZelvaronixDB and its credential store kept in step: password changes
// follow the rows that committed, failures leave both as they were, and a
// slow keyring holds up only the calls that need it.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "keyring_stand_in.h"
#include "storage_test_util.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Converted once so every download row, category lookup and active-download query in these tests
// uses the same category string.
const QString kSingle = QString::fromLatin1(kSingleDownloads);

// Each test works on a fresh database in a DbFolder whose credential store wraps a KeyringStandIn,
// so a test can slow the keyring down, make it refuse one change, or count its lookups while the
// database runs unchanged.
class PasswordBookkeeping : public ::testing::Test {
protected:
    DbFolder files;
    KeyringStandIn *keyring = nullptr;
    std::unique_ptr<ZelvaronixDB> db;

    // Tests that loop over cases call prepare again for each case, so every case starts from the
    // same rows, passwords and keyring counters.
    void SetUp() override { prepare(); }

    // A fresh database: g1 with a login and two passwords, g2 without.
    void prepare()
    {
        // The database opened on the previous folder is released before the folder and its store
        // are replaced.
        db.reset();
        files = DbFolder();
        auto stand_in = std::make_unique<KeyringStandIn>();
        keyring = stand_in.get();
        files.store = std::make_shared<CredentialStore>(std::move(stand_in), CredentialStore::Backend::SecretService,
                                                        files.folder, u"zdm-test"_s);
        db = files.open();
        // Download rows go in first; an add-link record whose gid has no download row fails in the
        // database (the "no-such-download" case relies on this).
        db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle), downloadRow(u"g2"_s, kSingle)});
        db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"out"_s, u"old.bin"_s},
                                                          {u"download_user"_s, u"old-user"_s},
                                                          {u"proxy_passwd"_s, u"old-proxy"_s},
                                                          {u"download_passwd"_s, u"old-login"_s}}),
                                  addLinkRecord(u"g2"_s, {{u"out"_s, u"g2.bin"_s}})});
    }

    // Asks the store directly, not through the database, so it shows what the keyring holds
    // whatever the database thinks.
    std::optional<QString> stored(const QString &gid, const QString &field)
    {
        return files.store->lookup(gid, field);
    }

    // The request records of `gid` as the file holds them.
    QStringList rawRecords(const QString &gid)
    {
        // A connection of its own to the file sees only what the database has committed; each row
        // reads as "out|download_user", so g2's missing user shows as "g2.bin|".
        SQLite::Database raw(files.path.toStdString());
        // Ordering by ID keeps insertion order, so a second request record added for a gid shows
        // up as a second entry.
        SQLite::Statement select(raw, "SELECT out, download_user FROM addlink_db_table WHERE gid = ? ORDER BY ID");
        select.bind(1, gid.toStdString());
        QStringList rows;
        while (select.executeStep())
            rows << QString::fromStdString(select.getColumn(0).getString() + "|" + select.getColumn(1).getString());
        return rows;
    }

    // Any UPDATE of that gid's add-link row then aborts inside SQLite, so a list update fails
    // after its earlier records have already run.
    void refuseUpdatesOf(const char *gid)
    {
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec(std::string("CREATE TRIGGER refuse BEFORE UPDATE ON addlink_db_table WHEN OLD.gid = '") + gid +
                 "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }
};

// Three different failure points in one two-record update; in each, both rows and both g1
// passwords must come out exactly as prepare left them.
TEST_F(PasswordBookkeeping, AFailedUpdateLeavesRowsAndPasswordsAsTheyWere)
{
    struct Case {
        const char *name;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"a later record of the list fails in the database", [this] { refuseUpdatesOf("g2"); }},
        {"the connection is closed", [this] { db->closeConnections(); }},
        {"the keyring refuses the second password", [this] { keyring->refuseAfter(1); }},
    };
    // prepare runs per case because a trigger, a closed connection or a pending refusal from one
    // case would otherwise carry over into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        // For the keyring case, refuseAfter(1) counts from the changes prepare already made: with
        // changes_ at c, refuse_at_ becomes c + 2, so the update's first keyring change is taken
        // and its second throws.
        c.fail();
        // A new proxy password, the login password removed, other fields changed.
        EXPECT_THROW(db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s},
                                                    {u"out"_s, u"new.bin"_s},
                                                    {u"download_user"_s, u"new-user"_s},
                                                    {u"proxy_passwd"_s, u"new-proxy"_s},
                                                    {u"download_passwd"_s, std::nullopt}},
                                             Record{{u"gid"_s, u"g2"_s}, {u"out"_s, u"g2-new.bin"_s}}}),
                     DatabaseError);
        // The proxy password must not keep "new-proxy", even though the keyring may have accepted
        // it before the failure.
        EXPECT_EQ(stored(u"g1"_s, u"proxy_passwd"_s), u"old-proxy"_s);
        // The removal of the login password must be undone too, not only the new value.
        EXPECT_EQ(stored(u"g1"_s, u"download_passwd"_s), u"old-login"_s);
        EXPECT_EQ(rawRecords(u"g1"_s), QStringList{u"old.bin|old-user"_s});
        EXPECT_EQ(rawRecords(u"g2"_s), QStringList{u"g2.bin|"_s});
    }
}

// Inserting a second request record for g1 must not replace g1's older passwords when the insert
// as a whole fails.
TEST_F(PasswordBookkeeping, AnUndoneInsertKeepsTheOlderEntryOfItsGid)
{
    struct Case {
        const char *name;
        QString second_gid;  // a gid without a download row fails in the database
        // With -1, refuseAfter is never called, so refuse_at_ keeps its initial -1, which the
        // change counter (counting up from 0) never reaches.
        int keyring_accepts;  // changes the keyring takes before it refuses one; -1: all
    };
    const Case cases[] = {
        {"a later record has no download", u"no-such-download"_s, -1},
        {"the keyring refuses the second password", u"g2"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        if (c.keyring_accepts >= 0)
            keyring->refuseAfter(c.keyring_accepts);
        // A second request record for g1, whose older entries exist.
        EXPECT_THROW(db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"out"_s, u"again.bin"_s},
                                                                       {u"proxy_passwd"_s, u"newer-proxy"_s},
                                                                       {u"download_passwd"_s, u"newer-login"_s}}),
                                               addLinkRecord(c.second_gid, {{u"proxy_passwd"_s, u"other"_s}})}),
                     DatabaseError);
        EXPECT_EQ(stored(u"g1"_s, u"proxy_passwd"_s), u"old-proxy"_s);
        EXPECT_EQ(stored(u"g1"_s, u"download_passwd"_s), u"old-login"_s);
        // The second record's password must not be left behind in the keyring either.
        EXPECT_EQ(stored(c.second_gid, u"proxy_passwd"_s), std::nullopt);
        EXPECT_EQ(rawRecords(u"g1"_s), QStringList{u"old.bin|old-user"_s});
        EXPECT_EQ(rawRecords(u"g2"_s), QStringList{u"g2.bin|"_s});
    }
    // Without a failure the new values are kept.
    db->insertInAddLinkTable({addLinkRecord(u"g2"_s, {{u"proxy_passwd"_s, u"kept"_s}})});
    EXPECT_EQ(stored(u"g2"_s, u"proxy_passwd"_s), u"kept"_s);
}

// insertNewDownloads must be all or nothing across the download row, the request record, both
// category lists and the keyring.
TEST_F(PasswordBookkeeping, ANewDownloadWhosePasswordCannotBeKeptLeavesNothingBehind)
{
    // Reads the category's gid list through the database to see whether g3 was listed.
    auto listed = [this](const QString &category) {
        return db->searchCategoryInCategoryTable(category)->gid_list->contains(u"g3"_s);
    };
    keyring->refuseAfter(1);
    EXPECT_THROW(db->insertNewDownloads({downloadRow(u"g3"_s, kSingle)},
                                        {addLinkRecord(u"g3"_s, {{u"proxy_passwd"_s, u"p3"_s},
                                                                 {u"download_passwd"_s, u"d3"_s}})}),
                 DatabaseError);
    EXPECT_FALSE(db->searchGidInDownloadTable(u"g3"_s));
    EXPECT_FALSE(db->hasAddLinkRecord(u"g3"_s));
    EXPECT_FALSE(listed(kSingle));
    EXPECT_FALSE(listed(QString::fromLatin1(kAllDownloads)));
    EXPECT_EQ(stored(u"g3"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(rawRecords(u"g3"_s), QStringList());

    // The same download once the keyring takes it: all of it is there.
    db->insertNewDownloads({downloadRow(u"g3"_s, kSingle)},
                           {addLinkRecord(u"g3"_s, {{u"proxy_passwd"_s, u"p3"_s}, {u"download_passwd"_s, u"d3"_s}})});
    EXPECT_TRUE(db->searchGidInDownloadTable(u"g3"_s));
    EXPECT_TRUE(listed(kSingle));
    EXPECT_TRUE(listed(QString::fromLatin1(kAllDownloads)));
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g3"_s)->value(u"download_passwd"_s), u"d3"_s);
}

// The keyring is asked only for passwords a record has, and never by
// callers that want no password.
TEST_F(PasswordBookkeeping, TheKeyringIsAskedOnlyForPasswordsThatExist)
{
    struct Case {
        const char *name;
        std::function<void()> before;
        std::function<void()> query;
        int lookups;
    };
    // The expected counts follow the passwords a record has: g1 has two, g2 none, and each before
    // step adds or removes one.
    const Case cases[] = {
        {"no passwords", [] {}, [this] { EXPECT_TRUE(db->searchGidInAddLinkTable(u"g2"_s)); }, 0},
        {"both passwords", [] {},
         [this] { EXPECT_EQ(db->searchGidInAddLinkTable(u"g1"_s)->value(u"proxy_passwd"_s), u"old-proxy"_s); }, 2},
        {"passwords not wanted", [] {},
         [this] {
             // With Passwords::Left the record comes back with its other fields but without
             // password values, and the keyring is not asked.
             const std::optional<Record> record = db->searchGidInAddLinkTable(u"g1"_s, ZelvaronixDB::Passwords::Left);
             EXPECT_EQ(record->value(u"out"_s), u"old.bin"_s);
             EXPECT_EQ(record->value(u"proxy_passwd"_s), std::nullopt);
         },
         0},
        {"existence only", [] {}, [this] { EXPECT_TRUE(db->hasAddLinkRecord(u"g1"_s)); }, 0},
        {"one password removed",
         [this] { db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s}, {u"download_passwd"_s, std::nullopt}}}); },
         [this] { EXPECT_EQ(db->searchGidInAddLinkTable(u"g1"_s)->value(u"download_passwd"_s), std::nullopt); }, 1},
        {"one password added",
         [this] { db->updateAddLinkTable({Record{{u"gid"_s, u"g2"_s}, {u"download_passwd"_s, u"new"_s}}}); },
         [this] { EXPECT_EQ(db->searchGidInAddLinkTable(u"g2"_s)->value(u"download_passwd"_s), u"new"_s); }, 1},
        {"a row that does not say (made before it was recorded)",
         [this] {
             // A NULL in the secrets column leaves the database not knowing which passwords exist,
             // so it asks for both fields: two lookups even though g2 has none.
             SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
             raw.exec("UPDATE addlink_db_table SET secrets = NULL WHERE gid = 'g2'");
         },
         [this] { EXPECT_TRUE(db->searchGidInAddLinkTable(u"g2"_s)); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.before();
        // Reset after before(), which may itself touch the keyring, so only the query's lookups
        // are counted.
        keyring->lookups = 0;
        c.query();
        EXPECT_EQ(keyring->lookups.load(), c.lookups);
    }
}

// What an older version left: passwords in the clear in g2's columns.
class OlderPasswords : public PasswordBookkeeping {
protected:
    // Distinct byte strings, so a search of the raw file bytes can only match these two passwords.
    const QByteArray proxy = "Pq9-older-proxy-secret";
    const QByteArray login = "Lk3-older-login-secret";

    // Writes the passwords in the clear into g2's columns through a second connection, then sets
    // the schema version back to 0 so the database takes the file for one written before the move.
    void SetUp() override
    {
        prepare();
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(raw, "UPDATE addlink_db_table SET proxy_passwd = ?, download_passwd = ? WHERE gid = 'g2'");
        update.bind(1, proxy.toStdString());
        update.bind(2, login.toStdString());
        update.exec();
        raw.exec("PRAGMA user_version = 0");
    }

    // coalesce turns NULL into "-", so a column that was emptied tells apart from one that holds
    // an empty string.
    QStringList rawSecrets()
    {
        SQLite::Database raw(files.path.toStdString());
        SQLite::Statement select(raw, "SELECT coalesce(proxy_passwd, '-'), coalesce(download_passwd, '-') "
                                      "FROM addlink_db_table WHERE gid = 'g2'");
        select.executeStep();
        return {QString::fromStdString(select.getColumn(0).getString()),
                QString::fromStdString(select.getColumn(1).getString())};
    }

    // Concatenates every file dataBaseFiles lists for the path, so a secret left in any of them is
    // still found.
    QByteArray fileBytes() const
    {
        QByteArray bytes;
        for (const QString &path : dataBaseFiles(files.path))
            bytes += readFile(path);
        return bytes;
    }
};

TEST_F(OlderPasswords, MoveIntoTheStoreAndOutOfTheFilesBytes)
{
    // Without this precondition, the later checks that the bytes are gone would prove nothing.
    ASSERT_TRUE(fileBytes().contains(proxy));

    // Two: g2's proxy and login passwords. g1's were already in the store and are not counted.
    EXPECT_EQ(db->movePasswordsToCredentialStore(), 2);

    EXPECT_EQ(stored(u"g2"_s, u"proxy_passwd"_s), QString::fromLatin1(proxy));
    EXPECT_EQ(stored(u"g2"_s, u"download_passwd"_s), QString::fromLatin1(login));
    EXPECT_EQ(rawSecrets(), (QStringList{u"-"_s, u"-"_s}));
    EXPECT_EQ(db->schemaVersion(), kSchemaPasswordsMoved);
    const Record request = *db->searchGidInAddLinkTable(u"g2"_s);
    EXPECT_EQ(request.value(u"proxy_passwd"_s), QString::fromLatin1(proxy));
    // The bytes are read only after the connections close, so the check covers the files as they
    // are left behind.
    db->closeConnections();
    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains(proxy));
    EXPECT_FALSE(bytes.contains(login));
    // g1's passwords were in the store already and stay there.
    EXPECT_EQ(stored(u"g1"_s, u"proxy_passwd"_s), u"old-proxy"_s);
}

TEST_F(OlderPasswords, ARefusingStoreLeavesTheColumnsAsTheyWere)
{
    // One of g2's two passwords is taken and the other refused; the one taken must be removed
    // again, and the columns and schema version stay as they were.
    keyring->refuseAfter(1);
    EXPECT_THROW(db->movePasswordsToCredentialStore(), DatabaseError);

    EXPECT_EQ(rawSecrets(), (QStringList{QString::fromLatin1(proxy), QString::fromLatin1(login)}));
    EXPECT_EQ(stored(u"g2"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(stored(u"g2"_s, u"download_passwd"_s), std::nullopt);
    EXPECT_LT(db->schemaVersion(), kSchemaPasswordsMoved);
    // Still read from the columns, as before.
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g2"_s)->value(u"download_passwd"_s), QString::fromLatin1(login));
}

// One slow password change on a background thread must not hold up the polling, reads and inserts
// that need no keyring.
TEST_F(PasswordBookkeeping, ASlowKeyringHoldsUpOnlyTheCallsThatNeedIt)
{
    // An unlock prompt: every keyring call takes seconds.
    constexpr int kKeyringMs = 2000;
    keyring->delay_ms = kKeyringMs;
    std::atomic<bool> done{false};
    std::jthread changer([&] {
        db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s}, {u"proxy_passwd"_s, u"while-locked"_s}}});
        done = true;
    });
    // Waiting until the changer is inside a keyring call means every poll below runs while a
    // keyring call is held up.
    while (!keyring->in_call)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // The 0.2 s poll of the running downloads, and another download that is
    // added, while the keyring answers nothing.
    using Clock = std::chrono::steady_clock;
    Clock::duration slowest{};
    auto timed = [&](const std::function<void()> &call) {
        const Clock::time_point start = Clock::now();
        call();
        slowest = std::max(slowest, Clock::now() - start);
    };
    int polls = 0;
    bool added = false;
    // One iteration stands for one poll; the loop ends when the changer's update returns.
    while (!done) {
        timed([&] {
            db->updateDownloadTable({Record{{u"gid"_s, u"g2"_s}, {u"status"_s, u"downloading"_s},
                                            {u"percent"_s, QString::number(polls) + u'%'}}});
        });
        // Three rows once g3 has been added, two before that.
        timed([&] { EXPECT_EQ(db->returnItemsInDownloadTable().size(), added ? 3 : 2); });
        timed([&] { EXPECT_EQ(db->findActiveDownloads(kSingle), (QStringList{u"g1"_s, u"g2"_s})); });
        if (!added) {
            // A download with no passwords must be added without waiting on the keyring.
            timed([&] {
                db->insertInDownloadTable({downloadRow(u"g3"_s, kSingle, u"stopped"_s)});
                db->insertInAddLinkTable({addLinkRecord(u"g3"_s, {{u"out"_s, u"g3.bin"_s}})});
                db->updateAddLinkTable({Record{{u"gid"_s, u"g3"_s}, {u"start_time"_s, u"1:2"_s}}});
            });
            added = true;
        }
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    changer.join();
    // Set back to 0 so the lookups in the checks below answer at once.
    keyring->delay_ms = 0;

    // The change took two keyring calls (the old value, then the new one);
    // the poll went on throughout.
    EXPECT_GE(polls, kKeyringMs / 200);
    // Any single call slower than 500 ms would mean it waited on the keyring.
    EXPECT_LT(slowest, std::chrono::milliseconds(kKeyringMs / 4));
    EXPECT_EQ(stored(u"g1"_s, u"proxy_passwd"_s), u"while-locked"_s);
    // polls - 1, because polls is incremented after the last update wrote its percent.
    EXPECT_EQ(db->searchGidInDownloadTable(u"g2"_s)->value(u"percent"_s), QString::number(polls - 1) + u'%');
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g3"_s)->value(u"out"_s), u"g3.bin"_s);
}

}  // namespace
}  // namespace zdm::test
