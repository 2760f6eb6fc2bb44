#include "desktop/shutdown.h"

#include "engine/session_host.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/program_location.h"
#include "support/useful_tools.h"

#include <QFileInfo>

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

constexpr int kStartTimeoutMs = 10000;
// The command's end is waited for only so that its process is not killed
// while it works; what it says and how it ends are not looked at.
constexpr int kFinishTimeoutMs = 60000;

const QString kWait = u"wait"_s;
const QString kShutdown = u"shutdown"_s;

// The request's row: the queue table's when a category is given.
class RequestRow {
public:
    RequestRow(TempDB &table, const QString &gid, const QString &category)
        : table_(table), gid_(gid), category_(category)
    {
    }

    // "wait" over no value only: a "canceled" written since the request
    // was made is honoured.
    void markWaiting() { table_.setShutdownIfUnset(gid_, category_, kWait); }

    void set(const QString &value)
    {
        if (category_.isEmpty())
            table_.updateSingleTable(Record{{u"gid"_s, gid_}, {u"shutdown"_s, value}});
        else
            table_.updateQueueTable(Record{{u"category"_s, category_}, {u"shutdown"_s, value}});
    }

    QString read()
    {
        const std::optional<Record> row = category_.isEmpty() ? table_.returnGid(gid_) : table_.returnCategory(category_);
        return row ? text(*row, u"shutdown"_s) : QString();
    }

private:
    TempDB &table_;
    QString gid_;
    QString category_;
};

// True when the request ends in "shutdown"; false when it was withdrawn or
// the program leaves.
bool waitForTheWork(RequestRow &row, const ShutdownSleep &sleep)
{
    row.markWaiting();
    QString state = row.read();
    while (state == kWait) {
        if (!sleep(kShutdownPollInterval))
            return false;
        state = row.read();
    }
    return state == kShutdown;
}

void runShutdownCommand(const ShutdownCommand &command, QString &password)
{
    const std::unique_ptr<QProcess> process = runApplication(command.arguments);
    if (!process->waitForStarted(kStartTimeoutMs)) {
        sendToLog(u"The shutdown command could not be started: "_s + command.arguments.join(u' '), u"ERROR");
        return;
    }
    if (command.takes_password) {
        QByteArray line = password.toUtf8() + '\n';
        process->write(line);
        line.fill('\0');
    }
    password.fill(QChar(u'\0'));
    process->closeWriteChannel();
    process->waitForFinished(kFinishTimeoutMs);
}

}  // namespace

bool sleepFor(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
    return true;
}

ShutdownSleep sleepUnlessLeaving(const std::atomic<int> &shutdown_notification)
{
    return [&shutdown_notification](std::chrono::milliseconds time) {
        constexpr std::chrono::milliseconds kSlice{100};
        const auto end = std::chrono::steady_clock::now() + time;
        while (shutdown_notification.load() == 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left <= std::chrono::milliseconds::zero())
                return true;
            std::this_thread::sleep_for(std::min(left, kSlice));
        }
        return false;
    };
}

QString systemSudo()
{
    // Only folders that the system owns: a user's own folders on PATH
    // (~/.local/bin) must never decide what receives the password.
    for (const char *folder : {"/usr/bin", "/bin", "/usr/sbin", "/sbin", "/usr/local/bin", "/usr/pkg/bin",
                               "/opt/local/bin"}) {
        const QString path = QString::fromLatin1(folder) + u"/sudo"_s;
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

QString defaultSudoPath()
{
    const QString found = systemSudo();
    return found.isEmpty() ? u"/usr/bin/sudo"_s : found;
}

void requestShutdown(TempDB &table, const QString &gid, const QString &category)
{
    RequestRow(table, gid, category).set(kWait);
}

ShutdownCommand shutdownCommand(const QString &os, const QString &sudo)
{
    if (os == Os::WINDOWS)
        return {{u"shutdown"_s, u"-S"_s}, false};
    if (os == Os::DARWIN)
        return {{sudo, u"-S"_s, u"shutdown"_s, u"-h"_s, u"now"_s}, true};
    if (Os::BSD_FAMILY.contains(os))
        return {{sudo, u"-S"_s, u"shutdown"_s, u"-p"_s, u"now"_s}, true};
    return {{sudo, u"-S"_s, u"poweroff"_s}, true};
}

void shutDown(SessionHost &host, const QString &gid, const QString &category, QString password,
              const ShutdownSleep &sleep, const QString &sudo)
{
    RequestRow row(host.tempDatabase(), gid, category);
    bool go = false;
    try {
        go = waitForTheWork(row, sleep);
    } catch (const DatabaseError &error) {
        sendToLog(u"The shutdown request could not be followed: "_s + QString::fromUtf8(error.what()), u"ERROR");
    }
    if (go) {
        sendToLog(u"Shutting down in 20 seconds"_s, u"INITIALIZATION");
        go = sleep(kShutdownDelay);
    }
    if (go)
        runShutdownCommand(shutdownCommand(systemName(), sudo), password);
    password.fill(QChar(u'\0'));
}

}  // namespace zdm
