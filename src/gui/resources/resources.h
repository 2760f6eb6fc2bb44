#pragma once
// The built-in resources and the rules by which windows take icons, style
// sheets and translations from them.
//
//   ":/<theme>/<name>.svg"                 icons of the five themes
//   ":/dark fusion/<state>/<name>.svg"     widget pictures of the dark sheet
//   ":/light fusion/<state>/<name>.svg"    and of the light sheet
//   ":/dark_style.qss", ":/light_style.qss"
//   ":/translations/locales/ui_<locale>.qm"
//   ":/zelvaronix-tray.svg", ":/<application id>.svg", ":/translators.txt"

#include <QIcon>
#include <QString>
#include <QStringList>

class QApplication;
class QSettings;
class QWidget;

namespace zdm::gui {

// Makes the resources available; called once when the program starts,
// before the first window is built. Later calls do nothing.
void registerResources();

// The five icon themes.
const QStringList &iconThemes();

// The prefix of every icon path of a theme: ":/" + theme + "/".
QString iconPrefix(const QString &theme);
// Same, for the theme named by "settings/icons".
QString iconPrefix(const QSettings &settings);
// The icon `name` under `prefix` (the file "<name>.svg"). A theme that does
// not exist gives an empty icon.
QIcon themeIcon(const QString &prefix, const QString &name);

// ":/" + the application's reverse-domain identifier + ".svg".
QString applicationIconPath();
inline const QString kWindowIconName = QStringLiteral("zelvaronix");
inline const QString kTrayIconName = QStringLiteral("zelvaronix-tray");
inline const QString kTrayIconPath = QStringLiteral(":/zelvaronix-tray.svg");
// The desktop theme's "zelvaronix" icon when the theme has one, else the
// application icon.
QIcon windowIcon();
// The desktop theme's "zelvaronix-tray" icon when the theme has one, else
// the built-in tray icon.
QIcon trayIcon();

// ":/translations/locales/ui_" + locale.
QString translationPath(const QString &locale);
// Makes `locale` Qt's default locale and installs its translation into the
// application when it loads. A locale without a file, and "en_US", install
// nothing and leave the English texts. One translation is installed at a
// time: whatever an earlier locale installed is taken out. True when the
// locale's translation is installed.
bool installTranslator(const QString &locale);
// The layout direction the top-level setting "ui_direction" asks for:
// "rtl" right-to-left, anything else left-to-right.
Qt::LayoutDirection uiDirection(const QSettings &settings);
// What every window does when it is built: the translation of
// "settings/locale", then the layout direction of "ui_direction".
void applyLocale(QWidget &window, const QSettings &settings);

// The whole text of the style sheet of a colour scheme: "Dark Fusion" and
// "Light Fusion" have one; any other scheme gives an empty text.
QString styleSheetFor(const QString &color_scheme);
// Gives the application the style sheet of `color_scheme`; a scheme without
// one leaves the application's style sheet alone. True when one was set.
bool applyColorScheme(QApplication &app, const QString &color_scheme);

}  // namespace zdm::gui
