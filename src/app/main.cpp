// The zelvaronix executable (ZDM_FRONT: the small program a start runs
// first, see front_entry.h) and the application program.

#include "entry.h"
#include "front_entry.h"

#include "support/logger.h"

#include <QString>
#include <QTextStream>

#include <exception>

int main(int argc, char *argv[])
{
    try {
#if defined(ZDM_FRONT)
        return zdm::app::runFrontEntry(argc, argv);
#else
        return zdm::app::runEntry(argc, argv);
#endif
    } catch (const std::exception &error) {
        // A database or folder that cannot be used ends the start with one line.
        const QString text = QString::fromUtf8(error.what());
        zdm::sendToLog(QStringLiteral("zelvaronix could not start: ") + text, u"ERROR");
        QTextStream(stderr) << "zelvaronix could not start: " << text << '\n';
        return 1;
    }
}
