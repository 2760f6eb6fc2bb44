// CredentialStore and ZelvaronixDB against a real secret service. Run by
// with_secret_service.sh, which starts one in a private D-Bus session.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "storage_test_util.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// With a service running, Automatic must choose it and create neither the secrets file nor the key
// file.
TEST(SecretService, AnAutomaticStoreUsesIt)
{
    CredentialStore store(CredentialStore::Backend::Automatic, makeScratchDir(u"secrets"_s), u"zdm-auto"_s);
    EXPECT_EQ(store.activeBackend(), CredentialStore::Backend::SecretService);
    store.store(u"g1"_s, u"proxy_passwd"_s, u"kept-by-the-service"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"kept-by-the-service"_s);
    EXPECT_FALSE(QFile::exists(store.secretsFilePath()));
    EXPECT_FALSE(QFile::exists(store.keyFilePath()));
    // Leaves the shared service with no entries from this test.
    store.removeAll();
}

// Two stores in the same folder, told apart only by their names, must never see each other's
// secrets.
TEST(SecretService, KeepsFindsAndForgetsSecrets)
{
    const QString folder = makeScratchDir(u"secrets"_s);
    CredentialStore store(CredentialStore::Backend::SecretService, folder, u"zdm-one"_s);
    CredentialStore other(CredentialStore::Backend::SecretService, folder, u"zdm-two"_s);
    // A non-ASCII value must come back unchanged.
    store.store(u"g1"_s, u"proxy_passwd"_s, u"p1 \u00e9"_s);
    store.store(u"g1"_s, u"download_passwd"_s, u"d1"_s);
    store.store(u"g2"_s, u"proxy_passwd"_s, u"p2"_s);
    // Storing the same gid and field again replaces the earlier value.
    store.store(u"g2"_s, u"proxy_passwd"_s, u"p2-changed"_s);
    other.store(u"g1"_s, u"proxy_passwd"_s, u"other"_s);

    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"p1 \u00e9"_s);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), u"p2-changed"_s);
    EXPECT_EQ(store.lookup(u"g3"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(other.lookup(u"g1"_s, u"proxy_passwd"_s), u"other"_s);

    // remove takes one field, removeGid every field of a gid, and removeAll only this store's
    // entries: the other store's entry survives.
    store.remove(u"g1"_s, u"proxy_passwd"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), u"d1"_s);
    store.removeGid(u"g1"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), u"p2-changed"_s);
    store.removeAll();
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(other.lookup(u"g1"_s, u"proxy_passwd"_s), u"other"_s);
    other.removeAll();
}

TEST(SecretService, ASecretKeptInTheFileWhileTheServiceWasAwayIsStillFound)
{
    const QString folder = makeScratchDir(u"secrets"_s);
    // A secret kept with the encrypted-file backend under the same name, as if the service had
    // been away.
    CredentialStore file(CredentialStore::Backend::EncryptedFile, folder, u"zdm-moved"_s);
    file.store(u"g1"_s, u"proxy_passwd"_s, u"from-the-file"_s);

    CredentialStore store(CredentialStore::Backend::Automatic, folder, u"zdm-moved"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"from-the-file"_s);
    // A new value goes to the service and the old copy leaves the file.
    store.store(u"g1"_s, u"proxy_passwd"_s, u"in-the-service"_s);
    EXPECT_EQ(file.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"in-the-service"_s);
    store.removeAll();
}

TEST(SecretService, TheDatabaseKeepsNoPasswordBytes)
{
    DbFolder files;
    files.store = std::make_shared<CredentialStore>(CredentialStore::Backend::Automatic, files.folder, u"zdm-db"_s);
    std::unique_ptr<ZelvaronixDB> db = files.open();
    const QString single = QString::fromLatin1(kSingleDownloads);
    const QString proxy_secret = u"Pr0xy-in-keyring"_s;
    const QString login_secret = u"L0gin-in-keyring"_s;
    db->insertInDownloadTable({downloadRow(u"g1"_s, single), downloadRow(u"g2"_s, single)});
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"proxy_passwd"_s, proxy_secret}}),
                              addLinkRecord(u"g2"_s, {{u"download_passwd"_s, login_secret}})});

    EXPECT_EQ(files.store->activeBackend(), CredentialStore::Backend::SecretService);
    EXPECT_EQ(files.store->lookup(u"g1"_s, u"proxy_passwd"_s), proxy_secret);
    const Record found = *db->searchGidInAddLinkTable(u"g2"_s);
    EXPECT_EQ(found.value(u"download_passwd"_s), login_secret);
    EXPECT_EQ(found.value(u"proxy_passwd"_s), std::nullopt);

    db->updateAddLinkTable({Record{{u"gid"_s, u"g2"_s}, {u"download_passwd"_s, u"Upd4ted-secret"_s}}});
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g2"_s)->value(u"download_passwd"_s), u"Upd4ted-secret"_s);

    // The store's own file is checked too, so a secret that fell back to the file would also be
    // caught.
    const QByteArray stored_file = readFile(files.store->secretsFilePath());
    db->closeConnections();
    const QByteArray bytes = readFile(files.path);
    // Guards the contains checks below: an empty read would let them pass without proving
    // anything.
    ASSERT_FALSE(bytes.isEmpty());
    for (const QString &secret : {proxy_secret, login_secret, u"Upd4ted-secret"_s}) {
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(stored_file.contains(secret.toUtf8())) << secret.toStdString();
    }

    // Deleting and resetting take the entries out of the service.
    ZelvaronixDB reopened(files.path, files.store);
    reopened.deleteItemInDownloadTable(u"g1"_s, single);
    EXPECT_EQ(files.store->lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);
    reopened.resetDataBase();
    EXPECT_EQ(files.store->lookup(u"g2"_s, u"download_passwd"_s), std::nullopt);
}

}  // namespace
}  // namespace zdm::test
