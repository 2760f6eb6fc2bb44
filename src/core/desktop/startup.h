#pragma once
// The entry that starts the program, hidden in the tray, when the user logs in.
//
//   Linux, BSD  ~/.config/autostart/zelvaronix.desktop, a desktop entry (0644;
//               the autostart folder 0755 when it has to be made)
//   macOS       ~/Library/LaunchAgents/com.zelvaronixdm.plist, a launch agent
//               loaded and unloaded with "launchctl"
//   Windows     the value "zelvaronix" of the key
//               Software\Microsoft\Windows\CurrentVersion\Run of HKEY_CURRENT_USER

#include "support/program_location.h"

#include <QByteArray>
#include <QString>

namespace zdm {

inline const QString kLaunchAgentLabel = QStringLiteral("com.zelvaronixdm.zelvaronix");
inline const QString kRunValueName = QStringLiteral("zelvaronix");

// True when this system's entry exists.
bool checkStartUp();
// Writes the entry for the program `exec` describes (getExecPath()). False
// when it could not be written.
bool addStartUp(const ExecPath &exec);
// Removes the entry.
void removeStartUp();

// The same for a given system name (Linux, a BSD or Darwin) and home folder.
struct StartUpSetup {
    QString os;
    QString home;
};
bool checkStartUpFor(const StartUpSetup &setup);
bool addStartUpFor(const StartUpSetup &setup, const ExecPath &exec);
void removeStartUpFor(const StartUpSetup &setup);

// Where the entry lives (Linux, BSD and macOS).
QString startUpEntryPath(const StartUpSetup &setup);

// The desktop entry: its lines in order, each ended by a line feed.
QByteArray desktopEntryText(const ExecPath &exec);
// The launch agent: an XML property list.
QByteArray launchAgentText(const ExecPath &exec);
// The Windows Run value: the quoted program path and " --tray".
QString runValueText(const ExecPath &exec);

}  // namespace zdm
