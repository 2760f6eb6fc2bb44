#pragma once
// The one way the program tells the user something in the background: a
// desktop notification with the sound of its kind. The interface library
// implements it with the desktop's notification service and the tray icon;
// the command-line downloader and the tests implement it in a few lines.

#include <QString>

namespace zdm {

// Kinds of notification ("sign") and the sound each one plays.
namespace Sign {
inline const QString ok = QStringLiteral("ok");            // a download completed
inline const QString fail = QStringLiteral("fail");        // errors and refused operations
inline const QString warning = QStringLiteral("warning");  // warnings, shutdown announcements
inline const QString queue = QStringLiteral("queue");      // a queue completed
inline const QString no = QStringLiteral("no");            // plain information, no sound
}  // namespace Sign

class Notifier {
public:
    virtual ~Notifier() = default;
    // Callable from any thread. `milliseconds` is how long the notification stays.
    virtual void notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign) = 0;
};

// notifySend(title, text, time, sign, parent) as callers write it, with the
// main window (or whoever runs the session) as `parent`.
inline void notifySend(const QString &title, const QString &text, int time, const QString &sign, Notifier &parent)
{
    parent.notifySend(title, text, time, sign);
}

}  // namespace zdm
