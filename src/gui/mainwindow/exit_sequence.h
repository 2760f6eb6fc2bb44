#pragma once
// The way out of the program: one object that owns the order of the exit.
//
// It tells every thread that the program ends (shutdown_notification), so
// that no queue or job starts anything new; stops every download session
// and waits for each to close; writes the sessions' last status records;
// ends every registered thread; closes the databases; deletes the hidden
// scratch files and logs "Zelvaronix closed!". Every wait is bounded: a
// session or thread that does not end in time is logged and left behind,
// never waited on for ever. Only then may the window go.

#include "storage/record.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

class QThread;

namespace zdm::gui {

class SessionRegistry;
class ThreadRegistry;

class ExitSequence {
public:
    // What the window does at its steps of the exit.
    struct Steps {
        std::function<void()> save_window;      // geometry and columns into the settings
        std::function<void()> hide_window;
        std::function<void()> stop_all;         // stopAllDownloads: queues and single downloads
        std::function<void()> hide_tray;
        // The last status record of each session that closed, for the
        // download table (the polling thread has stopped writing by then).
        std::function<void(const RecordList &)> record_statuses;
        std::function<void()> close_databases;
    };
    struct Limits {
        std::chrono::milliseconds sessions{10000};  // for all sessions to close
        std::chrono::milliseconds polling{3000};    // for the polling thread to leave its loop
        std::chrono::milliseconds threads{10000};   // for every registered thread to end
    };

    ExitSequence(SessionRegistry &sessions, ThreadRegistry &threads, QString scratch_folder);

    // Runs the exit once; a second call (a second Exit press while the first
    // one runs) does nothing and returns false. True when the sequence ran.
    bool run(const Steps &steps, const Limits &limits);
    bool started() const { return started_; }
    // The threads that had not ended when the sequence gave up on them.
    const QList<QThread *> &leftRunning() const { return left_running_; }

    // Deletes every file in `folder` whose name begins with "." (the
    // scratch files of hand-offs and imports); folders and links stay.
    static void removeHiddenFiles(const QString &folder);

private:
    void stopSessions(const Steps &steps, std::chrono::milliseconds limit);
    static void waitForPolling(std::chrono::milliseconds limit);

    SessionRegistry &sessions_;
    ThreadRegistry &threads_;
    const QString scratch_folder_;
    bool started_ = false;
    QList<QThread *> left_running_;
};

}  // namespace zdm::gui
