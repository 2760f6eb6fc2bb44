// How windows take icons, window and tray icons and translations from the
// resources.

#include "resource_tables.h"
#include "test_env.h"

#include "resources/resources.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Checks the resource lookups that windows rely on: theme prefixes and icons, the window and tray
// icons with their fallback from the desktop theme to built-in resources, and translator
// installation with its locale and layout direction. The icon tests compare gui::iconThemes with
// kIconThemes and ask themeIcon for every name in kIconNames under every prefix. The program-icon
// tests change QIcon's process-wide search path and theme name through useDesktopTheme. The
// translation tests change the application-wide translator and default QLocale, and each one ends
// by installing en_US so that later tests read English again.
QString english() { return u"Zelvaronix Download Manager"_s; }
// Looks the title up in the context the main window's translations use. If no installed translator
// covers it, translate returns the source text, so this equals english().
QString translated() { return QCoreApplication::translate("mainwindow_ui_tr", "Zelvaronix Download Manager"); }

// Renders at 32x32 and converts to one pixel format, so that two icons can be compared pixel by
// pixel with QImage equality whatever format each source image loaded in.
QImage picture(const QIcon &icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(IconLookup, EveryThemeHasEveryIconUnderItsPrefix)
{
    // QList equality checks order as well as content, so the themes must match the table exactly
    // before each one is walked.
    ASSERT_EQ(gui::iconThemes(), kIconThemes);
    for (const QString &theme : kIconThemes) {
        const QString prefix = gui::iconPrefix(theme);
        // Each prefix is a resource folder path. For example, the theme "Breeze" gives
        // ":/Breeze/", and themeIcon joins that with a bare icon name.
        EXPECT_EQ(prefix, u":/"_s + theme + u'/');
        for (const QString &name : kIconNames) {
            const QIcon icon = gui::themeIcon(prefix, name);
            EXPECT_FALSE(icon.isNull()) << (prefix + name).toStdString();
            // The icon is also drawn at 16x16, so an entry whose image cannot be rendered fails
            // too, not only a missing one.
            EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << (prefix + name).toStdString();
        }
    }
}

TEST(IconLookup, AThemeThatIsNotOneOfTheFiveGivesEmptyIcons)
{
    // An unknown theme, a wrong-case name, an empty name and a relative path that leaves the
    // resource tree must all give null icons that draw nothing.
    for (const QString &theme : {u"Oxygen"_s, u"papirus"_s, QString(), u"../Breeze"_s}) {
        const QIcon icon = gui::themeIcon(gui::iconPrefix(theme), u"add"_s);
        EXPECT_TRUE(icon.isNull()) << theme.toStdString();
        EXPECT_TRUE(icon.pixmap(16, 16).isNull()) << theme.toStdString();
    }
    // A known theme asked for an unknown icon name is null as well.
    EXPECT_TRUE(gui::themeIcon(gui::iconPrefix(u"Breeze"_s), u"no_such_icon"_s).isNull());
}

TEST(IconLookup, ThePrefixFollowsTheSetting)
{
    // The fresh scratch file has no settings/icons key, so the prefix falls back to Papirus.
    QSettings settings(makeScratchDir(u"settings"_s) + u"/icons.ini"_s, QSettings::IniFormat);
    EXPECT_EQ(gui::iconPrefix(settings), u":/Papirus/"_s);
    settings.setValue(u"settings/icons"_s, u"Breeze-Dark"_s);
    EXPECT_EQ(gui::iconPrefix(settings), u":/Breeze-Dark/"_s);
}

// A desktop icon theme of the test's own, with or without the program's entries.
void useDesktopTheme(bool with_entries)
{
    // The scratch folder holds one theme, zdmtest, with a single scalable apps directory that
    // QIcon finds through index.theme.
    const QString folder = makeScratchDir(u"icons"_s);
    writeFile(folder + u"/zdmtest/index.theme"_s, "[Icon Theme]\nName=zdmtest\nDirectories=scalable/apps\n\n"
                                                   "[scalable/apps]\nSize=48\nType=Scalable\nMinSize=8\nMaxSize=512\n");
    if (with_entries) {
        // A plain red square, so reading a pixel from the rendered icon shows which source served
        // it.
        const QByteArray red = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">"
                               "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/></svg>";
        writeFile(folder + u"/zdmtest/scalable/apps/zelvaronix.svg"_s, red);
        writeFile(folder + u"/zdmtest/scalable/apps/zelvaronix-tray.svg"_s, red);
    }
    // This is process-wide QIcon state: every later lookup sees this theme until it is set again.
    QIcon::setThemeSearchPaths({folder});
    QIcon::setThemeName(u"zdmtest"_s);
}

TEST(ProgramIcons, TheBuiltInIconsServeWhenTheDesktopThemeLacksTheEntries)
{
    useDesktopTheme(false);
    // The built-in path is built from ZDM_APPLICATION_ID, so the check holds for whatever id the
    // build defines.
    EXPECT_EQ(gui::applicationIconPath(), u":/"_s + QStringLiteral(ZDM_APPLICATION_ID) + u".svg"_s);
    EXPECT_TRUE(QFile::exists(gui::applicationIconPath()));
    const QIcon window = gui::windowIcon();
    const QIcon tray = gui::trayIcon();
    // An empty name shows that the icon came from a resource file rather than from the desktop
    // theme, whose icons carry their theme name.
    EXPECT_TRUE(window.name().isEmpty());
    EXPECT_TRUE(tray.name().isEmpty());
    EXPECT_EQ(picture(window), picture(QIcon(gui::applicationIconPath())));
    EXPECT_EQ(picture(tray), picture(QIcon(u":/zelvaronix-tray.svg"_s)));
    // The two built-in images differ, so the tray does not fall back to the window icon.
    EXPECT_NE(picture(window), picture(tray));
}

TEST(ProgramIcons, TheDesktopThemesEntriesComeFirst)
{
    useDesktopTheme(true);
    const QIcon window = gui::windowIcon();
    const QIcon tray = gui::trayIcon();
    EXPECT_EQ(window.name(), u"zelvaronix"_s);
    EXPECT_EQ(tray.name(), u"zelvaronix-tray"_s);
    // The red centre pixel proves that the theme's SVG was drawn and not the built-in image.
    EXPECT_EQ(picture(window).pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(picture(tray).pixelColor(16, 16), QColor(Qt::red));
    // Puts back a theme without entries so that later tests get the built-in icons.
    useDesktopTheme(false);
}

TEST(Translations, EveryLocaleTranslatesAndOnlyLoadableOnesAreInstalled)
{
    struct Step {
        QString locale;
        bool installed;
        QString text;  // empty: a translation of its own
    };
    // The steps run in order against one shared translator. The failed xx_YY load right after de
    // reads English, so a failed load also removes the previous translator. fa_IR is loaded twice
    // in a row. en_US reports false yet reads English.
    const Step steps[] = {
        {u"de"_s, true, u"Zelvaronix Download-Manager"_s},
        {u"xx_YY"_s, false, english()},
        {u"fa_IR"_s, true, u"مدیر بارگیری Zelvaronix"_s},
        {u"fa_IR"_s, true, u"مدیر بارگیری Zelvaronix"_s},
        {u"en_US"_s, false, english()},
        {u"zh_TW"_s, true, u"Zelvaronix 下載管理員"_s},
        {u"en_US"_s, false, english()},
    };
    for (const Step &step : steps) {
        EXPECT_EQ(gui::installTranslator(step.locale), step.installed) << step.locale.toStdString();
        // The default locale follows the request even when no file loads.
        EXPECT_EQ(QLocale(), QLocale(step.locale)) << step.locale.toStdString();
        EXPECT_EQ(translated(), step.text) << step.locale.toStdString();
    }
    // Each shipped locale must load and must change the title away from English.
    for (const QString &locale : kLocales) {
        EXPECT_TRUE(gui::installTranslator(locale)) << locale.toStdString();
        EXPECT_NE(translated(), english()) << locale.toStdString();
    }
    // Restores English for the tests that follow.
    gui::installTranslator(u"en_US"_s);
}

TEST(Translations, AWindowTakesTheLocaleAndTheDirectionOfTheSettings)
{
    struct Case {
        QString locale;
        QString direction;  // the top-level "ui_direction"
        Qt::LayoutDirection expected;
        bool translated;
    };
    // ui_direction is a top-level key outside the settings group. The xx_YY case shows that the
    // direction applies even when no translation loads, and when the key is absent (fr_FR) the
    // window is left-to-right.
    const Case cases[] = {
        {u"ar"_s, u"rtl"_s, Qt::RightToLeft, true},
        {u"xx_YY"_s, u"rtl"_s, Qt::RightToLeft, false},  // no file: English, still right-to-left
        {u"de"_s, u"ltr"_s, Qt::LeftToRight, true},
        {u"en_US"_s, u"ltr"_s, Qt::LeftToRight, false},
        {u"fr_FR"_s, QString(), Qt::LeftToRight, true},
    };
    const QString folder = makeScratchDir(u"settings"_s);
    for (const Case &c : cases) {
        // Each case gets its own ini file, so one case's direction key cannot carry over into the
        // next.
        QSettings settings(folder + u'/' + c.locale + u".ini"_s, QSettings::IniFormat);
        settings.setValue(u"settings/locale"_s, c.locale);
        if (!c.direction.isEmpty())
            settings.setValue(u"ui_direction"_s, c.direction);
        QWidget window;
        gui::applyLocale(window, settings);
        EXPECT_EQ(window.layoutDirection(), c.expected) << c.locale.toStdString();
        // The translator is application-wide, so the check reads the shared title rather than
        // anything on the widget.
        EXPECT_EQ(translated() != english(), c.translated) << c.locale.toStdString();
    }
    // Restores English for the tests that follow.
    gui::installTranslator(u"en_US"_s);
}

}  // namespace
}  // namespace zdm::test
