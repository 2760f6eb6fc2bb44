/*
 * Shows desktop notifications. notifySend plays the sign's sound on the calling thread, then
 * queues show onto this object's thread. show uses the tray icon when the setting is "QT
 * notification" or the bus was found unusable; otherwise it sends an asynchronous Notify call to
 * the freedesktop notification service, and a failed or unanswered call falls back to the tray
 * icon. bus_usable_ is set only in the constructor and only on Linux, so on other systems every
 * message goes to the tray icon.
 */
#include "bubble.h"

#include "desktop/play.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSystemTrayIcon>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

const QString kService = u"org.freedesktop.Notifications"_s;
const QString kObjectPath = u"/org/freedesktop/Notifications"_s;
const QString kApplicationName = u"Zelvaronix"_s;
const QString kQtNotification = u"QT notification"_s;

// Only Linux counts here; elsewhere the constructor returns early and bus_usable_ keeps its false
// default.
bool desktopServiceOnThisSystem() { return systemName() == Os::LINUX; }

}  // namespace

Bubble::Bubble(QSystemTrayIcon *system_tray_icon, const QDBusConnection &bus, QObject *parent)
    : QObject(parent), system_tray_icon_(system_tray_icon), bus_(bus)
{
    if (!desktopServiceOnThisSystem())
        return;
    // Checked once; a bus that fails later is caught by the error reply in sendToService instead.
    bus_usable_ = bus_.isConnected();
    if (!bus_usable_) {
        const QString reason = bus_.lastError().message();
        sendToLog(u"Desktop notifications: the session D-Bus cannot be used"_s +
                      (reason.isEmpty() ? QString() : u" ("_s + reason + u')') +
                      u"; notifications are shown by the tray icon."_s,
                  u"ERROR");
    }
}

void Bubble::notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign)
{
    const QString sound = notificationSound(sign, systemName());
    if (!sound.isEmpty())
        playNotification(sound);
    // Runs show on the thread this object lives in: queued when called from another thread,
    // directly when called from that thread.
    QMetaObject::invokeMethod(this, [this, title, text, milliseconds] { show(title, text, milliseconds); });
}

void Bubble::show(const QString &title, const QString &text, int milliseconds)
{
    const auto settings = openSettings();
    if (settingText(*settings, u"settings/notification"_s) == kQtNotification || !bus_usable_)
        showTrayMessage(title, text, milliseconds);
    else
        sendToService(title, text, milliseconds);
}

void Bubble::sendToService(const QString &title, const QString &text, int milliseconds)
{
    // Notify takes application name, replaced id (0 asks for a new notification), icon, summary,
    // body, actions, hints and expiry in milliseconds, in that order.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kObjectPath, kService, u"Notify"_s);
    const QString icon = QIcon::hasThemeIcon(kTrayIconName) ? kTrayIconName : QString();
    call << kApplicationName << 0U << icon << title << text << QStringList() << QVariantMap() << milliseconds;
    // Past reply_timeout_ms_ the pending call finishes with an error, which the handler below
    // turns into a tray message.
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, reply_timeout_ms_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, title, text, milliseconds] {
                watcher->deleteLater();
                if (watcher->isError())
                    showTrayMessage(title, text, milliseconds);
            });
}

void Bubble::showTrayMessage(const QString &title, const QString &text, int milliseconds)
{
    // The QPointer turns null once the tray icon is destroyed, so the message is dropped instead.
    if (!system_tray_icon_)
        return;
    system_tray_icon_->showMessage(title, text, trayIcon(), milliseconds);
    Q_EMIT TRAY_MESSAGE_SIGNAL(title, text, milliseconds);
}

}  // namespace zdm::gui
