// CredentialStore without a secret service: the encrypted file, the
// automatic fallback, and what the files hold.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "storage_test_util.h"
#include "support/useful_tools.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Points the session bus at nothing for the life of the object.
class NoSessionBus {
public:
    NoSessionBus() : old_(qgetenv("DBUS_SESSION_BUS_ADDRESS")), had_(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + testHome().toUtf8() + "/no-bus-here");
    }
    ~NoSessionBus()
    {
        if (had_)
            qputenv("DBUS_SESSION_BUS_ADDRESS", old_);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    QByteArray old_;
    bool had_;
};

bool ownerOnly(const QString &path)
{
    namespace fs = std::filesystem;
    return fs::status(path.toStdString()).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST(EncryptedFileStore, KeepsFindsAndForgetsSecrets)
{
    const QString folder = makeScratchDir(u"secrets"_s);
    CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_EQ(store.activeBackend(), CredentialStore::Backend::EncryptedFile);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);

    store.store(u"g1"_s, u"proxy_passwd"_s, u"first \u00fc secret"_s);
    store.store(u"g1"_s, u"download_passwd"_s, u"second-secret"_s);
    store.store(u"g2"_s, u"proxy_passwd"_s, u"third-secret"_s);
    store.store(u"g2"_s, u"proxy_passwd"_s, u"third-secret-changed"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"first \u00fc secret"_s);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), u"third-secret-changed"_s);

    // Another object (another process) on the same folder reads them; another
    // application's entries are apart.
    CredentialStore again(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_EQ(again.lookup(u"g1"_s, u"download_passwd"_s), u"second-secret"_s);
    CredentialStore other(CredentialStore::Backend::EncryptedFile, folder, u"other"_s);
    EXPECT_EQ(other.lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    other.store(u"g1"_s, u"download_passwd"_s, u"other-secret"_s);

    store.remove(u"g1"_s, u"proxy_passwd"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), u"second-secret"_s);
    store.store(u"g2"_s, u"download_passwd"_s, QString());  // empty: removes
    store.removeGid(u"g1"_s);
    store.removeGid(QString());  // matches nothing
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), u"third-secret-changed"_s);
    store.removeAll();
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(other.lookup(u"g1"_s, u"download_passwd"_s), u"other-secret"_s);

    // Only the owner may read the files, and no secret is in them in the clear.
    EXPECT_TRUE(ownerOnly(store.keyFilePath()));
    EXPECT_TRUE(ownerOnly(store.secretsFilePath()));
    EXPECT_FALSE(readFile(store.secretsFilePath()).contains("other-secret"));
}

TEST(EncryptedFileStore, SealedValuesAreBoundToTheirGidAndKey)
{
    const QString folder = makeScratchDir(u"secrets"_s);
    {
        CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
        store.store(u"g1"_s, u"proxy_passwd"_s, u"moved-secret"_s);
        store.store(u"g2"_s, u"proxy_passwd"_s, u"decoy"_s);
    }
    // A value copied under another gid does not open.
    QByteArray json = readFile(folder + u"/credentials.json"_s);
    const QJsonObject entries = QJsonDocument::fromJson(json).object();
    QJsonObject app = entries.value(u"app"_s).toObject();
    QJsonObject g2 = app.value(u"g2"_s).toObject();
    g2.insert(u"proxy_passwd"_s, app.value(u"g1"_s).toObject().value(u"proxy_passwd"_s));
    app.insert(u"g2"_s, g2);
    QJsonObject changed = entries;
    changed.insert(u"app"_s, app);
    writeFile(folder + u"/credentials.json"_s, QJsonDocument(changed).toJson());
    CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"moved-secret"_s);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), std::nullopt);

    // Another key opens nothing.
    QByteArray key = readFile(store.keyFilePath());
    key[0] = static_cast<char>(key[0] ^ 1);
    writeFile(store.keyFilePath(), key);
    CredentialStore rekeyed(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_EQ(rekeyed.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);

    // A damaged key file is an error, not a silent new key.
    writeFile(store.keyFilePath(), "short");
    CredentialStore damaged(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_THROW(damaged.store(u"g3"_s, u"proxy_passwd"_s, u"x"_s), DatabaseError);
}

TEST(AutomaticStore, FallsBackToTheEncryptedFileWithoutASecretService)
{
    const NoSessionBus no_bus;
    DbFolder files;
    files.store = std::make_shared<CredentialStore>(CredentialStore::Backend::Automatic, files.folder, u"zdm-test"_s);
    EXPECT_EQ(files.store->activeBackend(), CredentialStore::Backend::EncryptedFile);

    std::unique_ptr<ZelvaronixDB> db = files.open();
    const QString secret = u"fallback-Pa55word"_s;
    db->insertInDownloadTable({downloadRow(u"g1"_s, QString::fromLatin1(kSingleDownloads))});
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"download_passwd"_s, secret}})});
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g1"_s)->value(u"download_passwd"_s), secret);
    db->closeConnections();

    for (const QString &path : {files.path, files.store->secretsFilePath()}) {
        const QByteArray bytes = readFile(path);
        EXPECT_FALSE(bytes.isEmpty()) << path.toStdString();
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << path.toStdString();
    }
}

TEST(AutomaticStore, ForcedSecretServiceWithoutOneFailsWithoutShowingTheSecret)
{
    const NoSessionBus no_bus;
    CredentialStore store(CredentialStore::Backend::SecretService, makeScratchDir(u"secrets"_s), u"app"_s);
    try {
        store.store(u"g1"_s, u"proxy_passwd"_s, u"never-shown"_s);
        FAIL() << "a password was taken without a secret service";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(std::string(e.what()).find("never-shown"), std::string::npos);
    }
    EXPECT_FALSE(QFile::exists(store.secretsFilePath()));
}

TEST(AutomaticStore, DefaultStoreFollowsTheEnvironment)
{
    qputenv("ZDM_CREDENTIAL_BACKEND", "file");
    const std::shared_ptr<CredentialStore> store = CredentialStore::defaultStore();
    qunsetenv("ZDM_CREDENTIAL_BACKEND");
    EXPECT_EQ(store, CredentialStore::defaultStore());
    EXPECT_EQ(store->activeBackend(), CredentialStore::Backend::EncryptedFile);
    EXPECT_EQ(store->keyFilePath(), determineConfigFolder() + u"/credentials.key"_s);
}

}  // namespace
}  // namespace zdm::test
