#pragma once
// Notification sounds. On Linux and the BSD systems the freedesktop sound
// theme's files are played with ffplay; macOS and Windows play the system's
// alert sound instead of the file.

#include <QList>
#include <QString>
#include <QStringList>

namespace zdm {

// The sound theme's file for a sign ("complete.oga" for "ok" ...); empty
// for "no" and for signs without a sound.
QString soundFileName(const QString &sign);

// The folder of the freedesktop "stereo" sounds on `os` (with its trailing
// slash); empty where the bare file name is handed on.
QString soundFolder(const QString &os);

// The file to play for a sign on `os`; empty when the sign plays nothing.
QString notificationSound(const QString &sign, const QString &os);

// The commands that play `file` at `volume` (0 to 100) on `os`, run one after
// the other. `player` is the ffplay command to run on Linux and the BSD
// systems.
QList<QStringList> soundCommands(const QString &os, int volume, const QString &file,
                                 const QString &player = QStringLiteral("ffplay"));

// Plays one sound file to its end on the calling thread when the setting
// "settings/sound" is "yes", at "settings/sound-volume". A player that
// fails has its error output logged (type "ERROR"). True when a sound was
// played without an error.
bool playNotification(const QString &file);

}  // namespace zdm
