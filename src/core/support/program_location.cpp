/*
 * Works out where the running program lives and where its helper programs are found, as plain
 * functions. currentStartInfo collects the raw facts (OS, real executable, the name it was started
 * by, a test-launcher variable). execPathFor turns them into an ExecPath, telling a self-contained
 * bundle from a plain or test install and applying Windows separators and escaping.
 * externalAppPathFor then picks a helper's path from that ExecPath. runApplication and runCommand
 * start such helpers, the latter waiting with a timeout and collecting output.
 */
#include "program_location.h"

#include "constants.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }
bool isDir(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Whether the executable's surroundings make it a self-contained package,
// and if so its internal resource folder.
std::optional<QString> bundleResourceFolder(const QString &os, const QString &executable)
{
    // Checks both layouts. A macOS bundle needs MacOS inside Contents inside a folder ending in
    // ".app", plus a Frameworks folder. Other systems count as a bundle when a qt.conf (or, on
    // Windows, Qt6Core.dll) sits beside the executable.
    const QDir exec_dir = QFileInfo(executable).absoluteDir();
    if (os == Os::DARWIN) {
        // <name>.app/Contents/MacOS/<executable>
        QDir contents = exec_dir;
        if (exec_dir.dirName() != u"MacOS"_s || !contents.cdUp() || contents.dirName() != u"Contents"_s)
            return std::nullopt;
        QDir app = contents;
        if (!app.cdUp() || !app.dirName().endsWith(u".app"_s) || !isDir(contents.filePath(u"Frameworks"_s)))
            return std::nullopt;
        // The Resources path is returned without checking that it exists.
        return contents.filePath(u"Resources"_s);
    }
    bool own_runtime = isFile(exec_dir.filePath(u"qt.conf"_s));
    if (os == Os::WINDOWS)
        own_runtime = own_runtime || isFile(exec_dir.filePath(u"Qt6Core.dll"_s));
    if (!own_runtime)
        return std::nullopt;
    return exec_dir.filePath(QString::fromLatin1(kBundleResourceFolder));
}

}  // namespace

QString escapeExecPath(const QString &path, const QString &os)
{
    QString escaped = path;
    if (os == Os::WINDOWS)
        return escaped.replace(u"\\"_s, u"\\\\"_s);
    return escaped.replace(u" "_s, u"\\ "_s);
}

ExecPath execPathFor(const StartInfo &start)
{
    ExecPath result;
    const QString executable = QDir::cleanPath(QFileInfo(start.executable).absoluteFilePath());
    // A missing or empty started_as falls back to the resolved executable.
    const QString started_as =
        isFile(start.started_as) ? QDir::cleanPath(QFileInfo(start.started_as).absoluteFilePath()) : executable;

    if (const std::optional<QString> resources = bundleResourceFolder(start.os, executable)) {
        result.bundle = true;
        // A bundle always names its real executable, while other installs keep the started-as
        // path, such as a link the user ran.
        result.exec_file_path = executable;
        result.resource_folder = *resources;
    } else {
        result.exec_file_path = started_as;
        if (isFile(start.test_launcher) &&
            QFileInfo(start.test_launcher).fileName() == QString::fromLatin1(kTestLauncherName)) {
            result.test = true;
            result.launcher_folder = QFileInfo(start.test_launcher).absolutePath();
        }
    }
    // The program folder always comes from the started-as path, even for a bundle.
    result.program_folder = QFileInfo(started_as).absolutePath();
    if (start.os == Os::WINDOWS) {
        result.exec_file_path = QDir::toNativeSeparators(result.exec_file_path);
        result.program_folder = QDir::toNativeSeparators(result.program_folder);
        // Empty fields stay empty through the separator conversion.
        result.resource_folder = QDir::toNativeSeparators(result.resource_folder);
        result.launcher_folder = QDir::toNativeSeparators(result.launcher_folder);
    }
    result.modified_exec_file_path = escapeExecPath(result.exec_file_path, start.os);
    return result;
}

StartInfo currentStartInfo()
{
    StartInfo start;
    start.os = systemName();
    start.test_launcher = qEnvironmentVariable(kTestLauncherVariable);
    QString argv0;
    if (!QCoreApplication::instance()) {
#if defined(Q_OS_LINUX)
        // Without an application object, only Linux fills in the executable, from the /proc link;
        // elsewhere it stays empty.
        start.executable = QFileInfo(u"/proc/self/exe"_s).canonicalFilePath();
        // The name this process was started by: a program that replaced
        // itself with another keeps it, and the launchers must name the
        // program the user started.
        QFile command_line(u"/proc/self/cmdline"_s);
        if (command_line.open(QIODevice::ReadOnly))
            argv0 = QFile::decodeName(command_line.read(4096).split('\0').constFirst());
#endif
    } else {
        start.executable = QCoreApplication::applicationFilePath();
        const QStringList arguments = QCoreApplication::arguments();
        argv0 = arguments.isEmpty() ? QString() : arguments.first();
    }
    // A name with a separator is resolved against the current folder; a bare name is searched on
    // PATH and stays empty when not found.
    if (argv0.contains(u'/') || (start.os == Os::WINDOWS && argv0.contains(u'\\')))
        start.started_as = QFileInfo(argv0).absoluteFilePath();
    else if (!argv0.isEmpty())
        start.started_as = QStandardPaths::findExecutable(argv0);  // found on the search path
    return start;
}

ExecPath getExecPath() { return execPathFor(currentStartInfo()); }

ExternalApp externalAppPathFor(const QString &app_name, const ExecPath &exec, const QString &os)
{
    // Example: "ffmpeg" on Windows becomes "ffmpeg.exe"; elsewhere the name is used unchanged.
    const QString name = os == Os::WINDOWS ? app_name + u".exe"_s : app_name;
    auto join = [&os](const QString &folder, const QString &file) {
        const QString path = QDir(folder).filePath(file);
        return os == Os::WINDOWS ? QDir::toNativeSeparators(path) : path;
    };
    auto found = [](const QString &command, const QString &message) {
        return ExternalApp{command, LogEntry{message, u"INFO"_s}};
    };
    const ExternalApp system_copy = found(name, u"Zelvaronix will use %1 that installed on user's system."_s.arg(name));

    if (exec.bundle) {
        const QString alongside = join(exec.program_folder, name);
        const QString alongside_message = u"%1's file is detected alongside of bundle."_s.arg(name);
        // On Windows and macOS a bundle's path beside the program is returned without checking
        // that the file exists.
        if (os == Os::WINDOWS || os == Os::DARWIN)
            return found(alongside, alongside_message);
        if (isFile(alongside))
            return found(alongside, alongside_message);
        if (!exec.resource_folder.isEmpty()) {
            const QString inside = join(exec.resource_folder, name);
            if (isFile(inside))
                return found(inside, u"%1's file is detected inside of bundle."_s.arg(name));
        }
        // The system copy is the bare name, left for the process launcher to find on the search
        // path.
        return system_copy;
    }
    if (exec.test) {
        const QString beside_launcher = join(exec.launcher_folder, name);
        if (isFile(beside_launcher))
            return found(beside_launcher, u"%1's file is detected inside of test directory."_s.arg(name));
        return system_copy;
    }
    return system_copy;
}

ExternalApp findExternalAppPath(const QString &app_name)
{
    return externalAppPathFor(app_name, getExecPath(), systemName());
}

std::unique_ptr<QProcess> runApplication(const QStringList &command_argument)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::SeparateChannels);
#if defined(Q_OS_WIN)
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *args) {
        args->flags |= CREATE_NO_WINDOW;
    });
#endif
    // An empty command gives a configured but unstarted process; runCommand checks for this before
    // waiting.
    if (command_argument.isEmpty())
        return process;
    process->setProgram(command_argument.first());
    process->setArguments(command_argument.mid(1));
    process->start(QIODevice::ReadWrite);
    return process;
}

CommandResult runCommand(const QStringList &command_argument, int timeout_ms)
{
    CommandResult result;
    const std::unique_ptr<QProcess> process = runApplication(command_argument);
    if (command_argument.isEmpty() || !process->waitForStarted(timeout_ms))
        return result;
    result.started = true;
    process->closeWriteChannel();
    if (!process->waitForFinished(timeout_ms)) {
        process->kill();
        // After a kill, waiting is unbounded, and finished stays false with the default exit code.
        process->waitForFinished(-1);
    } else {
        result.finished = true;
        result.crashed = process->exitStatus() != QProcess::NormalExit;
        result.exit_code = process->exitCode();
    }
    // Output is read even after a timeout, so it may be partial.
    result.standard_output = process->readAllStandardOutput();
    result.standard_error = process->readAllStandardError();
    return result;
}

}  // namespace zdm
