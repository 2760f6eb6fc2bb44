#pragma once
// The running download sessions and the background threads of the window.
// Both are reached from several threads: the polling thread, the queue
// runners, the job threads, the removal threads and the interface thread.
// Each keeps its own lock and hands out copies, so nobody calls a session
// or waits for a thread while holding it.

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

#include <QThread>

namespace zdm {
class DownloadSession;
}

namespace zdm::gui {

// A running session and the download it serves.
struct SessionRecord {
    QString gid;
    std::shared_ptr<DownloadSession> download_session;
};

class SessionRegistry {
public:
    void add(const QString &gid, std::shared_ptr<DownloadSession> session);
    // The most recent session of `gid` (a queue may have started it again
    // after a failure), or nothing.
    std::shared_ptr<DownloadSession> latest(const QString &gid) const;
    bool contains(const QString &gid) const;
    // Removes the record of `gid` with this session; false when it is gone.
    bool remove(const QString &gid, const std::shared_ptr<DownloadSession> &session);
    // The first record of `gid`, or nothing.
    std::optional<SessionRecord> first(const QString &gid) const;
    // Every record, in the order they were added.
    QList<SessionRecord> snapshot() const;
    qsizetype size() const;

private:
    mutable std::mutex mutex_;
    QList<SessionRecord> records_;
};

// Every thread started for the window, its dialogs and its queue runners;
// they stay listed until exit, when each is asked to end and waited for.
// The list holds guarded pointers: a thread object deleted early (with a
// dialog that owned it) simply drops out.
class ThreadRegistry {
public:
    // Callable from any thread.
    void add(QThread *thread);
    // The threads that still exist.
    QList<QThread *> snapshot() const;
    qsizetype size() const;
    // Asks every thread to quit and waits for them until `deadline`, one
    // deadline for all. Returns the threads that were still running then;
    // nobody waits on those any longer.
    QList<QThread *> endAll(QDeadlineTimer deadline);

private:
    mutable std::mutex mutex_;
    QList<QPointer<QThread>> threads_;
};

}  // namespace zdm::gui
