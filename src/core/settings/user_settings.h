#pragma once
// The user's preferences in the group "settings", typed: each key is named
// once below with the value it has when nothing is stored, and UserSettings
// reads and writes them as flags ("yes"/"no"), whole numbers and texts. The
// map of defaults that start-up writes (returnDefaultSettings) is made from
// the same names and values.

#include <QLatin1String>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;

namespace zdm {

namespace key {

struct Flag {
    QLatin1String name;
    bool fallback;
};
struct Number {
    QLatin1String name;
    int fallback;
};
// A text; the defaults of "download_path", "style" and "color-scheme"
// depend on the system (returnDefaultSettings), so theirs is empty here.
struct Text {
    QLatin1String name;
    QLatin1String fallback;
};

// Download options
inline constexpr Number max_tries{QLatin1String("max-tries"), 5};
inline constexpr Number retry_wait{QLatin1String("retry-wait"), 1};
inline constexpr Number timeout{QLatin1String("timeout"), 5};
inline constexpr Number connections{QLatin1String("connections"), 64};
inline constexpr Number chunk_size{QLatin1String("chunk-size"), 100};
inline constexpr Flag dont_check_certificate{QLatin1String("dont-check-certificate"), false};
// Fetch "x.sha256", "SHA256SUMS" and the like beside a link to verify the
// finished file; absent it reads "yes".
inline constexpr Flag look_for_checksum_files{QLatin1String("look-for-checksum-files"), true};
// "wait-queue" is a list of two numbers: UserSettings::waitQueue.
inline constexpr QLatin1String wait_queue{"wait-queue"};

// Save as
inline constexpr Text download_path{QLatin1String("download_path"), QLatin1String()};
inline constexpr Flag subfolder{QLatin1String("subfolder"), true};

// Notifications
inline constexpr Flag sound{QLatin1String("sound"), true};
inline constexpr Number sound_volume{QLatin1String("sound-volume"), 100};
inline constexpr Text notification{QLatin1String("notification"), QLatin1String("Native notification")};

// Look and behaviour
inline constexpr Text style{QLatin1String("style"), QLatin1String()};
inline constexpr Text locale{QLatin1String("locale"), QLatin1String("en_US")};
inline constexpr Text color_scheme{QLatin1String("color-scheme"), QLatin1String()};
inline constexpr Text icons{QLatin1String("icons"), QLatin1String("Papirus")};
inline constexpr Number toolbar_icon_size{QLatin1String("toolbar_icon_size"), 32};
inline constexpr Flag custom_font{QLatin1String("custom-font"), false};
inline constexpr Text font{QLatin1String("font"), QLatin1String("Ubuntu")};
inline constexpr Number font_size{QLatin1String("font-size"), 9};
inline constexpr Flag browser_zelvaronix{QLatin1String("browser-zelvaronix"), true};
inline constexpr Flag hide_window{QLatin1String("hide-window"), true};
inline constexpr Flag tray_icon{QLatin1String("tray-icon"), true};
inline constexpr Flag after_dialog{QLatin1String("after-dialog"), true};
inline constexpr Flag show_menubar{QLatin1String("show-menubar"), false};
inline constexpr Flag show_sidepanel{QLatin1String("show-sidepanel"), true};
inline constexpr Flag show_progress{QLatin1String("show-progress"), true};
inline constexpr Flag startup{QLatin1String("startup"), false};
inline constexpr Flag awake{QLatin1String("awake"), false};
// These two have no stored default: absent they read "no".
inline constexpr Flag check_clipboard{QLatin1String("check-clipboard"), false};
inline constexpr Flag dont_show_addlinkwindow{QLatin1String("dont-show-addlinkwindow"), false};

// Video finder: stored as a text ("3").
inline constexpr Number video_finder_max_links{QLatin1String("video_finder/max_links"), 3};

// The flags and numbers that start-up fills in when missing.
const QList<Flag> &storedFlags();
const QList<Number> &storedNumbers();
const QList<Text> &storedTexts();

// The columns of the download list that can be hidden, and the key of each.
const QList<int> &hideableColumns();
QString column(int column);

}  // namespace key

// One of the nine shortcuts: its key inside "settings/shortcuts", its
// default sequence and the action it starts (as the preferences list it).
struct ShortcutKey {
    QString name;
    QString fallback;
    const char *action;
};
// In the order of the preferences' shortcut table.
const QList<ShortcutKey> &shortcutKeys();

class UserSettings {
public:
    explicit UserSettings(QSettings &store) : store_(store) {}

    bool flag(const key::Flag &k) const;
    void set(const key::Flag &k, bool value);
    int number(const key::Number &k) const;
    void set(const key::Number &k, int value);
    QString text(const key::Text &k) const;
    void set(const key::Text &k, const QString &value);

    bool columnShown(int column) const;
    void setColumnShown(int column, bool shown);

    // [hours, minutes]; [0, 0] when missing.
    QList<int> waitQueue() const;
    // Stored as two texts, as the time editor shows them ("0", "05").
    void setWaitQueue(const QString &hours, const QString &minutes);

    // The sequence of a shortcut key ("Ctrl+Q"), its default when missing.
    QString shortcut(const ShortcutKey &k) const;
    void setShortcut(const ShortcutKey &k, const QString &sequence);

    // Every key of the group "settings" with its value as text (a list as
    // its texts joined by ", ").
    QMap<QString, QString> snapshot() const;

    void sync();
    QSettings &store() { return store_; }

private:
    QSettings &store_;
};

}  // namespace zdm
