/*
 * Writes the native-messaging files that let a browser start this program as the extension's host.
 * manifestFolder picks the browser's folder for the system. manifestText builds JSON whose path
 * points at the launcher, or on Windows at the host executable. launcherText builds the shell
 * script that starts the program with the browser's arguments. browserIntegrationFor writes both
 * through atomic saves plus chmod, while Windows' browserIntegration registers the manifest's path
 * as the default value of a per-user registry key.
 */
#include "browser_integration.h"

#include "browser_extension_ids.h"
#include "support/constants.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <nlohmann/json.hpp>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <string>
#endif

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

using Json = nlohmann::ordered_json;

// QString::toStdString yields UTF-8, which is what nlohmann::json expects in its strings.
std::string utf8(const QString &text) { return text.toStdString(); }

// JSON on one line with ", " between items and ": " after names; strings
// are escaped by the JSON library.
std::string spacedDump(const Json &value)
{
    std::string out;
    if (value.is_object()) {
        out += '{';
        bool first = true;
        // ordered_json keeps members in insertion order, so the manifest comes out as name, type,
        // path, description, then the allowed list.
        for (const auto &[name, member] : value.items()) {
            if (!first)
                out += ", ";
            first = false;
            // The name goes through Json(name).dump so quotes and control characters in it are
            // escaped like values; replace turns invalid UTF-8 into U+FFFD instead of throwing.
            out += Json(name).dump(-1, ' ', false, Json::error_handler_t::replace) + ": " + spacedDump(member);
        }
        return out + '}';
    }
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Json &item : value) {
            if (!first)
                out += ", ";
            first = false;
            out += spacedDump(item);
        }
        return out + ']';
    }
    // Scalars are dumped with -1, meaning no indentation, so nothing in the output spans more than
    // one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool writeWhole(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and renames it over the target only on commit, so a
    // failed write leaves any earlier file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        // Drops the temporary file on a short write so the old content stays.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool makeExecutable(const QString &path) { return runCommand({u"chmod"_s, u"+x"_s, path}).succeeded(); }

// A path as one shell word: every character the shell would act on gets a
// backslash (a blank becomes "\ "); a line feed is quoted.
QString shellWord(const QString &path)
{
    static const QString special = u" \t!\"#$&'()*;<>?[\\]^`{|}~"_s;
    QString word;
    for (const QChar c : path) {
        // A backslash before a line feed would be taken by the shell as a line continuation, so
        // the line feed is put in single quotes instead.
        if (c == u'\n')
            word += u"'\n'"_s;
        else if (special.contains(c))
            word += u'\\' + QString(c);
        else
            word += c;
    }
    return word;
}

}  // namespace

QString manifestFolder(const QString &os, const QString &browser, const QString &home)
{
    if (!Browser::ALL.contains(browser))
        return QString();
    // On Windows the manifests go to a folder under AppData\Local, one per family: Firefox gets
    // "firefox" and every Chromium-based browser shares "chrome"; the registry key tells the
    // browser where the file is.
    if (os == Os::WINDOWS) {
        const QString family = browser == Browser::FIREFOX ? u"firefox"_s : u"chrome"_s;
        return home + u"\\AppData\\Local\\zelvaronix_download_manager\\"_s + family;
    }
    static const QMap<QString, QString> unix_folders = {
        {Browser::CHROMIUM, u".config/chromium/NativeMessagingHosts"_s},
        {Browser::CHROME, u".config/google-chrome/NativeMessagingHosts"_s},
        {Browser::FIREFOX, u".mozilla/native-messaging-hosts"_s},
        {Browser::VIVALDI, u".config/vivaldi/NativeMessagingHosts"_s},
        {Browser::OPERA, u".config/opera/NativeMessagingHosts"_s},
        {Browser::BRAVE, u".config/BraveSoftware/Brave-Browser/NativeMessagingHosts"_s},
    };
    static const QMap<QString, QString> mac_folders = {
        {Browser::CHROMIUM, u"Library/Application Support/Chromium/NativeMessagingHosts"_s},
        {Browser::CHROME, u"Library/Application Support/Google/Chrome/NativeMessagingHosts"_s},
        {Browser::FIREFOX, u"Library/Application Support/Mozilla/NativeMessagingHosts"_s},
        {Browser::VIVALDI, u"Library/Application Support/Vivaldi/NativeMessagingHosts"_s},
        {Browser::OPERA, u"Library/Application Support/Opera/NativeMessagingHosts"_s},
        {Browser::BRAVE, u"Library/Application Support/BraveSoftware/Brave-Browser/NativeMessagingHosts"_s},
    };
    // Every system other than Darwin, Linux and the BSDs included, uses the dot-folders under
    // home. Example: Linux, chrome, home /home/u gives
    // /home/u/.config/google-chrome/NativeMessagingHosts.
    const QMap<QString, QString> &folders = os == Os::DARWIN ? mac_folders : unix_folders;
    return QDir(home).filePath(folders.value(browser));
}

QByteArray manifestText(const QString &browser, const QString &program_path)
{
    Json manifest;
    // The manifest's name and its file name both come from kNativeHostName, so they cannot drift
    // apart.
    manifest["name"] = utf8(kNativeHostName);
    manifest["type"] = "stdio";
    manifest["path"] = utf8(program_path);
    manifest["description"] = utf8(u"Integrate Zelvaronix with %1 using WebExtensions"_s.arg(browser));
    // Firefox's manifest lists allowed extension identifiers, while Chromium-based browsers list
    // allowed origins, hence the two different keys.
    if (browser == Browser::FIREFOX) {
        const QString domain = extension_ids::kFirefoxPublisherDomain;
        manifest["allowed_extensions"] = Json::array(
            {utf8(kNativeHostName + u'@' + domain), utf8(kNativeHostName + u".offline@"_s + domain)});
    } else {
        manifest["allowed_origins"] =
            Json::array({utf8(u"chrome-extension://"_s + extension_ids::kChromeExtensionId + u'/')});
    }
    return QByteArray::fromStdString(spacedDump(manifest));
}

QByteArray launcherText(const QString &shell, const ExecPath &exec)
{
    // For a path whose only special character is the blank this is exactly
    // modified_exec_file_path; other characters the shell acts on (quotes,
    // "$", "&" ...) are escaped as well, so that such a path still starts
    // the program.
    return (u"#!"_s + shell + u'\n' + shellWord(exec.exec_file_path) + u"\t$@"_s).toUtf8();
}

BrowserIntegrationResult browserIntegrationFor(const QString &browser, const IntegrationSetup &setup)
{
    // Both steps start false with an empty INITIALIZATION log; later steps only set fields, so the
    // caller can tell which of manifest and launcher got written.
    BrowserIntegrationResult result{false, false, LogEntry{QString(), u"INITIALIZATION"_s}};
    const QString folder = manifestFolder(setup.os, browser, setup.home);
    if (folder.isEmpty()) {
        result.log = LogEntry{u"Unknown browser for the browser integration: "_s + browser, u"ERROR"_s};
        return result;
    }
    // The launcher's path is fixed first because the manifest records it, even if the launcher
    // step fails later.
    const QString launcher_path = QDir(setup.config_folder).filePath(kLauncherFileName);
    const QString manifest_path = QDir(folder).filePath(kNativeHostName + u".json"_s);

    // makeDirs' result is not looked at; a folder that could not be made shows up as a failing
    // write.
    osCommands::makeDirs(folder);
    if (writeWhole(manifest_path, manifestText(browser, launcher_path)))
        result.json_done = makeExecutable(manifest_path);

    QString shell;
    // The first existing entry of setup.shells wins, so the list's order is the order of
    // preference.
    for (const QString &candidate : setup.shells) {
        if (QFileInfo(candidate).isFile()) {
            shell = candidate;
            break;
        }
    }
    // Without a shell the manifest stays written and json_done keeps its value, while native_done
    // stays false.
    if (shell.isEmpty()) {
        result.log = LogEntry{u"No shell found for the browser launcher; looked for "_s + setup.shells.join(u", "_s),
                              u"ERROR"_s};
        return result;
    }
    osCommands::makeDirs(setup.config_folder);
    if (writeWhole(launcher_path, launcherText(shell, setup.exec)))
        result.native_done = makeExecutable(launcher_path);
    return result;
}

#if defined(Q_OS_WIN)

namespace {

// Creates (or opens) HKEY_CURRENT_USER\<key> with full access and sets its
// default value.
bool setRegistryDefault(const QString &key, const QString &value)
{
    HKEY handle = nullptr;
    const std::wstring key_name = key.toStdWString();
    // Creates the key if it is missing and opens it if it exists; under HKEY_CURRENT_USER this
    // stays within the user's own registry.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key_name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring data = value.toStdWString();
    // A null value name sets the key's default value. The size is in bytes and counts the
    // terminating null, so n wide characters are written as (n + 1) * 2 bytes.
    const LONG status = RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(data.c_str()),
                                          static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    // Closed whether or not the value was set.
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

}  // namespace

BrowserIntegrationResult browserIntegration(const QString &browser)
{
    // On Windows the manifest points straight at the host program found here, with no launcher
    // script; its lookup log becomes the result's log.
    const ExternalApp host = findExternalAppPath(kWindowsHostProgram);
    // native_done has no value because Windows has no launcher step.
    BrowserIntegrationResult result{false, std::nullopt, host.log};
    const QString folder = manifestFolder(Os::WINDOWS, browser, QDir::toNativeSeparators(QDir::homePath()));
    if (folder.isEmpty()) {
        result.log = LogEntry{u"Unknown browser for the browser integration: "_s + browser, u"ERROR"_s};
        return result;
    }
    const QString manifest_path = folder + u'\\' + kNativeHostName + u".json"_s;
    osCommands::makeDirs(folder);
    if (!writeWhole(manifest_path, manifestText(browser, host.command)))
        return result;
    // Only Firefox uses Mozilla's key; every other browser is registered under Google Chrome's
    // key.
    const QString key = browser == Browser::FIREFOX ? u"SOFTWARE\\Mozilla\\NativeMessagingHosts\\"_s
                                                    : u"SOFTWARE\\Google\\Chrome\\NativeMessagingHosts\\"_s;
    result.json_done = setRegistryDefault(key + kNativeHostName, manifest_path);
    return result;
}

#else

// Fills the setup from the running program: system name, home, configuration folder and its own
// executable, with the shells left at kLauncherShells.
BrowserIntegrationResult browserIntegration(const QString &browser)
{
    return browserIntegrationFor(browser,
                                 IntegrationSetup{systemName(), QDir::homePath(), determineConfigFolder(), getExecPath()});
}

#endif

}  // namespace zdm
