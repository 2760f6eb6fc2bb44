#include "support/osCommands.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

using namespace zdm;
using namespace zdm::osCommands;

namespace {

class OsCommandsTest : public ::testing::Test {
protected:
    QString dir = test::makeScratchDir(QStringLiteral("os"));
    // Joins a name onto the scratch folder with '/'; names may hold subfolders.
    QString path(const QString &name) const { return dir + u'/' + name; }
};

TEST_F(OsCommandsTest, TouchCreatesOnlyWhenMissing)
{
    EXPECT_TRUE(touch(path(QStringLiteral("a.txt"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("a.txt"))).isFile());
    test::writeFile(path(QStringLiteral("b.txt")), "keep");
    // An existing file also counts as success, and its content stays, so touch does not truncate.
    EXPECT_TRUE(touch(path(QStringLiteral("b.txt"))));
    EXPECT_EQ(test::readFile(path(QStringLiteral("b.txt"))), "keep");
    // touch makes no missing parent folders; it reports false instead.
    EXPECT_FALSE(touch(path(QStringLiteral("missing-folder/c.txt"))));
}

TEST_F(OsCommandsTest, RemoveAndRemoveDirResults)
{
    test::writeFile(path(QStringLiteral("f")), "x");
    test::writeFile(path(QStringLiteral("d/inner/g")), "y");
    EXPECT_EQ(remove(path(QStringLiteral("f"))), kOk);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("f"))));
    // Removing what is already gone gives kNo, not kCant.
    EXPECT_EQ(remove(path(QStringLiteral("f"))), kNo);
    EXPECT_EQ(remove(path(QStringLiteral("d"))), kNo);  // a folder is not a file
    // removeDir likewise refuses a plain file.
    EXPECT_EQ(removeDir(path(QStringLiteral("f"))), kNo);
    // removeDir takes a non-empty tree (d/inner/g) in one call.
    EXPECT_EQ(removeDir(path(QStringLiteral("d"))), kOk);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("d"))));
    EXPECT_EQ(removeDir(path(QStringLiteral("d"))), kNo);

    if (::geteuid() != 0) {  // root ignores folder permissions
        test::writeFile(path(QStringLiteral("locked/h")), "z");
        // With no write permission on its folder the file can't be unlinked, which remove reports
        // as kCant.
        QFile::setPermissions(path(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(remove(path(QStringLiteral("locked/h"))), kCant);
        // Write permission is given back so the scratch folder can still be cleared afterwards.
        QFile::setPermissions(path(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(OsCommandsTest, MakeDirsCreatesParentsAndAcceptsExisting)
{
    const QString deep = path(QStringLiteral("x/y/z"));
    // makeDirs returns the path it made, and the same path again when it already exists.
    EXPECT_EQ(makeDirs(deep), deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_EQ(makeDirs(deep), deep);
}

TEST_F(OsCommandsTest, MoveFileTable)
{
    // target_file_exists puts a file at the final path before the move; expected is moveFile's
    // result.
    struct Case {
        const char *what;
        bool source_exists;
        MoveTarget type;
        const char *target;       // relative to the scratch folder
        bool target_folder_exists;
        bool target_file_exists;  // a file of the same name already there
        bool expected;
    };
    // With Folder the file keeps its name inside the target folder; with File the target is the
    // full new path. A missing source, a missing target folder or a taken name each make the move
    // fail.
    const Case cases[] = {
        {"into folder", true, MoveTarget::Folder, "dest", true, false, true},
        {"missing source", false, MoveTarget::Folder, "dest", true, false, false},
        {"folder missing", true, MoveTarget::Folder, "nowhere", false, false, false},
        {"name taken in folder", true, MoveTarget::Folder, "dest", true, true, false},
        {"to file path", true, MoveTarget::File, "dest/renamed.bin", true, false, true},
        {"never replaces a file", true, MoveTarget::File, "dest/renamed.bin", true, true, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Each row works in its own caseN folder, so files from earlier rows are never in its way.
        const QString base = path(QStringLiteral("case%1").arg(++n));
        const QString source = base + QStringLiteral("/src/file.bin");
        QDir().mkpath(base + QStringLiteral("/src"));
        if (c.source_exists)
            test::writeFile(source, "payload");
        if (c.target_folder_exists)
            QDir().mkpath(base + QStringLiteral("/dest"));
        const QString target = base + u'/' + QString::fromLatin1(c.target);
        // Where the file ends up: inside the target for Folder, the target itself for File.
        const QString final_path = c.type == MoveTarget::Folder ? target + QStringLiteral("/file.bin") : target;
        if (c.target_file_exists)
            test::writeFile(final_path, "old");
        EXPECT_EQ(moveFile(source, target, c.type), c.expected) << c.what;
        if (c.expected) {
            EXPECT_EQ(test::readFile(final_path), "payload") << c.what;
            EXPECT_FALSE(QFileInfo::exists(source)) << c.what;
        } else if (c.source_exists) {
            EXPECT_EQ(test::readFile(source), "payload") << c.what << ": source must stay";
            if (c.target_file_exists) {
                EXPECT_EQ(test::readFile(final_path), "old") << c.what;
            }
        }
    }
}

TEST_F(OsCommandsTest, MoveAcrossFileSystemsCopiesThenDeletes)
{
    // /dev/shm is a separate tmpfs on Linux machines that have it.
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GTEST_SKIP() << "no second file system to move to";
    struct stat a {}, b {};
    ::stat(QFile::encodeName(dir).constData(), &a);
    ::stat("/dev/shm", &b);
    // Equal st_dev values mean one file system, so the move would not cross file systems and the
    // test would prove nothing.
    if (a.st_dev == b.st_dev)
        GTEST_SKIP() << "/dev/shm is on the same file system";
    // 3 << 20 bytes, that is 3 MiB of 'k'.
    const QString source = test::writeFile(path(QStringLiteral("big.bin")), QByteArray(3 << 20, 'k'));
    // The process id keeps the name in the shared /dev/shm apart from that of other runs.
    const QString target = QStringLiteral("/dev/shm/zdm-move-%1.bin").arg(::getpid());
    ASSERT_TRUE(moveFile(source, target, MoveTarget::File));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(test::readFile(target), QByteArray(3 << 20, 'k'));

    // A taken name is never replaced, also not across file systems: the
    // next free name gets the copy, and no temporary copy is left behind.
    const QString second = test::writeFile(path(QStringLiteral("big.bin")), "second");
    const QString other = QStringLiteral("/dev/shm/zdm-move-%1-1.bin").arg(::getpid());
    // The target now holds the first file, so moving onto it fails even across file systems.
    EXPECT_FALSE(moveFile(second, target, MoveTarget::File));
    // The lambda gives the candidate name for attempt n: the taken target for n = 0, the other
    // name after that. The call returns the name actually used.
    EXPECT_EQ(moveFileToFreeName(second, [&](int n) { return n == 0 ? target : other; }, 2), other);
    EXPECT_EQ(test::readFile(target), QByteArray(3 << 20, 'k'));
    EXPECT_EQ(test::readFile(other), "second");
    EXPECT_FALSE(QFileInfo::exists(second));
    // Hidden .zdm-*.moving files would be temporary copies left in the target folder; none may
    // remain.
    EXPECT_TRUE(QDir(QStringLiteral("/dev/shm")).entryList({QStringLiteral(".zdm-*.moving")}, QDir::Files | QDir::Hidden).isEmpty());
    QFile::remove(target);
    QFile::remove(other);
}

TEST_F(OsCommandsTest, MountPoints)
{
    // The root is its own mount point.
    EXPECT_EQ(findMountPoint(QStringLiteral("/")), QStringLiteral("/"));
    const QString mount = findMountPoint(dir);
    // dir must lie below the mount found for it; for '/' no extra slash is added to the prefix.
    EXPECT_TRUE(dir.startsWith(mount == u"/"_s ? mount : mount + u'/'));
    // The mount point of a mount point is itself.
    EXPECT_EQ(findMountPoint(mount), mount);
    if (QFileInfo(QStringLiteral("/proc/self")).exists()) {
        // /proc is a file system of its own on Linux, so a path inside it maps to /proc, not to /.
        EXPECT_EQ(findMountPoint(QStringLiteral("/proc/self")), QStringLiteral("/proc"));
    }
}

TEST_F(OsCommandsTest, MissingPathsGiveTheMountPointOfTheirNearestExistingParent)
{
    // Folders that are about to be made, a file not yet downloaded, a link to nowhere.
    QFile::link(path(u"nowhere"_s), path(u"dangling"_s));
    const QString mount = findMountPoint(dir);
    // Each missing path resolves through its nearest existing parent: the scratch folder for the
    // first four, including the path through the dangling link, and / or /proc for the last two.
    const std::pair<QString, QString> cases[] = {
        {path(u"missing"_s), mount},
        {path(u"missing/deeper/file.zip"_s), mount},
        {path(u"dangling"_s), mount},
        {path(u"dangling/file.zip"_s), mount},
        {u"/no-such-folder-of-zdm/a/b"_s, u"/"_s},
        {u"/proc/no-such-entry-of-zdm/x"_s, QFileInfo(u"/proc/self"_s).exists() ? u"/proc"_s : u"/"_s},
    };
    for (const auto &[missing, expected] : cases) {
        ASSERT_FALSE(QFileInfo::exists(missing)) << missing.toStdString();
        EXPECT_EQ(findMountPoint(missing), expected) << missing.toStdString();
    }
}

TEST(XdgOpen, HighlightCommandTable)
{
    const QString file = QStringLiteral("/home/u/Downloads/a b.zip");
    // The desktop id of the default file manager picks the command: some ids add a select or
    // show-item flag, some take the file alone. The last two rows show an unlisted id and an empty
    // one both falling back to xdg-open on the containing folder, trailing slash kept.
    const std::pair<const char *, QStringList> cases[] = {
        {"org.kde.dolphin.desktop", {QStringLiteral("dolphin"), QStringLiteral("--select"), file}},
        {"dde-file-manager.desktop", {QStringLiteral("dde-file-manager"), QStringLiteral("--show-item"), file}},
        {"org.gnome.nautilus.desktop", {QStringLiteral("nautilus"), file}},
        {"nemo.desktop", {QStringLiteral("nemo"), file}},
        {"io.elementary.files.desktop", {QStringLiteral("io.elementary.files"), file}},
        {"thunar.desktop", {QStringLiteral("xdg-open"), QStringLiteral("/home/u/Downloads/")}},
        {"", {QStringLiteral("xdg-open"), QStringLiteral("/home/u/Downloads/")}},
    };
    for (const auto &[handler, command] : cases)
        EXPECT_EQ(highlightCommand(QString::fromLatin1(handler), file), command) << handler;
}

TEST(XdgOpen, StartsDesktopProgramsWithArgumentLists)
{
    test::StandInPath bin;
    bin.add(QStringLiteral("xdg-mime"), QStringLiteral("echo ' org.KDE.Dolphin.desktop '"));
    bin.add(QStringLiteral("dolphin"));
    bin.add(QStringLiteral("xdg-open"));
    bin.add(QStringLiteral("nautilus"));

    EXPECT_EQ(findFileManager(), QStringLiteral("org.kde.dolphin.desktop"));
    // A name a shell would act on stays one plain argument.
    const QString odd = test::testHome() + QStringLiteral("/dl/$(touch pwned); a b.zip");
    // Folder then File: open the containing folder with the file selected, which for this handler
    // means --select and the path.
    xdgOpen(odd, OpenKind::Folder, OpenKind::File);
    // The programs run apart from the test, so it waits until the expected number of calls has
    // been recorded.
    auto dolphin = bin.waitForCalls(QStringLiteral("dolphin"), 1);
    ASSERT_EQ(dolphin.size(), 1);
    EXPECT_EQ(dolphin[0], (QStringList{QStringLiteral("--select"), odd}));
    // No file named pwned appears in the working folder, so the $(...) in the name was never run.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pwned")));

    // With no kinds given the path goes to xdg-open unchanged.
    xdgOpen(odd);  // the file itself
    xdgOpen(test::testHome() + QStringLiteral("/dl/"), OpenKind::Folder, OpenKind::Folder);
    const auto opened = bin.waitForCalls(QStringLiteral("xdg-open"), 2);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.contains(QStringList{odd}));
    EXPECT_TRUE(opened.contains(QStringList{test::testHome() + QStringLiteral("/dl/")}));
    // Asked once above and once for the highlight; opening never asks.
    EXPECT_EQ(bin.calls(QStringLiteral("xdg-mime")).size(), 2);
}

TEST(XdgOpen, GnomeHandlerAndFailedQuery)
{
    test::StandInPath bin;
    bin.add(QStringLiteral("xdg-mime"), QStringLiteral("echo org.gnome.Nautilus.desktop"));
    bin.add(QStringLiteral("nautilus"));
    bin.add(QStringLiteral("xdg-open"));
    const QString file = test::testHome() + QStringLiteral("/dl/v.mkv");
    // For this handler the highlight command is the program with the file as its only argument.
    xdgOpen(file, OpenKind::Folder);
    const auto nautilus = bin.waitForCalls(QStringLiteral("nautilus"), 1);
    ASSERT_EQ(nautilus.size(), 1);
    EXPECT_EQ(nautilus[0], QStringList{file});

    // A failing handler query is logged and falls back to the containing folder.
    bin.add(QStringLiteral("xdg-mime"), QStringLiteral("echo 'no default handler' >&2; exit 3"));
    xdgOpen(file, OpenKind::Folder);
    const auto opened = bin.waitForCalls(QStringLiteral("xdg-open"), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QStringList{test::testHome() + QStringLiteral("/dl/")});
    const QString errors = QString::fromUtf8(
        test::readFile(test::testHome() + QStringLiteral("/.config/zelvaronix_download_manager/errors_log_file.log")));
    // The stderr text of the failed query ends up in the errors log.
    EXPECT_TRUE(errors.contains(QStringLiteral("ERROR - no default handler")));
}

}  // namespace
