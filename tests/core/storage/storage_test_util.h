#pragma once
// Small builders shared by the storage tests.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "test_env.h"

#include <QDir>

#include <memory>

namespace zdm::test {

using namespace Qt::StringLiterals;

// A fresh folder with a database file and an encrypted-file credential store.
struct DbFolder {
    QString folder = makeScratchDir(u"db"_s);
    QString path = QDir(folder).filePath(u"zelvaronix.db"_s);
    std::shared_ptr<CredentialStore> store =
        std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile, folder, u"zdm-test"_s);

    std::unique_ptr<ZelvaronixDB> open() const
    {
        auto db = std::make_unique<ZelvaronixDB>(path, store);
        db->createTables();
        return db;
    }
};

// A download row with every column; "***" in the figure columns.
inline Record downloadRow(const QString &gid, const QString &category, const QString &status = u"waiting"_s)
{
    return Record{{u"file_name"_s, u"***"_s},
                  {u"status"_s, status},
                  {u"size"_s, u"***"_s},
                  {u"downloaded_size"_s, u"***"_s},
                  {u"percent"_s, u"***"_s},
                  {u"connections"_s, u"***"_s},
                  {u"rate"_s, u"***"_s},
                  {u"estimate_time_left"_s, u"***"_s},
                  {u"gid"_s, gid},
                  {u"link"_s, u"http://127.0.0.1/"_s + gid},
                  {u"first_try_date"_s, u"2024/01/02 , 03:04:05"_s},
                  {u"last_try_date"_s, u"2024/01/02 , 03:04:05"_s},
                  {u"category"_s, category}};
}

// A request record with every field but after_download; the fields named in
// `values` replace the defaults.
inline Record addLinkRecord(const QString &gid, const Record &values = {})
{
    Record record;
    for (const QString &field : addLinkFields()) {
        if (field != u"after_download")
            record.insert(field, std::nullopt);
    }
    record[u"gid"_s] = gid;
    record[u"link"_s] = u"http://127.0.0.1/"_s + gid;
    record[u"connections"_s] = u"16"_s;
    record[u"limit_value"_s] = u"10"_s;
    record[u"download_path"_s] = u"/tmp/downloads"_s;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record[it.key()] = it.value();
    return record;
}

inline CategoryRecord queueRecord(const QString &name)
{
    return CategoryRecord{Record{{u"category"_s, name}}, std::nullopt};
}

inline QString gidOf(int n)
{
    return QString::number(0x1000000000000000LL + n, 16);
}

}  // namespace zdm::test
