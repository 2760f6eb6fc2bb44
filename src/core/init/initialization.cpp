#include "init/initialization.h"

#include "init/compatibility.h"
#include "init/log_banner.h"
#include "init/private_config.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"

#include <QDateTime>
#include <QDir>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Versions before this one kept the download list in files.
constexpr double kFirstDatabaseVersion = 2.6;
constexpr double kNoVersion = 2.5;

void writeBanners()
{
    const QDateTime start = QDateTime::currentDateTime();
    const QDir config(determineConfigFolder());
    for (const char *log : {kInitializationLogFile, kDownloadsLogFile, kErrorsLogFile}) {
        const QString path = config.filePath(QString::fromLatin1(log));
        if (!writeLogBanner(path, start))
            sendToLog(u"Could not write the start banner into "_s + path, u"ERROR");
    }
}

void createTables()
{
    ZelvaronixDB db;
    db.createTables();
    db.closeConnections();
    PluginsDB plugins;
    plugins.createTables();
    plugins.deleteOldLinks();
    plugins.closeConnections();
}

void writeBrowserFiles()
{
    for (const QString &browser : kIntegratedBrowsers) {
        const BrowserIntegrationResult result = browserIntegration(browser);
        sendToLog(browserLogText(browser, result), u"INITIALIZATION");
        // The integration reports an empty entry when it has nothing to add.
        if (!result.log.text.isEmpty())
            sendToLog(result.log.text, result.log.type);
    }
}

void storeAllDefaults(QSettings &settings, const QVariantMap &defaults)
{
    settings.beginGroup(u"settings"_s);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
}

void resetAfterFailedImport(const std::exception &failure)
{
    ZelvaronixDB db;
    db.resetDataBase();
    db.closeConnections();
    sendToLog(u"compatibility ERROR!"_s, u"ERROR");
    sendToLog(QString::fromUtf8(failure.what()), u"ERROR");
}

// The stamp that an unstamped database has earned by the upgrades its
// settings version says it went through.
int schemaForSettingsVersion(double version)
{
    if (version < 3.1)
        return kSchemaUnstamped;
    if (version < 4.1)
        return kSchemaUnitNames;
    if (version < 4.11)
        return kSchemaProxyType;
    return kSchemaUnfinishedFolder;
}

// The database's own ladder, by its stamp. A database without a stamp
// takes the level of the settings version when there are settings; without
// them its age is unknown, and only the upgrades that change nothing a
// second time run (the folders of unfinished downloads are left alone).
void upgradeDatabase(bool settings_found, double settings_version)
{
    ZelvaronixDB db;
    int stamp = db.schemaVersion();
    bool age_known = true;
    if (stamp == kSchemaUnstamped && settings_found)
        stamp = schemaForSettingsVersion(settings_version);
    else if (stamp == kSchemaUnstamped)
        age_known = false;
    if (stamp < kSchemaUnitNames)
        db.correctDataBase();
    if (stamp < kSchemaProxyType)
        db.correctDataBaseForVersion410();
    if (stamp < kSchemaUnfinishedFolder) {
        if (age_known) {
            db.correctDataBaseForVersion411();
        } else {
            sendToLog(u"The download database has no version and there are no settings: "
                      u"the folders of unfinished downloads are kept as they are"_s,
                      u"INITIALIZATION");
        }
    }
    if (stamp < kSchemaPasswordsMoved) {
        try {
            const int moved = db.movePasswordsToCredentialStore();
            if (moved > 0)
                sendToLog(QString::number(moved) + u" stored passwords moved to the credential store"_s,
                          u"INITIALIZATION");
        } catch (const std::exception &failure) {
            // The columns keep their values and are read as before; the
            // next start tries again.
            sendToLog(u"Stored passwords could not be moved to the credential store: "_s +
                          QString::fromUtf8(failure.what()),
                      u"ERROR");
        }
    }
    db.closeConnections();
}

// The settings' own ladder, by the stored settings version read before any
// step changes it.
void upgradeSettings(double version, QSettings &settings, const QVariantMap &defaults)
{
    if (version < 4.0)
        storeAllDefaults(settings, defaults);
    if (version < 4.1)
        settings.setValue(kVersionKey, u"4.1"_s);
    if (version < 4.11)
        settings.setValue(kVersionKey, u"4.11"_s);
    settings.setValue(kVersionKey, u"4.2"_s);
    settings.setValue(kVersionKey, u"4.3"_s);
    if (version < 5.0)
        storeAllDefaults(settings, defaults);
    if (version < 5.01) {
        storeAllDefaults(settings, defaults);
        // The defaults may name another download folder than step 5 made.
        makeDownloadFolders(settings);
    }
    settings.setValue(kVersionKey, u"5.01"_s);
    settings.setValue(kVersionKey, kSettingsVersion);
    settings.sync();
}

// `settings_found` is false when the settings store was empty: it then
// holds the defaults, and its version counts as the current one.
void upgradeFrom(bool settings_found, double settings_version, QSettings &settings, const QVariantMap &defaults)
{
    // The oldest format lives in files of its own; the importer looks for
    // them and does nothing when they are gone.
    if (!settings_found || settings_version < kFirstDatabaseVersion) {
        try {
            compatibility();
        } catch (const std::exception &failure) {
            resetAfterFailedImport(failure);
        }
    }
    upgradeDatabase(settings_found, settings_version);
    upgradeSettings(settings_found ? settings_version : kSettingsVersion.toDouble(), settings, defaults);
}

}  // namespace

QString uiDirection(const QString &locale)
{
    return locale == u"fa_IR"_s || locale == u"ar"_s ? u"rtl"_s : u"ltr"_s;
}

QString browserLogText(const QString &browser, const BrowserIntegrationResult &result)
{
    QString text = browser + u": "_s + (result.json_done ? u"Json file is created successfully."_s : u"Json ERROR!"_s) +
                   u'\n';
    if (result.native_done)
        text += *result.native_done ? u"zelvaronix executer file is created successfully.\n"_s
                                    : u": zelvaronix executer file ERROR!\n"_s;
    return text;
}

double storedVersion(const QSettings &settings)
{
    bool ok = false;
    const double version = settings.value(kVersionKey).toString().trimmed().toDouble(&ok);
    return ok ? version : kNoVersion;
}

void makeDownloadFolders(const QSettings &settings)
{
    const QString download_path = settingText(settings, u"settings/download_path"_s);
    if (download_path.isEmpty())
        return;
    osCommands::makeDirs(download_path);
    if (settingFlag(settings, u"settings/subfolder"_s)) {
        for (const QString &subfolder : kKindSubfolders)
            osCommands::makeDirs(QDir(download_path).filePath(subfolder));
    }
}

void initialize(const QVariantMap &default_settings)
{
    // Makes both folders, readable by their owner only from the start.
    makeConfigFolderPrivate();
    writeBanners();
    createTables();

    const std::unique_ptr<QSettings> settings = openSettings();
    // A store without any key (a first start, or a deleted settings file)
    // has no version to upgrade from. Only the user's own store counts, not
    // a system-wide one behind it.
    settings->setFallbacksEnabled(false);
    const bool settings_found = !settings->allKeys().isEmpty();
    settings->setFallbacksEnabled(true);
    const double settings_version = storedVersion(*settings);
    fillDefaultSettings(*settings, default_settings);
    makeDownloadFolders(*settings);
    writeBrowserFiles();
    settings->setValue(kUiDirectionKey, uiDirection(settingText(*settings, u"settings/locale"_s)));
    upgradeFrom(settings_found, settings_version, *settings, default_settings);
}

}  // namespace zdm
