// CredentialStore: picks the backend and moves between them.

#include "storage/credential_store.h"

#include "storage/credential_backends.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

CredentialStore::Backend backendFromEnvironment()
{
    const QString name = qEnvironmentVariable("ZDM_CREDENTIAL_BACKEND").trimmed().toLower();
    if (name == u"secret-service")
        return CredentialStore::Backend::SecretService;
    if (name == u"file")
        return CredentialStore::Backend::EncryptedFile;
    return CredentialStore::Backend::Automatic;
}

}  // namespace

CredentialStore::CredentialStore(Backend backend, const QString &config_folder, const QString &application)
    : CredentialStore(std::make_unique<SecretServiceBackend>(application), backend, config_folder, application)
{
}

CredentialStore::CredentialStore(std::unique_ptr<CredentialBackend> service, Backend backend,
                                 const QString &config_folder, const QString &application)
    : requested_(backend),
      secret_service_(std::move(service)),
      file_(std::make_unique<FileBackend>(config_folder.isEmpty() ? determineConfigFolder() : config_folder,
                                          application))
{
}

CredentialStore::~CredentialStore() = default;

std::shared_ptr<CredentialStore> CredentialStore::defaultStore()
{
    static const std::shared_ptr<CredentialStore> store = std::make_shared<CredentialStore>(backendFromEnvironment());
    return store;
}

bool CredentialStore::useSecretService()
{
    if (requested_ != Backend::Automatic)
        return requested_ == Backend::SecretService;
    // A service that answered stays in use; one that did not is asked
    // again next time (at login it may start after the program).
    if (secret_service_answers_)
        return true;
    const bool answers = secret_service_->answers();
    secret_service_answers_ = answers;
    if (!answers && !absence_logged_.exchange(true))
        sendToLog(u"No secret service answers; passwords are kept encrypted in the configuration folder"_s);
    return answers;
}

CredentialStore::Backend CredentialStore::activeBackend()
{
    return useSecretService() ? Backend::SecretService : Backend::EncryptedFile;
}

// The secret service is called without a lock of ours: a keyring that waits
// for its user to unlock it holds up only the calls that wait for it. The
// file is used under file_mutex_.

void CredentialStore::store(const QString &gid, const QString &field, const QString &secret)
{
    if (secret.isEmpty()) {
        remove(gid, field);
        return;
    }
    if (useSecretService()) {
        try {
            secret_service_->store(gid, field, secret);
            if (requested_ == Backend::Automatic) {
                const std::lock_guard lock(file_mutex_);
                file_->clear(gid, field);  // an older copy kept while the service was away
            }
            return;
        } catch (const DatabaseError &) {
            if (requested_ == Backend::SecretService)
                throw;
            sendToLog(u"The secret service refused a password; it is kept encrypted in the configuration folder"
                      u" - GID: "_s + gid,
                      u"ERROR");
        }
    }
    {
        const std::lock_guard lock(file_mutex_);
        file_->store(gid, field, secret);
    }
    if (requested_ == Backend::Automatic && secret_service_answers_) {
        // An older value in the keyring must not come back.
        try {
            secret_service_->clear(gid, field);
        } catch (const DatabaseError &) {
            sendToLog(u"An older password could not be removed from the secret service - GID: "_s + gid, u"ERROR");
        }
    }
}

std::optional<QString> CredentialStore::lookup(const QString &gid, const QString &field)
{
    // An automatic store keeps a value in the file only when the service
    // could not take it, and removes it from there once the service does:
    // a value in the file is the newer one.
    if (requested_ == Backend::Automatic) {
        const std::lock_guard lock(file_mutex_);
        if (std::optional<QString> secret = file_->lookup(gid, field))
            return secret;
    }
    if (useSecretService()) {
        try {
            if (std::optional<QString> secret = secret_service_->lookup(gid, field))
                return secret;
        } catch (const DatabaseError &) {
            if (requested_ == Backend::SecretService)
                throw;
        }
    }
    if (requested_ != Backend::EncryptedFile)
        return std::nullopt;
    const std::lock_guard lock(file_mutex_);
    return file_->lookup(gid, field);
}

void CredentialStore::remove(const QString &gid, const QString &field)
{
    if (gid.isEmpty())
        return;  // an empty gid would match every entry
    if (useSecretService())
        secret_service_->clear(gid, field);
    if (requested_ != Backend::SecretService) {
        const std::lock_guard lock(file_mutex_);
        file_->clear(gid, field);
    }
}

void CredentialStore::removeGid(const QString &gid)
{
    remove(gid, QString());
}

void CredentialStore::removeAll()
{
    if (useSecretService())
        secret_service_->clear(QString(), QString());
    if (requested_ != Backend::SecretService) {
        const std::lock_guard lock(file_mutex_);
        file_->clear();
    }
}

QString CredentialStore::secretsFilePath() const
{
    return file_->dataPath();
}

QString CredentialStore::keyFilePath() const
{
    return file_->keyPath();
}

}  // namespace zdm
