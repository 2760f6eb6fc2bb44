/*
 * Chooses and plays the notification sound for a sign. notificationSound maps a sign to a
 * freedesktop sound file, and soundCommands turns the file, volume and system into external
 * commands. playNotification reads the sound settings, runs those commands in order on the calling
 * thread and logs each one that fails.
 */
#include "play.h"

#include "desktop/notifier.h"
#include "settings/settings.h"
#include "support/constants.h"
#include "support/logger.h"
#include "support/program_location.h"
#include "support/useful_tools.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// A notification sound lasts a second or two; a player still running after
// this long is stuck and is ended, so that the thread waiting for it goes on.
constexpr int kPlayerTimeLimitMs = 60000;

}  // namespace

QString soundFileName(const QString &sign)
{
    if (sign == Sign::ok)
        return u"complete.oga"_s;
    if (sign == Sign::fail)
        return u"dialog-error.oga"_s;
    if (sign == Sign::warning)
        return u"bell.oga"_s;
    if (sign == Sign::queue)
        return u"message.oga"_s;
    // Sign::no and any unknown sign give an empty name, which notificationSound turns into an
    // empty path.
    return QString();
}

QString soundFolder(const QString &os)
{
    if (os == Os::LINUX)
        return u"/usr/share/sounds/freedesktop/stereo/"_s;
    if (Os::BSD_FAMILY.contains(os))
        return u"/usr/local/share/sounds/freedesktop/stereo/"_s;
    // macOS and Windows get no folder; their commands do not use the file.
    return QString();
}

QString notificationSound(const QString &sign, const QString &os)
{
    const QString name = soundFileName(sign);
    return name.isEmpty() ? QString() : soundFolder(os) + name;
}

QList<QStringList> soundCommands(const QString &os, int volume, const QString &file, const QString &player)
{
    const QString level = QString::number(volume);
    if (Os::UNIX_LIKE.contains(os))
        return {{player, u"-volume"_s, level, file, u"-autoexit"_s, u"-nodisp"_s}};
    if (os == Os::DARWIN) {
        // The alert volume is set first, then three beeps are played.
        return {{u"osascript"_s, u"-e"_s, u"set volume alert volume "_s + level},
                {u"osascript"_s, u"-e"_s, u"beep 3"_s}};
    }
    if (os == Os::WINDOWS)
        return {{u"rundll32"_s, u"user32.dll,MessageBeep"_s}};
    // An unknown system gets no commands, which playNotification reports as nothing played.
    return {};
}

bool playNotification(const QString &file)
{
    const auto settings = openSettings();
    if (!settingFlag(*settings, u"settings/sound"_s))
        return false;
    const int volume = settingInt(*settings, u"settings/sound-volume"_s, 100);
    const QString os = systemName();
    // ffplay is looked up only where it is used; elsewhere the player argument is ignored.
    const QString player = Os::UNIX_LIKE.contains(os) ? findExternalAppPath(u"ffplay"_s).command : QString();

    bool played = true;
    const QList<QStringList> commands = soundCommands(os, volume, file, player);
    // Every command runs even after an earlier one fails, so on macOS the beep still plays if
    // setting the volume failed; each failure is logged on its own.
    for (const QStringList &command : commands) {
        const CommandResult result = runCommand(command, kPlayerTimeLimitMs);
        if (result.succeeded())
            continue;
        played = false;
        if (!result.started) {
            sendToLog(command.first() + u" could not be started to play "_s + file, u"ERROR");
        } else if (!result.finished) {
            sendToLog(command.first() + u" did not finish playing "_s + file + u" and was stopped"_s, u"ERROR");
        } else {
            // The player's own error output is preferred as the log text; the generic line is used
            // only when it printed nothing.
            const QString output = QString::fromLocal8Bit(result.standard_error).trimmed();
            sendToLog(output.isEmpty() ? command.first() + u" failed to play "_s + file : output, u"ERROR");
        }
    }
    return played && !commands.isEmpty();
}

}  // namespace zdm
