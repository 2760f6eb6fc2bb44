// The zelvaronix executable.

#include "entry.h"

#include "support/logger.h"

#include <QString>
#include <QTextStream>

#include <exception>

int main(int argc, char *argv[])
{
    try {
        return zdm::app::runEntry(argc, argv);
    } catch (const std::exception &error) {
        // A database or folder that cannot be used ends the start with one line.
        const QString text = QString::fromUtf8(error.what());
        zdm::sendToLog(QStringLiteral("zelvaronix could not start: ") + text, u"ERROR");
        QTextStream(stderr) << "zelvaronix could not start: " << text << '\n';
        return 1;
    }
}
