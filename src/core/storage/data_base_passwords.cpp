// ZelvaronixDB: keeping the credential store in step with the request
// records.
//
// The store may take seconds to answer (a keyring waiting to be unlocked),
// so it is never called while the connection is held. An operation that
// changes passwords writes and commits its rows first and then changes the
// passwords; when the store refuses, the rows go back to what they were and
// so do the passwords changed so far. passwords_mutex_ keeps such operations
// in commit order.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/sql_connection.h"
#include "support/logger.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace detail {

QList<PasswordChange> passwordChanges(const Record &record, bool only_values)
{
    QList<PasswordChange> changes;
    const Value gid = record.value(u"gid"_s);
    if (!gid)
        return changes;
    for (const QString &name : secretFields()) {
        const auto it = record.constFind(name);
        if (it == record.cend())
            continue;
        const QString secret = it->value_or(QString());
        if (!secret.isEmpty() || !only_values)
            changes.append({*gid, name, secret});
    }
    return changes;
}

void applyPasswordChanges(CredentialStore &store, const QList<PasswordChange> &changes)
{
    QList<std::pair<const PasswordChange *, std::optional<QString>>> applied;
    try {
        for (const PasswordChange &change : changes) {
            std::optional<QString> before = store.lookup(change.gid, change.field);
            store.store(change.gid, change.field, change.secret);
            applied.append({&change, std::move(before)});
        }
    } catch (...) {
        for (auto it = applied.crbegin(); it != applied.crend(); ++it) {
            const PasswordChange &change = *it->first;
            try {
                store.store(change.gid, change.field, it->second.value_or(QString()));
            } catch (const std::exception &) {
                sendToLog(u"Could not put back a stored password - GID: "_s + change.gid, u"ERROR");
            }
        }
        throw;
    }
}

void undoColumnChanges(SQLite::Database &db, const QList<ColumnChange> &changes)
{
    for (const ColumnChange &change : changes) {
        SQLite::Statement update(db, utf8(u"UPDATE addlink_db_table SET "_s + change.column + u" = ? WHERE ID = ? AND "_s +
                                          change.column + u" IS ?"_s));
        bindValue(update, 1, change.before);
        update.bind(2, static_cast<int64_t>(change.id));
        bindValue(update, 3, change.after);
        update.exec();
    }
}

}  // namespace detail

void ZelvaronixDB::keepPasswords(const QList<detail::PasswordChange> &changes,
                                 const std::function<void(SQLite::Database &)> &undo)
{
    try {
        detail::applyPasswordChanges(*credentials_, changes);
    } catch (...) {
        try {
            conn_->run([&](SQLite::Database &db) {
                detail::WriteTransaction transaction(db);
                undo(db);
                transaction.commit();
            });
        } catch (const std::exception &) {
            sendToLog(u"Could not take back a request record whose password could not be kept"_s, u"ERROR");
        }
        throw;
    }
}

int ZelvaronixDB::movePasswordsToCredentialStore()
{
    const std::lock_guard order(passwords_mutex_);
    struct Found {
        qint64 id;
        detail::PasswordChange change;
    };
    QList<Found> found;
    conn_->run([&](SQLite::Database &db) {
        for (const QString &field : detail::secretFields()) {
            SQLite::Statement select(db, detail::utf8(u"SELECT ID, gid, "_s + field + u" FROM addlink_db_table WHERE "_s +
                                                      field + u" <> '' AND gid IS NOT NULL ORDER BY ID"_s));
            while (select.executeStep())
                found.append({select.getColumn(0).getInt64(),
                              {detail::columnText(select.getColumn(1)), field, detail::columnText(select.getColumn(2))}});
        }
    });
    // Stored first: when the store refuses one, those already stored are
    // taken back and every column still holds its value.
    QList<detail::PasswordChange> changes;
    for (const Found &entry : std::as_const(found))
        changes.append(entry.change);
    detail::applyPasswordChanges(*credentials_, changes);

    conn_->run([&](SQLite::Database &db) {
        // Pages freed from now on are overwritten with zeros.
        db.exec("PRAGMA secure_delete = ON");
        {
            detail::WriteTransaction transaction(db);
            for (const Found &entry : std::as_const(found)) {
                // A column changed meanwhile keeps its new value. The row's
                // note of which passwords the store holds is cleared: both
                // are looked up from now on.
                SQLite::Statement clear(db, detail::utf8(u"UPDATE addlink_db_table SET "_s + entry.change.field +
                                                         u" = NULL, secrets = NULL WHERE ID = ? AND "_s +
                                                         entry.change.field + u" = ?"_s));
                clear.bind(1, static_cast<int64_t>(entry.id));
                detail::bindText(clear, 2, entry.change.secret);
                clear.exec();
            }
            detail::raiseSchemaVersion(db, kSchemaPasswordsMoved);
            transaction.commit();
        }
        if (found.isEmpty())
            return;
        // The old values may still sit in the log, in free pages and in
        // pages that only moved: write everything back into the main file,
        // rebuild it, and empty the log again.
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        db.exec("VACUUM");
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    });
    return static_cast<int>(found.size());
}

void ZelvaronixDB::forgetPasswords(const QStringList &gids)
{
    if (gids.isEmpty())
        return;
    const std::lock_guard order(passwords_mutex_);
    for (const QString &gid : gids) {
        try {
            credentials_->removeGid(gid);
        } catch (const std::exception &) {
            sendToLog(u"Could not remove the stored passwords of a deleted download - GID: "_s + gid, u"ERROR");
        }
    }
}

void ZelvaronixDB::forgetAllPasswords()
{
    const std::lock_guard order(passwords_mutex_);
    try {
        credentials_->removeAll();
    } catch (const std::exception &) {
        sendToLog(u"Could not remove the stored passwords of the downloads"_s, u"ERROR");
    }
}

}  // namespace zdm
