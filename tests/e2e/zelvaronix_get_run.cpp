/*
 * Starts this build's zelvaronix-get through QProcess, optionally in a given folder and under an
 * RLIMIT_FSIZE cap, and waits up to the timeout. It returns the exit code with the captured
 * output.
 */
#include "zelvaronix_get_run.h"

#include <QProcess>

#include <sys/resource.h>

namespace zdm::test {

QString tool() { return QStringLiteral(ZDM_BINARY_DIR "/bin/zelvaronix-get"); }

ToolRun runTool(const QStringList &arguments, const ToolOptions &options)
{
    QProcess process;
    if (!options.working_dir.isEmpty())
        process.setWorkingDirectory(options.working_dir);
    if (options.file_size_limit > 0) {
        const rlim_t limit = static_cast<rlim_t>(options.file_size_limit);
        // Runs in the child between fork and exec: setrlimit only.
        process.setChildProcessModifier([limit] {
            const rlimit fsize{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &fsize);
        });
    }
    process.start(tool(), arguments);
    // Closing stdin at once means the tool reads end of file there instead of waiting until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(options.timeout_ms)) {
        // Ended by its PID, so that a hanging run cannot outlive the test.
        process.kill();
        process.waitForFinished(5000);
        return {-1, QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // A crash or a kill gives -1, the same as a timeout, so it never matches an exit code of 0, 1
    // or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

bool hasLine(const QString &text, const QString &line)
{
    // Lines must match exactly. A text ending in '\n' also yields a final empty piece.
    return text.split(QLatin1Char('\n')).contains(line);
}

}  // namespace zdm::test
