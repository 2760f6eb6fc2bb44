#pragma once
// A session host for tests: real databases in the test's folder, threads
// and notifications recorded.

#include "engine/download.h"
#include "engine/download_link.h"
#include "engine/session_host.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "test_env.h"

#include <QStringList>
#include <QThread>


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

inline QString logText(const char *file)
{
    return QString::fromUtf8(readFile(determineConfigFolder() + QLatin1Char('/') + QString::fromLatin1(file)));
}

inline Record makeRecord(const QString &gid, const QString &link, const QString &folder, int connections)
{
    Record record;
    for (const QString &key : addLinkFields())
        record.insert(key, std::nullopt);
    record[QStringLiteral("gid")] = gid;
    record[QStringLiteral("link")] = link;
    record[QStringLiteral("download_path")] = folder;
    record[QStringLiteral("connections")] = QString::number(connections);
    return record;
}

// A session running on its own DownloadLink thread, as the main window runs it.
struct Running {
    Running(EngineTestHost &host, const Record &record)
        : download(record, host, text(record, QStringLiteral("gid"))), link(text(record, QStringLiteral("gid")), download, host)
    {
    }
    void start() { link.start(); }
    bool finish(int timeout_ms = 30000) { return link.wait(timeout_ms) && download.closeStatus(); }
    Download download;
    DownloadLink link;
};

}  // namespace zdm::test
