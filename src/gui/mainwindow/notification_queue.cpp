/*
 * A single-consumer queue. notifySend appends a Note under mutex_ and wakes the jthread, which
 * run() drives. run() pops notes in order and passes each to target_. The destructor requests
 * stop, wakes the worker and joins it.
 */
#include "mainwindow/notification_queue.h"

namespace zdm::gui {

// worker_ is declared last, so the mutex, condition variable and deque already exist when the
// thread starts.
NotificationQueue::NotificationQueue(Notifier &target)
    : target_(target), worker_([this](const std::stop_token &stop) { run(stop); })
{
}

NotificationQueue::~NotificationQueue()
{
    worker_.request_stop();
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void NotificationQueue::notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign)
{
    {
        const std::lock_guard lock(mutex_);
        notes_.push_back(Note{title, text, milliseconds, sign});
    }
    wake_.notify_one();
}

void NotificationQueue::run(const std::stop_token &stop)
{
    for (;;) {
        Note note;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !notes_.empty(); });
            if (notes_.empty())
                return;  // asked to stop with nothing left to send
            note = std::move(notes_.front());
            notes_.pop_front();
        }
        // The note is forwarded outside the lock, so callers can queue more notes while one is
        // being shown.
        target_.notifySend(note.title, note.text, note.milliseconds, note.sign);
    }
}

}  // namespace zdm::gui
