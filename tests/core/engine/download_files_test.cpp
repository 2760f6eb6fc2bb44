// The files of a session: names that are taken, links, FIFOs, devices,
// locks, oversized control files and saves that replace the control file whole.

#include "engine/download_files.h"
#include "engine/part_table.h"
#include "test_env.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

// Bytes in one mebibyte, so 3 * MiB is 3145728 bytes.
constexpr qint64 MiB = 1048576;

// Fixture that gives each test its own scratch folder and gathers every line DownloadFiles reports
// into log, so a test can check both the files left behind and what was said about them.
class FilesTest : public ::testing::Test {
protected:
    // A fresh folder per test keeps a name claimed in one test from being taken in another.
    void SetUp() override { folder = test::makeScratchDir(u"files"_s); }
    QString path(const QString &name) const { return folder + u'/' + name; }
    // Runs DownloadFiles::claim in folder with a logger that appends to log; the error code claim
    // fills is dropped, so tests judge by the returned Outcome, the chosen name and the log.
    DownloadFiles::Outcome claim(DownloadFiles &files, const QString &name)
    {
        int error = 0;
        return files.claim(folder, name, [this](const QString &line) { log << line; }, error);
    }
    // Builds a table for a file of size bytes from definePartSizes(size, 1), copying its part
    // count and parts, so the data is consistent for serializeControl and saveControl.
    static ControlData control(const QString &name, qint64 size)
    {
        ControlData data;
        data.file_name = name;
        data.file_size = size;
        const PartLayout layout = definePartSizes(size, 1);
        data.number_of_parts = layout.number_of_parts;
        data.parts = layout.parts;
        return data;
    }
    // Set in SetUp; path() builds every file path on it.
    QString folder;
    // Lines the claim logger received; stays empty when claim had nothing to report.
    QStringList log;
};

TEST_F(FilesTest, ANameThatIsTakenIsPassedOverAndTheFileKept)
{
    test::writeFile(path(u"a.zip"_s), "mine");
    test::writeFile(path(u"a_1.zip"_s), "also mine");
    DownloadFiles files;
    // a.zip and a_1.zip are both taken by files without a control file, so the expected result
    // skips both and lands on a_2.zip.
    ASSERT_EQ(claim(files, u"a.zip"_s), DownloadFiles::Outcome::Claimed);
    EXPECT_EQ(files.fileName(), u"a_2.zip"_s);
    EXPECT_EQ(files.filePath(), path(u"a_2.zip"_s));
    // A newly claimed name has no stored table to resume from.
    EXPECT_FALSE(files.storedControl().has_value());
    // The control file exists right after claim, before any save.
    EXPECT_TRUE(QFileInfo::exists(path(u"a_2.zip.zelvaronix"_s)));
    EXPECT_EQ(test::readFile(path(u"a.zip"_s)), "mine");
    EXPECT_EQ(test::readFile(path(u"a_1.zip"_s)), "also mine");
    // Passing over names that hold someone else's files is not logged.
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FilesTest, OurOwnPartialFileIsTakenBackWithItsTable)
{
    DownloadFiles first;
    ASSERT_EQ(claim(first, u"b.iso"_s), DownloadFiles::Outcome::Claimed);
    // Saving the table and sizing the file to 3 MiB before close leaves what a stopped session
    // leaves.
    ASSERT_EQ(first.saveControl(control(u"b.iso"_s, 3 * MiB)), 0);
    ASSERT_EQ(first.startAfresh(3 * MiB), 0);
    first.close();

    DownloadFiles again;
    // The control file is unlocked and belongs to b.iso, so claim keeps the name and reads back
    // the table and the file's size on disk.
    ASSERT_EQ(claim(again, u"b.iso"_s), DownloadFiles::Outcome::Claimed);
    EXPECT_EQ(again.fileName(), u"b.iso"_s);
    ASSERT_TRUE(again.storedControl().has_value());
    EXPECT_EQ(again.storedControl()->file_size, 3 * MiB);
    EXPECT_TRUE(again.disk().exists);
    EXPECT_EQ(again.disk().size, 3 * MiB);
}

TEST_F(FilesTest, ASecondSessionNeverWritesALockedFile)
{
    DownloadFiles holder;
    ASSERT_EQ(claim(holder, u"c.bin"_s), DownloadFiles::Outcome::Claimed);
    ASSERT_EQ(holder.saveControl(control(u"c.bin"_s, 100)), 0);
    // Snapshot of what the holder wrote, compared after the second claim to show that claim did
    // not rewrite it.
    const QByteArray held = test::readFile(path(u"c.bin.zelvaronix"_s));

    DownloadFiles second;
    // The holder still has c.bin, so the second session is expected to get c_1.bin and to log why.
    ASSERT_EQ(claim(second, u"c.bin"_s), DownloadFiles::Outcome::Claimed);
    EXPECT_EQ(second.fileName(), u"c_1.bin"_s);
    EXPECT_TRUE(log.join(u'\n').contains(u"is being downloaded by another session"_s));
    EXPECT_EQ(test::readFile(path(u"c.bin.zelvaronix"_s)), held);
    // The lock holds across the holder's saves, which rewrite the file in place.
    ASSERT_EQ(holder.saveControl(control(u"c.bin"_s, 5)), 0);
    // Here c.bin is held by holder and c_1.bin by second, which is still open, so the third claim
    // gets c_2.bin.
    DownloadFiles third;
    ASSERT_EQ(claim(third, u"c.bin"_s), DownloadFiles::Outcome::Claimed);
    EXPECT_EQ(third.fileName(), u"c_2.bin"_s);
    // Closing the holder releases its lock, so the fourth claim gets c.bin back.
    holder.close();
    DownloadFiles fourth;
    ASSERT_EQ(claim(fourth, u"c.bin"_s), DownloadFiles::Outcome::Claimed);
    EXPECT_EQ(fourth.fileName(), u"c.bin"_s);
}

TEST_F(FilesTest, LinksFifosAndDevicesAreNeverOpened)
{
    const QString outside = test::makeScratchDir(u"outside"_s) + u"/precious.txt"_s;
    test::writeFile(outside, "keep me");
    // Only root may create a character device, so otherwise the two device cases create a Unix
    // socket at the path, which is still not a regular file.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char *what;
        QString name;
        QString special;  // the path that is not a regular file
        int kind;         // 0 link, 1 FIFO, 2 device, 3 socket
    };
    const Case cases[] = {
        {"link as the file", u"l1.bin"_s, u"l1.bin"_s, 0},
        {"link as the control file", u"l2.bin"_s, u"l2.bin.zelvaronix"_s, 0},
        {"FIFO as the file", u"f1.bin"_s, u"f1.bin"_s, 1},
        {"FIFO as the control file", u"f2.bin"_s, u"f2.bin.zelvaronix"_s, 1},
        {"device as the file", u"d1.bin"_s, u"d1.bin"_s, root ? 2 : 3},
        {"device as the control file", u"d2.bin"_s, u"d2.bin.zelvaronix"_s, root ? 2 : 3},
    };
    for (const Case &c : cases) {
        log.clear();
        // The odd path as local 8-bit bytes for the POSIX calls below.
        const QByteArray special = QFile::encodeName(path(c.special));
        int made = -1;
        if (c.kind == 0) {
            made = ::symlink(QFile::encodeName(outside).constData(), special.constData());
        } else if (c.kind == 1) {
            made = ::mkfifo(special.constData(), 0600);
        } else if (c.kind == 2) {
            made = ::mknod(special.constData(), S_IFCHR | 0600, makedev(1, 3));  // like /dev/null
        } else {
            // Binding a Unix socket to a path creates a socket file there; the descriptor is
            // closed at once since only the file on disk matters.
            const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // address was zero-filled and the copy stops one byte short of sun_path's end, so the
            // path always stays terminated.
            std::strncpy(address.sun_path, special.constData(), sizeof(address.sun_path) - 1);
            made = ::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof(address));
            ::close(sock);
        }
        // Each call returns 0 on success; any other value means the setup failed, not the code
        // under test.
        ASSERT_EQ(made, 0) << c.what;
        // When the control file is the odd one, a real file under the name
        // must not be taken for ours either.
        if (c.special.endsWith(u".zelvaronix"_s))
            test::writeFile(path(c.name), "someone's");
        DownloadFiles files;
        ASSERT_EQ(claim(files, c.name), DownloadFiles::Outcome::Claimed) << c.what;
        // Whichever of the pair is odd, the name itself must be passed over.
        EXPECT_NE(files.fileName(), c.name) << c.what;
        // The log must name the odd path, not only the name that was skipped.
        EXPECT_TRUE(log.join(u'\n').contains(path(c.special))) << c.what << ": " << log.join(u'\n').toStdString();
        // Saving and sizing under the new name must succeed without touching the odd path or
        // anything behind it.
        ASSERT_EQ(files.saveControl(control(files.fileName(), 10)), 0);
        ASSERT_EQ(files.startAfresh(10), 0);
        if (c.special.endsWith(u".zelvaronix"_s)) {
            EXPECT_EQ(test::readFile(path(c.name)), "someone's") << c.what;
        }
    }
    // Neither link, as the file or as the control file, was followed into the outside folder.
    EXPECT_EQ(test::readFile(outside), "keep me");
}

TEST_F(FilesTest, AnOversizedControlFileIsNotRead)
{
    test::writeFile(path(u"big.bin"_s), QByteArray(100, 'x'));
    QByteArray huge = serializeControl(control(u"big.bin"_s, 100));
    // Appending kMaxControlFileBytes spaces makes the file larger than the limit whatever the
    // serialized table's own length; the expected log gives that limit as 65536 bytes.
    huge.append(QByteArray(kMaxControlFileBytes, ' '));
    test::writeFile(path(u"big.bin.zelvaronix"_s), huge);
    DownloadFiles files;
    ASSERT_EQ(claim(files, u"big.bin"_s), DownloadFiles::Outcome::Claimed);
    EXPECT_EQ(files.fileName(), u"big.bin"_s);  // ours, but nothing to resume from
    EXPECT_FALSE(files.storedControl().has_value());
    EXPECT_TRUE(log.join(u'\n').contains(u"is larger than 65536 bytes; it is not read"_s));
}

TEST_F(FilesTest, SavesReplaceTheControlFileWholeAndFollowNoLink)
{
    DownloadFiles files;
    ASSERT_EQ(claim(files, u"s.bin"_s), DownloadFiles::Outcome::Claimed);
    const QString control_path = path(u"s.bin.zelvaronix"_s);
    // saveFileName gives the side file a save is written to before it takes the control file's
    // place.
    const QString save_path = path(DownloadFiles::saveFileName(u"s.bin.zelvaronix"_s));
    ControlData longer = control(u"s.bin"_s, 40 * MiB);
    // A long etag makes this save longer than the next, so writing the shorter one in place would
    // leave a tail of old bytes behind it.
    longer.etag = u"\"a-long-entity-tag-value-that-takes-room\""_s;
    ASSERT_EQ(files.saveControl(longer), 0);
    EXPECT_EQ(test::readFile(control_path), serializeControl(longer));
    // lstat rather than stat reads a link's own inode; a missing path gives 0.
    const auto inode = [](const QString &p) {
        struct stat info {};
        return ::lstat(QFile::encodeName(p).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t first = inode(control_path);
    const ControlData shorter = control(u"s.bin"_s, 3);
    ASSERT_EQ(files.saveControl(shorter), 0);
    EXPECT_EQ(test::readFile(control_path), serializeControl(shorter));
    // A new file took the old one's place; nothing is left beside it.
    EXPECT_NE(inode(control_path), first);
    EXPECT_FALSE(QFileInfo::exists(save_path));

    // What a run that died mid-save left is replaced, and a link put where
    // the save goes is never followed.
    const QString outside = test::makeScratchDir(u"outside-save"_s) + u"/precious.txt"_s;
    test::writeFile(outside, "keep me");
    // First a half-written save left at save_path, then a symlink there to a file outside the
    // folder.
    for (const bool as_link : {false, true}) {
        if (as_link)
            ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(save_path).constData()), 0);
        else
            test::writeFile(save_path, "{\"half");
        ASSERT_EQ(files.saveControl(longer), 0) << as_link;
        EXPECT_EQ(test::readFile(control_path), serializeControl(longer)) << as_link;
        // The control path must hold a regular file after the save, not the planted link.
        EXPECT_FALSE(QFileInfo(control_path).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(save_path)) << as_link;
    }
    EXPECT_EQ(test::readFile(outside), "keep me");

    // Completion removes the control file this session wrote, not one that
    // someone put in its place since.
    test::writeFile(control_path + u".mine"_s, "other");
    ASSERT_TRUE(QFile::remove(control_path));
    ASSERT_TRUE(QFile::rename(control_path + u".mine"_s, control_path));
    files.removeControl();
    // removeControl left the swapped-in file untouched.
    EXPECT_EQ(test::readFile(control_path), "other");
}

TEST_F(FilesTest, TheFileOnDiskMustStayTheOneBeingWritten)
{
    DownloadFiles files;
    ASSERT_EQ(claim(files, u"w.bin"_s), DownloadFiles::Outcome::Claimed);
    ASSERT_EQ(files.startAfresh(4096), 0);
    // Right after startAfresh, neither a check against 4096 bytes nor one without an expected size
    // reports a problem.
    EXPECT_FALSE(files.outputProblem(4096).has_value());
    EXPECT_FALSE(files.outputProblem(std::nullopt).has_value());
    // Shrinks the file to 100 bytes; the message is expected to set that against the 4096 asked
    // for.
    ASSERT_EQ(::truncate(QFile::encodeName(files.filePath()).constData(), 100), 0);
    EXPECT_TRUE(files.outputProblem(4096).value_or(QString()).contains(u"100 bytes instead of 4096"_s));
    // Moving the file away and writing a new 4096-byte file at its path keeps the size right, so
    // only the file's identity can show the swap.
    ASSERT_TRUE(QFile::rename(files.filePath(), path(u"moved.bin"_s)));
    test::writeFile(files.filePath(), QByteArray(4096, '\0'));
    EXPECT_TRUE(files.outputProblem(4096).value_or(QString()).contains(u"moved or replaced"_s));
    // With neither file left, the report is that the file was deleted.
    ASSERT_TRUE(QFile::remove(files.filePath()));
    ASSERT_TRUE(QFile::remove(path(u"moved.bin"_s)));
    EXPECT_TRUE(files.outputProblem(4096).value_or(QString()).contains(u"deleted"_s));
    // Completion removes only the control file this session wrote.
    ASSERT_EQ(files.saveControl(control(u"w.bin"_s, 4096)), 0);
    files.removeControl();
    // This control file is the one saved just before, so completion removes it.
    EXPECT_FALSE(QFileInfo::exists(path(u"w.bin.zelvaronix"_s)));
}

}  // namespace
