// Desktop notifications against a real session bus: this program runs under
// dbus-run-session, and the tests start a notification service of their own
// (zdm_notification_service) on that bus. Sounds go to a stand-in ffplay.

#include "child_process.h"
#include "test_env.h"

#include "bubble/bubble.h"
#include "desktop/notifier.h"
#include "settings/settings.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Prefix of the sound paths expected as ffplay's third argument. Each case appends the file name
// of its sign's sound to it.
const QString kStereo = u"/usr/share/sounds/freedesktop/stereo/"_s;

// The notification service, started on the test's bus and ended by its PID.
class NotificationService {
public:
    // Makes a scratch folder and starts the service program with the record file and the mode as
    // arguments. It then polls the service's output file for "ready" for at most 10000 ms, so
    // ready_ stays false if that word never appears.
    explicit NotificationService(const QString &mode)
        : folder_(makeScratchDir(u"notifications"_s)), record_(folder_ + u"/calls.jsonl"_s)
    {
        const QString output = folder_ + u"/service.out"_s;
        process_.start(QStringLiteral(ZDM_NOTIFICATION_SERVICE), {record_, mode}, output);
        ready_ = waitUntil([&] { return readWholeFile(output).contains("ready"); }, 10000);
    }
    bool ready() const { return ready_; }
    // Reads the record file afresh on every call, so the list grows as the service records calls.
    // Each non-empty line is parsed as one JSON object; a line that does not parse gives an empty
    // object.
    QList<QJsonObject> calls() const
    {
        QList<QJsonObject> result;
        // The newline after the last record leaves an empty final piece, which the isEmpty check
        // skips.
        const QList<QByteArray> lines = readWholeFile(record_).split('\n');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                result << QJsonDocument::fromJson(line).object();
        }
        return result;
    }

private:
    QString folder_;
    QString record_;
    ChildProcess process_;
    bool ready_ = false;
};

// Writes the notification mode, the sound switch and a volume of 60, then syncs before the test
// builds a Bubble. The 60 comes back as ffplay's "-volume" argument in the first test.
void setSettings(const QString &notification, const QString &sound)
{
    auto settings = openSettings();
    settings->setValue(u"settings/notification"_s, notification);
    settings->setValue(u"settings/sound"_s, sound);
    settings->setValue(u"settings/sound-volume"_s, 60);
    settings->sync();
}

// Non-empty lines of the errors log in the config folder. Tests compare the count before and after
// an action to see how many entries it added.
QStringList errorLines()
{
    const QString path = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    return QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts);
}

class Bubbles : public ::testing::Test {
protected:
    // Stops at once without a session bus. Otherwise resets to native notifications without sound
    // and clears the icon theme, so a theme set by one test cannot reach the next.
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "the test runs under dbus-run-session";
        setSettings(u"Native notification"_s, u"no"_s);
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(QString());
    }

    // Waits (running the event loop) until `count` tray messages were shown.
    static bool waitForTray(QSignalSpy &spy, int count, int timeout_ms = 5000)
    {
        // qWaitFor keeps the event loop running while it waits, so signals queued from other
        // threads are delivered and counted.
        return QTest::qWaitFor([&] { return spy.size() >= count; }, timeout_ms);
    }
    // Waits up to 5 s until the service has recorded at least `count` calls in total.
    static bool waitForCalls(const NotificationService &service, int count)
    {
        return QTest::qWaitFor([&] { return service.calls().size() >= count; }, 5000);
    }

    // Fixture member, so it outlives every Bubble built in a test body that points at it.
    QSystemTrayIcon tray_;
};

// For each sign, one notification must reach the service with the exact Notify arguments, and the
// sign's sound must play; the tray must never be used.
TEST_F(Bubbles, NotifyCarriesTheExactArgumentsAndEachKindItsSound)
{
    NotificationService service(u"answer"_s);
    ASSERT_TRUE(service.ready());
    StandInPath path;
    path.add(u"ffplay"_s);
    setSettings(u"Native notification"_s, u"yes"_s);
    gui::Bubble bubble(&tray_);
    ASSERT_TRUE(bubble.busUsable());
    // Counts tray messages; with an answering service the count must stay 0 to the end.
    QSignalSpy tray(&bubble, &gui::Bubble::TRAY_MESSAGE_SIGNAL);

    struct Case {
        QString sign;
        int milliseconds;
        QString sound;  // empty: none
    };
    // Each sign with its timeout and expected sound; Sign::no expects no sound at all.
    const Case cases[] = {
        {Sign::ok, 5000, u"complete.oga"_s},  {Sign::fail, 10000, u"dialog-error.oga"_s},
        {Sign::warning, 15000, u"bell.oga"_s}, {Sign::queue, 5000, u"message.oga"_s},
        {Sign::no, 10000, QString()},
    };
    // Running count of expected ffplay runs: after ok, fail, warning and queue it is 4, and the no
    // case expects it still at 4.
    int sounds = 0;
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case &c = cases[i];
        const QString title = u"Download Complete "_s + c.sign;
        const QString text = u"<b>debian.iso</b> is downloaded — ✓"_s;
        bubble.notifySend(title, text, c.milliseconds, c.sign);
        // Calls pile up in the record file across iterations, so case i waits for i + 1 of them
        // and reads entry i.
        ASSERT_TRUE(waitForCalls(service, i + 1)) << c.sign.toStdString();
        const QJsonObject call = service.calls().at(i);
        // D-Bus signature: a string, a uint32, three strings, a string array, a string-to-variant
        // dict, then an int32.
        EXPECT_EQ(call[u"signature"_s].toString(), u"susssasa{sv}i"_s);
        EXPECT_EQ(call[u"app_name"_s].toString(), u"Zelvaronix"_s);
        EXPECT_EQ(call[u"replaces_id"_s].toInteger(), 0);
        EXPECT_EQ(call[u"app_icon"_s].toString(), QString());
        EXPECT_EQ(call[u"summary"_s].toString(), title);
        EXPECT_EQ(call[u"body"_s].toString(), text);
        EXPECT_TRUE(call[u"actions"_s].toArray().isEmpty());
        EXPECT_EQ(call[u"hints"_s].toObject(), QJsonObject());
        EXPECT_EQ(call[u"expire_timeout"_s].toInt(), c.milliseconds);

        // Holds every ffplay run so far, so its size is compared with the running count.
        const QList<QStringList> played = path.calls(u"ffplay"_s);
        if (!c.sound.isEmpty()) {
            ASSERT_EQ(played.size(), ++sounds) << c.sign.toStdString();
            // Volume from the settings, the full sound path, then the flags that end playback at
            // the end of the file and show no window.
            EXPECT_EQ(played.last(), (QStringList{u"-volume"_s, u"60"_s, kStereo + c.sound, u"-autoexit"_s, u"-nodisp"_s}));
        } else {
            EXPECT_EQ(played.size(), sounds) << "the sign \"no\" plays nothing";
        }
    }
    EXPECT_EQ(tray.size(), 0);
}

// A one-directory scalable theme holding "zelvaronix-tray.svg" is made current. The icon name, not
// a path, must appear as app_icon.
TEST_F(Bubbles, TheDesktopThemesTrayIconNamesTheNotification)
{
    const QString folder = makeScratchDir(u"icons"_s);
    writeFile(folder + u"/zdmtest/index.theme"_s,
              "[Icon Theme]\nName=zdmtest\nDirectories=apps\n\n[apps]\nSize=48\nType=Scalable\n");
    writeFile(folder + u"/zdmtest/apps/zelvaronix-tray.svg"_s,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect width=\"16\" height=\"16\"/></svg>");
    QIcon::setThemeSearchPaths({folder});
    QIcon::setThemeName(u"zdmtest"_s);
    NotificationService service(u"answer"_s);
    ASSERT_TRUE(service.ready());
    gui::Bubble bubble(&tray_);
    bubble.notifySend(u"Queue"_s, u"Night queue is finished"_s, 10000, Sign::queue);
    ASSERT_TRUE(waitForCalls(service, 1));
    EXPECT_EQ(service.calls().first()[u"app_icon"_s].toString(), u"zelvaronix-tray"_s);
}

// The ffplay script sleeps 0.5 s, then writes the epoch time in milliseconds. A blocked notifySend
// must take at least 500 ms, and the service must receive the call no earlier than that time.
TEST_F(Bubbles, TheSoundPlaysToItsEndOnTheCallingThreadBeforeTheNotification)
{
    NotificationService service(u"answer"_s);
    ASSERT_TRUE(service.ready());
    StandInPath path;
    const QString ended = path.folder() + u"/ended"_s;
    path.add(u"ffplay"_s, u"sleep 0.5; date +%s%3N > '"_s + ended + u'\'');
    setSettings(u"Native notification"_s, u"yes"_s);
    gui::Bubble bubble(&tray_);

    qint64 call_ms = 0;
    // A plain std::thread with no Qt event loop of its own calls notifySend.
    std::thread caller([&] {
        QElapsedTimer timer;
        timer.start();
        bubble.notifySend(u"Error"_s, u"The link is not valid"_s, 5000, Sign::fail);
        call_ms = timer.elapsed();
    });
    // The main thread runs the event loop in 50 ms slices while the caller blocks, so work handed
    // to the main thread can proceed. The loop ends once call_ms is non-zero.
    while (!QTest::qWaitFor([&] { return call_ms > 0; }, 50)) {
    }
    caller.join();
    EXPECT_GE(call_ms, 500);
    ASSERT_TRUE(waitForCalls(service, 1));
    const qint64 sound_ended = readFile(ended).trimmed().toLongLong();
    ASSERT_GT(sound_ended, 0);
    // Both values are milliseconds since the epoch, so the service's receive time must not be
    // earlier than the end of the sound.
    EXPECT_GE(service.calls().first()[u"received_ms"_s].toInteger(), sound_ended);
}

// In Qt notification mode, a call from another thread must reach the tray only through the signal
// emitted on the main thread, and must never reach the service.
TEST_F(Bubbles, QtNotificationShowsTheTrayMessageFromTheInterfaceThread)
{
    NotificationService service(u"answer"_s);
    ASSERT_TRUE(service.ready());
    setSettings(u"QT notification"_s, u"no"_s);
    gui::Bubble bubble(&tray_);
    QSignalSpy tray(&bubble, &gui::Bubble::TRAY_MESSAGE_SIGNAL);
    QThread *shown_on = nullptr;
    // DirectConnection runs the lambda in the emitting thread, so shown_on records which thread
    // emitted the tray signal.
    QObject::connect(&bubble, &gui::Bubble::TRAY_MESSAGE_SIGNAL, &bubble, [&] { shown_on = QThread::currentThread(); },
                     Qt::DirectConnection);

    std::thread caller([&] { bubble.notifySend(u"Shutdown"_s, u"The computer shuts down in 1 minute"_s, 15000, Sign::warning); });
    caller.join();
    ASSERT_TRUE(waitForTray(tray, 1));
    EXPECT_EQ(tray.first(), (QVariantList{u"Shutdown"_s, u"The computer shuts down in 1 minute"_s, 15000}));
    EXPECT_EQ(shown_on, QCoreApplication::instance()->thread());
    // Gives any D-Bus call time to reach the record file before checking that none came.
    QTest::qWait(300);
    EXPECT_TRUE(service.calls().isEmpty());
}

// No service is started: the bus itself works, but Notify has no receiver, so the tray must show
// the message.
TEST_F(Bubbles, WithoutANotificationServiceTheTrayIconShowsTheMessage)
{
    gui::Bubble bubble(&tray_);
    ASSERT_TRUE(bubble.busUsable());
    QSignalSpy tray(&bubble, &gui::Bubble::TRAY_MESSAGE_SIGNAL);
    bubble.notifySend(u"Download Complete"_s, u"notes.pdf"_s, 10000, Sign::ok);
    ASSERT_TRUE(waitForTray(tray, 1));
    EXPECT_EQ(tray.first(), (QVariantList{u"Download Complete"_s, u"notes.pdf"_s, 10000}));
}

// In silent mode the service records the call but never replies. With a 300 ms reply timeout, the
// tray shows the message after at least 250 ms, and the one recorded call proves the request
// reached the service.
TEST_F(Bubbles, AServiceThatNeverAnswersGivesWayToTheTrayIcon)
{
    NotificationService service(u"silent"_s);
    ASSERT_TRUE(service.ready());
    gui::Bubble bubble(&tray_);
    bubble.setReplyTimeout(300);
    QSignalSpy tray(&bubble, &gui::Bubble::TRAY_MESSAGE_SIGNAL);
    QElapsedTimer timer;
    timer.start();
    bubble.notifySend(u"Error"_s, u"Stopped"_s, 5000, Sign::no);
    ASSERT_TRUE(waitForTray(tray, 1));
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_EQ(service.calls().size(), 1);
}

// A connection to a socket that does not exist is never connected. The Bubble logs one error when
// it is built; the two later sends go to the tray and add no further log lines.
TEST_F(Bubbles, ABusThatCannotBeUsedIsLoggedOnceAndTheTrayIconShowsTheMessages)
{
    const QDBusConnection broken = QDBusConnection::connectToBus(u"unix:path=/nonexistent/zdm-bus"_s, u"zdm-broken-bus"_s);
    ASSERT_FALSE(broken.isConnected());
    // Counting the existing lines first lets mid(before) return only the lines written by this
    // Bubble.
    const qsizetype before = errorLines().size();
    gui::Bubble bubble(&tray_, broken);
    EXPECT_FALSE(bubble.busUsable());
    const QStringList logged = errorLines().mid(before);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains(u" - errors - ERROR - Desktop notifications: the session D-Bus cannot be used"_s))
        << logged.first().toStdString();

    QSignalSpy tray(&bubble, &gui::Bubble::TRAY_MESSAGE_SIGNAL);
    bubble.notifySend(u"One"_s, u"first"_s, 5000, Sign::no);
    bubble.notifySend(u"Two"_s, u"second"_s, 5000, Sign::no);
    ASSERT_TRUE(waitForTray(tray, 2));
    EXPECT_EQ(tray.at(1).at(0).toString(), u"Two"_s);
    // Still before + 1 after two sends: only the entry from construction.
    EXPECT_EQ(errorLines().size(), before + 1);
}

}  // namespace
}  // namespace zdm::test
