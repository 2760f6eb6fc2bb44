// The autostart entry: written, found and removed in a temporary home, with
// its exact lines and modes.

#include "desktop/startup.h"
#include "support/constants.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

ExecPath programAt(const QString &path)
{
    ExecPath exec;
    exec.exec_file_path = path;
    exec.modified_exec_file_path = escapeExecPath(path, Os::LINUX);
    return exec;
}

TEST(StartUp, TheDesktopEntryHasItsLinesInOrderAndItsModes)
{
    // Under umask 077, new files would be 0600 and folders 0700, so the 0644 and 0755 found below
    // must have been set by the code.
    const ScopedUmask strict(077);  // the modes are set, not left to the umask
    const QString home = makeScratchDir(u"home"_s);
    // The setup takes the system and a home folder, so the entry is written under a scratch home
    // rather than the real one.
    const StartUpSetup linux_setup{Os::LINUX, home};
    const ExecPath exec = programAt(u"/opt/my apps/zelvaronix"_s);
    EXPECT_FALSE(checkStartUpFor(linux_setup));

    ASSERT_TRUE(addStartUpFor(linux_setup, exec));

    const QString path = home + u"/.config/autostart/zelvaronix.desktop"_s;
    EXPECT_EQ(startUpEntryPath(linux_setup), path);
    EXPECT_TRUE(checkStartUpFor(linux_setup));
    // Compared as one exact text joined with '\n' plus a final newline, so line order, missing
    // lines and extra lines all fail. The [fa] lines are the localized names. Exec adds --tray.
    const QStringList expected = {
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
        u"Exec=/opt/my\\ apps/zelvaronix --tray"_s,
        u"Icon="_s + kApplicationId,
        u"StartupWMClass=zelvaronix-download-Manager"_s,
    };
    EXPECT_EQ(QString::fromUtf8(readFile(path)), expected.join(u'\n') + u'\n');
    EXPECT_EQ(fileMode(path), 0644);
    EXPECT_EQ(fileMode(home + u"/.config/autostart"_s), 0755);

    removeStartUpFor(linux_setup);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(checkStartUpFor(linux_setup));
    // Removing an entry that is already gone must leave no trace and raise no failure.
    removeStartUpFor(linux_setup);  // nothing left to remove
}

// FreeBSD uses the same ~/.config/autostart folder as Linux. A folder that already exists keeps
// its own mode instead of being set to 0755.
TEST(StartUp, AnExistingAutostartFolderKeepsItsMode)
{
    const QString home = makeScratchDir(u"home"_s);
    const QString folder = home + u"/.config/autostart"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const StartUpSetup setup{Os::FREEBSD, home};

    ASSERT_TRUE(addStartUpFor(setup, programAt(u"/usr/local/bin/zelvaronix"_s)));

    EXPECT_EQ(fileMode(folder), 0700);
    EXPECT_TRUE(readFile(folder + u"/zelvaronix.desktop"_s).contains("Exec=/usr/local/bin/zelvaronix --tray\n"));
}

// A symbolic link sits where the entry goes, pointing at another file. Writing the entry must
// replace the link with a regular file and leave the target's text untouched.
TEST(StartUp, ALinkInPlaceOfTheEntryIsReplacedNotFollowed)
{
    const QString home = makeScratchDir(u"home"_s);
    const QString someone_elses = writeFile(makeScratchDir(u"other"_s) + u"/their.desktop"_s, "[Desktop Entry]\n");
    const QString path = home + u"/.config/autostart/zelvaronix.desktop"_s;
    ASSERT_TRUE(QDir().mkpath(home + u"/.config/autostart"_s));
    ASSERT_TRUE(QFile::link(someone_elses, path));

    ASSERT_TRUE(addStartUpFor(StartUpSetup{Os::LINUX, home}, programAt(u"/usr/bin/zelvaronix"_s)));

    EXPECT_EQ(readFile(someone_elses), "[Desktop Entry]\n");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(readFile(path).contains("Exec=/usr/bin/zelvaronix --tray\n"));
}

TEST(StartUp, TheLaunchAgentIsAPropertyListLoadedAndUnloadedWithLaunchctl)
{
    StandInPath stand_ins;
    stand_ins.add(u"launchctl"_s);
    const QString home = makeScratchDir(u"home"_s);
    const StartUpSetup mac{Os::DARWIN, home};
    // The path contains spaces and "&", which XML must escape; reading the text back with
    // QXmlStreamReader and finding no error checks this.
    const ExecPath exec = programAt(u"/Applications/Zelvaronix & Co.app/Contents/MacOS/zelvaronix"_s);

    ASSERT_TRUE(addStartUpFor(mac, exec));

    const QString path = home + u"/Library/LaunchAgents/com.zelvaronixdm.plist"_s;
    EXPECT_TRUE(checkStartUpFor(mac));
    const QByteArray text = readFile(path);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC "
                                "\"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"))
        << text.toStdString();
    // Read back as XML: the key and value pairs of the dictionary.
    QXmlStreamReader xml(text);
    QStringList texts;
    // Flattens the document: key and string elements become "name=text", and any other element
    // becomes "<name>". Nesting is not tracked, so <array> simply appears before its items.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            if (name == u"key"_s || name == u"string"_s)
                texts << name + u'=' + xml.readElementText();
            else
                texts << u'<' + name + u'>';
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(texts, (QStringList{u"<plist>"_s, u"<dict>"_s, u"key=Label"_s, u"string=com.zelvaronixdm.zelvaronix"_s,
                                  u"key=Program"_s, u"string="_s + exec.exec_file_path, u"key=ProgramArguments"_s,
                                  u"<array>"_s, u"string="_s + exec.exec_file_path, u"string=--tray"_s,
                                  u"key=RunAtLoad"_s, u"<true>"_s}));
    // Adding the agent runs launchctl once, with "load" and the plist path.
    EXPECT_EQ(stand_ins.calls(u"launchctl"_s), (QList<QStringList>{{u"load"_s, path}}));

    removeStartUpFor(mac);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(stand_ins.calls(u"launchctl"_s), (QList<QStringList>{{u"load"_s, path}, {u"unload"_s, path}}));
    // With no plist on disk, removal does not run launchctl "unload".
    removeStartUpFor(mac);  // no agent: launchctl is not asked again
    EXPECT_EQ(stand_ins.calls(u"launchctl"_s).size(), 2);
}

TEST(StartUp, TheWindowsRunValue)
{
    ExecPath exec;
    exec.exec_file_path = u"C:\\Program Files\\Zelvaronix\\zelvaronix.exe"_s;
    // The path is quoted because it contains spaces, and --tray follows outside the quotes.
    EXPECT_EQ(runValueText(exec), u"\"C:\\Program Files\\Zelvaronix\\zelvaronix.exe\" --tray"_s);
}

TEST(StartUp, TheRunningSystemUsesTheHomeFolder)
{
    const QString path = QDir::homePath() + u"/.config/autostart/zelvaronix.desktop"_s;
    // The calls without a setup use QDir::homePath, which is asserted to lie under the test home
    // before anything is written.
    ASSERT_TRUE(QDir::homePath().startsWith(testHome()));
    EXPECT_FALSE(checkStartUp());
    ASSERT_TRUE(addStartUp(programAt(u"/usr/bin/zelvaronix"_s)));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(checkStartUp());
    removeStartUp();
    EXPECT_FALSE(checkStartUp());
}

}  // namespace
}  // namespace zdm::test
