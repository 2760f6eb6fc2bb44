/*
 * Runs the window's polling and waiting loops and the retirement of closed sessions, coordinated
 * through two shared atomics. running() holds only while shutdown_notification is 0, and the poll
 * stores 2 there when it leaves its loop. checking_flag is the table lock: WaitThread moves it
 * from 0 to 1, and the poll moves 1 to 2 and then pauses until it is 0 again. ButtonPressedThread
 * sets it back to 0, and retireSession waits for that 0 before it writes.
 */
#include "mainwindow/window_threads.h"

#include "engine/download_session.h"
#include "engine/spider.h"
#include "mainwindow/process_state.h"
#include "mainwindow/session_registry.h"
#include "storage/data_base.h"
#include "support/logger.h"

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

bool running() { return shutdown_notification.load() == 0; }

}  // namespace

CheckDownloadInfoThread::CheckDownloadInfoThread(const SessionRegistry &sessions, ZelvaronixDB &database,
                                                 QObject *parent)
    : QThread(parent), sessions_(sessions), database_(database)
{
}

void CheckDownloadInfoThread::run()
{
    int counter = 0;
    while (running()) {
        msleep(200);
        if (checking_flag.load() == 1) {
            // From here until checking_flag is 0 again, this loop neither reads nor writes any
            // status.
            checking_flag.store(2);
            while (checking_flag.load() != 0 && shutdown_notification.load() != 1) {
                msleep(200);
                // A command that asked after the last release and before this
                // loop saw it gets the table at once.
                int asked = 1;
                checking_flag.compare_exchange_strong(asked, 2);
            }
        }
        // Checked again after the waits, so that no poll starts once shutdown has begun.
        if (!running())
            break;
        // Copied under the registry's lock, asked outside it.
        const QList<SessionRecord> records = sessions_.snapshot();
        RecordList statuses;
        statuses.reserve(records.size());
        for (const SessionRecord &record : records)
            statuses << record.download_session->tellStatus();
        Q_EMIT DOWNLOAD_INFO_SIGNAL(statuses);
        // counter runs from 0 to 4 and then resets, so the table is written on cycles 5, 10, 15
        // and so on, roughly once a second.
        if (counter == 4) {
            try {
                database_.updateDownloadTable(statuses);
            } catch (const std::exception &e) {
                sendToLog(u"Error occurred while updating download table"_s, u"ERROR");
                sendToLog(QString::fromUtf8(e.what()), u"ERROR");
            }
            counter = -1;
        }
        ++counter;
    }
    // Marks that the poll has left its loop.
    shutdown_notification.store(2);
}

void WaitThread::run()
{
    // Asks only when nobody has asked yet: a second waiter must not take
    // back a grant the polling thread has just given.
    int free = 0;
    checking_flag.compare_exchange_strong(free, 1);
    while (checking_flag.load() != 2) {
        if (!running())
            return;
        msleep(50);
    }
    Q_EMIT QTABLEREADY();
}

void ButtonPressedThread::run()
{
    // Starting one above the counter forces the first pass. If the counter changes during a
    // two-second sleep, another pass runs, so the lock is released two to four seconds after the
    // counter last changed.
    int seen = button_pressed_counter.load() + 1;
    while (seen != button_pressed_counter.load()) {
        seen = button_pressed_counter.load();
        // Two seconds, in steps that notice the exit.
        for (int step = 0; step < 10 && running(); ++step)
            msleep(200);
        if (!running())
            return;
    }
    // Releasing the lock lets the poll resume and lets retireSession write.
    checking_flag.store(0);
}

void CheckSelectedRowThread::run()
{
    while (running()) {
        msleep(200);
        // Checked again after the sleep, so that no tick is sent once exit has begun.
        if (running())
            Q_EMIT CHECKSELECTEDROWSIGNAL();
    }
}

SpiderThread::SpiderThread(Record add_link_dictionary, ZelvaronixDB &database, QObject *parent)
    : QThread(parent), add_link_dictionary_(std::move(add_link_dictionary)), database_(database)
{
}

void SpiderThread::run()
{
    try {
        const auto answer = answeredSpider(add_link_dictionary_);
        if (!answer) {
            sendToLog(u"Spider couldn't find download information"_s, u"ERROR");
            return;
        }
        const auto &[file_name, size] = *answer;
        const Record probe{{u"file_name"_s, file_name.isEmpty() ? Value() : Value(file_name)},
                           {u"size"_s, size.isEmpty() ? Value() : Value(size)},
                           {u"gid"_s, text(add_link_dictionary_, u"gid"_s)}};
        // The probe is written before the signal is sent, so a receiver that reads the table
        // already finds it there.
        database_.updateDownloadTable({probe});
        Q_EMIT SPIDERSIGNAL(probe);
    } catch (const std::exception &e) {
        sendToLog(u"Spider couldn't find download information"_s, u"ERROR");
        sendToLog(QString::fromUtf8(e.what()), u"ERROR");
    }
}

RemoveItemFromSessionListThread::RemoveItemFromSessionListThread(QString gid, SessionRegistry &sessions,
                                                                 ZelvaronixDB *database, QObject *parent)
    : QThread(parent), gid_(std::move(gid)), sessions_(sessions), database_(database)
{
}

void RemoveItemFromSessionListThread::run() { removeItemFromSessionList(gid_, sessions_, database_); }

void removeItemFromSessionList(const QString &gid, SessionRegistry &sessions, ZelvaronixDB *database)
{
    // first gives the oldest session record of the gid; any newer ones are left for later calls.
    if (const std::optional<SessionRecord> record = sessions.first(gid))
        retireSession(*record, sessions, database);
}

void retireSession(const SessionRecord &record, SessionRegistry &sessions, ZelvaronixDB *database)
{
    // Waits for the session to close, but stops waiting at exit.
    while (!record.download_session->closeStatus() && running())
        QThread::msleep(100);
    // Only a closed session's status is written; a session still open at exit is dropped from the
    // registry without being written.
    if (database != nullptr && record.download_session->closeStatus()) {
        // Nothing is written while a command holds the table.
        while (checking_flag.load() != 0 && running())
            QThread::msleep(100);
        try {
            database->updateDownloadTable({record.download_session->tellStatus()});
        } catch (const std::exception &e) {
            sendToLog(u"Error occurred while updating download table"_s, u"ERROR");
            sendToLog(QString::fromUtf8(e.what()), u"ERROR");
        }
    }
    // Only this record goes: a newer session of the gid stays.
    sessions.remove(record.gid, record.download_session);
}

}  // namespace zdm::gui
