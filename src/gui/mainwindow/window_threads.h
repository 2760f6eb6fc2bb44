#pragma once
// The window's background threads that tick or wait: the status poll, the
// table lock's waiter and its release after a burst of move presses, the
// selection ticker, the name-and-size probe of a new download and the
// removal of an ended session. Each reports only through queued signals
// and ends its loop once shutdown_notification leaves 0.

#include "storage/record.h"

#include <QString>
#include <QThread>

namespace zdm {
class ZelvaronixDB;
}

namespace zdm::gui {

class SessionRegistry;
struct SessionRecord;

// Every 0.2 s asks each running session for its status record and hands
// the list to the interface thread; writes it to the download table in the
// fifth cycle and every sixth after. Pauses while a command holds the table.
class CheckDownloadInfoThread : public QThread {
    Q_OBJECT
public:
    CheckDownloadInfoThread(const SessionRegistry &sessions, ZelvaronixDB &database, QObject *parent = nullptr);

Q_SIGNALS:
    void DOWNLOAD_INFO_SIGNAL(const zdm::RecordList &records);

protected:
    void run() override;

private:
    const SessionRegistry &sessions_;
    ZelvaronixDB &database_;
};

// Asks for the table lock and sends QTABLEREADY once the polling thread has
// granted it; ends without sending when the program exits first.
class WaitThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

Q_SIGNALS:
    void QTABLEREADY();

protected:
    void run() override;
};

// Releases the table lock two seconds after the last move press.
class ButtonPressedThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() override;
};

// Ticks every 0.2 s so the window can set its actions for the selection.
class CheckSelectedRowThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

Q_SIGNALS:
    void CHECKSELECTEDROWSIGNAL();

protected:
    void run() override;
};

// Probes a new download's link for its name and size, writes them to the
// download table and sends them; a failed probe sends nothing.
class SpiderThread : public QThread {
    Q_OBJECT
public:
    SpiderThread(Record add_link_dictionary, ZelvaronixDB &database, QObject *parent = nullptr);

Q_SIGNALS:
    void SPIDERSIGNAL(const zdm::Record &probe);

protected:
    void run() override;

private:
    const Record add_link_dictionary_;
    ZelvaronixDB &database_;
};

// Waits until the first session of `gid` has closed, then removes it from
// the running sessions. With a database, the session's last status record
// is written first: the polling thread writes only every sixth cycle, and a
// session that closed in between would leave its row saying "downloading".
class RemoveItemFromSessionListThread : public QThread {
    Q_OBJECT
public:
    RemoveItemFromSessionListThread(QString gid, SessionRegistry &sessions, ZelvaronixDB *database = nullptr,
                                    QObject *parent = nullptr);

protected:
    void run() override;

private:
    const QString gid_;
    SessionRegistry &sessions_;
    ZelvaronixDB *database_;
};

// removeItemFromSessionList: the work of the thread above, for callers that
// already run off the interface thread.
void removeItemFromSessionList(const QString &gid, SessionRegistry &sessions, ZelvaronixDB *database = nullptr);
// The same for one given session record (`record.gid` may have newer ones).
void retireSession(const SessionRecord &record, SessionRegistry &sessions, ZelvaronixDB *database = nullptr);

}  // namespace zdm::gui
