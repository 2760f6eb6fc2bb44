#pragma once
// The files through which browsers start this program as the native host of
// the companion extension: a host manifest per browser, and on Linux, the
// BSD systems and macOS the launcher script "zelvaronix_run_shell" in the
// configuration folder that the manifest points at. On Windows the manifest
// names the host executable and is registered in the registry instead.

#include "support/program_location.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zdm {

inline const QString kNativeHostName = QStringLiteral("com.zelvaronix.zdmchromewrapper");
inline const QString kLauncherFileName = QStringLiteral("zelvaronix_run_shell");
inline const QString kWindowsHostProgram = QStringLiteral("ZelvaronixBI");
// The launcher starts with the first of these that exists.
inline const QStringList kLauncherShells = {
    QStringLiteral("/bin/bash"), QStringLiteral("/usr/local/bin/bash"), QStringLiteral("/bin/sh"),
    QStringLiteral("/usr/local/bin/sh"), QStringLiteral("/bin/ksh"), QStringLiteral("/bin/tcsh")};

struct BrowserIntegrationResult {
    bool json_done = false;            // the manifest step succeeded
    std::optional<bool> native_done;   // the launcher step; no value on Windows
    LogEntry log;                      // empty "INITIALIZATION" text unless there is news
};

// Writes the files for one of "chrome", "chromium", "opera", "vivaldi",
// "firefox", "brave".
BrowserIntegrationResult browserIntegration(const QString &browser);

// What the files depend on, for writing them somewhere else than the running
// program would (used by browserIntegration and by tests).
struct IntegrationSetup {
    QString os;             // system name (Linux, a BSD or Darwin)
    QString home;           // the user's home folder
    QString config_folder;  // where the launcher goes
    ExecPath exec;          // the program the launcher starts
    QStringList shells = kLauncherShells;
};
// Linux, the BSD systems and macOS.
BrowserIntegrationResult browserIntegrationFor(const QString &browser, const IntegrationSetup &setup);

// The folder that holds the browser's manifest; empty for an unknown browser.
QString manifestFolder(const QString &os, const QString &browser, const QString &home);
// The manifest: JSON on one line, ", " between members, ": " after names.
QByteArray manifestText(const QString &browser, const QString &program_path);
// The launcher script for a shell and a program path (no final line feed).
QByteArray launcherText(const QString &shell, const ExecPath &exec);

}  // namespace zdm
