/*
 * Checks the browser integration, which writes a native-messaging host manifest for each supported
 * browser and a launcher script that starts the program. The first tests call browserIntegration
 * against the process's temporary home. The fixture tests call browserIntegrationFor with an
 * IntegrationSetup whose home and config folder sit in a fresh scratch folder, so they can choose
 * the OS, the shell list and awkward paths. The expected manifests are built by hand here and
 * compared byte for byte. The last test ties the allowed extension identities to the extension
 * manifest in the source tree.
 */
#include "desktop/browser_extension_ids.h"
#include "desktop/browser_integration.h"
#include "support/constants.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

const QString kHostFile = u"com.zelvaronix.zdmchromewrapper.json"_s;

// Follows links, unlike test::fileMode, and gives 0 rather than -1 when the path is missing.
unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777u) : 0u;
}

// What `chmod +x` makes of a file freshly written with the current umask.
unsigned expectedExecutableMode()
{
    // The umask can only be read by setting it, so it is set to 0 and then put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022, (0666 | 0111) & ~022 gives 0755.
    return (0666u | 0111u) & ~static_cast<unsigned>(mask);
}

// The path is inserted without any JSON escaping, so callers pass it already escaped.
QByteArray chromeManifest(const QString &browser, const QString &path)
{
    return (u"{\"name\": \"com.zelvaronix.zdmchromewrapper\", \"type\": \"stdio\", \"path\": \""_s + path +
            u"\", \"description\": \"Integrate Zelvaronix with "_s + browser +
            u" using WebExtensions\", \"allowed_origins\": [\"chrome-extension://"_s +
            extension_ids::kChromeExtensionId + u"/\"]}"_s)
        .toUtf8();
}

// Firefox manifests list two extension identities at the publisher domain in allowed_extensions
// and have no allowed_origins.
QByteArray firefoxManifest(const QString &path)
{
    const QString domain = extension_ids::kFirefoxPublisherDomain;
    return (u"{\"name\": \"com.zelvaronix.zdmchromewrapper\", \"type\": \"stdio\", \"path\": \""_s + path +
            u"\", \"description\": \"Integrate Zelvaronix with firefox using WebExtensions\", "
            "\"allowed_extensions\": [\"com.zelvaronix.zdmchromewrapper@"_s +
            domain + u"\", \"com.zelvaronix.zdmchromewrapper.offline@"_s + domain + u"\"]}"_s)
        .toUtf8();
}

QString executable(const QString &path, const QByteArray &content)
{
    test::writeFile(path, content);
    // Owner-only read, write and execute (0700), enough for the code under test to find the file
    // executable.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

TEST(BrowserIntegration, AllSixBrowsersInTheHomeFolder)
{
    const QString home = QDir::homePath();
    const QString launcher = determineConfigFolder() + u"/zelvaronix_run_shell"_s;
    const ExecPath exec = getExecPath();
    const struct {
        QString browser;
        QString folder;
    } cases[] = {
        {u"chrome"_s, u".config/google-chrome/NativeMessagingHosts"_s},
        {u"chromium"_s, u".config/chromium/NativeMessagingHosts"_s},
        {u"opera"_s, u".config/opera/NativeMessagingHosts"_s},
        {u"vivaldi"_s, u".config/vivaldi/NativeMessagingHosts"_s},
        {u"firefox"_s, u".mozilla/native-messaging-hosts"_s},
        {u"brave"_s, u".config/BraveSoftware/Brave-Browser/NativeMessagingHosts"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.browser.toStdString());
        // Removing the launcher before each browser makes every iteration prove that it writes the
        // launcher itself.
        QFile::remove(launcher);
        const BrowserIntegrationResult result = browserIntegration(c.browser);
        EXPECT_TRUE(result.json_done);
        EXPECT_EQ(result.native_done, std::optional(true));
        // A full success logs an entry with empty text and the INITIALIZATION type.
        EXPECT_EQ(result.log, (LogEntry{QString(), u"INITIALIZATION"_s}));

        const QString manifest = home + u'/' + c.folder + u'/' + kHostFile;
        EXPECT_EQ(test::readFile(manifest),
                  c.browser == u"firefox"_s ? firefoxManifest(launcher) : chromeManifest(c.browser, launcher));
        // The manifest is made executable too, so it has the same mode as the launcher.
        EXPECT_EQ(modeOf(manifest), expectedExecutableMode());

        // The launcher is a bash shebang, the program path, a tab and an unquoted $@, with no
        // trailing newline.
        EXPECT_EQ(test::readFile(launcher), "#!/bin/bash\n" + exec.modified_exec_file_path.toUtf8() + "\t$@");
        EXPECT_EQ(modeOf(launcher), expectedExecutableMode());
    }
}

TEST(BrowserIntegration, ManifestIsWhatABrowserReads)
{
    ASSERT_TRUE(browserIntegration(u"firefox"_s).json_done);
    ASSERT_TRUE(browserIntegration(u"chromium"_s).json_done);
    const QByteArray firefox_text = test::readFile(QDir::homePath() + u"/.mozilla/native-messaging-hosts/"_s + kHostFile);
    const QByteArray chromium_text =
        test::readFile(QDir::homePath() + u"/.config/chromium/NativeMessagingHosts/"_s + kHostFile);
    // Both manifests are written as one line of JSON.
    EXPECT_FALSE(firefox_text.contains('\n'));
    const auto firefox = nlohmann::json::parse(firefox_text.toStdString());
    const auto chromium = nlohmann::json::parse(chromium_text.toStdString());

    for (const auto *manifest : {&firefox, &chromium}) {
        EXPECT_EQ(manifest->at("name"), "com.zelvaronix.zdmchromewrapper");
        EXPECT_EQ(manifest->at("type"), "stdio");
        // Browsers want an absolute path to an executable file.
        const QString path = QString::fromStdString(manifest->at("path").get<std::string>());
        EXPECT_TRUE(QFileInfo(path).isAbsolute());
        EXPECT_TRUE(QFileInfo(path).isExecutable());
        EXPECT_EQ(QFileInfo(path).fileName(), u"zelvaronix_run_shell"_s);
    }
    EXPECT_EQ(firefox.at("description"), "Integrate Zelvaronix with firefox using WebExtensions");
    EXPECT_FALSE(firefox.contains("allowed_origins"));
    const std::string domain = extension_ids::kFirefoxPublisherDomain.toStdString();
    EXPECT_EQ(firefox.at("allowed_extensions"),
              nlohmann::json::array({"com.zelvaronix.zdmchromewrapper@" + domain,
                                     "com.zelvaronix.zdmchromewrapper.offline@" + domain}));
    EXPECT_FALSE(chromium.contains("allowed_extensions"));
    ASSERT_EQ(chromium.at("allowed_origins").size(), 1u);
    const std::string origin = chromium.at("allowed_origins").at(0);
    EXPECT_EQ(origin, "chrome-extension://" + extension_ids::kChromeExtensionId.toStdString() + "/");
    // A Chrome-family origin names a 32-letter extension id made of a-p.
    const QString id = QString::fromStdString(origin).section(u'/', 2, 2);
    EXPECT_EQ(id.size(), 32);
    for (const QChar c : id)
        EXPECT_TRUE(c >= u'a' && c <= u'p') << origin;
}

TEST(BrowserIntegration, ManifestEscapesWhatJsonRequires)
{
    // The path holds a double quote, a backslash, a non-ASCII letter and a tab, the characters
    // whose JSON handling differs.
    const QString path = u"/home/a \"quoted\" back\\slash/J\u00f6rg\ttab/zelvaronix_run_shell"_s;
    const QByteArray text = manifestText(u"brave"_s, path);
    EXPECT_TRUE(text.contains(R"("path": "/home/a \"quoted\" back\\slash/J)" "\xc3\xb6" R"(rg\ttab/zelvaronix_run_shell")"))
        << text.toStdString();
    // A real JSON parser must recover the original path exactly.
    EXPECT_EQ(QString::fromStdString(nlohmann::json::parse(text.toStdString()).at("path")), path);
    // chromeManifest inserts its path raw, so it is given the already-escaped form.
    EXPECT_EQ(text, chromeManifest(u"brave"_s, u"/home/a \\\"quoted\\\" back\\\\slash/J\u00f6rg\\ttab/zelvaronix_run_shell"_s));
}

class BrowserIntegrationSetup : public ::testing::Test {
protected:
    // Each test gets its own numbered scratch folder, so files from one test never reach another.
    QString root = test::makeScratchDir(u"integration"_s);
    IntegrationSetup setupFor(const QString &program, const QString &os = Os::LINUX) const
    {
        // The home folder name contains a blank, so every path derived from it tests the quoting.
        return IntegrationSetup{os, root + u"/my home"_s, root + u"/my home/.config/zelvaronix_download_manager"_s,
                                execPathFor(StartInfo{os, program, program, {}})};
    }
};

TEST_F(BrowserIntegrationSetup, ProgramPathWithBlankIsEscapedAndTheLauncherStartsIt)
{
    // A stand-in program that prints its arguments, in a folder with a blank.
    const QString program =
        executable(root + u"/my home/apps/zelvaronix"_s, "#!/bin/sh\nprintf '<%s>' \"$0\" \"$@\"\n");
    const IntegrationSetup setup = setupFor(program);
    const BrowserIntegrationResult result = browserIntegrationFor(u"chrome"_s, setup);
    ASSERT_TRUE(result.json_done);
    ASSERT_EQ(result.native_done, std::optional(true));

    const QString launcher = setup.config_folder + u"/zelvaronix_run_shell"_s;
    // In the launcher the blank is escaped with a backslash for the shell, not wrapped in quotes.
    const QByteArray escaped = (root + u"/my\\ home/apps/zelvaronix"_s).toUtf8();
    EXPECT_EQ(test::readFile(launcher), "#!/bin/bash\n" + escaped + "\t$@");
    EXPECT_EQ(setup.exec.modified_exec_file_path.toUtf8(), escaped);

    // What the browser does: start the launcher with the extension's origin.
    const CommandResult run = runCommand({launcher, u"chrome-extension://abc/"_s});
    ASSERT_TRUE(run.succeeded()) << run.standard_error.toStdString();
    // $0 equals the unescaped program path, which shows that bash undoes the backslash escape.
    EXPECT_EQ(QString::fromUtf8(run.standard_output), u"<"_s + program + u"><chrome-extension://abc/>"_s);
}

TEST_F(BrowserIntegrationSetup, OtherShellCharactersInTheProgramPathStillStartIt)
{
    const QString program =
        executable(root + u"/O'Neil $HOME (x)/zelvaronix"_s, "#!/bin/sh\nprintf '<%s>' \"$0\" \"$@\"\n");
    const IntegrationSetup setup = setupFor(program);
    ASSERT_EQ(browserIntegrationFor(u"firefox"_s, setup).native_done, std::optional(true));
    const QString launcher = setup.config_folder + u"/zelvaronix_run_shell"_s;
    // The single quote, the dollar sign, the parentheses and each blank all get their own
    // backslash.
    EXPECT_TRUE(test::readFile(launcher).endsWith("/O\\'Neil\\ \\$HOME\\ \\(x\\)/zelvaronix\t$@"));
    // These are the two arguments Firefox passes to a host, a manifest path and an extension
    // identity.
    const CommandResult run = runCommand({launcher, u"manifest.json"_s, u"id@x"_s});
    ASSERT_TRUE(run.succeeded()) << run.standard_error.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.standard_output), u"<"_s + program + u"><manifest.json><id@x>"_s);
}

TEST_F(BrowserIntegrationSetup, MacFoldersAndFirstExistingShell)
{
    const QString program = executable(root + u"/Zel/zelvaronix"_s, "#!/bin/sh\n");
    IntegrationSetup setup = setupFor(program, Os::DARWIN);
    const QString fake_shell = executable(root + u"/shells/ksh"_s, "");
    // The first entry does not exist, so the empty but executable fake ksh is chosen before
    // /bin/sh.
    setup.shells = {root + u"/shells/bash"_s, fake_shell, u"/bin/sh"_s};
    const BrowserIntegrationResult result = browserIntegrationFor(u"brave"_s, setup);
    EXPECT_TRUE(result.json_done);
    EXPECT_EQ(result.native_done, std::optional(true));
    const QString manifest =
        setup.home + u"/Library/Application Support/BraveSoftware/Brave-Browser/NativeMessagingHosts/"_s + kHostFile;
    EXPECT_EQ(test::readFile(manifest), chromeManifest(u"brave"_s, setup.config_folder + u"/zelvaronix_run_shell"_s));
    // The launcher's shebang names the chosen shell instead of the default bash.
    EXPECT_TRUE(test::readFile(setup.config_folder + u"/zelvaronix_run_shell"_s).startsWith("#!" + fake_shell.toUtf8() + "\n"));
}

TEST_F(BrowserIntegrationSetup, FailuresOfEachStep)
{
    const QString program = executable(root + u"/bin/zelvaronix"_s, "#!/bin/sh\n");
    {
        SCOPED_TRACE("chmod fails: both steps false, files stay as written");
        test::StandInPath path;
        // This chmod on PATH fails without changing anything, so only the reported results can
        // show the failure.
        path.add(u"chmod"_s, u"exit 1"_s);
        const IntegrationSetup setup = setupFor(program);
        const BrowserIntegrationResult result = browserIntegrationFor(u"vivaldi"_s, setup);
        EXPECT_FALSE(result.json_done);
        EXPECT_EQ(result.native_done, std::optional(false));
        const QString manifest = setup.home + u"/.config/vivaldi/NativeMessagingHosts/"_s + kHostFile;
        EXPECT_EQ(test::readFile(manifest), chromeManifest(u"vivaldi"_s, setup.config_folder + u"/zelvaronix_run_shell"_s));
        const QString launcher = setup.config_folder + u"/zelvaronix_run_shell"_s;
        EXPECT_TRUE(test::readFile(launcher).startsWith("#!/bin/bash\n"));
        // chmod is run twice, as "+x <path>", on the manifest first and the launcher second.
        EXPECT_EQ(path.calls(u"chmod"_s), (QList<QStringList>{{u"+x"_s, manifest}, {u"+x"_s, launcher}}));
    }
    {
        SCOPED_TRACE("no shell: manifest written, no launcher, an error for the log");
        IntegrationSetup setup = setupFor(program);
        setup.config_folder = root + u"/no-shell-config"_s;
        // No listed shell exists, so the launcher cannot be written.
        setup.shells = {root + u"/none/bash"_s};
        const BrowserIntegrationResult result = browserIntegrationFor(u"opera"_s, setup);
        EXPECT_TRUE(result.json_done);
        EXPECT_EQ(result.native_done, std::optional(false));
        EXPECT_EQ(result.log.type, u"ERROR"_s);
        // The error text names the shell path that was tried.
        EXPECT_TRUE(result.log.text.contains(root + u"/none/bash"_s));
        EXPECT_FALSE(QFileInfo::exists(setup.config_folder + u"/zelvaronix_run_shell"_s));
    }
    {
        SCOPED_TRACE("a file where the folders should be");
        IntegrationSetup setup = setupFor(program);
        setup.home = root + u"/blocked"_s;
        setup.config_folder = root + u"/blocked-config"_s;
        // A plain file at .mozilla blocks the manifest folder, and a file at the config folder
        // blocks the launcher.
        test::writeFile(setup.home + u"/.mozilla"_s, "a file");
        test::writeFile(setup.config_folder, "a file");
        const BrowserIntegrationResult result = browserIntegrationFor(u"firefox"_s, setup);
        EXPECT_FALSE(result.json_done);
        EXPECT_EQ(result.native_done, std::optional(false));
    }
    {
        SCOPED_TRACE("unknown browser");
        // The browser name is not a known one, so nothing is written.
        const BrowserIntegrationResult result = browserIntegrationFor(u"netscape"_s, setupFor(program));
        EXPECT_FALSE(result.json_done);
        EXPECT_EQ(result.log.type, u"ERROR"_s);
    }
}

TEST_F(BrowserIntegrationSetup, AnEarlierManifestIsReplaced)
{
    const QString program = executable(root + u"/bin/zelvaronix"_s, "#!/bin/sh\n");
    const IntegrationSetup setup = setupFor(program);
    const QString manifest = setup.home + u"/.config/chromium/NativeMessagingHosts/"_s + kHostFile;
    // The earlier file is much longer than a manifest, so a write without truncation would leave
    // trailing x's behind.
    test::writeFile(manifest, QByteArray(4096, 'x'));
    ASSERT_TRUE(browserIntegrationFor(u"chromium"_s, setup).json_done);
    EXPECT_EQ(test::readFile(manifest), chromeManifest(u"chromium"_s, setup.config_folder + u"/zelvaronix_run_shell"_s));
}

TEST(BrowserIntegrationFolders, WindowsFamilySharesOneFolder)
{
    const QString home = u"C:\\Users\\Ana Lee"_s;
    // On Windows every Chrome-family browser gets the same chrome folder under AppData\Local.
    for (const QString &browser : Browser::CHROME_FAMILY)
        EXPECT_EQ(manifestFolder(Os::WINDOWS, browser, home),
                  u"C:\\Users\\Ana Lee\\AppData\\Local\\zelvaronix_download_manager\\chrome"_s);
    EXPECT_EQ(manifestFolder(Os::WINDOWS, u"firefox"_s, home),
              u"C:\\Users\\Ana Lee\\AppData\\Local\\zelvaronix_download_manager\\firefox"_s);
    // FreeBSD uses the same home-relative folders as Linux.
    EXPECT_EQ(manifestFolder(Os::FREEBSD, u"chrome"_s, u"/home/u"_s),
              u"/home/u/.config/google-chrome/NativeMessagingHosts"_s);
    EXPECT_EQ(manifestFolder(Os::DARWIN, u"firefox"_s, u"/Users/u"_s),
              u"/Users/u/Library/Application Support/Mozilla/NativeMessagingHosts"_s);
    // Browser names are case-sensitive, and an unknown name gives an empty folder.
    EXPECT_TRUE(manifestFolder(Os::LINUX, u"Chrome"_s, u"/home/u"_s).isEmpty());
}

// The identities the manifests allow are those of the extension in
// browser-extension/: its Chromium identifier follows from the public key in
// its manifest, and its Firefox identifier is the host name at our domain.
TEST(CompanionExtension, ManifestsAllowExactlyTheExtensionOfTheSourceTree)
{
    const QByteArray text = test::readFile(QStringLiteral(ZDM_SOURCE_DIR "/browser-extension/src/manifest.json"));
    const nlohmann::json manifest = nlohmann::json::parse(text.toStdString());
    // A decoding error yields an empty array, which the size check below then reports.
    const QByteArray key = QByteArray::fromBase64(QByteArray::fromStdString(manifest.at("key").get<std::string>()),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_GT(key.size(), 200) << "the key is a DER public key";
    // A Chromium identifier is the first 32 hex digits of the SHA-256 of the DER key, each digit
    // mapped 0 to 'a' through f to 'p', so '3' becomes 'd'.
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    QString id;
    for (const char digit : digest)
        id += QChar(u'a' + QByteArray(1, digit).toInt(nullptr, 16));
    EXPECT_EQ(id, extension_ids::kChromeExtensionId);

    // Firefox takes the identity from browser_specific_settings.gecko.id in the extension
    // manifest.
    const std::string firefox_id = manifest.at("browser_specific_settings").at("gecko").at("id").get<std::string>();
    const nlohmann::json firefox = nlohmann::json::parse(manifestText(u"firefox"_s, u"/x"_s).toStdString());
    // The first allowed Firefox identity must be the extension's own identity.
    EXPECT_EQ(firefox.at("allowed_extensions").at(0).get<std::string>(), firefox_id);
    const nlohmann::json chromium = nlohmann::json::parse(manifestText(u"chromium"_s, u"/x"_s).toStdString());
    EXPECT_EQ(chromium.at("allowed_origins").at(0).get<std::string>(),
              "chrome-extension://" + id.toStdString() + "/");
}

}  // namespace
