#include "test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zdm::test {

namespace {
// Empty until prepareTestHome runs; makeScratchDir and removeHome both depend on it.
QString g_home;

void removeHome()
{
    // Setting ZDM_KEEP_TEST_HOME to any non-empty value leaves the folder in place for inspection
    // after the run.
    if (!g_home.isEmpty() && qEnvironmentVariableIsEmpty("ZDM_KEEP_TEST_HOME"))
        QDir(g_home).removeRecursively();
}
}  // namespace

void prepareTestHome()
{
    QByteArray pattern = QDir::tempPath().toUtf8() + "/zdm-test-XXXXXX";
    // mkdtemp replaces the six X's in the buffer with the created folder's name, so pattern holds
    // the real path afterwards.
    if (!::mkdtemp(pattern.data()))
        std::abort();
    g_home = QString::fromUtf8(pattern);
    const QString config = g_home + QStringLiteral("/.config");
    const QString runtime = g_home + QStringLiteral("/runtime");
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    // The XDG base directory rules require the runtime folder to be owner-only (0700).
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", g_home.toUtf8());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("XDG_DATA_HOME", (g_home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (g_home + QStringLiteral("/.cache")).toUtf8());
    // Registered only after g_home is set, so removeHome has a path to delete at exit.
    std::atexit(removeHome);
}

QString testHome() { return g_home; }

QString makeScratchDir(const QString &name)
{
    // The counter makes each call return a new folder even for the same name, e.g. "app1" and then
    // "app2".
    static int counter = 0;
    const QString path = g_home + QStringLiteral("/scratch/") + name + QString::number(++counter);
    QDir().mkpath(path);
    return path;
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Aborts the whole process on an open failure or a short write, so a returned path always
    // holds the full content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        std::abort();
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitUntil(const std::function<bool()> &done, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    // done is checked at least once, so a timeout of 0 still succeeds if the condition already
    // holds.
    while (!done()) {
        if (timer.elapsed() > timeout_ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

StandInPath::StandInPath()
    : folder_(makeScratchDir(QStringLiteral("bin"))), old_path_(qgetenv("PATH"))
{
    // Putting the folder first on PATH lets its scripts shadow real programs of the same name.
    qputenv("PATH", folder_.toUtf8() + ':' + old_path_);
}

StandInPath::~StandInPath() { qputenv("PATH", old_path_); }

ScopedUmask::ScopedUmask(unsigned mask) : old_(::umask(static_cast<mode_t>(mask))) {}

ScopedUmask::~ScopedUmask() { ::umask(static_cast<mode_t>(old_)); }

int fileMode(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The 07777 mask keeps the setuid, setgid and sticky bits along with the rwx bits.
    return static_cast<int>(info.st_mode & 07777);
}

ScopedEnv::ScopedEnv(const char *name, const QByteArray &value) : name_(name)
{
    // The optional tells a variable that was unset apart from one that was set to an empty value,
    // so the destructor can restore either state.
    if (qEnvironmentVariableIsSet(name))
        old_value_ = qgetenv(name);
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    // name_ is the caller's pointer, not a copy, so the name string must outlive this object.
    if (old_value_)
        qputenv(name_, *old_value_);
    else
        qunsetenv(name_);
}

void StandInPath::add(const QString &name, const QString &script)
{
    const QString record = folder_ + u'/' + name + QStringLiteral(".args");
    // A call such as "chmod +x /a" appends "+x", "/a" and "--" as three lines before the given
    // script runs.
    const QByteArray body = "#!/bin/sh\n"
                            "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; printf -- '--\\n'; } >> '" +
                            record.toUtf8() + "'\n" + script.toUtf8() + "\n";
    const QString path = writeFile(folder_ + u'/' + name, body);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QList<QStringList> StandInPath::calls(const QString &name) const
{
    QList<QStringList> result;
    QStringList current;
    const QStringList lines = QString::fromUtf8(readFile(folder_ + u'/' + name + QStringLiteral(".args"))).split(u'\n');
    for (const QString &line : lines) {
        if (line == u"--"_s) {
            result << current;
            current.clear();
        } else if (!line.isEmpty() || !current.isEmpty()) {
            current << line;
        }
    }
    return result;
}

QList<QStringList> StandInPath::waitForCalls(const QString &name, int count, int timeout_ms) const
{
    QElapsedTimer timer;
    timer.start();
    QList<QStringList> result = calls(name);
    // Once the timeout passes it returns whatever was recorded, even if that is fewer than count
    // calls.
    while (result.size() < count && timer.elapsed() < timeout_ms) {
        QThread::msleep(20);
        result = calls(name);
    }
    return result;
}

}  // namespace zdm::test
