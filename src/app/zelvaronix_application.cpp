/*
 * Builds the running instance's application object and turns the settings' style, font, colour
 * scheme and layout direction into Qt application state. It keeps the chosen style, font, size and
 * scheme in members for the getters. applySettings is the usual entry: it reads each key with its
 * default and calls the three setters, which can also be called one by one.
 */
#include "zelvaronix_application.h"

#include "resources/resources.h"
#include "settings/settings.h"
#include "support/constants.h"

#include <QFont>
#include <QSettings>

namespace zdm::app {

ZelvaronixApplication::ZelvaronixApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The program keeps running with no window open, so closing the last window must not end the
    // event loop; quitting has to be asked for explicitly.
    setQuitOnLastWindowClosed(false);
    setOrganizationName(QStringLiteral(ZDM_APPLICATION_ID));
    setDesktopFileName(QStringLiteral(ZDM_APPLICATION_ID));
    setApplicationName(QStringLiteral("ZelvaronixDM"));
    setApplicationVersion(Version::version_str);
    gui::registerResources();
}

void ZelvaronixApplication::setZelvaronixStyle(const QString &style)
{
    // The name is remembered even when it is "System" or empty, so zelvaronixStyle() reports the
    // choice rather than the style in effect.
    style_ = style;
    if (!style.isEmpty() && style != QStringLiteral("System"))
        setStyle(style);
}

void ZelvaronixApplication::setZelvaronixFont(const QString &font, int font_size, const QString &custom_font)
{
    // Stored before the custom_font check, so the getters report the setting even while the font
    // itself is left alone.
    font_ = font;
    font_size_ = font_size;
    if (custom_font != QStringLiteral("yes"))
        return;
    QFont application_font(font);
    // A size of 0 or less keeps QFont's default point size for the family; the settings default of
    // 0 therefore changes only the family.
    if (font_size > 0)
        application_font.setPointSize(font_size);
    setFont(application_font);
}

void ZelvaronixApplication::setZelvaronixColorScheme(const QString &color_scheme)
{
    color_scheme_ = color_scheme;
    gui::applyColorScheme(*this, color_scheme);
}

void ZelvaronixApplication::applySettings(const QSettings &settings)
{
    setZelvaronixStyle(settingText(settings, QStringLiteral("settings/style"), QStringLiteral("System")));
    setZelvaronixFont(settingText(settings, QStringLiteral("settings/font")),
                      settingInt(settings, QStringLiteral("settings/font-size"), 0),
                      settingText(settings, QStringLiteral("settings/custom-font"), QStringLiteral("no")));
    setZelvaronixColorScheme(settingText(settings, QStringLiteral("settings/color-scheme")));
    // Any other value, including the empty default, leaves the current layout direction as it is.
    const QString direction = settingText(settings, QStringLiteral("ui_direction"));
    if (direction == QStringLiteral("rtl"))
        setLayoutDirection(Qt::RightToLeft);
    else if (direction == QStringLiteral("ltr"))
        setLayoutDirection(Qt::LeftToRight);
}

}  // namespace zdm::app
