#pragma once
// Helpers for tests: the per-process temporary home, scratch folders and
// stand-in executables that record how they were called.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <ostream>

namespace zdm::test {

// Points HOME and the XDG folders at a fresh temporary folder for this
// process. Called by the test main before anything else runs.
void prepareTestHome();
QString testHome();

// A fresh folder inside the test home.
QString makeScratchDir(const QString &name);

// Writes `content` to `path`, creating parent folders; returns the path.
QString writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);

// Polls `done` every 20 ms until it holds (true) or `timeout_ms` passed (false).
bool waitUntil(const std::function<bool()> &done, int timeout_ms);

// Stand-in executables on a folder put first on PATH. Each records its
// arguments, one per line, into "<name>.args" (appending "--" between calls)
// in the same folder, then runs `script` (shell code) if given.
class StandInPath {
public:
    StandInPath();
    ~StandInPath();
    StandInPath(const StandInPath &) = delete;
    StandInPath &operator=(const StandInPath &) = delete;

    void add(const QString &name, const QString &script = QString());
    QString folder() const { return folder_; }
    // The calls recorded for `name`, each a list of arguments.
    QList<QStringList> calls(const QString &name) const;
    // Waits until `name` was called at least `count` times (for programs
    // started without waiting); returns the calls.
    QList<QStringList> waitForCalls(const QString &name, int count, int timeout_ms = 5000) const;

private:
    QString folder_;
    QByteArray old_path_;
};

// Sets the process's umask for the life of the object, then puts back the
// old one.
class ScopedUmask {
public:
    explicit ScopedUmask(unsigned mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    unsigned old_;
};

// The permission bits of `path` itself (a link is not followed); -1 when
// there is nothing there.
int fileMode(const QString &path);

// Sets an environment variable for the life of the object, then puts back
// what was there (or unsets it).
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
    std::optional<QByteArray> old_value_;
};

}  // namespace zdm::test

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
