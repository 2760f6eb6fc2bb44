#pragma once
// What every start of the running instance does before the main window
// exists, in this order:
//
//   1. the configuration folder and its scratch folder, private to the user
//   2. a banner in each of the three logs (log_banner.h)
//   3. the tables of the download database with the fixed categories; the
//      hand-off table without the links already taken
//   4. every key of the group "settings" that is missing gets its default;
//      a download folder that no longer exists goes back to the default
//   5. the download folder, and its kind subfolders when "subfolder" is "yes"
//   6. the browsers' host manifests and launcher, with a log entry each
//   7. "ui_direction" from the locale
//   8. the upgrade of what an older version left: the import of the oldest
//      files, the database by the stamp it carries (an unstamped one by the
//      settings version), the settings by their version, which ends at
//      kSettingsVersion. Without any settings (a first start, a deleted
//      settings file) the settings are the defaults and no database step
//      that could change a current database runs.
//
// A failed import of the oldest data empties the download list and is
// logged; start-up goes on. Any other failure (a database that cannot be
// opened) is thrown to the caller and ends the start.

#include "desktop/browser_integration.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zdm {

// The version that every start leaves in "version/version".
inline const QString kSettingsVersion = QStringLiteral("5.1");
inline const QString kVersionKey = QStringLiteral("version/version");
inline const QString kUiDirectionKey = QStringLiteral("ui_direction");

// The kind subfolders of the download folder.
inline const QStringList kKindSubfolders = {QStringLiteral("Audios"), QStringLiteral("Videos"),
                                            QStringLiteral("Others"), QStringLiteral("Documents"),
                                            QStringLiteral("Compressed")};

// The browsers whose files each start writes, in this order.
inline const QStringList kIntegratedBrowsers = {QStringLiteral("chrome"),  QStringLiteral("chromium"),
                                                QStringLiteral("opera"),   QStringLiteral("vivaldi"),
                                                QStringLiteral("firefox"), QStringLiteral("brave")};

// Runs the whole start-up sequence above. `default_settings` is the group
// "settings" with every default (returnDefaultSettings for the styles Qt
// offers).
void initialize(const QVariantMap &default_settings);

// "rtl" for the locales "fa_IR" and "ar", "ltr" for every other.
QString uiDirection(const QString &locale);

// The "INITIALIZATION" log entry for one browser's files.
QString browserLogText(const QString &browser, const BrowserIntegrationResult &result);

// The stored settings version; 2.5 when there is none (or it is no number).
double storedVersion(const QSettings &settings);

// Creates the download folder of the settings and, when "subfolder" is
// "yes", its kind subfolders. They keep the user's umask.
void makeDownloadFolders(const QSettings &settings);

}  // namespace zdm
