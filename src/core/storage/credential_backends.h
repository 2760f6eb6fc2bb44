#pragma once
// The two places where CredentialStore keeps secrets. Neither locks against
// other threads (CredentialStore does); both throw DatabaseError on failure.

#include "storage/credential_store.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace zdm {

// The freedesktop secret service, through libsecret's synchronous calls.
class CredentialStore::SecretServiceBackend final : public CredentialBackend {
public:
    explicit SecretServiceBackend(const QString &application);

    // True when a secret service answers a lookup on the session bus.
    bool answers() override;
    void store(const QString &gid, const QString &field, const QString &secret) override;
    std::optional<QString> lookup(const QString &gid, const QString &field) override;
    void clear(const QString &gid, const QString &field) override;

private:
    QByteArray application_;
};

// An encrypted file: each value sealed with XChaCha20-Poly1305 under a random
// key of its own file, the gid and field name bound to it as associated data.
// Other processes are kept out by a lock file beside them.
class CredentialStore::FileBackend {
public:
    FileBackend(const QString &folder, const QString &application);

    void store(const QString &gid, const QString &field, const QString &secret);
    std::optional<QString> lookup(const QString &gid, const QString &field);
    // Removes the entries that match; an empty gid or field matches all.
    void clear(const QString &gid = QString(), const QString &field = QString());

    QString dataPath() const;
    QString keyPath() const;

private:
    QByteArray key(bool create);
    // The entries of the password file; a missing file is empty, a damaged
    // one is set aside and read as empty, one that cannot be read throws.
    // The caller holds the folder lock.
    QJsonObject readEntries();
    void setDamagedFileAside();
    void writeEntries(const QJsonObject &entries) const;
    QByteArray associatedData(const QString &gid, const QString &field) const;

    QString folder_;
    QString application_;
    QByteArray key_;
};

}  // namespace zdm
