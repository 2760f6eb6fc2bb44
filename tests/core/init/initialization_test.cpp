// A start of the running instance: what a new user ends with, the log
// banners, the upgrade by settings version and the import of old data.

#include "desktop/browser_integration.h"
#include "init/initialization.h"
#include "init_test_support.h"
#include "old_data.h"
#include "support/constants.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace zdm::test {
namespace {

// The gid of each test's main download row. The import tests also use it as the first old
// download, so its place in the imported gid lists can be checked.
const QString kGid = u"0123456789abcdef"_s;

// The defaults built from an empty list. Every initialize call here gets them, and the fresh-start
// test compares each stored "settings/" key against this same map.
QVariantMap defaults() { return returnDefaultSettings(QStringList()); }

// SetUp calls freshStart, so each test begins from a fresh start. The helpers read and write
// through openSettings, the store whose values the tests check after initialize.
class Initialization : public ::testing::Test {
protected:
    void SetUp() override { freshStart(); }

    // Keys are stored as given, with their "settings/" prefix where needed. sync runs before this
    // QSettings object goes away, so the values are in the file before initialize opens the
    // settings with its own object.
    static void storeSettings(const QVariantMap &values)
    {
        const std::unique_ptr<QSettings> settings = openSettings();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings->setValue(it.key(), it.value());
        settings->sync();
    }
    // Each call opens a new settings object, so it reads what the file holds after initialize.
    static QVariant stored(const QString &key) { return openSettings()->value(key); }
};

// Takes the stamp off the database, as a version that did not stamp left it.
void unstamp()
{
    // Opens the main database directly rather than through ZelvaronixDB, so that only the stamp
    // changes and no table is touched.
    SQLite::Database raw(configPath(QString::fromLatin1(kDataBaseFileName)).toStdString(), SQLite::OPEN_READWRITE);
    // With user_version back to 0, the start cannot learn the database's age from the file. Only
    // the stored settings version, or its absence, is left to decide which upgrades run.
    raw.exec("PRAGMA user_version = 0");
}

void expectBanner(const QStringList &lines, qsizetype at, bool separator)
{
    // The pattern is a year of four digits, slash-separated month and day, and a time of day. It
    // is static, so it is built once for all calls.
    static const QRegularExpression banner(u"^Zelvaronix Download Manager, \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s);
    // Guards the reads below: with a separator, two lines must exist from `at` on, otherwise one.
    ASSERT_GT(lines.size(), at + (separator ? 1 : 0));
    if (separator) {
        EXPECT_EQ(lines.at(at++), QString(51, u'='));
    }
    EXPECT_TRUE(banner.match(lines.at(at)).hasMatch()) << lines.at(at).toStdString();
}

// One start from nothing must leave private folders, three bannered logs, both databases, every
// default setting, the download folders and one manifest per browser.
TEST_F(Initialization, AFreshUserEndsWithEverythingInPlace)
{
    initialize(defaults());

    // The configuration and scratch folders are owner-only (0700), and each log is owner-only
    // (0600).
    EXPECT_EQ(fileMode(determineConfigFolder()), 0700);
    EXPECT_EQ(fileMode(scratchFolder()), 0700);
    // Each log starts with a separator line and then the banner.
    for (const char *log : {kInitializationLogFile, kDownloadsLogFile, kErrorsLogFile}) {
        const QStringList lines = logLines(log);
        expectBanner(lines, 0, true);
        EXPECT_EQ(fileMode(configPath(QString::fromLatin1(log))), 0600);
    }
    // Nothing went wrong and nothing was downloaded.
    EXPECT_EQ(logLines(kErrorsLogFile).size(), 2);
    EXPECT_EQ(logLines(kDownloadsLogFile).size(), 2);

    // A new start leaves exactly the three built-in categories, in this order.
    ZelvaronixDB db;
    EXPECT_EQ(db.categoriesList(),
              (QStringList{u"All Downloads"_s, u"Single Downloads"_s, u"Scheduled Downloads"_s}));
    db.closeConnections();
    EXPECT_TRUE(QFileInfo(pluginsDataBasePath()).isFile());

    // Each default is read back under "settings/" plus its key. Both sides go through storedText,
    // so a value read from the file and the in-memory default are compared in the same form.
    const QVariantMap expected = defaults();
    const std::unique_ptr<QSettings> settings = openSettings();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(storedText(settings->value(u"settings/"_s + it.key())), storedText(it.value()))
            << it.key().toStdString();
    // The settings version always ends at 5.1. The direction is "ltr" for the default locale.
    EXPECT_EQ(settings->value(kVersionKey).toString(), u"5.1"_s);
    EXPECT_EQ(settings->value(kUiDirectionKey).toString(), u"ltr"_s);

    // The default download folder under the test home, with one subfolder per kind because
    // subfolders are on by default.
    const QString downloads = testHome() + u"/Downloads/Zelvaronix"_s;
    EXPECT_EQ(settings->value(u"settings/download_path"_s).toString(), downloads);
    for (const QString &kind : kKindSubfolders)
        EXPECT_TRUE(QFileInfo(downloads + u'/' + kind).isDir()) << kind.toStdString();

    // Six manifests and the launcher, each logged in browser order.
    const QString init_log = QString::fromUtf8(logText(kInitializationLogFile));
    // Starts at -1 so the first browser's entry may sit at offset 0. Each later browser's two
    // lines must appear after the previous one's, and a missing entry gives -1 and fails.
    qsizetype last = -1;
    for (const QString &browser : kIntegratedBrowsers) {
        // The Linux manifest folder for each browser, under the test home.
        const QString manifest = manifestFolder(Os::LINUX, browser, testHome()) + u"/com.zelvaronix.zdmchromewrapper.json"_s;
        EXPECT_TRUE(QFileInfo(manifest).isFile()) << manifest.toStdString();
        const qsizetype at = init_log.indexOf(browser + u": Json file is created successfully.\n"
                                                        "zelvaronix executer file is created successfully.\n"_s);
        EXPECT_GT(at, last) << browser.toStdString();
        last = at;
    }
    // The launcher file is written into the configuration folder.
    EXPECT_TRUE(QFileInfo(configPath(kLauncherFileName)).isFile());
}

// A log of 299 lines keeps all of them and gets a separator and banner. A log of 300 lines is cut
// to its last 200 lines and gets only the banner.
TEST_F(Initialization, LongLogsAreCutToTheirLast200LinesBeforeTheBanner)
{
    auto numbered = [](int count) {
        QByteArray text;
        for (int i = 1; i <= count; ++i)
            text += "line " + QByteArray::number(i) + '\n';
        return text;
    };
    // The downloads log is one line under the cut and the errors log is exactly at it.
    writeFile(configPath(QString::fromLatin1(kDownloadsLogFile)), numbered(299));
    writeFile(configPath(QString::fromLatin1(kErrorsLogFile)), numbered(300));

    initialize(defaults());

    const QStringList below = logLines(kDownloadsLogFile);
    // 299 old lines, plus the separator and the banner, make 301.
    ASSERT_EQ(below.size(), 301);
    EXPECT_EQ(below.at(298), u"line 299"_s);
    // The separator is at index 299 and the banner at 300.
    expectBanner(below, 299, true);

    const QStringList cut = logLines(kErrorsLogFile);
    ASSERT_EQ(cut.size(), 201);
    EXPECT_EQ(cut.first(), u"line 101"_s);
    EXPECT_EQ(cut.at(199), u"line 300"_s);
    expectBanner(cut, 200, false);
}

// One rung of the upgrade ladder. settings_reset means max-tries and icons go back to their
// defaults, and units_corrected means the stored size units get their binary names.
struct LadderCase {
    const char *stored_version;  // nullptr: none stored
    bool settings_reset;
    bool units_corrected;
};

class VersionLadder : public Initialization, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(VersionLadder, UpgradesByTheStoredVersionAndEndsAt51)
{
    // Builds a database as an older version left it: one row with decimal unit names, and no
    // stamp. The stored settings version alone then picks the upgrades.
    const LadderCase &step = GetParam();
    {
        ZelvaronixDB db;
        db.createTables();
        db.insertInDownloadTable({Record{{u"gid"_s, kGid}, {u"category"_s, u"Single Downloads"_s},
                                         {u"size"_s, u"12 MB"_s}, {u"rate"_s, u"3 KB"_s},
                                         {u"downloaded_size"_s, u"1 GB"_s}}});
        db.closeConnections();
        unstamp();
    }
    // max-tries 9 and icons Breeze differ from the defaults, which are 5 and Papirus, so a reset
    // shows. check-clipboard has no default.
    storeSettings({{u"settings/max-tries"_s, u"9"_s},
                   {u"settings/icons"_s, u"Breeze"_s},
                   {u"settings/check-clipboard"_s, u"yes"_s}});
    // With nullptr no version is stored at all, and the start treats that like the oldest rung.
    if (step.stored_version)
        storeSettings({{kVersionKey, QString::fromLatin1(step.stored_version)}});

    initialize(defaults());

    EXPECT_EQ(stored(kVersionKey).toString(), u"5.1"_s);
    // For example, "4.3" resets max-tries to "5", while "5.01" keeps "9".
    EXPECT_EQ(stored(u"settings/max-tries"_s).toString(), step.settings_reset ? u"5"_s : u"9"_s);
    EXPECT_EQ(stored(u"settings/icons"_s).toString(), step.settings_reset ? u"Papirus"_s : u"Breeze"_s);
    // A key without a default is never touched.
    EXPECT_EQ(stored(u"settings/check-clipboard"_s).toString(), u"yes"_s);

    ZelvaronixDB db;
    const std::optional<Record> row = db.searchGidInDownloadTable(kGid);
    ASSERT_TRUE(row);
    // All three size-like columns change together, or none of them do.
    EXPECT_EQ(row->value(u"size"_s), step.units_corrected ? u"12 MiB"_s : u"12 MB"_s);
    EXPECT_EQ(row->value(u"rate"_s), step.units_corrected ? u"3 KiB"_s : u"3 KB"_s);
    EXPECT_EQ(row->value(u"downloaded_size"_s), step.units_corrected ? u"1 GiB"_s : u"1 GB"_s);
    db.closeConnections();
}

// "5.0" still resets the settings, but "5.01" and "5.1" do not. Only a missing version or "3.0"
// renames the units.
INSTANTIATE_TEST_SUITE_P(Initialization, VersionLadder,
                         ::testing::Values(LadderCase{nullptr, true, true}, LadderCase{"3.0", true, true},
                                           LadderCase{"3.1", true, false}, LadderCase{"4.3", true, false},
                                           LadderCase{"5.0", true, false}, LadderCase{"5.01", false, false},
                                           LadderCase{"5.1", false, false}));

// Old-format data with no database must be imported, given current unit names and have its old
// files removed.
TEST_F(Initialization, TheFirstStartAfterTheOldFormatImportsIt)
{
    // One download is in Single Downloads and one is in the queue "Evening". writeOldData lays out
    // the pre-database files for both.
    OldDownload single{kGid, u"Single Downloads"_s};
    OldDownload queued{u"fedcba9876543210"_s, u"Evening"_s};
    writeOldData(determineConfigFolder(), {u"Evening"_s}, {single, queued});

    initialize(defaults());

    ZelvaronixDB db;
    // All Downloads lists both gids in the order the old list file gave them.
    const std::optional<CategoryRecord> all = db.searchCategoryInCategoryTable(u"All Downloads"_s);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->gid_list, (QStringList{kGid, queued.gid}));
    const std::optional<CategoryRecord> evening = db.searchCategoryInCategoryTable(u"Evening"_s);
    ASSERT_TRUE(evening);
    // The queue holds only its own download.
    EXPECT_EQ(evening->gid_list, QStringList{queued.gid});
    const std::optional<Record> row = db.searchGidInDownloadTable(queued.gid);
    ASSERT_TRUE(row);
    // Imported, then given the current unit names.
    EXPECT_EQ(row->value(u"size"_s), u"1.5 MiB"_s);
    EXPECT_EQ(row->value(u"category"_s), u"Evening"_s);
    db.closeConnections();
    // The old queue list file is gone after the import.
    EXPECT_FALSE(QFileInfo::exists(configPath(u"queues_list"_s)));
    EXPECT_EQ(stored(kVersionKey).toString(), u"5.1"_s);
}

// `name` becomes the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct BadOldData {
    const char *name;
    const char *download_file;  // the first line of the second download's file; nullptr: no file
    const char *logged;         // part of the logged failure text
};

class FailedImport : public Initialization, public ::testing::WithParamInterface<BadOldData> {};

// One unreadable or refused old download must be skipped and logged once. The rest of the import
// and the start go on.
TEST_P(FailedImport, ABadOldFileCostsOnlyItsDownload)
{
    {
        // A database row from a still older start must survive the import.
        ZelvaronixDB db;  // what an even older start left
        db.createTables();
        db.insertInDownloadTable({Record{{u"gid"_s, u"5555666677778888"_s}, {u"category"_s, u"Single Downloads"_s}}});
        db.closeConnections();
    }
    const OldDownload broken{u"fedcba9876543210"_s, u"Evening"_s};
    // Writes both downloads in the old layout, then replaces or deletes the second one's file
    // according to the case.
    writeOldData(determineConfigFolder(), {u"Evening"_s}, {OldDownload{kGid, u"Single Downloads"_s}, broken});
    const QString broken_file = configPath(u"download_info/"_s + broken.gid);
    if (GetParam().download_file)
        writeFile(broken_file, GetParam().download_file);
    else
        QFile::remove(broken_file);

    initialize(defaults());

    ZelvaronixDB db;
    // The existing row stays first and the good import follows it. The broken download has no row.
    EXPECT_EQ(db.returnItemsInDownloadTable().keys(), (QStringList{u"5555666677778888"_s, kGid}));
    // The imported download also gets its request row.
    EXPECT_TRUE(db.searchGidInAddLinkTable(kGid));
    const std::optional<CategoryRecord> all = db.searchCategoryInCategoryTable(u"All Downloads"_s);
    ASSERT_TRUE(all);
    // The good gid is listed once in All Downloads, and the broken one not at all.
    EXPECT_EQ(all->gid_list->count(kGid), 1);
    EXPECT_FALSE(all->gid_list->contains(broken.gid));
    // The three built-in categories plus "Evening". The queue is made even though its only
    // download failed.
    EXPECT_EQ(db.categoriesList().size(), 4);
    db.closeConnections();
    const QStringList errors = logLines(kErrorsLogFile);
    // Separator, banner and exactly one failure line.
    ASSERT_EQ(errors.size(), 3) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.at(2).contains(u" - errors - ERROR - compatibility: download fedcba9876543210 skipped: "_s))
        << errors.at(2).toStdString();
    EXPECT_TRUE(errors.at(2).contains(QString::fromLatin1(GetParam().logged))) << errors.at(2).toStdString();
    // The start went on to its end.
    EXPECT_EQ(stored(kVersionKey).toString(), u"5.1"_s);
    // max-tries at its default shows the settings step still ran after the failed download.
    EXPECT_EQ(stored(u"settings/max-tries"_s).toString(), u"5"_s);
}

// The cases are a line cut off mid-list, a missing file, and a line that reads well but names the
// category "Gone queue", which does not exist.
INSTANTIATE_TEST_SUITE_P(
    Initialization, FailedImport,
    ::testing::Values(BadOldData{"BrokenLiteral", "{'list': ['a', 'b', None", "expected ',' or ']'"},
                      BadOldData{"MissingFile", nullptr, "No such file"},
                      // Read well, refused by the database: no such category.
                      BadOldData{"UnknownCategory",
                                 "{'list': ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'fedcba9876543210', "
                                 "{'link': 'http://127.0.0.1/x'}, 'i', 'j', 'Gone queue']}",
                                 "FOREIGN KEY"}),
    [](const ::testing::TestParamInfo<BadOldData> &param) { return std::string(param.param.name); });

// `stamped` says whether the database keeps its user_version. `stored_version` is the only setting
// written back after the file is deleted.
struct SettingsLossCase {
    const char *name;
    bool stamped;                // the database carries its version
    const char *stored_version;  // nullptr: the settings file is gone
    bool moved_to_old_folder;    // the upgrade of unfinished folders ran
};

class SettingsLoss : public Initialization, public ::testing::WithParamInterface<SettingsLossCase> {};

// A stopped download must keep its folder whatever became of the settings
// file; only a database that its settings prove older is upgraded.
TEST_P(SettingsLoss, UnfinishedDownloadsKeepTheirFolderUnlessTheDatabaseIsOld)
{
    // The first initialize makes a current, stamped setup. A stopped download in the default
    // folder is then added to it.
    const SettingsLossCase &step = GetParam();
    initialize(defaults());
    const QString folder = testHome() + u"/Downloads/Zelvaronix"_s;
    {
        ZelvaronixDB db;
        db.insertInDownloadTable({Record{{u"gid"_s, kGid}, {u"category"_s, u"Single Downloads"_s},
                                         {u"status"_s, u"stopped"_s}, {u"size"_s, u"12 MB"_s}}});
        db.insertInAddLinkTable({Record{{u"gid"_s, kGid}, {u"link"_s, u"http://127.0.0.1/a.zip"_s},
                                        {u"download_path"_s, folder}}});
        db.closeConnections();
    }
    if (!step.stamped)
        unstamp();
    {
        // Clears and deletes the settings file so no key remains. The assertion makes sure the
        // file is really gone before the second start.
        const std::unique_ptr<QSettings> settings = openSettings();
        const QString file = settings->fileName();
        settings->clear();
        settings->sync();
        ASSERT_TRUE(QFile::remove(file));
    }
    if (step.stored_version)
        storeSettings({{kVersionKey, QString::fromLatin1(step.stored_version)}});

    initialize(defaults());

    ZelvaronixDB db;
    const std::optional<Record> request = db.searchGidInAddLinkTable(kGid);
    ASSERT_TRUE(request);
    // The download path changes to the old folder only when the database is unstamped and the
    // settings say 4.1. Every other case keeps the folder.
    EXPECT_EQ(request->value(u"download_path"_s),
              step.moved_to_old_folder ? testHome() + u"/.zelvaronix"_s : folder);
    // Every case ends with the current schema stamp.
    EXPECT_EQ(db.schemaVersion(), kCurrentSchema);
    // Of unknown age, a database gets the upgrades that change nothing twice.
    const bool unknown_age = !step.stamped && !step.stored_version;
    // The units are renamed only when neither a stamp nor a settings version exists.
    EXPECT_EQ(db.searchGidInDownloadTable(kGid)->value(u"size"_s), unknown_age ? u"12 MiB"_s : u"12 MB"_s);
    db.closeConnections();
    EXPECT_EQ(stored(kVersionKey).toString(), u"5.1"_s);
    // The download path setting comes back as the default folder.
    EXPECT_EQ(stored(u"settings/download_path"_s).toString(), folder);
}

// Only UnstampedWithOldSettings runs the folder upgrade. A stamp, missing settings or current
// settings all keep the folder.
INSTANTIATE_TEST_SUITE_P(
    Initialization, SettingsLoss,
    ::testing::Values(SettingsLossCase{"StampedWithoutSettings", true, nullptr, false},
                      SettingsLossCase{"StampedWithOldSettings", true, "4.1", false},
                      SettingsLossCase{"UnstampedWithoutSettings", false, nullptr, false},
                      SettingsLossCase{"UnstampedWithCurrentSettings", false, "5.1", false},
                      SettingsLossCase{"UnstampedWithOldSettings", false, "4.1", true}),
    [](const ::testing::TestParamInfo<SettingsLossCase> &param) { return std::string(param.param.name); });

// A stored download path that no longer exists falls back to the default. The missing path is not
// recreated.
TEST_F(Initialization, AVanishedDownloadFolderGoesBackToTheDefault)
{
    // The current settings version means no upgrade runs. Subfolders are off, and the locale "ar"
    // chooses the direction.
    storeSettings({{kVersionKey, kSettingsVersion},
                   {u"settings/download_path"_s, testHome() + u"/removed-disk/downloads"_s},
                   {u"settings/subfolder"_s, u"no"_s},
                   {u"settings/locale"_s, u"ar"_s}});

    initialize(defaults());

    const QString folder = testHome() + u"/Downloads/Zelvaronix"_s;
    // The default folder is stored and created, while the vanished path stays absent.
    EXPECT_EQ(stored(u"settings/download_path"_s).toString(), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(testHome() + u"/removed-disk"_s));
    // Subfolders are made only while they are on.
    EXPECT_FALSE(QFileInfo::exists(folder + u"/Videos"_s));
    // "ar" gives "rtl", as the table below also shows.
    EXPECT_EQ(stored(kUiDirectionKey).toString(), u"rtl"_s);
}

// Only "fa_IR" and "ar" give "rtl". "fa", "ar_EG", "en_US" and the empty locale give "ltr", so
// matching is by exact locale.
TEST(InitializationUnits, InterfaceDirectionByLocale)
{
    const std::pair<const char *, const char *> cases[] = {
        {"fa_IR", "rtl"}, {"ar", "rtl"}, {"en_US", "ltr"}, {"fa", "ltr"}, {"ar_EG", "ltr"}, {"", "ltr"}};
    for (const auto &[locale, direction] : cases)
        EXPECT_EQ(uiDirection(QString::fromLatin1(locale)), QString::fromLatin1(direction)) << locale;
}

// Both results true give two success lines. Both false give two error lines, the second starting
// with ": ". No second result leaves only the Json line.
TEST(InitializationUnits, BrowserLogEntries)
{
    // The third entry has an empty text and the type "INITIALIZATION".
    const LogEntry none{QString(), u"INITIALIZATION"_s};
    EXPECT_EQ(browserLogText(u"opera"_s, {true, true, none}),
              u"opera: Json file is created successfully.\nzelvaronix executer file is created successfully.\n"_s);
    EXPECT_EQ(browserLogText(u"brave"_s, {false, false, none}),
              u"brave: Json ERROR!\n: zelvaronix executer file ERROR!\n"_s);
    EXPECT_EQ(browserLogText(u"firefox"_s, {true, std::nullopt, none}),
              u"firefox: Json file is created successfully.\n"_s);
}

}  // namespace
}  // namespace zdm::test
