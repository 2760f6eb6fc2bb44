#pragma once
// The preferences dialog: it fills the form from the settings store, offers
// the colour schemes and icon themes that suit the chosen style, captures
// shortcuts, and on OK stores every value and applies what can change at
// once to the running main window and its open windows.

#include "forms/setting_ui.h"
#include "settings/user_settings.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QCloseEvent;
class QKeyEvent;

namespace zdm::gui {

class MainWindow;

// The styles the dialog offers: Qt's, without the ones that do not work
// with the program's forms, followed by "System".
QStringList preferenceStyles(const QStringList &qt_styles);

// The colour schemes of a style: "Fusion" has two, to choose from; any
// other style has only "System", not to be chosen.
struct ColorSchemes {
    QStringList schemes;
    bool enabled;
};
ColorSchemes colorSchemesFor(const QString &style);

// The icon themes that suit a style, colour scheme and tool-bar icon size.
QStringList iconThemesFor(const QString &style, const QString &color_scheme, int icon_size);

// The interface languages, by locale code, in the order the list shows them.
const QStringList &preferenceLocales();

// The keys whose change only takes effect at the next start.
const QStringList &restartKeys();

// The main window and every open window of its lists (log, about, add-link,
// properties, after-download, text-import, browser-queue and progress
// windows) take the icons of `theme`.
void changeIconOfOpenWindows(MainWindow &window, const QString &theme);

class PreferencesWindow : public Setting_Ui {
    Q_OBJECT
public:
    PreferencesWindow(MainWindow &window, QSettings &settings, QWidget *parent = nullptr);

    // The colour schemes of the chosen style, then the icon themes.
    void styleComboBoxChanged();
    // The icon themes of the chosen style, colour scheme and size;
    // `preferred` is selected when offered, else the first.
    void setDarkLightIcon(const QString &preferred = QString());
    // "Change": a folder chooser; the chosen folder is stored at once.
    void fileSavePushButtonClicked();
    void soundCheckBoxClicked(bool checked);
    void fontCheckBoxClicked(bool checked);
    void dialChanged(int value);
    // A double click on a shortcut row opens a KeyCapturingWindow whose OK
    // comes back here with the captured text.
    void showCaptureKeyboardWindow();
    void callBack(const QString &keys);
    // The defaults in every widget; nothing is stored.
    void defaultsPushButtonPressed();
    // Stores every value and applies the changes, then closes.
    void okPushButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fillFromSettings();
    void fillShortcutTable(const QStringList &sequences);
    void selectText(QComboBox *box, const QString &text);
    QString chosenLocale() const;
    // The stores and live changes of OK, in their order.
    void storeDownloadOptions();
    void applyIcons();
    void applyLook();
    void applyWindowOptions();
    void applyColumnsAndShortcuts();
    void askForRestart();

    MainWindow &parent_;
    UserSettings prefs_;
    QMap<QString, QString> snapshot_;
    QStringList shortcut_list_;
    QString current_icon_;
    QString opening_font_family_;
    bool sound_available_ = true;
};

}  // namespace zdm::gui
