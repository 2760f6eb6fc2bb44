/*
 * These tests check the default settings the program writes and the settings store that holds
 * them. The defaults depend on the system, the desktop and the styles available. Stored values
 * come back as texts and are read as numbers, flags or lists through settingInt, settingIntList
 * and settingFlag. Filling in defaults keeps stored values but repairs a download folder that is
 * gone. UserSettings gives typed keys over the same store, whose values later tests also see.
 */
#include "settings/settings.h"
#include "settings/user_settings.h"
#include "support/constants.h"
#include "test_env.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace zdm;

namespace {

// The style and color scheme depend on the system, the desktop name and which styles are
// installed.
TEST(DefaultSettings, StyleAndColorSchemePerDesktop)
{
    const QStringList plain = {QStringLiteral("Windows"), QStringLiteral("Fusion")};
    const QStringList with_adwaita = plain + QStringList{QStringLiteral("Adwaita"), QStringLiteral("Adwaita-Dark")};
    const QStringList with_macos = plain + QStringList{QStringLiteral("macOS")};
    struct Case {
        QString os;
        std::optional<QString> desktop;
        QStringList styles;
        const char *style;
        const char *scheme;
    };
    // KDE, LXQt and Lumina get System for both. GNOME or no desktop gets Adwaita when it is
    // installed, ubuntu:gnome and Xfce get Fusion with Dark Fusion, macOS gets its own style when
    // present, and Windows stays on Fusion even with Adwaita installed.
    const Case cases[] = {
        {Os::LINUX, QStringLiteral("kde"), with_adwaita, "System", "System"},
        {Os::LINUX, QStringLiteral("lxqt"), plain, "System", "System"},
        {Os::FREEBSD, QStringLiteral("lumina"), plain, "System", "System"},
        {Os::LINUX, QStringLiteral("gnome"), with_adwaita, "Adwaita", "System"},
        {Os::LINUX, QStringLiteral("ubuntu:gnome"), plain, "Fusion", "Dark Fusion"},
        {Os::LINUX, QStringLiteral("xfce"), plain, "Fusion", "Dark Fusion"},
        {Os::LINUX, std::nullopt, plain, "Fusion", "Dark Fusion"},
        {Os::LINUX, std::nullopt, with_adwaita, "Adwaita", "System"},
        {Os::DARWIN, std::nullopt, with_macos, "macOS", "System"},
        {Os::DARWIN, std::nullopt, plain, "Fusion", "Dark Fusion"},
        {Os::WINDOWS, std::nullopt, with_adwaita, "Fusion", "Dark Fusion"},
    };
    for (const Case &c : cases) {
        const QVariantMap defaults = returnDefaultSettings(PlatformInfo{c.os, c.desktop}, c.styles, QStringLiteral("/h"));
        // The label names the failing case, with - standing for no desktop.
        const QString label = c.os + u' ' + c.desktop.value_or(QStringLiteral("-"));
        EXPECT_EQ(defaults.value(QStringLiteral("style")).toString(), QString::fromLatin1(c.style)) << label.toStdString();
        EXPECT_EQ(defaults.value(QStringLiteral("color-scheme")).toString(), QString::fromLatin1(c.scheme))
            << label.toStdString();
    }
}

// Default texts are checked key by key, and the total size is checked so that an added or dropped
// key fails the test.
TEST(DefaultSettings, EveryKeyWithItsDefault)
{
    const QVariantMap d = returnDefaultSettings(PlatformInfo{Os::LINUX, std::nullopt}, {}, QStringLiteral("/home/ana"));
    const std::pair<const char *, const char *> texts[] = {
        {"locale", "en_US"},          {"toolbar_icon_size", "32"},     {"awake", "no"},
        {"custom-font", "no"},        {"subfolder", "yes"},            {"startup", "no"},
        {"show-progress", "yes"},     {"show-menubar", "no"},          {"show-sidepanel", "yes"},
        {"notification", "Native notification"},                       {"after-dialog", "yes"},
        {"tray-icon", "yes"},         {"browser-zelvaronix", "yes"},   {"hide-window", "yes"},
        {"max-tries", "5"},           {"retry-wait", "1"},             {"timeout", "5"},
        {"connections", "64"},        {"download_path", "/home/ana/Downloads/Zelvaronix"},
        {"sound", "yes"},             {"sound-volume", "100"},         {"chunk-size", "100"},
        {"icons", "Papirus"},         {"font", "Ubuntu"},              {"font-size", "9"},
        {"dont-check-certificate", "no"},
        {"shortcuts/delete_shortcut", "Ctrl+D"},                       {"shortcuts/remove_shortcut", "Ctrl+R"},
        {"shortcuts/add_new_download_shortcut", "Ctrl+N"},             {"shortcuts/import_text_shortcut", "Ctrl+O"},
        {"shortcuts/video_finder_shortcut", "Ctrl+V"},                 {"shortcuts/quit_shortcut", "Ctrl+Q"},
        {"shortcuts/hide_window_shortcut", "Ctrl+W"},
        {"shortcuts/move_up_selection_shortcut", "Ctrl+Up"},
        {"shortcuts/move_down_selection_shortcut", "Ctrl+Down"},
    };
    for (const auto &[key, value] : texts)
        EXPECT_EQ(d.value(QString::fromLatin1(key)).toString(), QString::fromLatin1(value)) << key;
    // Columns 8 and 9 are left out of the list; column 8 is checked to be absent.
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
        EXPECT_EQ(d.value(QStringLiteral("column%1").arg(column)).toString(), QStringLiteral("yes")) << column;
    EXPECT_FALSE(d.contains(QStringLiteral("column8")));
    EXPECT_FALSE(d.contains(QStringLiteral("check-clipboard")));
    EXPECT_FALSE(d.contains(QStringLiteral("dont-show-addlinkwindow")));
    // The media-link count is a text, the queue wait a list of two numbers.
    EXPECT_EQ(d.value(QStringLiteral("video_finder/max_links")).typeId(), QMetaType::QString);
    EXPECT_EQ(d.value(QStringLiteral("video_finder/max_links")).toString(), QStringLiteral("3"));
    EXPECT_EQ(d.value(QStringLiteral("wait-queue")).toList(), (QVariantList{0, 0}));
    // The 35 listed texts, 11 columns, max_links, wait-queue, style and color-scheme add up to 50
    // keys.
    EXPECT_EQ(d.size(), 30 + 11 + 9);

    // On Windows the download path is built with backslashes even when the home is given with
    // forward slashes.
    const QVariantMap w = returnDefaultSettings(PlatformInfo{Os::WINDOWS, std::nullopt}, {}, QStringLiteral("C:/Users/ana"));
    EXPECT_EQ(w.value(QStringLiteral("download_path")).toString(), QStringLiteral("C:\\Users\\ana\\Downloads\\Zelvaronix"));
}

// The first block writes the defaults and closes its store, so the second openSettings reads them
// back from the file.
TEST(SettingsStore, ValuesComeBackAsTextsAndReadAsNumbers)
{
    {
        auto settings = openSettings();
        fillDefaultSettings(*settings, returnDefaultSettings(PlatformInfo{Os::LINUX, std::nullopt}, {}, test::testHome()));
    }
    // The store lives in the program's configuration folder.
    EXPECT_TRUE(QFileInfo::exists(test::testHome() + QStringLiteral("/.config/zelvaronix_download_manager/zelvaronix.conf")));
    auto settings = openSettings();
    const QVariant wait = settings->value(QStringLiteral("settings/wait-queue"));
    // A stored list comes back as texts, and settingIntList turns them into numbers.
    EXPECT_EQ(wait.toStringList(), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(settingIntList(*settings, QStringLiteral("settings/wait-queue"), {9, 9}), (QList<int>{0, 0}));
    EXPECT_EQ(settingInt(*settings, QStringLiteral("settings/max-tries"), 0), 5);
    // A missing key and a non-numeric text both give the fallback.
    EXPECT_EQ(settingInt(*settings, QStringLiteral("settings/missing"), 7), 7);
    settings->setValue(QStringLiteral("settings/timeout"), QStringLiteral("abc"));
    EXPECT_EQ(settingInt(*settings, QStringLiteral("settings/timeout"), 5), 5);
    EXPECT_TRUE(settingFlag(*settings, QStringLiteral("settings/subfolder")));
    // A stored "no" is false even with a fallback of true. Missing keys take their fallback.
    EXPECT_FALSE(settingFlag(*settings, QStringLiteral("settings/awake"), true));
    EXPECT_FALSE(settingFlag(*settings, QStringLiteral("settings/check-clipboard")));
    EXPECT_TRUE(settingFlag(*settings, QStringLiteral("MainWindow/delete-warning"), true));
    settings->setValue(QStringLiteral("settings/sound"), QStringLiteral("YES"));
    // Only the exact text yes counts as true, so YES reads as false.
    EXPECT_FALSE(settingFlag(*settings, QStringLiteral("settings/sound")));
    EXPECT_EQ(settings->value(QStringLiteral("settings/shortcuts/quit_shortcut")).toString(), QStringLiteral("Ctrl+Q"));
}

// Filling in defaults must keep the stored values, including an existing download folder. Once
// that folder is removed, the next fill resets download_path to the default under the test home.
TEST(SettingsStore, FillingKeepsStoredValuesAndRepairsTheDownloadFolder)
{
    const QString kept_folder = test::makeScratchDir(QStringLiteral("downloads"));
    const QVariantMap defaults = returnDefaultSettings(PlatformInfo{Os::LINUX, std::nullopt}, {}, test::testHome());
    {
        auto settings = openSettings();
        settings->setValue(QStringLiteral("settings/max-tries"), 9);
        settings->setValue(QStringLiteral("settings/download_path"), kept_folder);
        fillDefaultSettings(*settings, defaults);
        EXPECT_EQ(settingInt(*settings, QStringLiteral("settings/max-tries"), 0), 9);
        EXPECT_EQ(settings->value(QStringLiteral("settings/download_path")).toString(), kept_folder);
        EXPECT_EQ(settings->value(QStringLiteral("settings/locale")).toString(), QStringLiteral("en_US"));
    }
    QDir(kept_folder).removeRecursively();
    {
        auto settings = openSettings();
        fillDefaultSettings(*settings, defaults);
        EXPECT_EQ(settings->value(QStringLiteral("settings/download_path")).toString(),
                  test::testHome() + QStringLiteral("/Downloads/Zelvaronix"));
    }
}

}  // namespace

namespace {

// The store is cleared first so that every read below shows a fallback and not a value left by an
// earlier test.
TEST(UserSettings, TypedKeysReadTheirFallbacksAndStoreAsTheProgramReadsThem)
{
    auto store = openSettings();
    store->clear();
    UserSettings prefs(*store);
    // Nothing stored: the fallbacks, which are the defaults start-up writes.
    EXPECT_TRUE(prefs.flag(key::tray_icon));
    EXPECT_FALSE(prefs.flag(key::check_clipboard));
    EXPECT_EQ(prefs.number(key::connections), 64);
    EXPECT_EQ(prefs.text(key::notification), QStringLiteral("Native notification"));
    EXPECT_EQ(prefs.waitQueue(), (QList<int>{0, 0}));
    EXPECT_TRUE(prefs.columnShown(12));
    EXPECT_EQ(prefs.shortcut(shortcutKeys().first()), QStringLiteral("Ctrl+Q"));

    prefs.set(key::awake, true);
    prefs.set(key::max_tries, 12);
    prefs.set(key::video_finder_max_links, 7);
    prefs.set(key::icons, QStringLiteral("Breeze"));
    prefs.setColumnShown(3, false);
    // The waiting times are stored as the texts given, so 05 reads back as the number 5.
    prefs.setWaitQueue(QStringLiteral("1"), QStringLiteral("05"));
    prefs.setShortcut(shortcutKeys().first(), QStringLiteral("Ctrl+K"));
    prefs.sync();

    // A second store opened after sync must see every change, stored the way the settings
    // functions read them.
    auto other = openSettings();
    EXPECT_EQ(other->value(QStringLiteral("settings/awake")).toString(), QStringLiteral("yes"));
    EXPECT_EQ(settingInt(*other, QStringLiteral("settings/max-tries"), 0), 12);
    EXPECT_EQ(other->value(QStringLiteral("settings/video_finder/max_links")).toString(), QStringLiteral("7"));
    EXPECT_EQ(other->value(QStringLiteral("settings/column3")).toString(), QStringLiteral("no"));
    EXPECT_EQ(settingIntList(*other, QStringLiteral("settings/wait-queue"), {}), (QList<int>{1, 5}));
    EXPECT_EQ(other->value(QStringLiteral("settings/shortcuts/quit_shortcut")).toString(), QStringLiteral("Ctrl+K"));

    // The snapshot uses keys without the settings group and keeps the stored texts, so the waiting
    // times show as 1, 05.
    const QMap<QString, QString> snapshot = UserSettings(*other).snapshot();
    EXPECT_EQ(snapshot.value(QStringLiteral("icons")), QStringLiteral("Breeze"));
    EXPECT_EQ(snapshot.value(QStringLiteral("wait-queue")), QStringLiteral("1, 05"));
    EXPECT_EQ(snapshot.value(QStringLiteral("shortcuts/quit_shortcut")), QStringLiteral("Ctrl+K"));
    EXPECT_FALSE(snapshot.contains(QStringLiteral("settings/icons"))) << "keys are inside the group";

    // The shared store is cleared again so no value set here stays in it.
    store->clear();
}

}  // namespace
