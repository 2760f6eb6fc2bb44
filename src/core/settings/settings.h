#pragma once
// The settings store and its defaults. Values come back from the store as
// texts (numbers too) or lists of texts; the helpers below read them the
// same way everywhere.

#include "support/useful_tools.h"

#include <QSettings>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <utility>

namespace zdm {

inline const QString kOrganization = QStringLiteral("zelvaronix_download_manager");
inline const QString kApplication = QStringLiteral("zelvaronix");

// A settings object on the program's store.
std::unique_ptr<QSettings> openSettings();

// The nine shortcut keys (inside "settings/shortcuts") and their defaults.
const std::vector<std::pair<QString, QString>> &defaultShortcuts();

// Style and colour scheme for a platform, given the styles Qt offers.
std::pair<QString, QString> defaultStyleAndColorScheme(const PlatformInfo &platform, const QStringList &qt_styles);

// The group "settings" (keys without the group prefix) with every default.
// The download folder, style and colour scheme follow the platform.
QVariantMap returnDefaultSettings(const PlatformInfo &platform, const QStringList &qt_styles, const QString &home);
// Same, for the running system and home folder.
QVariantMap returnDefaultSettings(const QStringList &qt_styles);

// Fills missing keys of the group "settings" from `defaults`, puts a
// download folder that no longer exists back to its default, and syncs.
void fillDefaultSettings(QSettings &settings, const QVariantMap &defaults);

// Readers. A whole number stored as text; the fallback when it is missing or
// not a number. A flag is true only when it reads "yes".
int settingInt(const QSettings &settings, const QString &key, int fallback);
bool settingFlag(const QSettings &settings, const QString &key, bool fallback = false);
QString settingText(const QSettings &settings, const QString &key, const QString &fallback = QString());
// A list of whole numbers; texts that are not numbers read as 0.
QList<int> settingIntList(const QSettings &settings, const QString &key, const QList<int> &fallback);

inline QString yesNo(bool flag) { return flag ? QStringLiteral("yes") : QStringLiteral("no"); }

}  // namespace zdm
