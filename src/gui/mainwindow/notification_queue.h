#pragma once
// Hands notifications to one worker thread, in the order they were sent, so
// that the sound and the desktop message never hold the caller (the
// interface thread in particular).

#include "desktop/notifier.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zdm::gui {

class NotificationQueue : public Notifier {
public:
    // `target` shows the notifications; it must outlive the queue.
    explicit NotificationQueue(Notifier &target);
    // Lets the notifications already queued go out, then ends the worker.
    ~NotificationQueue() override;
    NotificationQueue(const NotificationQueue &) = delete;
    NotificationQueue &operator=(const NotificationQueue &) = delete;

    // Callable from any thread; returns at once.
    void notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign) override;

private:
    struct Note {
        QString title;
        QString text;
        int milliseconds;
        QString sign;
    };
    void run(const std::stop_token &stop);

    Notifier &target_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Note> notes_;
    std::jthread worker_;
};

}  // namespace zdm::gui
