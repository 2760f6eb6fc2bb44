/*
 * Names every stored preference once and gives UserSettings typed access to the group "settings"
 * of a QSettings it borrows. Each key is read with its own fallback through the readers of
 * settings.h, and written back as "yes"/"no", a number or a text. The stored* lists and
 * hideableColumns tell returnDefaultSettings which keys to fill, and shortcutKeys pairs the
 * shortcut names with their defaults.
 */
#include "user_settings.h"

#include "settings.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Prefixes the group, so "max-tries" becomes "settings/max-tries".
QString inGroup(QLatin1String name) { return u"settings/"_s + name; }

}  // namespace

namespace key {

const QList<Flag> &storedFlags()
{
    // look_for_checksum_files, check_clipboard and dont_show_addlinkwindow are left out. Start-up
    // never stores them, so flag() returns their fallback while they are absent.
    static const QList<Flag> flags = {awake,        custom_font,    subfolder,          startup,
                                      show_progress, show_menubar,  show_sidepanel,     after_dialog,
                                      tray_icon,     browser_zelvaronix, hide_window,   sound,
                                      dont_check_certificate};
    return flags;
}

const QList<Number> &storedNumbers()
{
    // video_finder_max_links is not in this list; returnDefaultSettings writes it itself, as a
    // text.
    static const QList<Number> numbers = {toolbar_icon_size, max_tries,    retry_wait, timeout, connections,
                                          sound_volume,      chunk_size,   font_size};
    return numbers;
}

const QList<Text> &storedTexts()
{
    static const QList<Text> texts = {locale, notification, icons, font};
    return texts;
}

const QList<int> &hideableColumns()
{
    static const QList<int> columns = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    return columns;
}

QString column(int column) { return u"column"_s + QString::number(column); }

}  // namespace key

const QList<ShortcutKey> &shortcutKeys()
{
    // The table is built once, by a lambda that runs at the first call. The action texts are
    // string literals, so the pointers copied out of the local array stay valid. QT_TRANSLATE_NOOP
    // only marks them for translation under "setting_ui_tr".
    static const QList<ShortcutKey> keys = [] {
        const std::pair<const char *, const char *> rows[] = {
            {"quit_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Quit")},
            {"hide_window_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Minimize to System Tray")},
            {"remove_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Remove Download Items")},
            {"delete_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Delete Download Items")},
            {"move_up_selection_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Move Selected Items Up")},
            {"move_down_selection_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Move Selected Items Down")},
            {"add_new_download_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Add New Download Link")},
            {"video_finder_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Add New Video Link")},
            {"import_text_shortcut", QT_TRANSLATE_NOOP("setting_ui_tr", "Import Links from Text File")},
        };
        QList<ShortcutKey> list;
        for (const auto &[name, action] : rows) {
            const QString key = QString::fromLatin1(name);
            QString fallback;
            // Each fallback is found by name in defaultShortcuts; a name without a default there
            // gets an empty fallback.
            for (const auto &[default_key, sequence] : defaultShortcuts()) {
                if (default_key == key)
                    fallback = sequence;
            }
            list.append({key, fallback, action});
        }
        return list;
    }();
    return keys;
}

bool UserSettings::flag(const key::Flag &k) const { return settingFlag(store_, inGroup(k.name), k.fallback); }

void UserSettings::set(const key::Flag &k, bool value) { store_.setValue(inGroup(k.name), yesNo(value)); }

int UserSettings::number(const key::Number &k) const { return settingInt(store_, inGroup(k.name), k.fallback); }

// Other numbers are stored as ints. This name holds a slash, so its value lands in the subgroup
// "settings/video_finder".
void UserSettings::set(const key::Number &k, int value)
{
    // The video finder's number has always been kept as a text.
    if (k.name == key::video_finder_max_links.name)
        store_.setValue(inGroup(k.name), QString::number(value));
    else
        store_.setValue(inGroup(k.name), value);
}

QString UserSettings::text(const key::Text &k) const
{
    return settingText(store_, inGroup(k.name), QString(k.fallback));
}

void UserSettings::set(const key::Text &k, const QString &value) { store_.setValue(inGroup(k.name), value); }

bool UserSettings::columnShown(int column) const
{
    // A column with no stored key is shown.
    return settingFlag(store_, u"settings/"_s + key::column(column), true);
}

void UserSettings::setColumnShown(int column, bool shown)
{
    store_.setValue(u"settings/"_s + key::column(column), yesNo(shown));
}

QList<int> UserSettings::waitQueue() const
{
    // A stored list shorter than two is padded with zeros, so ["3"] gives [3, 0]; a longer one is
    // returned whole.
    QList<int> value = settingIntList(store_, inGroup(key::wait_queue), {0, 0});
    while (value.size() < 2)
        value << 0;
    return value;
}

void UserSettings::setWaitQueue(const QString &hours, const QString &minutes)
{
    // Read back through settingIntList, so "05" becomes 5.
    store_.setValue(inGroup(key::wait_queue), QStringList{hours, minutes});
}

QString UserSettings::shortcut(const ShortcutKey &k) const
{
    return settingText(store_, u"settings/shortcuts/"_s + k.name, k.fallback);
}

void UserSettings::setShortcut(const ShortcutKey &k, const QString &sequence)
{
    store_.setValue(u"settings/shortcuts/"_s + k.name, sequence);
}

QMap<QString, QString> UserSettings::snapshot() const
{
    QMap<QString, QString> values;
    // store_ is a reference, so this const method can enter the group, and endGroup must follow
    // before returning. Keys of subgroups come back with their path, such as
    // "shortcuts/quit_shortcut".
    store_.beginGroup(u"settings"_s);
    const QStringList keys = store_.allKeys();
    for (const QString &name : keys) {
        const QVariant value = store_.value(name);
        // A list such as the wait queue ["0", "05"] reads "0, 05".
        values.insert(name, value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList
                                ? value.toStringList().join(u", "_s)
                                : value.toString());
    }
    store_.endGroup();
    return values;
}

void UserSettings::sync() { store_.sync(); }

}  // namespace zdm
