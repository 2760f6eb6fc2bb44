#pragma once
// A session host for tests: real databases in the test's folder, threads
// and notifications recorded.

#include "engine/session_host.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "test_env.h"

#include <QStringList>

#include <mutex>

namespace zdm::test {

class EngineTestHost final : public SessionHost {
public:
    EngineTestHost()
        : database_(makeScratchDir(QStringLiteral("db")) + QStringLiteral("/zelvaronix.db"),
                    std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile))
    {
        database_.createTables();
        temp_.createTables();
    }
    ZelvaronixDB &database() override { return database_; }
    TempDB &tempDatabase() override { return temp_; }
    void registerThread(QThread *) override {}
    void notifySend(const QString &title, const QString &text, int ms, const QString &sign) override
    {
        const std::lock_guard lock(mutex_);
        notes_ << title + QStringLiteral(" | ") + text + QStringLiteral(" | ") + QString::number(ms) +
                      QStringLiteral(" | ") + sign;
    }
    QStringList notes() const
    {
        const std::lock_guard lock(mutex_);
        return notes_;
    }

    // Stores the download like the main window does before starting it.
    void addDownload(const Record &record)
    {
        const QString gid = text(record, QStringLiteral("gid"));
        database_.insertInDownloadTable({Record{{QStringLiteral("gid"), gid},
                                                {QStringLiteral("file_name"), QStringLiteral("***")},
                                                {QStringLiteral("status"), QStringLiteral("waiting")},
                                                {QStringLiteral("link"), text(record, QStringLiteral("link"))},
                                                {QStringLiteral("category"), QStringLiteral("Single Downloads")}}});
        database_.insertInAddLinkTable({record});
    }

private:
    ZelvaronixDB database_;
    TempDB temp_;
    mutable std::mutex mutex_;
    QStringList notes_;
};

}  // namespace zdm::test
