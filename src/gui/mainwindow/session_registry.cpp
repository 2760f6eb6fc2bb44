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
    return threads_;
}

qsizetype ThreadRegistry::size() const
{
    const std::lock_guard lock(mutex_);
    return threads_.size();
}

QList<QThread *> ThreadRegistry::endAll(std::chrono::milliseconds each)
{
    QList<QThread *> still_running;
    // Threads may register more threads while the first ones end.
    for (qsizetype done = 0;;) {
        const QList<QThread *> threads = snapshot();
        if (done >= threads.size())
            break;
        for (; done < threads.size(); ++done) {
            QThread *thread = threads.at(done);
            thread->quit();
            if (!thread->wait(QDeadlineTimer(each)))
                still_running << thread;
        }
    }
    return still_running;
}

}  // namespace zdm::gui
