#pragma once
// Desktop notifications: the sound of the notification's kind, then the
// message through the desktop's notification service on the session D-Bus,
// or as a message of the tray icon when the user chose "QT notification",
// when the service cannot be reached or when it does not answer.

#include "desktop/notifier.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

class QSystemTrayIcon;

namespace zdm::gui {

class Bubble : public QObject, public Notifier {
    Q_OBJECT
public:
    // Built on the interface thread with the main window's tray icon (which
    // may be missing: tray messages are then dropped). `bus` is the session
    // bus; when it cannot be used on Linux, one "ERROR" line says so.
    explicit Bubble(QSystemTrayIcon *system_tray_icon, const QDBusConnection &bus = QDBusConnection::sessionBus(),
                    QObject *parent = nullptr);

    // Callable from any thread: plays the sign's sound to its end on the
    // calling thread, then shows the notification from the interface thread.
    void notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign) override;

    // How long the notification service may take to answer before the tray
    // icon shows the message instead.
    void setReplyTimeout(int milliseconds) { reply_timeout_ms_ = milliseconds; }
    bool busUsable() const { return bus_usable_; }

Q_SIGNALS:
    // A message was handed to the tray icon.
    void TRAY_MESSAGE_SIGNAL(const QString &title, const QString &text, int milliseconds);

private:
    void show(const QString &title, const QString &text, int milliseconds);
    void sendToService(const QString &title, const QString &text, int milliseconds);
    void showTrayMessage(const QString &title, const QString &text, int milliseconds);

    QPointer<QSystemTrayIcon> system_tray_icon_;
    QDBusConnection bus_;
    bool bus_usable_ = false;
    int reply_timeout_ms_ = 5000;
};

}  // namespace zdm::gui
