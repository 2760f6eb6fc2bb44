/*
 * Runs the zelvaronix executable for end-to-end tests inside a throwaway home under /tmp.
 * ProgramHome makes that folder, picks the user to run as (zdmtest when the tests run as root),
 * creates its config and runtime folders and gives them to that user. prepare builds a process
 * that sees only this home, and runProgram starts it, feeds standard input and collects both
 * outputs. The lock helpers and waitForRunningInstance watch the program's lock file in the home,
 * while endProcess and endProgram stop a process with SIGTERM, then SIGKILL.
 */
#include "zelvaronix_run.h"

#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <filesystem>

#include <fcntl.h>
#include <csignal>

#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdm::test {

QString zelvaronix() { return QStringLiteral(ZDM_BINARY_DIR "/bin/zelvaronix"); }

ProgramHome::ProgramHome()
{
    // mkdtemp rewrites the six X characters in place, so pattern becomes the real folder path; on
    // failure path_ stays empty and the destructor removes no folder.
    QByteArray pattern("/tmp/zdm-e2e-XXXXXX");
    if (!::mkdtemp(pattern.data())) {
        reason_ = QStringLiteral("cannot make a home under /tmp");
        return;
    }
    path_ = QString::fromLocal8Bit(pattern);
    uid_ = ::getuid();
    gid_ = ::getgid();
    // When not root, uid_ and gid_ stay the current ones, so handOver's chown changes nothing.
    if (uid_ == 0) {
        const passwd *user = ::getpwnam("zdmtest");
        if (!user) {
            reason_ = QStringLiteral("running as root and there is no user zdmtest (see setup.sh)");
            return;
        }
        uid_ = user->pw_uid;
        gid_ = user->pw_gid;
    }
    QDir().mkpath(path_ + QStringLiteral("/.config"));
    QDir().mkpath(path_ + QStringLiteral("/runtime"));
    ::chmod(QFile::encodeName(path_ + QStringLiteral("/runtime")).constData(), 0700);
    // Called after the folders exist, so they already belong to the program's user before usable_
    // is set.
    handOver();
    usable_ = true;
}

ProgramHome::~ProgramHome()
{
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();
    QFile::remove(lockFile());
}

QString ProgramHome::configFolder() const { return path_ + QStringLiteral("/.config/zelvaronix_download_manager"); }
QString ProgramHome::scratchFolder() const { return configFolder() + QStringLiteral("/zelvaronix_tmp"); }
QString ProgramHome::settingsFile() const { return configFolder() + QStringLiteral("/zelvaronix.conf"); }
QString ProgramHome::lockFile() const
{
    return path_ + QStringLiteral("/runtime/zelvaronix_exec.lock");
}

void ProgramHome::handOver() const
{
    namespace fs = std::filesystem;
    const fs::path root(path_.toStdString());
    ::chown(root.c_str(), uid_, gid_);
    // lchown changes symbolic links themselves rather than what they point to.
    for (const auto &entry : fs::recursive_directory_iterator(root))
        ::lchown(entry.path().c_str(), uid_, gid_);
}

void ProgramHome::prepare(QProcess &process, bool display) const
{
    // Starts from an empty environment: the child inherits nothing from the test runner, only the
    // variables below.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), path_);
    env.insert(QStringLiteral("USER"), QStringLiteral("zdmtest"));
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path_ + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path_ + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), path_ + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path_ + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(path_);
    process.setProgram(zelvaronix());
    const uid_t uid = uid_;
    const gid_t gid = gid_;
    if (::getuid() == 0) {
        // Between fork and exec: drop to the test user, for good.
        process.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(127);
        });
    }
}

ProgramRun runProgram(const ProgramHome &home, const QStringList &arguments, const QByteArray &input, bool display,
                      int timeout_ms)
{
    QProcess process;
    home.prepare(process, display);
    process.setArguments(arguments);
    process.start();
    // A program that never started gives a default ProgramRun: exit code -1, no output.
    if (!process.waitForStarted(10000))
        return {};
    if (!input.isEmpty())
        process.write(input);
    // Closing standard input lets a program that reads it see end of input instead of waiting.
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(timeout_ms)) {
        // On timeout the process is stopped and its output kept, while exit_code stays -1.
        endProgram(process);
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool lockHeld(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The shared, non-blocking lock fails when another process holds an exclusive lock; a lock
    // taken here is released by the close below.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

qint64 lockHolder(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number)
            continue;
        const QDir fds(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            // Each /proc/<pid>/fd entry is a link to the opened file, compared against the
            // canonical path; the first matching process in the listing is returned.
            if (fd.symLinkTarget() == target)
                return id;
        }
    }
    return 0;
}

void endProcess(qint64 pid)
{
    if (pid <= 0)
        return;
    for (const int sig : {SIGTERM, SIGKILL}) {
        // A failed kill, such as for a process already gone, ends the attempt.
        if (::kill(static_cast<pid_t>(pid), sig) != 0)
            return;
        if (waitUntil([pid] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)) ||
                                     readFile(QStringLiteral("/proc/%1/stat").arg(pid)).contains(") Z "); },
                      5000))
            return;
    }
}

bool waitForRunningInstance(const ProgramHome &home, QProcess &process, int timeout_ms)
{
    return waitUntil(
        [&] {
            if (process.state() != QProcess::Running || !lockHeld(home.lockFile()))
                return false;
            QFile file(QStringLiteral("/proc/%1/comm").arg(process.processId()));
            return file.open(QIODevice::ReadOnly) && file.readAll() == "zelvaronixdm\n";
        },
        timeout_ms);
}

void endProgram(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace zdm::test
