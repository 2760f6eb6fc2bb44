#pragma once
// Running zelvaronix-get from the end-to-end tests: the executable of this
// build, started with an argument list and the test's environment (its own
// HOME and XDG folders).

#include <QString>
#include <QStringList>

namespace zdm::test {

QString tool();

struct ToolRun {
    int exit_code = -1;  // -1 when the tool did not end normally in time
    QString out;
    QString err;
};

struct ToolOptions {
    QString working_dir{};
    int timeout_ms = 60000;
    // RLIMIT_FSIZE for the tool's process, in bytes; 0 leaves it as it is.
    qint64 file_size_limit = 0;
};

ToolRun runTool(const QStringList &arguments, const ToolOptions &options);
inline ToolRun runTool(const QStringList &arguments, const QString &working_dir = QString(), int timeout_ms = 60000)
{
    return runTool(arguments, ToolOptions{working_dir, timeout_ms, 0});
}

// Whether `text` has `line` as one of its lines.
bool hasLine(const QString &text, const QString &line);

}  // namespace zdm::test
