/*
 * Opens the program's settings store and builds its defaults. returnDefaultSettings gathers the
 * stored keys named in user_settings, adding the platform's folder, style and colour scheme. At
 * start-up, fillDefaultSettings writes the missing ones into the group "settings". The setting*
 * readers turn the texts the store returns into numbers, flags and lists, with a fallback for a
 * missing key.
 */
#include "settings.h"

#include "settings/user_settings.h"
#include "support/constants.h"
#include "support/private_files.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace zdm {

std::unique_ptr<QSettings> openSettings()
{
    auto settings = std::make_unique<QSettings>(kOrganization, kApplication);
    // Where the store is a file in the program's own folder (Linux, BSD),
    // that file exists 0600 before Qt first writes it: Qt then keeps the
    // mode of the file it replaces. Elsewhere the platform keeps the store.
    const QFileInfo file(settings->fileName());
    // The file is prepared only when its parent folder bears the organization's name and
    // makePrivateFolder returns true.
    if (file.dir().dirName() == kOrganization && makePrivateFolder(file.absolutePath()))
        createPrivateFile(file.absoluteFilePath());
    return settings;
}

const std::vector<std::pair<QString, QString>> &defaultShortcuts()
{
    // Built once on first use. shortcutKeys takes each key's fallback from this list by name, so
    // renaming a key here loses its default there.
    static const std::vector<std::pair<QString, QString>> shortcuts = {
        {QStringLiteral("delete_shortcut"), QStringLiteral("Ctrl+D")},
        {QStringLiteral("remove_shortcut"), QStringLiteral("Ctrl+R")},
        {QStringLiteral("add_new_download_shortcut"), QStringLiteral("Ctrl+N")},
        {QStringLiteral("import_text_shortcut"), QStringLiteral("Ctrl+O")},
        {QStringLiteral("video_finder_shortcut"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("quit_shortcut"), QStringLiteral("Ctrl+Q")},
        {QStringLiteral("hide_window_shortcut"), QStringLiteral("Ctrl+W")},
        {QStringLiteral("move_up_selection_shortcut"), QStringLiteral("Ctrl+Up")},
        {QStringLiteral("move_down_selection_shortcut"), QStringLiteral("Ctrl+Down")},
    };
    return shortcuts;
}

std::pair<QString, QString> defaultStyleAndColorScheme(const PlatformInfo &platform, const QStringList &qt_styles)
{
    static const QStringList qt_desktops = {QStringLiteral("kde"),     QStringLiteral("lxqt"),
                                            QStringLiteral("paperde"), QStringLiteral("plainde"),
                                            QStringLiteral("thedesk"), QStringLiteral("lumina")};
    const QString system = QStringLiteral("System");
    // On a Unix-like system, a desktop from the list keeps the system style and scheme; otherwise
    // Adwaita is used when Qt offers it, matched in any case. Every other case falls through to
    // Fusion with Dark Fusion.
    if (Os::UNIX_LIKE.contains(platform.os)) {
        if (platform.desktop && qt_desktops.contains(*platform.desktop))
            return {system, system};
        if (qt_styles.contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive))
            return {QStringLiteral("Adwaita"), system};
    } else if (platform.os == Os::OSX) {
        if (qt_styles.contains(QStringLiteral("macOS"), Qt::CaseInsensitive))
            return {QStringLiteral("macOS"), system};
    }
    return {QStringLiteral("Fusion"), QStringLiteral("Dark Fusion")};
}

QVariantMap returnDefaultSettings(const PlatformInfo &platform, const QStringList &qt_styles, const QString &home)
{
    const auto [style, color_scheme] = defaultStyleAndColorScheme(platform, qt_styles);
    QString download_path = QDir(home).filePath(QStringLiteral("Downloads/Zelvaronix"));
    if (platform.os == Os::WINDOWS)
        download_path.replace(QLatin1Char('/'), QLatin1Char('\\'));

    // These five keys are in none of the stored lists. The wait queue starts as [0, 0], the
    // platform texts come from above, and the video finder's number is kept as text.
    QVariantMap defaults = {
        {QStringLiteral("wait-queue"), QVariantList{0, 0}},
        {QString(key::download_path.name), download_path},
        {QString(key::style.name), style},
        {QString(key::color_scheme.name), color_scheme},
        {QString(key::video_finder_max_links.name), QString::number(key::video_finder_max_links.fallback)},
    };
    for (const key::Flag &flag : key::storedFlags())
        defaults.insert(flag.name, yesNo(flag.fallback));
    for (const key::Number &number : key::storedNumbers())
        defaults.insert(number.name, number.fallback);
    for (const key::Text &text : key::storedTexts())
        defaults.insert(text.name, QString(text.fallback));
    for (int column : key::hideableColumns())
        defaults.insert(key::column(column), QStringLiteral("yes"));
    for (const auto &[name, sequence] : defaultShortcuts())
        defaults.insert(QStringLiteral("shortcuts/") + name, sequence);
    return defaults;
}

QVariantMap returnDefaultSettings(const QStringList &qt_styles)
{
    return returnDefaultSettings(osAndDesktopEnvironment(), qt_styles, QDir::homePath());
}

void fillDefaultSettings(QSettings &settings, const QVariantMap &defaults)
{
    settings.beginGroup(QStringLiteral("settings"));
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        // Only missing keys are written, so values the user changed survive every start.
        if (!settings.contains(it.key()))
            settings.setValue(it.key(), it.value());
    }
    const QString download_path = settings.value(QStringLiteral("download_path")).toString();
    // An empty or vanished folder, or one that is now a file, is reset. The default is written
    // even if that folder does not exist yet.
    if (!QFileInfo(download_path).isDir())
        settings.setValue(QStringLiteral("download_path"), defaults.value(QStringLiteral("download_path")));
    settings.endGroup();
    settings.sync();
}

int settingInt(const QSettings &settings, const QString &key, int fallback)
{
    bool ok = false;
    // Whatever type the store returns is read through its text: " 64 " gives 64, while "", "64.5"
    // or "abc" give the fallback.
    const int value = settings.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool settingFlag(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    // Only the exact text "yes" is true; "Yes" or "true" read false. The fallback applies only
    // when the key is absent.
    return value.toString() == u"yes"_s;
}

QString settingText(const QSettings &settings, const QString &key, const QString &fallback)
{
    const QVariant value = settings.value(key);
    return value.isValid() ? value.toString() : fallback;
}

QList<int> settingIntList(const QSettings &settings, const QString &key, const QList<int> &fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    QList<int> numbers;
    const QStringList texts = value.toStringList();
    for (const QString &text : texts)
        numbers << text.trimmed().toInt();
    return numbers;
}

}  // namespace zdm
