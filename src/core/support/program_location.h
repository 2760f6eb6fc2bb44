#pragma once
// Where the running program lives, how it was started, where the outside
// programs it runs (ffmpeg, ffplay, yt-dlp, the Windows browser host) are
// found, and how child processes are started.
//
// How the program can run:
//
//  * Self-contained package (`bundle`): the executable's folder carries the
//    program's own Qt runtime and may carry copies of outside programs.
//      - Linux and the BSD systems: a "qt.conf" beside the executable (the
//        relocation file that Qt's deployment tools write for a package that
//        brings its own Qt libraries).
//      - Windows: a "qt.conf" or "Qt6Core.dll" beside the executable.
//      - macOS: the executable sits in "<name>.app/Contents/MacOS" and the
//        application folder holds "Contents/Frameworks".
//    The package's internal resource folder is "resources" beside the
//    executable ("Contents/Resources" on macOS).
//  * Started from the build tree through the test launcher: a start script
//    named "test" that puts its own path into the environment variable
//    ZELVARONIX_TEST_LAUNCHER before it starts the program. The start counts as
//    such when that variable names an existing file called "test" and the
//    program is not a package. Outside programs placed beside the launcher are
//    then preferred.
//  * Anything else is an installed program: outside programs come from the
//    system's search path. Its own media worker lies in the private program
//    folder of the installation, bin/../libexec/zelvaronix, found relative
//    to the executable so that a moved prefix works (mediaWorkerProgram).

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace zdm {

// A line for the log, handed to sendToLog by whoever receives it.
struct LogEntry {
    QString text;
    QString type;
    bool operator==(const LogEntry &) const = default;
};

inline constexpr const char *kTestLauncherVariable = "ZELVARONIX_TEST_LAUNCHER";
inline constexpr const char *kTestLauncherName = "test";
inline constexpr const char *kBundleResourceFolder = "resources";

struct ExecPath {
    bool bundle = false;
    bool test = false;
    // Full path of the running program: for a package its executable,
    // otherwise the path under which the program was started.
    QString exec_file_path;
    // exec_file_path escaped for command lines (see escapeExecPath).
    QString modified_exec_file_path;

    // The folder of the path under which the program was started.
    QString program_folder;
    // The package's internal resource folder (empty when not a package).
    QString resource_folder;
    // The test launcher's folder (empty when not started through it).
    QString launcher_folder;
};

// What the process knows about its own start.
struct StartInfo {
    QString os;             // system name (systemName())
    QString executable;     // resolved path of the running executable
    QString started_as;     // absolute path under which it was started (empty when unknown)
    QString test_launcher;  // value of ZELVARONIX_TEST_LAUNCHER (empty when unset)
};

// Unix-like systems and macOS: every blank becomes backslash and blank.
// Windows: every backslash is doubled.
QString escapeExecPath(const QString &path, const QString &os);

// The record for a given start; looks at the files around the executable.
ExecPath execPathFor(const StartInfo &start);

// The start information of this process. Needs a QCoreApplication.
StartInfo currentStartInfo();

// The record for this process. Never fails.
ExecPath getExecPath();

// The command to run for an outside program and a log entry (type "INFO")
// saying where it was found.
struct ExternalApp {
    QString command;
    LogEntry log;
};

ExternalApp externalAppPathFor(const QString &app_name, const ExecPath &exec, const QString &os);
ExternalApp findExternalAppPath(const QString &app_name);

// Starts `command_argument[0]` with the remaining elements as its arguments,
// never through a shell, with standard input, output and error on pipes
// (and without a console window on Windows). The caller writes to it, reads
// it and waits for it. An empty list gives a process that is not running.
std::unique_ptr<QProcess> runApplication(const QStringList &command_argument);

// Runs a command to its end, with nothing on its standard input, and
// collects what it printed.
struct CommandResult {
    bool started = false;
    bool finished = false;  // ended by itself within the time limit
    int exit_code = -1;     // meaningful when finished and not crashed
    bool crashed = false;
    QByteArray standard_output;
    QByteArray standard_error;
    bool succeeded() const { return finished && !crashed && exit_code == 0; }
};
CommandResult runCommand(const QStringList &command_argument, int timeout_ms = 30000);

}  // namespace zdm
