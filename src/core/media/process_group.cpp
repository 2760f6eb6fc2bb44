#include "process_group.h"

#include <QProcessEnvironment>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

bool makePipe(Pipe &pipe_fds)
{
    int fds[2];
#if defined(__APPLE__)
    if (::pipe(fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
#else
    // Close-on-exec from the start: a child that another thread starts
    // meanwhile must not inherit our pipes.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
#endif
    pipe_fds.read.reset(fds[0]);
    pipe_fds.write.reset(fds[1]);
    return true;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *cursor = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, cursor, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        cursor += written;
        left -= written;
    }
    return true;
}

// Collects bytes of one stream and hands out complete lines.
class LineSplitter {
public:
    LineSplitter(ProcessGroupRun::Stream stream, const ProcessGroupRun::LineHandler &handler)
        : stream_(stream), handler_(handler)
    {
    }
    void add(const char *data, qsizetype size)
    {
        // Only the new bytes are searched: a long line (a JSON record of
        // several MiB) is not scanned again for every block.
        qsizetype search_from = buffer_.size();
        buffer_.append(data, size);
        qsizetype start = 0;
        for (qsizetype end = buffer_.indexOf('\n', search_from); end >= 0; end = buffer_.indexOf('\n', start)) {
            emitLine(buffer_.mid(start, end - start));
            start = end + 1;
        }
        buffer_.remove(0, start);
    }
    void finish()
    {
        if (!buffer_.isEmpty())
            emitLine(buffer_);
        buffer_.clear();
    }

private:
    void emitLine(QByteArray line)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        if (handler_)
            handler_(stream_, line);
    }

    ProcessGroupRun::Stream stream_;
    const ProcessGroupRun::LineHandler &handler_;
    QByteArray buffer_;
};

}  // namespace

pid_t ProcessGroupRun::pid() const
{
    const std::lock_guard lock(mutex_);
    return pid_;
}

void ProcessGroupRun::signalGroup(int signal_number)
{
    const std::lock_guard lock(mutex_);
    // The leader is not reaped while pid_ is set, so the group ID is still ours.
    if (pid_ > 0)
        ::kill(group_ == Group::New ? -pid_ : pid_, signal_number);
}

void ProcessGroupRun::terminate()
{
    terminate_requested_.store(true);
    signalGroup(SIGTERM);
}

ProcessGroupRun::Outcome ProcessGroupRun::run(const QString &program, const QStringList &arguments,
                                              const QByteArray &standard_input, const LineHandler &on_line,
                                              const QStringList &extra_environment)
{
    Outcome outcome;
    if (standard_input.size() > kMaxStandardInput) {
        outcome.start_error = u"the options handed over on standard input are too long"_s;
        return outcome;
    }
    Pipe input, output, error;
    if (!makePipe(input) || !makePipe(output) || !makePipe(error)) {
        outcome.start_error = QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    // The whole input fits into the pipe's buffer: written now, it can
    // neither block nor meet a closed reader.
    if (!writeAll(input.write.get(), standard_input)) {
        outcome.start_error = QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    input.write.reset();

    // Argument and environment arrays that outlive the spawn call.
    std::vector<QByteArray> arg_storage;
    arg_storage.push_back(program.toLocal8Bit());
    for (const QString &argument : arguments)
        arg_storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : arg_storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : extra_environment) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq > 0)
            environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    std::vector<QByteArray> env_storage;
    for (const QString &entry : environment.toStringList())
        env_storage.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &entry : env_storage)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.write.get(), STDERR_FILENO);
#if defined(__GLIBC__) && defined(__GLIBC_PREREQ)
#if __GLIBC_PREREQ(2, 34)
    // Descriptors that other parts of the program opened without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
#endif

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t empty_mask, default_signals;
    sigemptyset(&empty_mask);
    sigemptyset(&default_signals);
    for (int signal_number : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD})
        sigaddset(&default_signals, signal_number);
    posix_spawnattr_setsigmask(&attributes, &empty_mask);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (group_ == Group::New) {
        posix_spawnattr_setpgroup(&attributes, 0);  // a new group led by the child
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);

    pid_t child = -1;
    int spawn_error = 0;
    {
        const std::lock_guard lock(mutex_);
        if (terminate_requested_.load()) {
            spawn_error = ECANCELED;
        } else {
            spawn_error = ::posix_spawnp(&child, argv.front(), &actions, &attributes, argv.data(), envp.data());
            if (spawn_error == 0)
                pid_ = child;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawn_error != 0) {
        outcome.terminated_on_request = spawn_error == ECANCELED;
        outcome.start_error = QString::fromLocal8Bit(std::strerror(spawn_error));
        return outcome;
    }
    outcome.started = true;
    input.read.reset();
    output.write.reset();
    error.write.reset();

    LineSplitter out_lines(Stream::Output, on_line);
    LineSplitter err_lines(Stream::Error, on_line);
    bool out_open = true, err_open = true;
    bool leader_ended = false;
    Clock::time_point leader_end_time, term_time;
    bool term_sent = false, kill_sent = false;
    // SIGTERM once a stop was asked for, SIGKILL when the group outlives the grace period.
    auto escalate = [&] {
        if (terminate_requested_.load() && !term_sent) {
            signalGroup(SIGTERM);  // also covers a request made while the spawn was under way
            term_sent = true;
            term_time = Clock::now();
        }
        if (term_sent && !kill_sent && Clock::now() - term_time > std::chrono::milliseconds(kKillGraceMs)) {
            signalGroup(SIGKILL);
            kill_sent = true;
        }
    };
    bool reaped_elsewhere = false;  // SIGCHLD ignored: the system reaped it
    auto leaderEnded = [&] {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
            return info.si_pid == child;
        if (errno == ECHILD)
            reaped_elsewhere = true;
        return reaped_elsewhere;
    };
    char chunk[65536];

    while (out_open || err_open) {
        escalate();
        if (!leader_ended) {
            if (leaderEnded()) {
                leader_ended = true;
                leader_end_time = Clock::now();
            }
        } else if (Clock::now() - leader_end_time > std::chrono::milliseconds(500)) {
            // The leader is gone but something it started still holds the
            // pipes: helpers left behind end with it (below).
            break;
        }

        pollfd fds[2];
        nfds_t count = 0;
        if (out_open)
            fds[count++] = {output.read.get(), POLLIN, 0};
        if (err_open)
            fds[count++] = {error.read.get(), POLLIN, 0};
        const int ready = ::poll(fds, count, 100);
        if (ready < 0 && errno != EINTR)
            break;
        for (nfds_t i = 0; ready > 0 && i < count; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const bool is_out = fds[i].fd == output.read.get();
            const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                (is_out ? out_lines : err_lines).add(chunk, got);
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                (is_out ? out_open : err_open) = false;
            }
        }
    }
    out_lines.finish();
    err_lines.finish();

    // A leader that closed its output may still run: wait for it, still
    // honouring a stop.
    while (!leader_ended) {
        escalate();
        leader_ended = leaderEnded();
        if (!leader_ended)
            ::poll(nullptr, 0, 50);
    }
    // Reap the leader. Whatever is still in its group goes first, so no
    // helper outlives the run.
    int status = 0;
    {
        const std::lock_guard lock(mutex_);
        if (!reaped_elsewhere) {
            if (group_ == Group::New)
                ::kill(-child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
        pid_ = -1;
    }
    if (reaped_elsewhere) {
        // Neither exited nor signalled: the status is unknown.
    } else if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    // A stop that came after a clean end changes nothing.
    outcome.terminated_on_request = terminate_requested_.load() && !(outcome.exited && outcome.exit_code == 0);
    return outcome;
}

}  // namespace zdm
