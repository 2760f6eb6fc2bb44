#pragma once
// Keeps the passwords of request records out of the download database.
//
// Each secret is filed under the download's gid and the record's field name
// ("proxy_passwd", "download_passwd"). Two places can hold it:
//   SecretService  the desktop's freedesktop secret service (through libsecret),
//                  in its default collection.
//   EncryptedFile  a file in the configuration folder, each value encrypted
//                  (XChaCha20-Poly1305) with a random per-user key kept in a
//                  second file; both files are readable by their owner only.
// Automatic uses the secret service whenever one answers (a service that did
// not answer is asked again at the next call) and the encrypted file
// otherwise, also for a value the service refuses to keep; a value kept in
// the file is removed from the service and the other way round, and lookups
// read the file first, then the service.
// The environment variable ZDM_CREDENTIAL_BACKEND ("secret-service", "file"
// or "auto"), read once, chooses the backend of defaultStore().
//
// A password file that no longer parses is set aside (renamed with
// ".damaged-" and a time stamp), one "ERROR" line is logged, and the store
// goes on empty: only the passwords that file held are lost. A file that
// cannot be opened or read is left alone and the call fails.
//
// Secrets are never logged and never appear in error messages. All members
// are safe to call from several threads; a call may wait a long time (a
// locked keyring asks its user to unlock it), so callers do not hold locks
// that others need, and the store holds none of its own while it waits for
// the secret service. Failures throw zdm::DatabaseError.

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace zdm {

// A secret service as CredentialStore uses it: the desktop's, or another that
// behaves the same. Calls may block; failures throw DatabaseError.
class CredentialBackend {
public:
    virtual ~CredentialBackend() = default;
    // True when the service answers (an automatic store asks until it does).
    virtual bool answers() = 0;
    virtual void store(const QString &gid, const QString &field, const QString &secret) = 0;
    virtual std::optional<QString> lookup(const QString &gid, const QString &field) = 0;
    // Removes the entries that match; an empty gid or field matches all.
    virtual void clear(const QString &gid, const QString &field) = 0;
};

class CredentialStore {
public:
    enum class Backend { Automatic, SecretService, EncryptedFile };

    // `config_folder` holds the encrypted file and its key (default: the
    // configuration folder). `application` keeps this store's entries apart
    // from other stores in the same secret service or folder.
    explicit CredentialStore(Backend backend = Backend::Automatic, const QString &config_folder = QString(),
                             const QString &application = QStringLiteral("zelvaronix_download_manager"));
    // The same with `service` in place of the desktop's secret service.
    CredentialStore(std::unique_ptr<CredentialBackend> service, Backend backend, const QString &config_folder,
                    const QString &application);
    ~CredentialStore();
    CredentialStore(const CredentialStore &) = delete;
    CredentialStore &operator=(const CredentialStore &) = delete;

    // The store of the configuration folder with the backend that
    // ZDM_CREDENTIAL_BACKEND names (automatic when unset). One per process.
    static std::shared_ptr<CredentialStore> defaultStore();

    // The backend in use: SecretService or EncryptedFile (an automatic store
    // asks the service again until it answers).
    Backend activeBackend();

    // Keeps `secret` under (gid, field); an empty secret removes the entry.
    void store(const QString &gid, const QString &field, const QString &secret);
    std::optional<QString> lookup(const QString &gid, const QString &field);
    void remove(const QString &gid, const QString &field);
    // Every entry of `gid`.
    void removeGid(const QString &gid);
    // Every entry of this store.
    void removeAll();

    // Paths of the encrypted file and of its key.
    QString secretsFilePath() const;
    QString keyFilePath() const;

private:
    class SecretServiceBackend;
    class FileBackend;
    bool useSecretService();

    // Held around the file's use only, never around a secret service call.
    std::mutex file_mutex_;
    Backend requested_;
    std::atomic<bool> secret_service_answers_{false};
    std::atomic<bool> absence_logged_{false};
    std::unique_ptr<CredentialBackend> secret_service_;
    std::unique_ptr<FileBackend> file_;
};

}  // namespace zdm
