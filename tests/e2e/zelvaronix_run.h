#pragma once
// Running the real zelvaronix executable from the end-to-end tests: as the
// unprivileged test user "zdmtest" when the tests run as root (as the
// current user otherwise), with a home folder of its own under /tmp that
// that user owns, and the interface off screen.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace zdm::test {

QString zelvaronix();

// A fresh home for one test: "/tmp/zdm-e2e-XXXXXX", owned by the user that
// runs the program, removed with everything in it at the end.
class ProgramHome {
public:
    ProgramHome();
    ~ProgramHome();
    ProgramHome(const ProgramHome &) = delete;
    ProgramHome &operator=(const ProgramHome &) = delete;

    // False (with reason()) when the tests run as root and there is no
    // user "zdmtest" to run the program as.
    bool usable() const { return usable_; }
    QString reason() const { return reason_; }

    QString path() const { return path_; }
    QString configFolder() const;
    QString scratchFolder() const;
    QString settingsFile() const;
    QString lockFile() const;
    // Gives everything in the home back to the program's user (after the
    // test wrote files there as root).
    void handOver() const;

    // A process for the program: its user, environment and working folder
    // set; not started. `display` false leaves no platform that Qt could use.
    void prepare(QProcess &process, bool display = true) const;

private:
    QString path_;
    bool usable_ = false;
    QString reason_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

struct ProgramRun {
    int exit_code = -1;  // -1 when it did not end normally in time
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end with `input` on standard input.
ProgramRun runProgram(const ProgramHome &home, const QStringList &arguments, const QByteArray &input = QByteArray(),
                      bool display = true, int timeout_ms = 30000);

// Whether some process holds a lock on `path` (tried with a shared,
// non-blocking lock that is let go at once).
bool lockHeld(const QString &path);
// The process that has `path` open (the lock's holder), or 0: a program that
// left the process which started it is found this way.
qint64 lockHolder(const QString &path);
// Ends a process by its PID (SIGTERM, then SIGKILL) and waits until it is gone.
void endProcess(qint64 pid);

// Waits until `process` is the running instance and has initialised: it
// holds the lock and has taken the process title "zelvaronixdm", which it
// does after initialisation.
bool waitForRunningInstance(const ProgramHome &home, QProcess &process, int timeout_ms = 30000);

// Ends a started program by its PID: SIGTERM, then SIGKILL.
void endProgram(QProcess &process);

}  // namespace zdm::test
