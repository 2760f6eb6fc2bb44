// Download database figures: reading a long download list, reading a
// category, and the polling loop's write of 64 status records.
//   zdm_storage_bench [--benchmark_* options]
// Works on a database file in a temporary folder.

#include "storage/credential_store.h"
#include "storage/data_base.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Row count of the fixture, and the count every read benchmark checks against. The fixture inserts
// in blocks of 100, so a value that is not a multiple of 100 would insert up to the next multiple
// and make those checks fail.
constexpr int kDownloads = 10000;
// Records per update call, matching the 64 status records of one poll.
constexpr int kStatusRecords = 64;

// Adds n to 2^60 and prints the sum in hex, so every gid has 16 digits and differs for each n: n =
// 255 gives "10000000000000ff". The update benchmark calls it again to reach rows the fixture
// made.
QString gidOf(int n)
{
    return QString::number(0x1000000000000000LL + n, 16);
}

// Every tenth row (n = 0, 10, 20, ...) is stopped and the rest are complete. Odd n go to "Single
// Downloads" and even n to "Big queue", so row 7 is a complete single download and row 10 a
// stopped queued one.
zdm::Record row(int n)
{
    const QString gid = gidOf(n);
    return zdm::Record{{u"file_name"_s, u"file-"_s + QString::number(n) + u".iso"_s},
                       {u"status"_s, n % 10 ? u"complete"_s : u"stopped"_s},
                       {u"size"_s, u"1.5 GiB"_s},
                       {u"downloaded_size"_s, u"1.5 GiB"_s},
                       {u"percent"_s, u"100%"_s},
                       {u"connections"_s, u"0"_s},
                       {u"rate"_s, u"0"_s},
                       {u"estimate_time_left"_s, u"0"_s},
                       {u"gid"_s, gid},
                       {u"link"_s, u"https://downloads.example.org/pub/releases/file-"_s + QString::number(n) + u".iso"_s},
                       {u"first_try_date"_s, u"2024/01/02 , 03:04:05"_s},
                       {u"last_try_date"_s, u"2024/01/02 , 03:04:05"_s},
                       {u"category"_s, n % 2 ? u"Single Downloads"_s : u"Big queue"_s}};
}

// One database with 10,000 downloads, half in "Single Downloads" and half in
// a queue, made once for all benchmarks.
struct Fixture {
    // Declared before db so that db is destroyed first, while the folder holding its file still
    // exists.
    QTemporaryDir folder;
    std::unique_ptr<zdm::ZelvaronixDB> db;

    Fixture()
    {
        auto store = std::make_shared<zdm::CredentialStore>(zdm::CredentialStore::Backend::EncryptedFile,
                                                            folder.path(), u"bench"_s);
        db = std::make_unique<zdm::ZelvaronixDB>(folder.filePath(u"zelvaronix.db"_s), store);
        db->createTables();
        // The queue category is added before any download names it.
        db->insertInCategoryTable(zdm::CategoryRecord{zdm::Record{{u"category"_s, u"Big queue"_s}}, std::nullopt});
        // Rows are written in blocks of 100, each block as two calls split by category: the 50 odd
        // rows go to single and the 50 even rows to queued.
        for (int first = 0; first < kDownloads; first += 100) {
            zdm::RecordList single;
            zdm::RecordList queued;
            for (int n = first; n < first + 100; ++n)
                (n % 2 ? single : queued) << row(n);
            db->insertInDownloadTable(single);
            db->insertInDownloadTable(queued);
        }
    }
};

// Built on the first call, which comes before the first benchmark's timed loop. It is shared by
// all four benchmarks, so rows changed by the update benchmark stay changed for any run after it.
Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void BM_ReturnItemsInDownloadTable_All(benchmark::State &state)
{
    zdm::ZelvaronixDB &db = *fixture().db;
    for (auto _ : state) {
        const zdm::GidRecordMap rows = db.returnItemsInDownloadTable();
        // Reports the run as failed; DoNotOptimize keeps the result from being dropped.
        if (rows.size() != kDownloads)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kDownloads);
}

void BM_ReturnItemsInDownloadTable_Category(benchmark::State &state)
{
    zdm::ZelvaronixDB &db = *fixture().db;
    for (auto _ : state) {
        // Only odd rows are in this category, so 5000 are expected.
        const zdm::GidRecordMap rows = db.returnItemsInDownloadTable(u"Single Downloads"_s);
        if (rows.size() != kDownloads / 2)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kDownloads / 2);
}

// The category record with the ordered list of all 10,000 gids.
void BM_SearchCategory_AllDownloads(benchmark::State &state)
{
    zdm::ZelvaronixDB &db = *fixture().db;
    for (auto _ : state) {
        // Passes only when "All Downloads" holds a gid for every one of the 10,000 rows, though
        // the fixture never names that category itself.
        const std::optional<zdm::CategoryRecord> category = db.searchCategoryInCategoryTable(u"All Downloads"_s);
        if (!category || category->gid_list->size() != kDownloads)
            state.SkipWithError("wrong list length");
        benchmark::DoNotOptimize(category);
    }
}

// What the polling loop writes every sixth cycle: 64 status records, one
// commit (on a real file, synchronised to disk).
void BM_UpdateDownloadTable_64StatusRecords(benchmark::State &state)
{
    zdm::ZelvaronixDB &db = *fixture().db;
    // Makes each iteration write values that differ from the last ones: tick 101 gives "101 MiB"
    // and "1%".
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        zdm::RecordList records;
        for (int i = 0; i < kStatusRecords; ++i) {
            // Steps of 151 rows: i = 0..63 gives rows 0, 151, ..., 9513, all distinct and below
            // kDownloads, spread over the whole list.
            const int n = (i * 151) % kDownloads;
            records << zdm::Record{{u"gid"_s, gidOf(n)},
                                   {u"file_name"_s, std::nullopt},
                                   {u"status"_s, u"downloading"_s},
                                   {u"size"_s, u"1.5 GiB"_s},
                                   {u"downloaded_size"_s, QString::number(tick) + u" MiB"_s},
                                   {u"percent"_s, QString::number(tick % 100) + u'%'},
                                   {u"connections"_s, u"16"_s},
                                   {u"rate"_s, u"12.5 MiB/s"_s},
                                   {u"estimate_time_left"_s, u"1m"_s},
                                   {u"link"_s, std::nullopt},
                                   {u"error"_s, std::nullopt}};
        }
        // All 64 records go through one call.
        db.updateDownloadTable(records);
    }
    // Counts records, not calls, as items.
    state.SetItemsProcessed(state.iterations() * kStatusRecords);
}

}  // namespace

// Unit only sets how times are reported.
BENCHMARK(BM_ReturnItemsInDownloadTable_All)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnItemsInDownloadTable_Category)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCategory_AllDownloads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateDownloadTable_64StatusRecords)->Unit(benchmark::kMillisecond);

// Supplies main, which reads the --benchmark_* options.
BENCHMARK_MAIN();
