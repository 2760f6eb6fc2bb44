// ZelvaronixDB and its credential store kept in step: password changes
// follow the rows that committed, failures leave both as they were, and a
// slow keyring holds up only the calls that need it.

#include "storage/credential_store.h"
#include "storage/data_base.h"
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

const QString kSingle = QString::fromLatin1(kSingleDownloads);

// A secret service in memory that can be told to answer late or to refuse
// one change.
class KeyringStandIn final : public CredentialBackend {
public:
    std::atomic<int> delay_ms{0};
    std::atomic<bool> in_call{false};

    // The next change after `accepted` more changes is refused; the ones
    // after it are accepted again.
    void refuseAfter(int accepted) { refuse_at_ = changes_ + accepted + 1; }

    bool answers() override { return true; }

    void store(const QString &gid, const QString &field, const QString &secret) override
    {
        const Call call(*this);
        change();
        const std::lock_guard lock(mutex_);
        entries_[{gid, field}] = secret;
    }

    std::optional<QString> lookup(const QString &gid, const QString &field) override
    {
        const Call call(*this);
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find({gid, field});
        return it == entries_.end() ? std::nullopt : std::optional<QString>(it->second);
    }

    void clear(const QString &gid, const QString &field) override
    {
        const Call call(*this);
        change();
        const std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const auto &entry) {
            return (gid.isEmpty() || entry.first.first == gid) && (field.isEmpty() || entry.first.second == field);
        });
    }

private:
    struct Call {
        explicit Call(KeyringStandIn &keyring) : keyring_(keyring)
        {
            keyring_.in_call = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(keyring_.delay_ms.load()));
        }
        ~Call() { keyring_.in_call = false; }
        KeyringStandIn &keyring_;
    };

    void change()
    {
        if (++changes_ == refuse_at_)
            throw DatabaseError("stand-in keyring: refused");
    }

    std::mutex mutex_;
    std::map<std::pair<QString, QString>, QString> entries_;
    std::atomic<int> changes_{0};
    std::atomic<int> refuse_at_{-1};
};

class PasswordBookkeeping : public ::testing::Test {
protected:
    DbFolder files;
    KeyringStandIn *keyring = nullptr;
    std::unique_ptr<ZelvaronixDB> db;

    void SetUp() override { prepare(); }

    // A fresh database: g1 with a login and two passwords, g2 without.
    void prepare()
    {
        db.reset();
        files = DbFolder();
        auto stand_in = std::make_unique<KeyringStandIn>();
        keyring = stand_in.get();
        files.store = std::make_shared<CredentialStore>(std::move(stand_in), CredentialStore::Backend::SecretService,
                                                        files.folder, u"zdm-test"_s);
        db = files.open();
        db->insertInDownloadTable({downloadRow(u"g1"_s, kSingle), downloadRow(u"g2"_s, kSingle)});
        db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"out"_s, u"old.bin"_s},
                                                          {u"download_user"_s, u"old-user"_s},
                                                          {u"proxy_passwd"_s, u"old-proxy"_s},
                                                          {u"download_passwd"_s, u"old-login"_s}}),
                                  addLinkRecord(u"g2"_s, {{u"out"_s, u"g2.bin"_s}})});
    }

    std::optional<QString> stored(const QString &gid, const QString &field)
    {
        return files.store->lookup(gid, field);
    }

    // The request records of `gid` as the file holds them.
    QStringList rawRecords(const QString &gid)
    {
        SQLite::Database raw(files.path.toStdString());
        SQLite::Statement select(raw, "SELECT out, download_user FROM addlink_db_table WHERE gid = ? ORDER BY ID");
        select.bind(1, gid.toStdString());
        QStringList rows;
        while (select.executeStep())
            rows << QString::fromStdString(select.getColumn(0).getString() + "|" + select.getColumn(1).getString());
        return rows;
    }

    void refuseUpdatesOf(const char *gid)
    {
        SQLite::Database raw(files.path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec(std::string("CREATE TRIGGER refuse BEFORE UPDATE ON addlink_db_table WHEN OLD.gid = '") + gid +
                 "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }
};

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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.fail();
        // A new proxy password, the login password removed, other fields changed.
        EXPECT_THROW(db->updateAddLinkTable({Record{{u"gid"_s, u"g1"_s},
                                                    {u"out"_s, u"new.bin"_s},
                                                    {u"download_user"_s, u"new-user"_s},
                                                    {u"proxy_passwd"_s, u"new-proxy"_s},
                                                    {u"download_passwd"_s, std::nullopt}},
                                             Record{{u"gid"_s, u"g2"_s}, {u"out"_s, u"g2-new.bin"_s}}}),
                     DatabaseError);
        EXPECT_EQ(stored(u"g1"_s, u"proxy_passwd"_s), u"old-proxy"_s);
        EXPECT_EQ(stored(u"g1"_s, u"download_passwd"_s), u"old-login"_s);
        EXPECT_EQ(rawRecords(u"g1"_s), QStringList{u"old.bin|old-user"_s});
        EXPECT_EQ(rawRecords(u"g2"_s), QStringList{u"g2.bin|"_s});
    }
}

TEST_F(PasswordBookkeeping, AnUndoneInsertKeepsTheOlderEntryOfItsGid)
{
    struct Case {
        const char *name;
        QString second_gid;  // a gid without a download row fails in the database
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
        EXPECT_EQ(stored(c.second_gid, u"proxy_passwd"_s), std::nullopt);
        EXPECT_EQ(rawRecords(u"g1"_s), QStringList{u"old.bin|old-user"_s});
        EXPECT_EQ(rawRecords(u"g2"_s), QStringList{u"g2.bin|"_s});
    }
    // Without a failure the new values are kept.
    db->insertInAddLinkTable({addLinkRecord(u"g2"_s, {{u"proxy_passwd"_s, u"kept"_s}})});
    EXPECT_EQ(stored(u"g2"_s, u"proxy_passwd"_s), u"kept"_s);
}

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
    while (!done) {
        timed([&] {
            db->updateDownloadTable({Record{{u"gid"_s, u"g2"_s}, {u"status"_s, u"downloading"_s},
                                            {u"percent"_s, QString::number(polls) + u'%'}}});
        });
        timed([&] { EXPECT_EQ(db->returnItemsInDownloadTable().size(), added ? 3 : 2); });
        timed([&] { EXPECT_EQ(db->findActiveDownloads(kSingle), (QStringList{u"g1"_s, u"g2"_s})); });
        if (!added) {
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
    keyring->delay_ms = 0;

    // The change took two keyring calls (the old value, then the new one);
    // the poll went on throughout.
    EXPECT_GE(polls, kKeyringMs / 200);
    EXPECT_LT(slowest, std::chrono::milliseconds(kKeyringMs / 4));
    EXPECT_EQ(stored(u"g1"_s, u"proxy_passwd"_s), u"while-locked"_s);
    EXPECT_EQ(db->searchGidInDownloadTable(u"g2"_s)->value(u"percent"_s), QString::number(polls - 1) + u'%');
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g3"_s)->value(u"out"_s), u"g3.bin"_s);
}

}  // namespace
}  // namespace zdm::test
