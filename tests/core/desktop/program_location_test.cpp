#include "support/constants.h"
#include "support/program_location.h"
#include "test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

QString makeExecutable(const QString &path)
{
    test::writeFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

TEST(EscapeExecPath, BlanksOnUnixBackslashesOnWindows)
{
    struct Case {
        QString path;
        QString os;
        QString expected;
    };
    const Case cases[] = {
        {u"/home/my home/bin/zelvaronix"_s, Os::LINUX, u"/home/my\\ home/bin/zelvaronix"_s},
        {u"/a  b/c d"_s, Os::FREEBSD, u"/a\\ \\ b/c\\ d"_s},
        {u"/Applications/Zel App.app/Contents/MacOS/zelvaronix"_s, Os::DARWIN,
         u"/Applications/Zel\\ App.app/Contents/MacOS/zelvaronix"_s},
        {u"/usr/bin/zelvaronix"_s, Os::LINUX, u"/usr/bin/zelvaronix"_s},
        {u"C:\\Program Files\\x"_s, Os::WINDOWS, u"C:\\\\Program Files\\\\x"_s},
        {u"C:\\a b\\c"_s, Os::LINUX, u"C:\\a\\ b\\c"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(escapeExecPath(c.path, c.os), c.expected) << c.path.toStdString() << " on " << c.os.toStdString();
}

class ExecPathTest : public ::testing::Test {
protected:
    QString root = test::makeScratchDir(u"my home "_s);  // a blank in every path
};

TEST_F(ExecPathTest, SituationsFromFilesAroundTheExecutable)
{
    // Installed program, started under a second name (a link) in another folder.
    const QString installed = makeExecutable(root + u"/opt/zelvaronix"_s);
    const QString link = root + u"/bin/zdm"_s;
    QDir().mkpath(root + u"/bin"_s);
    ASSERT_TRUE(QFile::link(installed, link));
    // A package: qt.conf beside the executable.
    const QString packaged = makeExecutable(root + u"/pkg/zelvaronix"_s);
    test::writeFile(root + u"/pkg/qt.conf"_s, "[Paths]\nPrefix=.\n");
    // A test launcher, and a file with the launcher's name in the wrong place.
    const QString launcher = makeExecutable(root + u"/build/test"_s);
    const QString not_launcher = makeExecutable(root + u"/build/run"_s);
    // A macOS application folder.
    const QString mac_exec = makeExecutable(root + u"/Zel.app/Contents/MacOS/zelvaronix"_s);
    QDir().mkpath(root + u"/Zel.app/Contents/Frameworks"_s);
    const QString mac_plain = makeExecutable(root + u"/Plain.app/Contents/MacOS/zelvaronix"_s);

    struct Case {
        const char *what;
        StartInfo start;
        bool bundle;
        bool test;
        QString exec_file_path;
        QString program_folder;
        QString resource_folder;
        QString launcher_folder;
    };
    const Case cases[] = {
        {"installed, started by its own path", {Os::LINUX, installed, installed, {}}, false, false, installed,
         root + u"/opt"_s, {}, {}},
        {"installed, started through a link", {Os::LINUX, installed, link, {}}, false, false, link, root + u"/bin"_s,
         {}, {}},
        {"start path unknown", {Os::LINUX, installed, {}, {}}, false, false, installed, root + u"/opt"_s, {}, {}},
        {"start path vanished", {Os::LINUX, installed, root + u"/gone/zdm"_s, {}}, false, false, installed,
         root + u"/opt"_s, {}, {}},
        {"package on Linux", {Os::LINUX, packaged, packaged, {}}, true, false, packaged, root + u"/pkg"_s,
         root + u"/pkg/resources"_s, {}},
        {"package beats test launcher", {Os::LINUX, packaged, packaged, launcher}, true, false, packaged,
         root + u"/pkg"_s, root + u"/pkg/resources"_s, {}},
        {"test launcher", {Os::LINUX, installed, installed, launcher}, false, true, installed, root + u"/opt"_s, {},
         root + u"/build"_s},
        {"launcher not named test", {Os::LINUX, installed, installed, not_launcher}, false, false, installed,
         root + u"/opt"_s, {}, {}},
        {"launcher missing", {Os::LINUX, installed, installed, root + u"/nowhere/test"_s}, false, false, installed,
         root + u"/opt"_s, {}, {}},
        {"macOS application folder", {Os::DARWIN, mac_exec, mac_exec, {}}, true, false, mac_exec,
         root + u"/Zel.app/Contents/MacOS"_s, root + u"/Zel.app/Contents/Resources"_s, {}},
        {"macOS without own frameworks", {Os::DARWIN, mac_plain, mac_plain, {}}, false, false, mac_plain,
         root + u"/Plain.app/Contents/MacOS"_s, {}, {}},
        {"qt.conf alone means nothing on macOS", {Os::DARWIN, packaged, packaged, {}}, false, false, packaged,
         root + u"/pkg"_s, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ExecPath exec = execPathFor(c.start);
        EXPECT_EQ(exec.bundle, c.bundle);
        EXPECT_EQ(exec.test, c.test);
        EXPECT_EQ(exec.exec_file_path, c.exec_file_path);
        EXPECT_EQ(exec.modified_exec_file_path, escapeExecPath(c.exec_file_path, c.start.os));
        EXPECT_TRUE(exec.modified_exec_file_path.contains(u"my\\ home\\ "_s));
        EXPECT_EQ(exec.program_folder, c.program_folder);
        EXPECT_EQ(exec.resource_folder, c.resource_folder);
        EXPECT_EQ(exec.launcher_folder, c.launcher_folder);
    }
}

TEST(GetExecPath, DescribesThisTestProgram)
{
    const ExecPath exec = getExecPath();
    EXPECT_FALSE(exec.bundle);
    EXPECT_EQ(QFileInfo(exec.exec_file_path).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_EQ(exec.modified_exec_file_path, escapeExecPath(exec.exec_file_path, Os::LINUX));

    const QString launcher = makeExecutable(test::makeScratchDir(u"launcher"_s) + u"/test"_s);
    qputenv(kTestLauncherVariable, launcher.toUtf8());
    const ExecPath launched = getExecPath();
    qunsetenv(kTestLauncherVariable);
    EXPECT_TRUE(launched.test);
    EXPECT_EQ(launched.launcher_folder, QFileInfo(launcher).absolutePath());
}

TEST_F(ExecPathTest, ExternalProgramCandidatesBySituation)
{
    const QString pkg = root + u"/pkg"_s;
    const QString resources = pkg + u"/resources"_s;
    const QString build = root + u"/build"_s;
    makeExecutable(pkg + u"/ffmpeg"_s);
    makeExecutable(resources + u"/ffplay"_s);
    makeExecutable(resources + u"/ffmpeg"_s);  // the copy beside the executable wins
    makeExecutable(build + u"/yt-dlp"_s);
    QDir().mkpath(pkg + u"/nofile"_s);  // a folder is not a program

    ExecPath bundle;
    bundle.bundle = true;
    bundle.program_folder = pkg;
    bundle.resource_folder = resources;
    ExecPath tested;
    tested.test = true;
    tested.launcher_folder = build;
    tested.program_folder = root + u"/opt"_s;
    ExecPath installed;
    installed.program_folder = pkg;  // copies beside an installed program are not looked at

    struct Case {
        const char *what;
        QString app;
        const ExecPath *exec;
        QString os;
        QString command;
        QString message;
    };
    const Case cases[] = {
        {"bundle, alongside", u"ffmpeg"_s, &bundle, Os::LINUX, pkg + u"/ffmpeg"_s,
         u"ffmpeg's file is detected alongside of bundle."_s},
        {"bundle, inside", u"ffplay"_s, &bundle, Os::FREEBSD, resources + u"/ffplay"_s,
         u"ffplay's file is detected inside of bundle."_s},
        {"bundle, nowhere", u"yt-dlp"_s, &bundle, Os::LINUX, u"yt-dlp"_s,
         u"Zelvaronix will use yt-dlp that installed on user's system."_s},
        {"bundle, a folder of that name", u"nofile"_s, &bundle, Os::LINUX, u"nofile"_s,
         u"Zelvaronix will use nofile that installed on user's system."_s},
        {"bundle on macOS, taken untested", u"yt-dlp"_s, &bundle, Os::DARWIN, pkg + u"/yt-dlp"_s,
         u"yt-dlp's file is detected alongside of bundle."_s},
        {"bundle on Windows gets .exe", u"ffmpeg"_s, &bundle, Os::WINDOWS,
         QDir::toNativeSeparators(pkg + u"/ffmpeg.exe"_s), u"ffmpeg.exe's file is detected alongside of bundle."_s},
        {"test launcher, beside it", u"yt-dlp"_s, &tested, Os::LINUX, build + u"/yt-dlp"_s,
         u"yt-dlp's file is detected inside of test directory."_s},
        {"test launcher, not there", u"ffmpeg"_s, &tested, Os::LINUX, u"ffmpeg"_s,
         u"Zelvaronix will use ffmpeg that installed on user's system."_s},
        {"installed", u"ffmpeg"_s, &installed, Os::LINUX, u"ffmpeg"_s,
         u"Zelvaronix will use ffmpeg that installed on user's system."_s},
        {"installed on Windows", u"ffmpeg"_s, &installed, Os::WINDOWS, u"ffmpeg.exe"_s,
         u"Zelvaronix will use ffmpeg.exe that installed on user's system."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ExternalApp app = externalAppPathFor(c.app, *c.exec, c.os);
        EXPECT_EQ(app.command, c.command);
        EXPECT_EQ(app.log, (LogEntry{c.message, u"INFO"_s}));
    }
}

TEST(FindExternalAppPath, ThisTestProgramUsesTheSystemCopy)
{
    const ExternalApp app = findExternalAppPath(u"ffmpeg"_s);
    EXPECT_EQ(app.command, u"ffmpeg"_s);
    EXPECT_EQ(app.log.text, u"Zelvaronix will use ffmpeg that installed on user's system."_s);
    EXPECT_EQ(app.log.type, u"INFO"_s);
}

TEST(RunApplication, ArgumentsReachTheChildUnchangedThroughThreePipes)
{
    // Characters a shell would act on arrive as they are.
    const std::unique_ptr<QProcess> printer =
        runApplication({u"printf"_s, u"[%s]"_s, u"a b"_s, u"$HOME;echo x"_s, u"*"_s, u"'q'"_s});
    ASSERT_TRUE(printer->waitForFinished(10000));
    EXPECT_EQ(printer->readAllStandardOutput(), "[a b][$HOME;echo x][*]['q']");

    const std::unique_ptr<QProcess> cat = runApplication({u"cat"_s});
    ASSERT_TRUE(cat->waitForStarted(10000));
    cat->write("through stdin\n");
    cat->closeWriteChannel();
    ASSERT_TRUE(cat->waitForFinished(10000));
    EXPECT_EQ(cat->readAllStandardOutput(), "through stdin\n");

    const CommandResult failing = runCommand({u"ls"_s, test::testHome() + u"/no such file"_s});
    EXPECT_TRUE(failing.started);
    EXPECT_TRUE(failing.finished);
    EXPECT_NE(failing.exit_code, 0);
    EXPECT_FALSE(failing.succeeded());
    EXPECT_FALSE(failing.standard_error.isEmpty());
    EXPECT_TRUE(failing.standard_output.isEmpty());
}

TEST(RunCommand, MissingProgramEmptyListAndTimeLimit)
{
    EXPECT_FALSE(runCommand({test::testHome() + u"/no-such-program"_s}).started);
    EXPECT_FALSE(runCommand({}).started);
    EXPECT_EQ(runApplication({})->state(), QProcess::NotRunning);

    const CommandResult slow = runCommand({u"sleep"_s, u"5"_s}, 200);
    EXPECT_TRUE(slow.started);
    EXPECT_FALSE(slow.finished);
    EXPECT_FALSE(slow.succeeded());

    const CommandResult ok = runCommand({u"printf"_s, u"ok"_s});
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.standard_output, "ok");
}

}  // namespace

namespace {

TEST(TestLauncher, NamesItselfAndPassesArgumentsOn)
{
    const QString source = QString::fromUtf8(ZDM_TEST_LAUNCHER_TEMPLATE);
    const QString dir = test::makeScratchDir(u"build tree "_s);
    const QString launcher = test::writeFile(dir + u"/test"_s, test::readFile(source));
    ASSERT_FALSE(test::readFile(launcher).isEmpty());
    QFile::setPermissions(launcher, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    test::writeFile(dir + u"/zelvaronix"_s, "#!/bin/sh\nprintf '%s|' \"$ZELVARONIX_TEST_LAUNCHER\" \"$@\"\n");
    QFile::setPermissions(dir + u"/zelvaronix"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const CommandResult run = runCommand({launcher, u"--link"_s, u"a b"_s});
    ASSERT_TRUE(run.succeeded()) << run.standard_error.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.standard_output), launcher + u"|--link|a b|"_s);

    // The program started that way counts as a test-launcher start.
    StartInfo start{Os::LINUX, dir + u"/zelvaronix"_s, dir + u"/zelvaronix"_s, launcher};
    EXPECT_TRUE(execPathFor(start).test);
}

}  // namespace
