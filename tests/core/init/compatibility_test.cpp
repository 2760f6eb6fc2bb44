// The import of the file-based download list of versions before 2.6.

#include "init/compatibility.h"
#include "old_data.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QString kGidA = u"0123456789abcdef"_s;
const QString kGidB = u"1111222233334444"_s;
const QString kGidC = u"aaaabbbbccccdddd"_s;
const QString kNight = u"Night queue"_s;
const QString kQuoted = u"it's mine"_s;

// An old configuration folder beside a database of its own.
struct OldFolder {
    QString folder = makeScratchDir(u"old"_s);
    std::shared_ptr<CredentialStore> store =
        std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile, folder, u"zdm-test"_s);
    // Members initialise in declaration order, so open() runs after folder and store are set;
    // moving db above them would open the database with an empty folder and no store.
    std::unique_ptr<ZelvaronixDB> db = open();

    std::unique_ptr<ZelvaronixDB> open() const
    {
        // The database file sits inside the old folder and shares that folder's credential store,
        // so a test can later read the raw file beside the old data.
        auto opened = std::make_unique<ZelvaronixDB>(QDir(folder).filePath(u"zelvaronix.db"_s), store);
        // The tables exist before any import, so importOldFormat only has to fill them.
        opened->createTables();
        return opened;
    }
    QString path(const QString &name) const { return QDir(folder).filePath(name); }
    bool exists(const QString &name) const { return QFileInfo::exists(path(name)); }
};

// One download per category: a in "Single Downloads" with request extras, b in the night queue
// with a size, c in the queue whose name holds an apostrophe. The extras mix hyphenated keys, a
// password, a number and a list value; the first test checks which of them survive.
QList<OldDownload> threeDownloads()
{
    OldDownload a{kGidA, u"Single Downloads"_s};
    a.request_extra = u"'user-agent': 'Mozilla/5.0 (X11)', 'load-cookies': '/home/u/cookies.txt', "
                      "'proxy_passwd': 'old secret', 'connections': 16, 'limit_value': 10, 'out': \"it's.iso\", "
                      "'aria2_only_key': [1, 2]"_s;
    OldDownload b{kGidB, kNight};
    b.size = u"700 KB"_s;
    OldDownload c{kGidC, kQuoted};
    return {a, b, c};
}

QStringList listOf(ZelvaronixDB &db, const QString &category)
{
    // A missing category yields "(no category)" and a category without a list yields "(no list)".
    // A comparison with an empty list, as for "Scheduled Downloads", therefore passes only when
    // the list exists and is empty.
    const std::optional<CategoryRecord> record = db.searchCategoryInCategoryTable(category);
    return record ? record->gid_list.value_or(QStringList{u"(no list)"_s}) : QStringList{u"(no category)"_s};
}

TEST(Compatibility, ImportsQueuesListsDownloadsAndRequestRecords)
{
    OldFolder old;
    // Queue names are written in this order, and the expected categories list them after the three
    // built-in ones in the same order.
    writeOldData(old.folder, {kNight, kQuoted}, threeDownloads());

    importOldFormat(old.folder, *old.db);

    EXPECT_EQ(old.db->categoriesList(), (QStringList{u"All Downloads"_s, u"Single Downloads"_s,
                                                     u"Scheduled Downloads"_s, kNight, kQuoted}));
    // Each gid once in its category and once in "All Downloads".
    EXPECT_EQ(listOf(*old.db, u"All Downloads"_s), (QStringList{kGidA, kGidB, kGidC}));
    EXPECT_EQ(listOf(*old.db, u"Single Downloads"_s), QStringList{kGidA});
    EXPECT_EQ(listOf(*old.db, kNight), QStringList{kGidB});
    EXPECT_EQ(listOf(*old.db, kQuoted), QStringList{kGidC});
    EXPECT_EQ(listOf(*old.db, u"Scheduled Downloads"_s), QStringList{});
    const std::optional<CategoryRecord> night = old.db->searchCategoryInCategoryTable(kNight);
    ASSERT_TRUE(night);
    // A queue that came from the old files gets these default fields: start time 0:0, limit 0K and
    // no after-download action.
    EXPECT_EQ(night->fields.value(u"start_time"_s), u"0:0"_s);
    EXPECT_EQ(night->fields.value(u"limit_value"_s), u"0K"_s);
    EXPECT_EQ(night->fields.value(u"after_download"_s), u"no"_s);

    const std::optional<Record> row = old.db->searchGidInDownloadTable(kGidB);
    ASSERT_TRUE(row);
    // b was given only its size; it comes back as a complete row whose downloaded size equals that
    // size. The other values are what writeOldData writes for kGidB.
    const Record expected_row = {
        {u"file_name"_s, u"file-"_s + kGidB + u".iso"_s}, {u"status"_s, u"complete"_s},
        {u"size"_s, u"700 KB"_s},                          {u"downloaded_size"_s, u"700 KB"_s},
        {u"percent"_s, u"100%"_s},                         {u"connections"_s, u"0"_s},
        {u"rate"_s, u"0"_s},                               {u"estimate_time_left"_s, u"0"_s},
        {u"gid"_s, kGidB},                                 {u"link"_s, u"http://127.0.0.1/"_s + kGidB},
        {u"first_try_date"_s, u"2019/01/02 , 03:04:05"_s}, {u"last_try_date"_s, u"2019/01/03 , 04:05:06"_s},
        {u"category"_s, kNight}};
    EXPECT_EQ(*row, expected_row);

    const std::optional<Record> request = old.db->searchGidInAddLinkTable(kGidA);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->value(u"gid"_s), kGidA);
    EXPECT_EQ(request->value(u"link"_s), u"http://127.0.0.1/"_s + kGidA);
    EXPECT_EQ(request->value(u"user_agent"_s), u"Mozilla/5.0 (X11)"_s);
    EXPECT_EQ(request->value(u"load_cookies"_s), u"/home/u/cookies.txt"_s);
    EXPECT_EQ(request->value(u"out"_s), u"it's.iso"_s);
    EXPECT_EQ(request->value(u"connections"_s), u"16"_s);
    // The extras said 'limit_value': 10, yet the stored request holds "0".
    EXPECT_EQ(request->value(u"limit_value"_s), u"0"_s);
    EXPECT_EQ(request->value(u"proxy_type"_s), std::nullopt);
    EXPECT_EQ(request->value(u"referer"_s), std::nullopt);
    EXPECT_FALSE(request->contains(u"user-agent"_s));
    // The old password went to the credential store, not into the file.
    EXPECT_EQ(request->value(u"proxy_passwd"_s), u"old secret"_s);
    // The connections are closed before the raw database bytes are read; the password is readable
    // through the database but must not appear in those bytes.
    old.db->closeConnections();
    EXPECT_FALSE(readFile(old.path(u"zelvaronix.db"_s)).contains("old secret"));

    // The old files are gone but for the downloads' own files.
    for (const QString &gone : {u"queues_list"_s, u"download_list_file"_s, u"download_list_file_active"_s,
                                u"category_folder"_s, u"queue_info"_s})
        EXPECT_FALSE(old.exists(gone)) << gone.toStdString();
    // The per-download files under download_info stay, while the list and queue files above are
    // removed.
    EXPECT_TRUE(old.exists(u"download_info/"_s + kGidA));
}

TEST(Compatibility, WithoutAQueueListThereIsNothingToImport)
{
    OldFolder old;
    writeOldData(old.folder, {kNight}, threeDownloads());
    // Only the queue list is deleted. Its absence alone makes the import skip everything, and the
    // download list and category folder are left in place.
    QFile::remove(old.path(u"queues_list"_s));

    importOldFormat(old.folder, *old.db);

    EXPECT_TRUE(old.db->returnItemsInDownloadTable().isEmpty());
    EXPECT_TRUE(old.exists(u"download_list_file"_s));
    EXPECT_TRUE(old.exists(u"category_folder"_s));
}

TEST(Compatibility, ReadListGivesTheThirteenItems)
{
    OldFolder old;
    // The second line is malformed on purpose: the 13 items prove readList parses only the first
    // line.
    const QString path = writeFile(old.path(u"one"_s), (OldDownload{kGidA, u"Single Downloads"_s}.line() +
                                                         u"\nsecond line is not read {"_s).toUtf8());
    const old_format::List items = readList(path);
    ASSERT_EQ(items.size(), 13u);
    // Item 8 is the gid, item 9 a map holding "link", and item 12 the category.
    EXPECT_EQ(*items.at(8).text(), kGidA.toStdString());
    EXPECT_NE(items.at(9).find("link"), nullptr);
    EXPECT_EQ(*items.at(12).text(), "Single Downloads");
}

struct Damage {
    const char *name;
    std::function<void(const OldFolder &)> apply;
    const char *reason;       // part of the logged failure
    const char *kept;         // the downloads imported, by letter, in list order
};

class DamagedOldData : public ::testing::TestWithParam<Damage> {};

// Any letter other than 'a' or 'b' gives kGidC.
QString gidOfLetter(char letter)
{
    return letter == 'a' ? kGidA : letter == 'b' ? kGidB : kGidC;
}

TEST_P(DamagedOldData, SkipsWhatIsDamagedAndKeepsTheRest)
{
    OldFolder old;
    writeOldData(old.folder, {kNight, kQuoted}, threeDownloads());
    // The damage is applied after the intact old data is written and before the import, so each
    // case starts from a complete folder.
    GetParam().apply(old);
    const QString errors_log = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    // The errors log lives in this process's configuration folder and keeps earlier text, so only
    // the bytes appended after this offset are checked.
    const qsizetype logged_before = readFile(errors_log).size();

    // Damaged input must be skipped and logged, never thrown out of the import.
    ASSERT_NO_THROW(importOldFormat(old.folder, *old.db));

    QStringList kept;
    // kept is a NUL-terminated string of letters. "" means no download survives, and the download
    // table must then be empty.
    for (const char *letter = GetParam().kept; *letter; ++letter)
        kept << gidOfLetter(*letter);
    // Both the download table and "All Downloads" must hold exactly the kept gids, in the order of
    // the old list.
    EXPECT_EQ(old.db->returnItemsInDownloadTable().keys(), kept);
    EXPECT_EQ(listOf(*old.db, QString::fromLatin1(kAllDownloads)), kept);
    // Every kept download is listed once in its own category.
    for (const QString &gid : std::as_const(kept)) {
        const QString category = *old.db->searchGidInDownloadTable(gid)->value(u"category"_s);
        EXPECT_EQ(listOf(*old.db, category).count(gid), 1) << gid.toStdString();
        EXPECT_TRUE(old.db->searchGidInAddLinkTable(gid)) << gid.toStdString();
    }
    const QString logged = QString::fromUtf8(readFile(errors_log).mid(logged_before));
    EXPECT_TRUE(logged.contains(u" - errors - ERROR - compatibility: "_s)) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QString::fromLatin1(GetParam().reason))) << logged.toStdString();
    // Even with damage, the queue list and category folder are removed after the import.
    EXPECT_FALSE(old.exists(u"queues_list"_s));
    EXPECT_FALSE(old.exists(u"category_folder"_s));
}

void rewrite(const OldFolder &old, const QString &name, const QByteArray &content)
{
    writeFile(old.path(name), content);
}

// Each case names itself through the lambda below. For example, "BrokenLiteral" damages b's file,
// so "ac" is expected: a and c are imported and b is dropped.
INSTANTIATE_TEST_SUITE_P(
    Compatibility, DamagedOldData,
    ::testing::Values(
        Damage{"BrokenLiteral",
               [](const OldFolder &old) { rewrite(old, u"download_info/"_s + kGidB, "{'list': ['a', 'b'\n"); },
               "expected ',' or ']'", "ac"},
        Damage{"MissingDownloadFile",
               [](const OldFolder &old) { QFile::remove(old.path(u"download_info/"_s + kGidC)); }, "No such file", "ab"},
        Damage{"MissingQueueList",
               [](const OldFolder &old) { QFile::remove(old.path(u"category_folder/"_s + kQuoted)); },
               "No such file", "abc"},
        Damage{"MissingDownloadList",
               [](const OldFolder &old) { QFile::remove(old.path(u"download_list_file"_s)); }, "No such file", ""},
        Damage{"EmptyDownloadFile", [](const OldFolder &old) { rewrite(old, u"download_info/"_s + kGidA, ""); },
               "expected a value", "bc"},
        Damage{"TwelveItems",
               [](const OldFolder &old) {
                   // Twelve items is one short of the thirteen that readList gives for a valid
                   // line.
                   rewrite(old, u"download_info/"_s + kGidA, "{'list': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]}");
               },
               "12 items", "bc"},
        Damage{"NoListKey", [](const OldFolder &old) { rewrite(old, u"download_info/"_s + kGidA, "{'lst': []}"); },
               "no map with a list", "bc"},
        Damage{"RequestNotAMap",
               [](const OldFolder &old) {
                   // Item 9 is the text 'link' instead of the map that holds the request.
                   rewrite(old, u"download_info/"_s + kGidA,
                           "{'list': [1, 2, 3, 4, 5, 6, 7, 8, 'g', 'link', 11, 12, 'Single Downloads']}");
               },
               "not a map", "bc"},
        Damage{"ListInARowField",
               [](const OldFolder &old) {
                   // Item 0 is a list; the logged reason names it file_name, which is the row
                   // field taken from that item.
                   rewrite(old, u"download_info/"_s + kGidA,
                           "{'list': [[1], 2, 3, 4, 5, 6, 7, 8, 'g', {}, 11, 12, 'Single Downloads']}");
               },
               "file_name is a list", "bc"},
        Damage{"QueueNameLeavingTheFolder",
               [](const OldFolder &old) { rewrite(old, u"queues_list"_s, "../../elsewhere\n"); },
               "Not a plain name", "a"},
        Damage{"DownloadFileIsAFolder",
               [](const OldFolder &old) {
                   QFile::remove(old.path(u"download_info/"_s + kGidA));
                   // A folder in place of the download file is reported the same way as a missing
                   // file.
                   QDir().mkpath(old.path(u"download_info/"_s + kGidA));
               },
               "No such file", "bc"}),
    [](const ::testing::TestParamInfo<Damage> &param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zdm::test
