#include "front_entry.h"

#include "instance_lock.h"
#include "start_flow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zdm::app {

namespace {

// The folder of this executable (through /proc where there is one, else the
// path it was started under).
QString executableFolder(const char *argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QFile::decodeName(argv0)).absolutePath();
}

QString applicationProgram(const char *argv0)
{
    const QDir folder(executableFolder(argv0));
    const QString name = QString::fromLatin1(kApplicationProgramName);
    const QString beside = folder.filePath(name);
#if defined(ZDM_APP_FROM_BINDIR)
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral(ZDM_APP_FROM_BINDIR) + QLatin1Char('/') + name));
    if (!QFileInfo(beside).isFile() && QFileInfo(installed).isFile())
        return installed;
#endif
    return beside;
}

// Replaces this process with the application program, the same command line
// and the lock's descriptor left open for it; returns only on failure.
int becomeApplication(char **argv, const InstanceLock &lock)
{
    const QByteArray program = QFile::encodeName(applicationProgram(argv[0]));
    const int fd = lock.descriptor();
    if (::fcntl(fd, F_SETFD, 0) != 0 || ::setenv(kLockDescriptorVariable, QByteArray::number(fd).constData(), 1) != 0) {
        printLine(stderr, QStringLiteral("zelvaronix could not start: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return 1;
    }
    ::execv(program.constData(), argv);
    printLine(stderr, QStringLiteral("zelvaronix could not start ") + QFile::decodeName(program) + QStringLiteral(": ") +
                          QString::fromLocal8Bit(std::strerror(errno)));
    return 1;
}

}  // namespace

int runFrontEntry(int &argc, char **argv)
{
    return lockedStart(-1, [&](InstanceLock &lock) {
        if (lock.state() == InstanceLock::State::Running)
            return becomeApplication(argv, lock);
        return runStart(argc, argv, nullptr);
    });
}

}  // namespace zdm::app
