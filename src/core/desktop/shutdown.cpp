#include "desktop/shutdown.h"

#include "engine/session_host.h"
#include "storage/data_base.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/program_location.h"
#include "support/useful_tools.h"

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
    row.set(kWait);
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

ShutdownCommand shutdownCommand(const QString &os)
{
    if (os == Os::WINDOWS)
        return {{u"shutdown"_s, u"-S"_s}, false};
    if (os == Os::DARWIN)
        return {{u"sudo"_s, u"-S"_s, u"shutdown"_s, u"-h"_s, u"now"_s}, true};
    if (Os::BSD_FAMILY.contains(os))
        return {{u"sudo"_s, u"-S"_s, u"shutdown"_s, u"-p"_s, u"now"_s}, true};
    return {{u"sudo"_s, u"-S"_s, u"poweroff"_s}, true};
}

void shutDown(SessionHost &host, const QString &gid, const QString &category, QString password,
              const ShutdownSleep &sleep)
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
        runShutdownCommand(shutdownCommand(systemName()), password);
    password.fill(QChar(u'\0'));
}

}  // namespace zdm
