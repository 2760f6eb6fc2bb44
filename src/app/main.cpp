// The zelvaronix executable.

#include "settings/settings.h"
#include "forms/style_defaults.h"
#include "resources/resources.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

int main(int argc, char *argv[])
{
    const zdm::PlatformInfo platform = zdm::osAndDesktopEnvironment();
#if defined(Q_OS_UNIX)
    if (::getuid() == 0) {
        QTextStream(stdout) << "Do not run zelvaronix as root.\n";
        return 1;
    }
#endif
    QApplication app(argc, argv);
    zdm::gui::registerResources();
    QApplication::setApplicationName(QStringLiteral("ZelvaronixDM"));
    QApplication::setApplicationVersion(zdm::Version::version_str);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zelvaronix Download Manager"));
    parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(version);
    parser.process(app);
    if (parser.isSet(version)) {
        QTextStream(stdout) << "Zelvaronix Download Manager " << zdm::Version::version_str << '\n';
        return 0;
    }

    auto settings = zdm::openSettings();
    zdm::fillDefaultSettings(*settings, zdm::gui::defaultSettingsForThisDesktop());
    zdm::sendToLog(QStringLiteral("Zelvaronix Download Manager ") + zdm::Version::version_str + QStringLiteral(" started on ") +
                       platform.os + QStringLiteral(" ") + platform.desktop.value_or(QStringLiteral("(no desktop)")),
                   u"INITIALIZATION");
    QTextStream(stdout) << "Zelvaronix Download Manager " << zdm::Version::version_str << ": settings and logs are in "
                        << zdm::determineConfigFolder() << '\n';
    return 0;
}
