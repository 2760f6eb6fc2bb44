// The application object: it stays when its last window closes, carries the
// program's names, and takes style, font, colour scheme and direction from
// the settings. One application per process, so the cases run in order on
// one object, each starting from what the one before left.

#include "test_env.h"
#include "zelvaronix_application.h"

#include "resources/resources.h"

#include <QFont>
#include <QSettings>
#include <QStyle>

#include <gtest/gtest.h>

using namespace zdm::app;

namespace {

struct AppCase {
    const char *name;
    QList<std::pair<const char *, const char *>> settings;
    // Expected style name; nullptr the platform's. Once a style sheet is
    // applied, Qt wraps the style and no longer reports its name: "-" skips.
    const char *style;
    const char *font;        // expected family
    int point_size;          // expected point size
    bool dark_sheet;         // the dark style sheet is applied
    bool light_sheet;        // the light style sheet is applied
    Qt::LayoutDirection direction;
};

TEST(ZelvaronixApplicationTest, TakesNamesAndTheLookFromTheSettings)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "zelvaronix";
    char *argv[] = {name, nullptr};
    ZelvaronixApplication app(argc, argv);
    EXPECT_FALSE(app.quitOnLastWindowClosed());
    EXPECT_EQ(app.applicationName(), QStringLiteral("ZelvaronixDM"));
    EXPECT_EQ(app.applicationVersion(), QStringLiteral(ZDM_VERSION));
    EXPECT_EQ(app.organizationName(), QStringLiteral(ZDM_APPLICATION_ID));
    EXPECT_EQ(app.desktopFileName(), QStringLiteral(ZDM_APPLICATION_ID));

    const QString platform_style = app.style()->name();
    const QFont platform_font = app.font();
    const std::string default_family = platform_font.family().toStdString();
    const AppCase cases[] = {
        {"SystemKeepsThePlatformLook",
         {{"settings/style", "System"}, {"settings/custom-font", "no"}, {"settings/font", "Serif"},
          {"settings/font-size", "30"}, {"settings/color-scheme", "System"}, {"ui_direction", "ltr"}},
         nullptr, nullptr, 0, false, false, Qt::LeftToRight},
        {"FusionCustomFontRtl",
         {{"settings/style", "Fusion"}, {"settings/custom-font", "yes"}, {"settings/font", "Serif"},
          {"settings/font-size", "13"}, {"settings/color-scheme", "System"}, {"ui_direction", "rtl"}},
         "fusion", "Serif", 13, false, false, Qt::RightToLeft},
        {"LightSheet",
         {{"settings/style", "Fusion"}, {"settings/custom-font", "no"}, {"settings/font", "Monospace"},
          {"settings/font-size", "9"}, {"settings/color-scheme", "Light Fusion"}, {"ui_direction", "rtl"}},
         "-", "Serif", 13, false, true, Qt::RightToLeft},
        {"DarkAndBackToLtr",
         {{"settings/style", "Fusion"}, {"settings/custom-font", "yes"}, {"settings/font", "Monospace"},
          {"settings/font-size", "9"}, {"settings/color-scheme", "Dark Fusion"}, {"ui_direction", "ltr"}},
         "-", "Monospace", 9, true, false, Qt::LeftToRight},
    };
    for (const AppCase &c : cases) {
        QSettings settings(zdm::test::makeScratchDir(QStringLiteral("app")) + QStringLiteral("/s.conf"),
                           QSettings::IniFormat);
        for (const auto &[key, value] : c.settings)
            settings.setValue(QString::fromLatin1(key), QString::fromLatin1(value));
        app.applySettings(settings);
        const QString style = c.style ? QString::fromLatin1(c.style) : platform_style;
        if (style != QStringLiteral("-")) {
            EXPECT_EQ(app.style()->name().toLower(), style.toLower()) << c.name;
        }
        if (c.font) {
            EXPECT_EQ(app.font().family(), QString::fromLatin1(c.font)) << c.name;
            EXPECT_EQ(app.font().pointSize(), c.point_size) << c.name;
        } else {
            EXPECT_EQ(app.font(), platform_font) << c.name << " " << default_family;
        }
        EXPECT_EQ(app.styleSheet() == zdm::gui::styleSheetFor(QStringLiteral("Dark Fusion")), c.dark_sheet) << c.name;
        EXPECT_EQ(app.styleSheet() == zdm::gui::styleSheetFor(QStringLiteral("Light Fusion")), c.light_sheet)
            << c.name;
        EXPECT_EQ(app.layoutDirection(), c.direction) << c.name;
        EXPECT_EQ(app.zelvaronixColorScheme(), settings.value(QStringLiteral("settings/color-scheme")).toString());
    }
}

}  // namespace
