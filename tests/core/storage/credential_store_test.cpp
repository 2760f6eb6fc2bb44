// CredentialStore without a secret service: the encrypted file, the
// automatic fallback, and what the files hold.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "keyring_stand_in.h"
#include "storage_test_util.h"
#include "support/useful_tools.h"

#include "support/logger.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <barrier>
#include <filesystem>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Points the session bus at nothing for the life of the object.
class NoSessionBus {
public:
    // Both the old value and whether the variable was set are kept, because qgetenv gives an empty
    // array for an unset variable and the destructor must leave an unset variable unset rather
    // than set to empty.
    NoSessionBus() : old_(qgetenv("DBUS_SESSION_BUS_ADDRESS")), had_(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
    {
        // The address is a unix socket path under the test home, so the Automatic and
        // SecretService stores built while this object lives look for a session bus there instead
        // of at the real one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + testHome().toUtf8() + "/no-bus-here");
    }
    ~NoSessionBus()
    {
        // Restores the exact earlier state: the saved value if there was one, otherwise no
        // variable at all.
        if (had_)
            qputenv("DBUS_SESSION_BUS_ADDRESS", old_);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    // Value of the address before the constructor changed it; used only when had_ is true.
    QByteArray old_;
    bool had_;
};

// Compares the whole permission set for equality, so mode 0600 passes while 0640, 0700 or 0400 all
// fail; fs::status follows symlinks, so the target's mode is checked.
bool ownerOnly(const QString &path)
{
    namespace fs = std::filesystem;
    return fs::status(path.toStdString()).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

// Covers store, lookup, overwrite, remove, removeGid and removeAll, and checks that entries are
// kept apart by application name.
TEST(EncryptedFileStore, KeepsFindsAndForgetsSecrets)
{
    const QString folder = makeScratchDir(u"secrets"_s);
    CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_EQ(store.activeBackend(), CredentialStore::Backend::EncryptedFile);
    // A new folder has no entry, and a missing entry is nullopt rather than an empty string.
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);

    // The non-ASCII character checks that the text comes back unchanged through sealing and the
    // file.
    store.store(u"g1"_s, u"proxy_passwd"_s, u"first \u00fc secret"_s);
    store.store(u"g1"_s, u"download_passwd"_s, u"second-secret"_s);
    store.store(u"g2"_s, u"proxy_passwd"_s, u"third-secret"_s);
    // A second store under the same gid and key replaces the first, which the lookup below
    // confirms.
    store.store(u"g2"_s, u"proxy_passwd"_s, u"third-secret-changed"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"first \u00fc secret"_s);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), u"third-secret-changed"_s);

    // Another object (another process) on the same folder reads them; another
    // application's entries are apart.
    CredentialStore again(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    // A second object reads the value, so the store must have reached the files on disk and not
    // only the first object's memory.
    EXPECT_EQ(again.lookup(u"g1"_s, u"download_passwd"_s), u"second-secret"_s);
    CredentialStore other(CredentialStore::Backend::EncryptedFile, folder, u"other"_s);
    // Same folder and same gid, but the application name "other" sees none of app's entries.
    EXPECT_EQ(other.lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    // This entry has to survive the removals on "app" below, which the check at the end confirms.
    other.store(u"g1"_s, u"download_passwd"_s, u"other-secret"_s);

    store.remove(u"g1"_s, u"proxy_passwd"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);
    // remove drops only the named key; g1's other key is still there.
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), u"second-secret"_s);
    store.store(u"g2"_s, u"download_passwd"_s, QString());  // empty: removes
    // removeGid drops every key of g1, including download_passwd, which the lookup below shows.
    store.removeGid(u"g1"_s);
    store.removeGid(QString());  // matches nothing
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), u"third-secret-changed"_s);
    // removeAll clears only this application's entries; the "other" entry is still found
    // afterwards.
    store.removeAll();
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), std::nullopt);
    EXPECT_EQ(other.lookup(u"g1"_s, u"download_passwd"_s), u"other-secret"_s);

    // Only the owner may read the files, and no secret is in them in the clear.
    EXPECT_TRUE(ownerOnly(store.keyFilePath()));
    // Both the key file and the secrets file must be exactly 0600.
    EXPECT_TRUE(ownerOnly(store.secretsFilePath()));
    // Only "other-secret" is still stored at this point, since app's entries were all removed, so
    // it is the one value whose plain text can be searched for.
    EXPECT_FALSE(readFile(store.secretsFilePath()).contains("other-secret"));
}

TEST(EncryptedFileStore, SealedValuesAreBoundToTheirGidAndKey)
{
    const QString folder = makeScratchDir(u"secrets"_s);
    {
        CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
        // The inner scope ends this object before the file is edited by hand below.
        store.store(u"g1"_s, u"proxy_passwd"_s, u"moved-secret"_s);
        store.store(u"g2"_s, u"proxy_passwd"_s, u"decoy"_s);
    }
    // A value copied under another gid does not open.
    QByteArray json = readFile(folder + u"/credentials.json"_s);
    // The file is JSON keyed by application, then gid, then key name, with the sealed value as the
    // leaf, which is the layout the edits below assume.
    const QJsonObject entries = QJsonDocument::fromJson(json).object();
    QJsonObject app = entries.value(u"app"_s).toObject();
    QJsonObject g2 = app.value(u"g2"_s).toObject();
    // Copies g1's sealed value into g2's proxy_passwd slot and leaves g1's entry as it was.
    g2.insert(u"proxy_passwd"_s, app.value(u"g1"_s).toObject().value(u"proxy_passwd"_s));
    app.insert(u"g2"_s, g2);
    // QJsonObject has value semantics, so each edited level must be inserted back into its parent
    // before writing.
    QJsonObject changed = entries;
    changed.insert(u"app"_s, app);
    writeFile(folder + u"/credentials.json"_s, QJsonDocument(changed).toJson());
    CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"moved-secret"_s);
    // The untouched original still opens while the identical copy under g2 does not, so opening a
    // sealed value depends on the gid it is stored under.
    EXPECT_EQ(store.lookup(u"g2"_s, u"proxy_passwd"_s), std::nullopt);

    // Another key opens nothing.
    QByteArray key = readFile(store.keyFilePath());
    // Flips the lowest bit of the first key byte; even a one-bit change must make every value fail
    // to open.
    key[0] = static_cast<char>(key[0] ^ 1);
    writeFile(store.keyFilePath(), key);
    CredentialStore rekeyed(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    // With a wrong key the lookup gives nullopt rather than throwing.
    EXPECT_EQ(rekeyed.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);

    // A damaged key file is an error, not a silent new key.
    writeFile(store.keyFilePath(), "short");
    // "short" is five bytes, so the key file is present but unusable.
    CredentialStore damaged(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
    // Storing must throw instead of writing a fresh key over the damaged one, since a fresh key
    // would make every value sealed with the old key unreadable.
    EXPECT_THROW(damaged.store(u"g3"_s, u"proxy_passwd"_s, u"x"_s), DatabaseError);
}

// Lines of the shared errors log in the config folder; empty pieces are skipped, so a trailing
// newline adds no line, and callers compare counts taken before and after an action.
QStringList errorLogLines()
{
    const QString path = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    return QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts);
}

// For each kind of damage, the database opens, the damaged file is set aside byte for byte,
// exactly one error line is logged, and new passwords go to a fresh file.
TEST(EncryptedFileStore, ADamagedPasswordFileCostsOnlyThePasswordsItHeld)
{
    struct Case {
        const char *name;
        QByteArray damaged;
    };
    // Four kinds of damage: JSON cut off mid-value, valid JSON that is not an object, an empty
    // file, and raw bytes; the last array has an explicit length of 10 so the leading NUL is kept.
    const Case cases[] = {
        {"cut short", QByteArray(R"({"zdm-test": {"g1": {"proxy_passwd": "c2Vh)")},
        {"not an object", QByteArray("[1, 2]")},
        {"emptied", QByteArray()},
        {"overwritten with bytes", QByteArray("\x00\xff\x13 binary", 10)},
    };
    const QString single = QString::fromLatin1(kSingleDownloads);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so each case finds exactly one set-aside file; the errors log
        // is shared, hence the count before and after.
        DbFolder files;
        {
            // The inner scope closes the database before the secrets file is overwritten.
            std::unique_ptr<ZelvaronixDB> db = files.open();
            db->insertInDownloadTable({downloadRow(u"g1"_s, single), downloadRow(u"g2"_s, single)});
            // g1 has a password in the store and g2 has none, so the loss can touch only g1.
            db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"proxy_passwd"_s, u"lost-secret"_s}}),
                                      addLinkRecord(u"g2"_s, {{u"out"_s, u"no-password.bin"_s}})});
        }
        writeFile(files.store->secretsFilePath(), c.damaged);
        // Lines already in the log from earlier cases or tests are counted here so that only new
        // lines are checked.
        const qsizetype errors_before = errorLogLines().size();

        // The next start: the download without a password goes on, the one
        // with a password goes on without it.
        files.store = std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile, files.folder,
                                                        u"zdm-test"_s);
        // A new CredentialStore is built before opening, so the damaged file is read afresh rather
        // than from the old object.
        std::unique_ptr<ZelvaronixDB> db = files.open();
        std::optional<Record> record;
        ASSERT_NO_THROW(record = db->searchGidInAddLinkTable(u"g2"_s));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->value(u"out"_s), u"no-password.bin"_s);
        ASSERT_NO_THROW(record = db->searchGidInAddLinkTable(u"g1"_s));
        ASSERT_TRUE(record);
        // g1's record still comes back; only its password is gone.
        EXPECT_EQ(record->value(u"proxy_passwd"_s), std::nullopt);

        // The damaged file is kept aside as it was, and one error line says
        // what was lost and where the file went.
        const QStringList aside =
            QDir(files.folder).entryList({u"credentials.json.damaged-*"_s}, QDir::Files | QDir::Hidden);
        // Exactly one set-aside file, whose name starts with the secrets file name; on failure the
        // message lists what was found.
        ASSERT_EQ(aside.size(), 1) << aside.join(u' ').toStdString();
        const QString aside_path = QDir(files.folder).filePath(aside.first());
        // Byte for byte the same as written, including the empty case.
        EXPECT_EQ(readFile(aside_path), c.damaged);
        // Only the lines added since the count taken before the reopen.
        const QStringList errors = errorLogLines().mid(errors_before);
        ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
        // The line carries the errors logger name and the ERROR level in this form.
        EXPECT_TRUE(errors.first().contains(u" - errors - ERROR - "_s));
        EXPECT_TRUE(errors.first().contains(u"passwords it held are lost"_s));
        EXPECT_TRUE(errors.first().contains(aside_path));

        // New passwords are kept in a new file; the one set aside stays.
        db->insertInDownloadTable({downloadRow(u"g3"_s, single)});
        // Needs a working secrets file again, so a new one is made beside the set-aside one.
        db->insertInAddLinkTable({addLinkRecord(u"g3"_s, {{u"download_passwd"_s, u"new-secret"_s}})});
        EXPECT_EQ(db->searchGidInAddLinkTable(u"g3"_s)->value(u"download_passwd"_s), u"new-secret"_s);
        EXPECT_EQ(readFile(aside_path), c.damaged);
        // Writing the new password adds no second error line.
        EXPECT_EQ(errorLogLines().size(), errors_before + 1);
        // The newly made file has the same 0600 mode as one made from scratch.
        EXPECT_TRUE(ownerOnly(files.store->secretsFilePath()));
    }
}

TEST(AutomaticStore, FallsBackToTheEncryptedFileWithoutASecretService)
{
    // Lives for the whole test, so the Automatic store below finds no secret service.
    const NoSessionBus no_bus;
    DbFolder files;
    files.store = std::make_shared<CredentialStore>(CredentialStore::Backend::Automatic, files.folder, u"zdm-test"_s);
    // With no service answering, the store reports the encrypted file as active right after
    // construction.
    EXPECT_EQ(files.store->activeBackend(), CredentialStore::Backend::EncryptedFile);

    std::unique_ptr<ZelvaronixDB> db = files.open();
    const QString secret = u"fallback-Pa55word"_s;
    db->insertInDownloadTable({downloadRow(u"g1"_s, QString::fromLatin1(kSingleDownloads))});
    db->insertInAddLinkTable({addLinkRecord(u"g1"_s, {{u"download_passwd"_s, secret}})});
    EXPECT_EQ(db->searchGidInAddLinkTable(u"g1"_s)->value(u"download_passwd"_s), secret);
    // The connections are closed so the database file on disk is read in its final state.
    db->closeConnections();

    // Each file must be non-empty, so that the absence check is not passed by an empty or missing
    // file, and must not hold the secret's UTF-8 bytes.
    for (const QString &path : {files.path, files.store->secretsFilePath()}) {
        const QByteArray bytes = readFile(path);
        EXPECT_FALSE(bytes.isEmpty()) << path.toStdString();
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << path.toStdString();
    }
}

// A file that is there but cannot be read is no empty file: nothing is
// stored over it, and the file is kept as it was.
TEST(EncryptedFileStore, AnUnreadableFileStoresNothingAndStaysAsItWas)
{
    struct Case {
        const char *name;
        const char *which;  // "credentials.json" or "credentials.key"
        bool directory;     // a folder in its place (its read fails); else no permission to read
    };
    // Two cases damage the password file in different ways and one makes the key file unreadable;
    // every case first stores a value that must survive.
    const Case cases[] = {
        {"password file cannot be read", "credentials.json", true},
        {"password file cannot be opened", "credentials.json", false},
        {"key file cannot be opened", "credentials.key", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.directory && ::geteuid() == 0)
            continue;  // permissions do not stop the superuser
        // A fresh folder per case, so no case sees another's files.
        const QString folder = makeScratchDir(u"unreadable"_s);
        {
            CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
            // Writes both files for real; the scope ends the object before the files are tampered
            // with.
            store.store(u"g1"_s, u"proxy_passwd"_s, u"kept-secret"_s);
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(c.which));
        // Taken before the tampering so the restored file can be compared byte for byte at the
        // end.
        const QByteArray before = readFile(path);
        if (c.directory) {
            // The real file is moved aside and an empty directory takes its name, so the path
            // exists but reading it fails.
            ASSERT_TRUE(QFile::rename(path, path + u".real"_s));
            ASSERT_TRUE(QDir().mkdir(path));
        } else {
            // Mode 0 makes opening fail for an ordinary user, which is why the superuser skips
            // these cases.
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
        }

        CredentialStore store(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
        // Storing must throw rather than treat the unreadable file as empty and write over it.
        EXPECT_THROW(store.store(u"g2"_s, u"download_passwd"_s, u"new-secret"_s), DatabaseError);
        // remove is checked only when the password file is the one that cannot be read.
        if (QString::fromLatin1(c.which) == u"credentials.json") {
            EXPECT_THROW(store.remove(u"g1"_s, u"proxy_passwd"_s), DatabaseError);
        }
        // Unlike a damaged file, an unreadable one is not set aside, so no damaged-* entry may
        // appear.
        EXPECT_TRUE(QDir(folder).entryList({u"*.damaged-*"_s}, QDir::AllEntries | QDir::Hidden).isEmpty());

        if (c.directory) {
            // Undoes the tampering in reverse order: the directory goes first, then the real file
            // takes its name back.
            ASSERT_TRUE(QDir().rmdir(path));
            ASSERT_TRUE(QFile::rename(path + u".real"_s, path));
        } else {
            // Back to 0600, the mode the store gave it.
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        }
        // The failed calls left the file exactly as it was.
        EXPECT_EQ(readFile(path), before);
        CredentialStore again(CredentialStore::Backend::EncryptedFile, folder, u"app"_s);
        EXPECT_EQ(again.lookup(u"g1"_s, u"proxy_passwd"_s), u"kept-secret"_s);
        // The failed store left nothing behind once the file could be read again.
        EXPECT_EQ(again.lookup(u"g2"_s, u"download_passwd"_s), std::nullopt);
    }
}

// An automatic store in front of a keyring stand-in.
struct KeyringAndStore {
    KeyringStandIn *keyring = nullptr;
    std::unique_ptr<CredentialStore> store;
};

KeyringAndStore automaticWithKeyring(const QString &folder)
{
    auto stand_in = std::make_unique<KeyringStandIn>();
    // The raw pointer is taken before the move below, because stand_in is null once it has been
    // moved into the store.
    KeyringAndStore made{stand_in.get(), nullptr};
    made.store = std::make_unique<CredentialStore>(std::move(stand_in), CredentialStore::Backend::Automatic, folder,
                                                   u"app"_s);
    return made;
}

TEST(AutomaticStore, ASecretServiceThatStartsLaterIsUsed)
{
    // made is const, but unique_ptr does not pass const on to what it points to, so both objects
    // can still be changed through it.
    const KeyringAndStore made = automaticWithKeyring(makeScratchDir(u"later"_s));
    KeyringStandIn &keyring = *made.keyring;
    CredentialStore &store = *made.store;
    keyring.answering = false;

    store.store(u"g1"_s, u"proxy_passwd"_s, u"before-login"_s);
    // Without an answering keyring the value goes to the encrypted file, and the keyring holds
    // nothing.
    EXPECT_EQ(store.activeBackend(), CredentialStore::Backend::EncryptedFile);
    EXPECT_EQ(keyring.lookup(u"g1"_s, u"proxy_passwd"_s), std::nullopt);

    // The desktop's keyring comes up after the program.
    keyring.answering = true;
    // The active backend changes on the same object once the keyring answers, so it is not fixed
    // at construction.
    EXPECT_EQ(store.activeBackend(), CredentialStore::Backend::SecretService);
    // The value the file still holds is found too.
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"before-login"_s);
    store.store(u"g2"_s, u"download_passwd"_s, u"after-login"_s);
    EXPECT_EQ(keyring.lookup(u"g2"_s, u"download_passwd"_s), u"after-login"_s);
    // Stored again, a value moves to the keyring and leaves the file.
    store.store(u"g1"_s, u"proxy_passwd"_s, u"renewed"_s);
    EXPECT_EQ(keyring.lookup(u"g1"_s, u"proxy_passwd"_s), u"renewed"_s);
    // The secrets file no longer holds g1 at all, so storing again removed the file entry as well
    // as writing the keyring one.
    EXPECT_FALSE(readFile(store.secretsFilePath()).contains("g1"));
    EXPECT_EQ(store.lookup(u"g1"_s, u"proxy_passwd"_s), u"renewed"_s);
}

TEST(AutomaticStore, AValueTheKeyringRefusesReplacesItsOlderKeyringItem)
{
    const KeyringAndStore made = automaticWithKeyring(makeScratchDir(u"refused"_s));
    KeyringStandIn &keyring = *made.keyring;
    CredentialStore &store = *made.store;
    // With the keyring answering, the first value goes into the keyring.
    store.store(u"g1"_s, u"download_passwd"_s, u"old-value"_s);
    ASSERT_EQ(keyring.lookup(u"g1"_s, u"download_passwd"_s), u"old-value"_s);

    keyring.refuseAfter(0);
    store.store(u"g1"_s, u"download_passwd"_s, u"new-value"_s);

    // The older item is deleted from the keyring so it cannot be returned in place of the newer
    // value.
    EXPECT_EQ(keyring.lookup(u"g1"_s, u"download_passwd"_s), std::nullopt);
    // The new value is still found, so it was kept outside the keyring.
    EXPECT_EQ(store.lookup(u"g1"_s, u"download_passwd"_s), u"new-value"_s);
}

// A keyring waiting for its user holds up only the calls that wait for it:
// the store keeps no lock of its own across a keyring call.
TEST(AutomaticStore, KeyringCallsOfSeveralThreadsRunSideBySide)
{
    const KeyringAndStore made = automaticWithKeyring(makeScratchDir(u"side"_s));
    KeyringStandIn &keyring = *made.keyring;
    CredentialStore &store = *made.store;
    // These two stores run before the counters are reset, so most_at_once counts only the two
    // lookups.
    store.store(u"g1"_s, u"proxy_passwd"_s, u"one"_s);
    store.store(u"g2"_s, u"proxy_passwd"_s, u"two"_s);
    // Each keyring call now takes 300 ms, long enough for the two lookups to overlap if nothing
    // serialises them.
    keyring.delay_ms = 300;
    keyring.most_at_once = 0;
    // Both threads wait here and then start their lookups together.
    std::barrier start(2);
    std::optional<QString> found[2];
    {
        std::jthread first([&] {
            start.arrive_and_wait();
            found[0] = store.lookup(u"g1"_s, u"proxy_passwd"_s);
        });
        std::jthread second([&] {
            start.arrive_and_wait();
            found[1] = store.lookup(u"g2"_s, u"proxy_passwd"_s);
        });
    }
    EXPECT_EQ(found[0], u"one"_s);
    EXPECT_EQ(found[1], u"two"_s);
    // A peak of 2 means both lookups were inside the keyring at once; a store lock held across the
    // call would keep it at 1.
    EXPECT_EQ(keyring.most_at_once.load(), 2);
}

TEST(AutomaticStore, ForcedSecretServiceWithoutOneFailsWithoutShowingTheSecret)
{
    const NoSessionBus no_bus;
    CredentialStore store(CredentialStore::Backend::SecretService, makeScratchDir(u"secrets"_s), u"app"_s);
    // Catching the error explicitly lets its message be examined.
    try {
        store.store(u"g1"_s, u"proxy_passwd"_s, u"never-shown"_s);
        FAIL() << "a password was taken without a secret service";
    } catch (const DatabaseError &e) {
        // The error text must not include the password.
        EXPECT_EQ(std::string(e.what()).find("never-shown"), std::string::npos);
    }
    // A forced secret service does not fall back: no secrets file is made.
    EXPECT_FALSE(QFile::exists(store.secretsFilePath()));
}

TEST(AutomaticStore, DefaultStoreFollowsTheEnvironment)
{
    // The variable is set only around the first call and removed right after it.
    qputenv("ZDM_CREDENTIAL_BACKEND", "file");
    const std::shared_ptr<CredentialStore> store = CredentialStore::defaultStore();
    qunsetenv("ZDM_CREDENTIAL_BACKEND");
    // A second call with the variable unset returns the same object, so the environment is read
    // only when the first store is made.
    EXPECT_EQ(store, CredentialStore::defaultStore());
    EXPECT_EQ(store->activeBackend(), CredentialStore::Backend::EncryptedFile);
    // The default store keeps its files in the program's config folder.
    EXPECT_EQ(store->keyFilePath(), determineConfigFolder() + u"/credentials.key"_s);
}

}  // namespace
}  // namespace zdm::test
