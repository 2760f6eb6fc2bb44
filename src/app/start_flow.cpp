#include "start_flow.h"

#include "browser_message.h"
#include "command_line.h"
#include "instance_lock.h"

#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/private_files.h"
#include "support/useful_tools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace zdm::app {

namespace {

// An empty marker file in the scratch folder, which is made when missing.
void writeMarker(const QString &path)
{
    makePrivateFolder(QFileInfo(path).absolutePath());
    osCommands::touch(path);
}

// The links go into the hand-off table in one call; the marker is written
// only once the rows are committed. False, with an "ERROR" log line, when
// they could not be stored.
bool handOver(const RecordList &links)
{
    try {
        PluginsDB plugins;
        plugins.createTables();
        plugins.insertInPluginsTable(links);
        plugins.closeConnections();
    } catch (const std::exception &e) {
        sendToLog(QStringLiteral("The handed links could not be stored: ") + QString::fromUtf8(e.what()), u"ERROR");
        return false;
    }
    writeMarker(pluginReadyMarkerPath());
    return true;
}

void clearDownloadsAndSettings(QSettings &settings)
{
    ZelvaronixDB db;
    db.createTables();
    db.resetDataBase();
    db.closeConnections();
    settings.clear();
    settings.sync();
}

// A browser ends the process it started once the extension's connection
// closes, and may end its process group with it. A browser start that
// becomes the running instance has answered already, so it goes on in a
// child of its own session with its standard streams on /dev/null, and the
// process the browser knows ends here. The child keeps the lock: it shares
// the locked file with its parent. Only the child returns.
void detachFromBrowser()
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        sendToLog(QStringLiteral("The program could not leave the browser's connection; it ends with it."), u"ERROR");
        return;
    }
    if (child > 0)
        ::_exit(0);
    ::setsid();
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null_fd >= 0) {
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(null_fd, stream);
        if (null_fd > STDERR_FILENO)
            ::close(null_fd);
    }
}

}  // namespace

void printLine(std::FILE *stream, const QString &line)
{
    QTextStream(stream) << line << '\n';
}

int lockedStart(int inherited_lock, const std::function<int(InstanceLock &)> &then)
{
    const PlatformInfo platform = osAndDesktopEnvironment();
    if (platform.os != Os::WINDOWS && ::getuid() == 0) {
        printLine(stdout, QStringLiteral("Do not run zelvaronix as root."));
        return 1;
    }
    InstanceLock lock(lockFilePath(), inherited_lock);
    if (lock.state() == InstanceLock::State::Refused) {
        printLine(stderr, lock.message());
        return 1;
    }
    return then(lock);
}

int runStart(int &argc, char **argv, RunningInstance *running)
{
    const bool running_instance = running != nullptr;
    if (running_instance)
        running->prepare();

    auto settings = openSettings();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    addOptions(parser);
    const CommandLine line = readCommandLine(parser, arguments, ::isatty(STDIN_FILENO) == 1);
    if (line.help) {
        // The usage text names the program, which takes an application object.
        QCoreApplication core(argc, argv);
        parser.showHelp(0);
    }
    if (line.version) {
        printLine(stdout, QStringLiteral("Zelvaronix Download Manager ") + Version::version_str);
        return 0;
    }

    RecordList links;
    if (line.browser_start)
        links = linksFromBrowserMessage(exchangeWithBrowser(stdin, stdout).message);
    const qsizetype browser_links = links.size();

    if (line.clear) {
        clearDownloadsAndSettings(*settings);
        return 0;
    }
    if (line.restore_default) {
        settings->clear();
        settings->sync();
        printLine(stdout, QStringLiteral("Zelvaronix restored default"));
        return 0;
    }

    bool start_in_tray = line.tray;
    if (line.link) {
        links.append(*line.link);
        start_in_tray = true;
    }
    links.append(line.bare_links);
    const bool handed_links = !links.isEmpty();
    bool stored = false;
    if (handed_links) {
        stored = handOver(links);
        start_in_tray = true;
    }
    // The browser learns how many of its links are stored, and only then
    // lets its own download go.
    if (line.browser_start)
        answerTaken(stdout, stored ? browser_links : 0);
    bool open_for_browser = false;
    if (line.browser_start &&
        settingText(*settings, QStringLiteral("settings/browser-zelvaronix")) == QStringLiteral("yes")) {
        start_in_tray = true;
        open_for_browser = true;
    }

    if (running_instance) {
        if (line.browser_start && !handed_links && !open_for_browser)
            return 0;
        if (line.browser_start)
            detachFromBrowser();
        return running->open(argc, argv, *settings, start_in_tray);
    }
    if (!line.browser_start && !handed_links)
        writeMarker(showWindowMarkerPath());
    return 0;
}

}  // namespace zdm::app
