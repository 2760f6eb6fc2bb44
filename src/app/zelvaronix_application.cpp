#include "zelvaronix_application.h"

#include "resources/resources.h"
#include "support/constants.h"

#include <QFont>

namespace zdm::app {

ZelvaronixApplication::ZelvaronixApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    setOrganizationName(QStringLiteral(ZDM_APPLICATION_ID));
    setDesktopFileName(QStringLiteral(ZDM_APPLICATION_ID));
    setApplicationName(QStringLiteral("ZelvaronixDM"));
    setApplicationVersion(Version::version_str);
    gui::registerResources();
}

void ZelvaronixApplication::setZelvaronixStyle(const QString &style)
{
    style_ = style;
    if (!style.isEmpty() && style != QStringLiteral("System"))
        setStyle(style);
}

void ZelvaronixApplication::setZelvaronixFont(const QString &font, int font_size, const QString &custom_font)
{
    font_ = font;
    font_size_ = font_size;
    if (custom_font != QStringLiteral("yes"))
        return;
    QFont application_font(font);
    if (font_size > 0)
        application_font.setPointSize(font_size);
    setFont(application_font);
}

void ZelvaronixApplication::setZelvaronixColorScheme(const QString &color_scheme)
{
    color_scheme_ = color_scheme;
    gui::applyColorScheme(*this, color_scheme);
}

}  // namespace zdm::app
