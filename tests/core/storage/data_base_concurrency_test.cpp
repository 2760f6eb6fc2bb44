// ZelvaronixDB used by many threads at once through one object.

#include "storage/data_base.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// 8 threads doing 150 rounds each give 1200 downloads inserted through one database object.
constexpr int kThreads = 8;
constexpr int kRounds = 150;

// What one thread did: its downloads still there (in insertion order) and
// the last status it wrote to each.
struct ThreadResult {
    // Set before the thread starts; every row this thread makes goes into this category.
    QString category;
    // Gids inserted and not yet deleted, in insertion order, which the test checks against the
    // order in All Downloads.
    QStringList alive;
    // Status last written to each live gid; deleted gids are erased so only live rows are checked.
    std::map<QString, QString> status;
    // Errors are counted rather than thrown, so one thread's failure does not end the others.
    int failures = 0;
    std::string first_failure;
};

// Each round inserts a download and its request, updates both, reads them back and sometimes
// deletes or lists; gids carry the thread number, so no two threads touch the same row.
void work(ZelvaronixDB &db, int thread, ThreadResult &result)
{
    const QString prefix = u"t"_s + QString::number(thread) + u"-"_s;
    for (int round = 0; round < kRounds; ++round) {
        try {
            const QString gid = prefix + QString::number(round);
            db.insertInDownloadTable({downloadRow(gid, result.category)});
            db.insertInAddLinkTable({addLinkRecord(gid, {{u"out"_s, gid}})});
            result.alive << gid;

            // Nonzero remainders give "downloading", so rounds 0, 3, 6 and so on write "paused".
            const QString status = round % 3 ? u"downloading"_s : u"paused"_s;
            db.updateDownloadTable({Record{{u"gid"_s, gid}, {u"status"_s, status}, {u"percent"_s, u"50%"_s}}});
            result.status[gid] = status;
            db.updateAddLinkTable({Record{{u"gid"_s, gid}, {u"start_time"_s, u"1:2"_s}}});

            // Reads back straight after writing; another thread's write in between must not hide
            // or change this thread's row.
            const std::optional<Record> row = db.searchGidInDownloadTable(gid);
            if (!row || row->value(u"status"_s) != status)
                throw std::runtime_error("own row not read back");
            if (!db.findActiveDownloads(result.category).contains(gid))
                throw std::runtime_error("own download not active");

            // On rounds 3, 7, 11 and so on the middle live gid is deleted; with four live gids
            // takeAt(2) removes the third.
            if (round % 4 == 3) {
                const QString gone = result.alive.takeAt(result.alive.size() / 2);
                db.deleteItemInDownloadTable(gone, result.category);
                result.status.erase(gone);
            }
            // Rounds 0, 25, 50, 75, 100 and 125 check that every live gid of this thread is in its
            // category's list.
            if (round % 25 == 0) {
                const GidRecordMap items = db.returnItemsInDownloadTable(result.category);
                for (const QString &mine : std::as_const(result.alive)) {
                    if (!items.contains(mine))
                        throw std::runtime_error("own download missing from the list");
                }
            }
        } catch (const std::exception &e) {
            // Every failure is counted and only the first message is kept for the report.
            if (result.failures++ == 0)
                result.first_failure = e.what();
        }
    }
}

TEST(ZelvaronixDBConcurrency, ManyThreadsLoseNothing)
{
    DbFolder files;
    std::unique_ptr<ZelvaronixDB> db = files.open();
    db->insertInCategoryTable(queueRecord(u"queue A"_s));
    db->insertInCategoryTable(queueRecord(u"queue B"_s));
    // Thread t takes category t % 4, so two threads share each category.
    const QStringList categories = {QString::fromLatin1(kSingleDownloads), u"queue A"_s, u"queue B"_s,
                                    QString::fromLatin1(kScheduledDownloads)};

    std::vector<ThreadResult> results(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            results[static_cast<size_t>(t)].category = categories.at(t % categories.size());
            threads.emplace_back(work, std::ref(*db), t, std::ref(results[static_cast<size_t>(t)]));
        }
    }

    std::set<QString> expected_rows;
    for (const ThreadResult &result : results) {
        EXPECT_EQ(result.failures, 0) << result.first_failure;
        for (const QString &gid : result.alive)
            expected_rows.insert(gid);
    }
    const GidRecordMap rows = db->returnItemsInDownloadTable();
    const QStringList keys = rows.keys();
    // The rows left in the table are exactly the union of every thread's live gids.
    EXPECT_EQ(std::set<QString>(keys.cbegin(), keys.cend()), expected_rows);

    // Every row once in "All Downloads" and in its category, in the order
    // each thread inserted them; statuses as last written.
    const QStringList all = *db->searchCategoryInCategoryTable(QString::fromLatin1(kAllDownloads))->gid_list;
    EXPECT_EQ(std::set<QString>(all.cbegin(), all.cend()), expected_rows);
    // Equal size and set means no gid is listed twice in All Downloads.
    EXPECT_EQ(all.size(), static_cast<qsizetype>(expected_rows.size()));
    for (const QString &category : categories) {
        const QStringList listed = *db->searchCategoryInCategoryTable(category)->gid_list;
        QStringList own;
        for (const ThreadResult &result : results) {
            if (result.category == category)
                own << result.alive;
        }
        EXPECT_EQ(std::set<QString>(listed.cbegin(), listed.cend()), std::set<QString>(own.cbegin(), own.cend()))
            << category.toStdString();
        // Likewise no gid is listed twice in its own category.
        EXPECT_EQ(listed.size(), own.size());
    }
    for (const ThreadResult &result : results) {
        QStringList order;
        // Keeps only this thread's gids from All Downloads, in list order, to compare with the
        // thread's insertion order.
        for (const QString &gid : all) {
            if (result.alive.contains(gid))
                order << gid;
        }
        EXPECT_EQ(order, result.alive);
        for (const auto &[gid, status] : result.status) {
            // find is not checked against end because the key sets were already shown to be equal.
            EXPECT_EQ(rows.find(gid)->value(u"status"_s), status);
            const std::optional<Record> request = db->searchGidInAddLinkTable(gid);
            ASSERT_TRUE(request) << gid.toStdString();
            EXPECT_EQ(request->value(u"out"_s), gid);
            EXPECT_EQ(request->value(u"start_time"_s), u"1:2"_s);
        }
    }
}

}  // namespace
}  // namespace zdm::test
