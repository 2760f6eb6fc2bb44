/*
 * Keeps the running download sessions and the window's threads, each list behind its own mutex
 * held for a single list operation, so callers query a session or wait on a thread with no lock
 * held. A gid may have several session records: latest searches from the newest end, first from
 * the oldest, and remove needs both the gid and the very session pointer. endAll repeats its
 * quit-and-wait pass until a snapshot holds no thread it has not yet asked.
 */
#include "mainwindow/session_registry.h"

#include "engine/download_session.h"

#include <QThread>

namespace zdm::gui {

void SessionRegistry::add(const QString &gid, std::shared_ptr<DownloadSession> session)
{
    const std::lock_guard lock(mutex_);
    records_.append(SessionRecord{gid, std::move(session)});
}

std::shared_ptr<DownloadSession> SessionRegistry::latest(const QString &gid) const
{
    const std::lock_guard lock(mutex_);
    // Searching from the back means that with records A1, B, A2 the gid A gives A2.
    for (auto it = records_.crbegin(); it != records_.crend(); ++it) {
        if (it->gid == gid)
            return it->download_session;
    }
    return nullptr;
}

bool SessionRegistry::contains(const QString &gid) const { return latest(gid) != nullptr; }

bool SessionRegistry::remove(const QString &gid, const std::shared_ptr<DownloadSession> &session)
{
    const std::lock_guard lock(mutex_);
    for (auto it = records_.begin(); it != records_.end(); ++it) {
        // Matching the pointer as well keeps the retirement of an older session from dropping a
        // newer session of the same gid.
        if (it->gid == gid && it->download_session == session) {
            records_.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<SessionRecord> SessionRegistry::first(const QString &gid) const
{
    const std::lock_guard lock(mutex_);
    for (const SessionRecord &record : records_) {
        if (record.gid == gid)
            return record;
    }
    return std::nullopt;
}

QList<SessionRecord> SessionRegistry::snapshot() const
{
    const std::lock_guard lock(mutex_);
    return records_;
}

qsizetype SessionRegistry::size() const
{
    const std::lock_guard lock(mutex_);
    return records_.size();
}

void ThreadRegistry::add(QThread *thread)
{
    const std::lock_guard lock(mutex_);
    threads_.append(thread);
}

QList<QThread *> ThreadRegistry::snapshot() const
{
    const std::lock_guard lock(mutex_);
    QList<QThread *> threads;
    // A deleted thread's guarded pointer reads as null and is skipped here, but its entry stays in
    // threads_.
    for (const QPointer<QThread> &thread : threads_) {
        if (thread)
            threads << thread.data();
    }
    return threads;
}

qsizetype ThreadRegistry::size() const { return snapshot().size(); }

QList<QThread *> ThreadRegistry::endAll(QDeadlineTimer deadline)
{
    QList<QThread *> still_running;
    QList<QThread *> asked;
    // Threads may register more threads while the first ones end.
    for (;;) {
        QList<QThread *> fresh;
        for (QThread *thread : snapshot()) {
            if (!asked.contains(thread))
                fresh << thread;
        }
        if (fresh.isEmpty())
            break;
        for (QThread *thread : fresh) {
            asked << thread;
            thread->quit();
        }
        for (QThread *thread : fresh) {
            // All waits share one deadline, so once it has passed each later wait returns at once
            // and an unfinished thread is listed.
            if (!thread->wait(deadline))
                still_running << thread;
        }
    }
    return still_running;
}

}  // namespace zdm::gui
