#pragma once
// A child program run in a process group of its own, read line by line.
//
// The program is started from an argument list (never through a shell) as
// the leader of a new process group, so that everything it starts in turn
// (ffmpeg for a remux, for example) belongs to the same group and ends with
// it. Standard input receives a small block of bytes and then end-of-file;
// standard output and standard error are read line by line on the calling
// thread until the program has ended.
//
// terminate() may be called from any thread: it sends SIGTERM to the whole
// group, and SIGKILL when the group is still there after a grace period. The
// leader is reaped only after the decision to signal it has been taken under
// a lock, so a signal never reaches a recycled process ID.
//
// A program that is itself run as a group (the media worker) starts its own
// helper in its group instead (Group::Caller): a stop of the group then
// reaches the helper as well, and so does the SIGKILL that follows when the
// group outlives the grace period. terminate() then signals the helper alone.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace zdm {

class ProcessGroupRun {
public:
    enum class Stream { Output, Error };
    // One line without its line end ("\n", "\r\n"); called on the thread of run().
    using LineHandler = std::function<void(Stream stream, const QByteArray &line)>;

    struct Outcome {
        bool started = false;
        QString start_error;             // why the program could not be started
        bool exited = false;             // ended by exit() rather than by a signal
        int exit_code = -1;              // valid when exited
        int signal = 0;                  // the ending signal when not exited (0: unknown)
        bool terminated_on_request = false;  // terminate() was called for this run
        bool succeeded() const { return started && exited && exit_code == 0 && !terminated_on_request; }
    };

    // Largest block that can be handed to standard input (it is written
    // before the program starts, into the pipe's buffer).
    static constexpr qsizetype kMaxStandardInput = 60000;
    // Time between SIGTERM and SIGKILL.
    static constexpr int kKillGraceMs = 3000;

    enum class Group {
        New,     // the program leads a new process group (the default)
        Caller,  // the program joins the caller's process group
    };

    explicit ProcessGroupRun(Group group = Group::New) : group_(group) {}
    ProcessGroupRun(const ProcessGroupRun &) = delete;
    ProcessGroupRun &operator=(const ProcessGroupRun &) = delete;

    // Starts `program` (a path, or a bare name looked up on PATH) with
    // `arguments` and the current environment plus `extra_environment`
    // ("NAME=value" entries), feeds `standard_input`, hands every output line
    // to `on_line` and returns once the program has ended. A run that is
    // asked to terminate before it starts never starts.
    Outcome run(const QString &program, const QStringList &arguments, const QByteArray &standard_input,
                const LineHandler &on_line, const QStringList &extra_environment = {});

    // Ends the current run (and every later one of this object). Thread-safe.
    void terminate();
    bool terminateRequested() const { return terminate_requested_.load(); }

    // The process ID of the running leader, -1 when none.
    pid_t pid() const;

private:
    void signalGroup(int signal_number);

    const Group group_;
    mutable std::mutex mutex_;
    pid_t pid_ = -1;  // set while the leader is not reaped
    std::atomic<bool> terminate_requested_{false};
};

}  // namespace zdm
