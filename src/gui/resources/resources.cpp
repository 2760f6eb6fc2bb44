#include "resources.h"

#include "settings/settings.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

// The resource compiler's registration function lives in the global namespace.
static void initZelvaronixResources() { Q_INIT_RESOURCE(zelvaronix); }

namespace zdm::gui {

namespace {

// The translation installed into the application, and its locale. Touched
// only on the interface thread, where windows are built.
QPointer<QTranslator> g_translator;
QString g_translator_locale;

}  // namespace

void registerResources()
{
    static std::once_flag once;
    std::call_once(once, initZelvaronixResources);
}

const QStringList &iconThemes()
{
    static const QStringList themes = {u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s, u"Papirus-Dark"_s,
                                       u"Papirus-Light"_s};
    return themes;
}

QString iconPrefix(const QString &theme) { return u":/"_s + theme + u'/'; }

QString iconPrefix(const QSettings &settings)
{
    return iconPrefix(settingText(settings, u"settings/icons"_s, u"Papirus"_s));
}

QIcon themeIcon(const QString &prefix, const QString &name) { return QIcon(prefix + name + u".svg"_s); }

QString applicationIconPath() { return u":/"_s + QStringLiteral(ZDM_APPLICATION_ID) + u".svg"_s; }

QIcon windowIcon() { return QIcon::fromTheme(kWindowIconName, QIcon(applicationIconPath())); }

QIcon trayIcon() { return QIcon::fromTheme(kTrayIconName, QIcon(kTrayIconPath)); }

QString translationPath(const QString &locale) { return u":/translations/locales/ui_"_s + locale; }

bool installTranslator(const QString &locale)
{
    QLocale::setDefault(QLocale(locale));
    if (g_translator && g_translator_locale == locale)
        return true;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    const bool loaded = translator->load(translationPath(locale));
    // The translation of an earlier locale goes either way: a locale without
    // a file shows the English texts.
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
        g_translator_locale.clear();
    }
    if (!loaded)
        return false;
    g_translator = translator.release();
    g_translator_locale = locale;
    QCoreApplication::installTranslator(g_translator);
    return true;
}

Qt::LayoutDirection uiDirection(const QSettings &settings)
{
    return settingText(settings, u"ui_direction"_s) == u"rtl"_s ? Qt::RightToLeft : Qt::LeftToRight;
}

void applyLocale(QWidget &window, const QSettings &settings)
{
    installTranslator(settingText(settings, u"settings/locale"_s, u"en_US"_s));
    window.setLayoutDirection(uiDirection(settings));
}

QString styleSheetFor(const QString &color_scheme)
{
    QString path;
    if (color_scheme == u"Dark Fusion"_s)
        path = u":/dark_style.qss"_s;
    else if (color_scheme == u"Light Fusion"_s)
        path = u":/light_style.qss"_s;
    else
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool applyColorScheme(QApplication &app, const QString &color_scheme)
{
    const QString sheet = styleSheetFor(color_scheme);
    if (sheet.isEmpty())
        return false;
    // Links in labels (the about window's) take their colour from the
    // palette, which a style sheet does not reach: the scheme's accent, the
    // light one on the dark scheme and a deeper one on the light scheme, so
    // that they read on either window colour.
    QPalette palette = app.palette();
    const QColor link(color_scheme == u"Dark Fusion"_s ? u"#83b9ff"_s : u"#1565c0"_s);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    app.setPalette(palette);
    app.setStyleSheet(sheet);
    return true;
}

}  // namespace zdm::gui
