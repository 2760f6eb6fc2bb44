// CredentialStore's secret-service backend (libsecret, synchronous calls:
// they run their own main context, so plain threads may call them).

#include <libsecret/secret.h>

#include "storage/credential_backends.h"
#include "storage/data_base.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Built once as a function-local static, so every call shares one schema; its attribute list ends
// with the entry whose name is null, which libsecret reads as the end of the list.
const SecretSchema *schema()
{
    static const SecretSchema value = {
        "org.zelvaronix.DownloadManager.Password",
        SECRET_SCHEMA_NONE,
        {
            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"gid", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"field", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &value;
}

// Lets each attribute table be unreffed when it leaves scope, including when fail() throws in the
// middle of a call.
struct HashTableDeleter {
    void operator()(GHashTable *table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableDeleter>;

// The attribute table; the texts live as long as the table.
Attributes attributes(const QByteArray &application, const QString &gid, const QString &field)
{
    // Keys are string literals, so no key destroy function is given; values are g_strdup copies
    // that the table frees with g_free.
    Attributes table(g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free));
    g_hash_table_insert(table.get(), const_cast<char *>("application"), g_strdup(application.constData()));
    // An empty gid or field leaves that attribute out, so the table matches entries with any value
    // there; clear(QString(), QString()) thereby removes every entry of this application.
    if (!gid.isEmpty())
        g_hash_table_insert(table.get(), const_cast<char *>("gid"), g_strdup(gid.toUtf8().constData()));
    if (!field.isEmpty())
        g_hash_table_insert(table.get(), const_cast<char *>("field"), g_strdup(field.toUtf8().constData()));
    return table;
}

// Takes ownership of `error` and frees it after copying its message; error may be null when a call
// reported failure without one, and the message then has only the fixed text.
[[noreturn]] void fail(const char *what, GError *error)
{
    std::string message = std::string("secret service: ") + what;
    if (error) {
        message += std::string(": ") + error->message;
        g_error_free(error);
    }
    throw DatabaseError(message);
}

}  // namespace

// Converted to UTF-8 once here and reused as the "application" attribute of every call.
CredentialStore::SecretServiceBackend::SecretServiceBackend(const QString &application)
    : application_(application.toUtf8())
{
}

bool CredentialStore::SecretServiceBackend::answers()
{
    // A probe entry is looked up: finding nothing still counts as an answer (null result, no
    // error), and only an error means no service.
    GError *error = nullptr;
    const Attributes probe = attributes(application_, u"probe"_s, u"probe"_s);
    gchar *found = secret_password_lookupv_sync(schema(), probe.get(), nullptr, &error);
    if (found)
        secret_password_free(found);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

void CredentialStore::SecretServiceBackend::store(const QString &gid, const QString &field, const QString &secret)
{
    GError *error = nullptr;
    const Attributes table = attributes(application_, gid, field);
    // The label is what the keyring shows to its user; it names the field and gid but never the
    // secret.
    const QByteArray label = (u"Zelvaronix Download Manager: "_s + field + u" of download "_s + gid).toUtf8();
    QByteArray value = secret.toUtf8();
    const gboolean ok = secret_password_storev_sync(schema(), table.get(), SECRET_COLLECTION_DEFAULT,
                                                    label.constData(), value.constData(), nullptr, &error);
    // Overwrites the UTF-8 copy of the secret before it is freed, and before fail() runs, so this
    // happens on failure too.
    value.fill('\0');
    if (!ok || error)
        fail("could not keep a password", error);
}

std::optional<QString> CredentialStore::SecretServiceBackend::lookup(const QString &gid, const QString &field)
{
    GError *error = nullptr;
    const Attributes table = attributes(application_, gid, field);
    gchar *found = secret_password_lookupv_sync(schema(), table.get(), nullptr, &error);
    if (error) {
        // The returned password is freed before throwing, so an error never leaks it.
        if (found)
            secret_password_free(found);
        fail("could not read a password", error);
    }
    // No error and no result means no entry matches.
    if (!found)
        return std::nullopt;
    QString secret = QString::fromUtf8(found);
    secret_password_free(found);
    return secret;
}

void CredentialStore::SecretServiceBackend::clear(const QString &gid, const QString &field)
{
    GError *error = nullptr;
    const Attributes table = attributes(application_, gid, field);
    // Whether anything was removed is not checked; only an error fails, so clearing an entry that
    // does not exist succeeds.
    secret_password_clearv_sync(schema(), table.get(), nullptr, &error);
    if (error)
        fail("could not remove a password", error);
}

}  // namespace zdm
