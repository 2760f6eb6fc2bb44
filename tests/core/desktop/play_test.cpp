// Notification sounds: the sound of each kind on each system, the player's
// command, and playNotification against a stand-in ffplay and the real one.

#include "desktop/notifier.h"
#include "desktop/play.h"
#include "settings/settings.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QString kStereo = u"/usr/share/sounds/freedesktop/stereo/"_s;

void setSound(const QString &sound, int volume)
{
    auto settings = openSettings();
    settings->setValue(u"settings/sound"_s, sound);
    settings->setValue(u"settings/sound-volume"_s, volume);
    settings->sync();
}

QStringList errorLines()
{
    const QString path = QDir(determineConfigFolder()).filePath(QString::fromLatin1(kErrorsLogFile));
    return QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts);
}

TEST(Sounds, EachKindHasItsFileInTheSystemsSoundFolder)
{
    struct Case {
        QString sign;
        QString os;
        QString file;
    };
    const Case cases[] = {
        {Sign::ok, Os::LINUX, kStereo + u"complete.oga"_s},
        {Sign::fail, Os::LINUX, kStereo + u"dialog-error.oga"_s},
        {Sign::warning, Os::LINUX, kStereo + u"bell.oga"_s},
        {Sign::queue, Os::LINUX, kStereo + u"message.oga"_s},
        {Sign::no, Os::LINUX, QString()},
        {u"unknown"_s, Os::LINUX, QString()},
        {Sign::ok, Os::FREEBSD, u"/usr/local/share/sounds/freedesktop/stereo/complete.oga"_s},
        {Sign::fail, Os::OPENBSD, u"/usr/local/share/sounds/freedesktop/stereo/dialog-error.oga"_s},
        {Sign::warning, Os::DARWIN, u"bell.oga"_s},
        {Sign::queue, Os::WINDOWS, u"message.oga"_s},
        {Sign::no, Os::WINDOWS, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(notificationSound(c.sign, c.os), c.file) << c.sign.toStdString() << " on " << c.os.toStdString();
}

TEST(Sounds, EachSystemHasItsPlayerCommands)
{
    struct Case {
        QString os;
        QList<QStringList> commands;
    };
    const QString file = kStereo + u"bell.oga"_s;
    const Case cases[] = {
        {Os::LINUX, {{u"ffplay"_s, u"-volume"_s, u"35"_s, file, u"-autoexit"_s, u"-nodisp"_s}}},
        {Os::NETBSD, {{u"ffplay"_s, u"-volume"_s, u"35"_s, file, u"-autoexit"_s, u"-nodisp"_s}}},
        {Os::DARWIN,
         {{u"osascript"_s, u"-e"_s, u"set volume alert volume 35"_s}, {u"osascript"_s, u"-e"_s, u"beep 3"_s}}},
        {Os::WINDOWS, {{u"rundll32"_s, u"user32.dll,MessageBeep"_s}}},
        {u"Plan9"_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(soundCommands(c.os, 35, file), c.commands) << c.os.toStdString();
    EXPECT_EQ(soundCommands(Os::LINUX, 100, file, u"/opt/bin/ffplay"_s).first().first(), u"/opt/bin/ffplay"_s);
}

TEST(Sounds, FfplayPlaysTheFileAtTheVolumeToItsEnd)
{
    StandInPath path;
    path.add(u"ffplay"_s, u"sleep 0.4"_s);
    setSound(u"yes"_s, 70);
    const QString file = kStereo + u"complete.oga"_s;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(playNotification(file));
    EXPECT_GE(timer.elapsed(), 400);  // waited for the player on this thread
    const QList<QStringList> calls = path.calls(u"ffplay"_s);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first(), (QStringList{u"-volume"_s, u"70"_s, file, u"-autoexit"_s, u"-nodisp"_s}));
}

TEST(Sounds, WithSoundsOffNoPlayerStarts)
{
    StandInPath path;
    path.add(u"ffplay"_s);
    for (const QString &off : {u"no"_s, u"No"_s, QString()}) {
        setSound(off, 100);
        EXPECT_FALSE(playNotification(kStereo + u"bell.oga"_s)) << off.toStdString();
    }
    EXPECT_TRUE(path.calls(u"ffplay"_s).isEmpty());
}

TEST(Sounds, APlayerThatFailsHasItsErrorOutputLogged)
{
    StandInPath path;
    path.add(u"ffplay"_s, u"echo 'bell.oga: No such file or directory' >&2; exit 1"_s);
    setSound(u"yes"_s, 100);
    const qsizetype before = errorLines().size();
    EXPECT_FALSE(playNotification(u"/nowhere/bell.oga"_s));
    const QStringList lines = errorLines().mid(before);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith(u" - errors - ERROR - bell.oga: No such file or directory"_s))
        << lines.first().toStdString();
}

TEST(Sounds, TheRealFfplayPlaysAFreedesktopSound)
{
    const QString file = kStereo + u"complete.oga"_s;
    ASSERT_TRUE(QFile::exists(file)) << "the package sound-theme-freedesktop provides it";
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    setSound(u"yes"_s, 20);
    const qsizetype before = errorLines().size();
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(playNotification(file));
    EXPECT_GT(timer.elapsed(), 300);  // the sound lasts about a second
    EXPECT_EQ(errorLines().size(), before);
}

}  // namespace
}  // namespace zdm::test
