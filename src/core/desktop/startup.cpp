/*
 * Creates, checks and removes the per-user login entry that starts the program with "--tray". On
 * Windows builds it works on a value under the current user's Run registry key. Elsewhere a
 * StartUpSetup of system name and home folder decides the file path. The code then writes a
 * desktop entry or, on Darwin, a launch agent property list that launchctl loads or unloads. The
 * parameterless functions on non-Windows builds only build a setup from systemName() and
 * QDir::homePath() and forward to the "For" variants.
 */
#include "desktop/startup.h"

#include "support/constants.h"
#include "support/fs_path.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Octal 0755: the owner may read, write and enter; group and others may read and enter.
constexpr QFileDevice::Permissions kFolderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther;
// Octal 0644: the owner reads and writes, group and others only read.
constexpr QFileDevice::Permissions kFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Only the exact Darwin name picks the launch agent; every other name, an unknown one included,
// gets the desktop-entry path.
bool isMac(const StartUpSetup &setup) { return setup.os == Os::DARWIN; }

// Replaces the file as a whole, written beside it and renamed into place: a
// link in its place is replaced, not followed.
bool writeEntry(const QString &path, const QByteArray &content)
{
    // The unique suffix replaces the X's and keeps the temporary file in the target's folder, so
    // the rename below moves it within that folder.
    QTemporaryFile file(path + u".XXXXXX"_s);
    // Any short write or failed flush or chmod returns false, and the still-active auto-remove
    // deletes the temporary file when `file` leaves scope.
    if (!file.open() || file.write(content) != content.size() || !file.flush() || !file.setPermissions(kFileMode))
        return false;
    file.close();
    std::error_code error;
    // The entry appears under its name only complete, so a reader never sees half of it; a failed
    // rename leaves the temporary to auto-remove.
    std::filesystem::rename(toFsPath(file.fileName()), toFsPath(path), error);
    if (error)
        return false;
    // Auto-remove is turned off only after a successful rename, so the destructor no longer acts
    // on the moved file.
    file.setAutoRemove(false);
    return true;
}

// Makes `folder` with `mode` when missing; its parents get the usual mode.
bool makeFolder(const QString &folder, QFileDevice::Permissions mode)
{
    // An existing folder keeps its current mode; only a folder made here gets `mode`.
    if (QFileInfo(folder).isDir())
        return true;
    // setPermissions touches only the last folder; any parents mkpath makes keep the default mode.
    return QDir().mkpath(folder) && QFile::setPermissions(folder, mode);
}

}  // namespace

// Both paths are joined onto the given home folder, so the result does not depend on the running
// user's real home.
QString startUpEntryPath(const StartUpSetup &setup)
{
    const QDir home(setup.home);
    if (isMac(setup))
        return home.filePath(u"Library/LaunchAgents/com.zelvaronixdm.plist"_s);
    return home.filePath(u".config/autostart/zelvaronix.desktop"_s);
}

// The Exec line uses modified_exec_file_path, while the Run value and the launch agent use
// exec_file_path.
QByteArray desktopEntryText(const ExecPath &exec)
{
    const QStringList lines = {
        u"[Desktop Entry]"_s,
        u"Name=Zelvaronix Download Manager"_s,
        u"Name[fa]=مدیر بارگیری زلوارونیکس"_s,
        u"Comment=Download Manager"_s,
        u"GenericName=Download Manager"_s,
        u"GenericName[fa]=نرم افزار مدیریت بارگیری"_s,
        u"Keywords=Internet;WWW;Web;"_s,
        u"Terminal=false"_s,
        u"Type=Application"_s,
        u"Categories=Qt;Network;"_s,
        u"StartupNotify=true"_s,
        u"Exec="_s + exec.modified_exec_file_path + u" --tray"_s,
        u"Icon="_s + kApplicationId,
        u"StartupWMClass=zelvaronix-download-Manager"_s,
    };
    return (lines.join(u'\n') + u'\n').toUtf8();
}

QByteArray launchAgentText(const ExecPath &exec)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1);  // one tab
    xml.writeStartDocument();
    xml.writeDTD(u"<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"_s);
    xml.writeStartElement(u"plist"_s);
    xml.writeAttribute(u"version"_s, u"1.0"_s);
    xml.writeStartElement(u"dict"_s);
    xml.writeTextElement(u"key"_s, u"Label"_s);
    xml.writeTextElement(u"string"_s, kLaunchAgentLabel);
    xml.writeTextElement(u"key"_s, u"Program"_s);
    xml.writeTextElement(u"string"_s, exec.exec_file_path);
    xml.writeTextElement(u"key"_s, u"ProgramArguments"_s);
    xml.writeStartElement(u"array"_s);
    xml.writeTextElement(u"string"_s, exec.exec_file_path);
    xml.writeTextElement(u"string"_s, u"--tray"_s);
    xml.writeEndElement();
    xml.writeTextElement(u"key"_s, u"RunAtLoad"_s);
    // A plist boolean is an empty element, here <true/>.
    xml.writeEmptyElement(u"true"_s);
    // The two end calls close the dict and then the plist element.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

QString runValueText(const ExecPath &exec)
{
    // The quotes keep a path with spaces one argument, for example C:\Program Files\a\b.exe
    // becomes "C:\Program Files\a\b.exe" --tray.
    return u'"' + exec.exec_file_path + u"\" --tray"_s;
}

bool checkStartUpFor(const StartUpSetup &setup)
{
    // Only the file's existence is checked; neither its contents nor the launchctl state are.
    return QFileInfo::exists(startUpEntryPath(setup));
}

bool addStartUpFor(const StartUpSetup &setup, const ExecPath &exec)
{
    const QString path = startUpEntryPath(setup);
    const QString folder = QFileInfo(path).absolutePath();
    if (isMac(setup)) {
        // A failure to make the folder or write the file returns false before launchctl runs.
        if (!makeFolder(folder, kFolderMode) || !writeEntry(path, launchAgentText(exec)))
            return false;
        // A failed load is only logged; the file is already in place, so the call still reports
        // success.
        const CommandResult loaded = runCommand({u"launchctl"_s, u"load"_s, path});
        if (!loaded.succeeded())
            sendToLog(u"launchctl could not load "_s + path, u"ERROR");
        return true;
    }
    // Short-circuit: nothing is written when the folder cannot be made.
    return makeFolder(folder, kFolderMode) && writeEntry(path, desktopEntryText(exec));
}

void removeStartUpFor(const StartUpSetup &setup)
{
    const QString path = startUpEntryPath(setup);
    if (isMac(setup)) {
        // On Darwin a missing entry returns early without running launchctl; other systems go
        // straight to the removal.
        if (!QFileInfo::exists(path))
            return;
        // The agent is unloaded while its file still exists, since launchctl is given that path;
        // the command's result is ignored.
        runCommand({u"launchctl"_s, u"unload"_s, path});
    }
    osCommands::remove(path);
}

#if defined(Q_OS_WIN)

namespace {

const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace

bool checkStartUp()
{
    HKEY key = nullptr;
    // A Run key that cannot be opened counts as no entry.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const std::wstring name = kRunValueName.toStdWString();
    // With null type and buffer arguments the query only tests whether the value exists.
    const LONG status = RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool addStartUp(const ExecPath &exec)
{
    HKEY key = nullptr;
    // RegOpenKeyExW does not create the key, so a missing Run key makes this return false.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return false;
    const std::wstring name = kRunValueName.toStdWString();
    const std::wstring data = runValueText(exec).toStdWString();
    // REG_SZ needs the size in bytes including the terminating null: a 30-character text gives (30
    // + 1) * 2 = 62.
    const LONG status = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(data.c_str()),
                                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void removeStartUp()
{
    // A missing value returns before the key is opened for writing.
    if (!checkStartUp())
        return;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    const std::wstring name = kRunValueName.toStdWString();
    // The deletion's result is ignored; removal reports nothing.
    RegDeleteValueW(key, name.c_str());
    RegCloseKey(key);
}

#else

namespace {

StartUpSetup currentSetup() { return StartUpSetup{systemName(), QDir::homePath()}; }

}  // namespace

bool checkStartUp() { return checkStartUpFor(currentSetup()); }
bool addStartUp(const ExecPath &exec) { return addStartUpFor(currentSetup(), exec); }
void removeStartUp() { removeStartUpFor(currentSetup()); }

#endif

}  // namespace zdm
