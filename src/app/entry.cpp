#include "entry.h"

#include "instance_lock.h"
#include "instance_mutex.h"
#include "make_main_window.h"
#include "start_flow.h"
#include "zelvaronix_application.h"

#include "dialogs/error_window.h"
#include "forms/style_defaults.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include "init/initialization.h"

#include <QByteArray>
#include <QSettings>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#endif

namespace zdm::app {

namespace {

// First-run initialisation and upgrades, then the process title; only the
// running instance does this.
void prepareRunningInstance()
{
    initialize(gui::defaultSettingsForThisDesktop());
#if defined(Q_OS_LINUX)
    if (::prctl(PR_SET_NAME, "zelvaronixdm", 0, 0, 0) != 0)
        sendToLog(QStringLiteral("The process title could not be set."), u"ERROR");
#else
    sendToLog(QStringLiteral("setting the process title is not supported here."), u"ERROR");
#endif
}

// Without a platform that Qt can reach, QApplication would abort.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The readable name of the exception's own type ("std::runtime_error").
QString exceptionTypeName(const std::exception &error)
{
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && name ? name : typeid(error).name());
    std::free(name);
    return text;
}

int openApplication(int &argc, char **argv, QSettings &settings, bool start_in_tray)
{
    if (!hasDisplay()) {
        printLine(stderr, QStringLiteral("zelvaronix needs a graphical session and none is reachable (DISPLAY and "
                                         "WAYLAND_DISPLAY are unset): start it from your desktop."));
        return 1;
    }
    ZelvaronixApplication app(argc, argv);
    app.applySettings(settings);

    std::unique_ptr<QWidget> window;
    try {
        window = makeMainWindow(start_in_tray, app, settings);
        if (!start_in_tray)
            window->show();
    } catch (const std::exception &error) {
        const QString trace = QStringLiteral("Traceback: the main window could not be built\n") +
                              exceptionTypeName(error) + QStringLiteral(": ") +
                              QString::fromUtf8(error.what());
        sendToLog(trace, u"ERROR");
        window = std::make_unique<gui::ErrorWindow>(trace);
        // Without a main window nothing else can end the program: closing
        // the error window does.
        app.setQuitOnLastWindowClosed(true);
        window->show();
    }
    return app.exec();
}

class Application final : public RunningInstance {
public:
    void prepare() override { prepareRunningInstance(); }
    int open(int &argc, char **argv, QSettings &settings, bool start_in_tray) override
    {
        return openApplication(argc, argv, settings, start_in_tray);
    }
};

// The lock a start handed over with the program (see kLockDescriptorVariable);
// the variable goes, so that no child of the program sees it.
int inheritedLock()
{
    const QByteArray value = qgetenv(kLockDescriptorVariable);
    qunsetenv(kLockDescriptorVariable);
    bool number = false;
    const int fd = value.toInt(&number);
    return number && fd > 2 ? fd : -1;
}

}  // namespace

int runEntry(int &argc, char **argv)
{
    Application application;
#ifdef Q_OS_WIN
    const InstanceMutex lock(systemNamedMutex());
    if (lock.state() == InstanceLock::State::Refused) {
        printLine(stderr, lock.message());
        return 1;
    }
    return runStart(argc, argv, lock.state() == InstanceLock::State::Running ? &application : nullptr);
#else
    return lockedStart(inheritedLock(), [&](InstanceLock &lock) {
        return runStart(argc, argv, lock.state() == InstanceLock::State::Running ? &application : nullptr);
    });
#endif
}

}  // namespace zdm::app
