// The files a media download may touch: the names it claims beside other
// people's files, the lock that lets one runner of a download at work, and
// the leftovers of runners that were killed.

#include "media/media_files.h"
#include "media/ytdlp_adapter.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace zdm {
namespace {

TEST(MediaClaimTest, ANameIsOursOnlyWhenOurGidClaimedIt)
{
    const QString folder = test::makeScratchDir(u"claims"_s);
    // Someone else's files under the names the download wants.
    test::writeFile(folder + u"/a.mp4"_s, "finished by someone else");
    test::writeFile(folder + u"/b.mp4.part"_s, "half of someone else's");
    test::writeFile(mediaClaimPath(folder + u"/c.mp4"_s), "othergid\n");
    QFile::link(folder + u"/nowhere"_s, mediaClaimPath(folder + u"/d.mp4"_s));
    test::writeFile(mediaClaimPath(folder + u"/e.mp4"_s), "gid1\n");
    test::writeFile(folder + u"/e.mp4.part"_s, "our own half");

    struct Case {
        const char *name;
        const char *expected;
        bool resumed;
    } cases[] = {
        {"a.mp4", "a_1.mp4", false},  // a foreign file is never "already downloaded"
        {"b.mp4", "b_1.mp4", false},  // a foreign partial file is never continued
        {"c.mp4", "c_1.mp4", false},  // another download's claim
        {"d.mp4", "d_1.mp4", false},  // a link where the claim would be
        {"e.mp4", "e.mp4", true},     // our own earlier run: continued
        {"f.mp4", "f.mp4", false},    // nothing there
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MediaClaim claim = claimMediaOutput(folder, QString::fromLatin1(c.name), u"gid1"_s);
        EXPECT_TRUE(claim.error.isEmpty()) << claim.error.toStdString();
        EXPECT_EQ(claim.path, folder + u'/' + QString::fromLatin1(c.expected));
        EXPECT_EQ(claim.resumed, c.resumed);
        EXPECT_EQ(test::readFile(mediaClaimPath(claim.path)), "gid1\n");
        if (!c.resumed) {  // a claim made now is private
            const QFileInfo info(mediaClaimPath(claim.path));
            EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                      QFile::Permissions());
        }
    }
    // A second download of the same name takes the next one.
    EXPECT_EQ(claimMediaOutput(folder, u"f.mp4"_s, u"gid2"_s).path, folder + u"/f_1.mp4"_s);
    // Nothing of the others changed.
    EXPECT_EQ(test::readFile(folder + u"/a.mp4"_s), "finished by someone else");
    EXPECT_EQ(test::readFile(folder + u"/b.mp4.part"_s), "half of someone else's");
    EXPECT_EQ(test::readFile(mediaClaimPath(folder + u"/c.mp4"_s)), "othergid\n");

    // Released only by its own gid.
    releaseMediaClaim(folder + u"/f.mp4"_s, u"gid2"_s);
    EXPECT_TRUE(QFile::exists(mediaClaimPath(folder + u"/f.mp4"_s)));
    releaseMediaClaim(folder + u"/f.mp4"_s, u"gid1"_s);
    EXPECT_FALSE(QFile::exists(mediaClaimPath(folder + u"/f.mp4"_s)));
}

TEST(MediaClaimTest, ErrorsOtherThanExistsEndTheSearchAtOnce)
{
    const QString folder = test::makeScratchDir(u"claim-errors"_s);
    // 254 bytes: the claim beside it cannot be named.
    MediaClaim claim = claimMediaOutput(folder, QString(250, u'n') + u".mp4"_s, u"gid1"_s);
    EXPECT_TRUE(claim.path.isEmpty());
    EXPECT_THAT(claim.error.toStdString(), HasSubstr("too long"));

    if (::geteuid() != 0) {
        const QString locked = test::makeScratchDir(u"claim-refused"_s);
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        claim = claimMediaOutput(locked, u"clip.mp4"_s, u"gid1"_s);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(claim.path.isEmpty());
        EXPECT_THAT(claim.error.toStdString(), HasSubstr("Permission denied"));
    }

    // Every numbered name taken: the search is bounded.
    const QString full = test::makeScratchDir(u"claim-full"_s);
    test::writeFile(full + u"/c"_s, "x");
    for (int n = 1; n <= 1000; ++n)
        test::writeFile(full + u"/c_"_s + QString::number(n), "x");
    claim = claimMediaOutput(full, u"c"_s, u"gid1"_s);
    EXPECT_TRUE(claim.path.isEmpty());
    EXPECT_THAT(claim.error.toStdString(), HasSubstr("no free file name"));
}

TEST(MediaRunLockTest, OneRunnerPerDownloadAndStaleLeftoversAreRemoved)
{
    const QString locks = test::makeScratchDir(u"locks"_s) + u"/media-locks"_s;
    QString error;
    {
        std::optional<MediaRunLock> first = MediaRunLock::take(locks, u"00aa"_s, error);
        ASSERT_TRUE(first) << error.toStdString();
        EXPECT_EQ(QFileInfo(locks).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
                  QFile::Permissions());
        EXPECT_FALSE(MediaRunLock::take(locks, u"00aa"_s, error));
        EXPECT_THAT(error.toStdString(), HasSubstr("another runner"));
        EXPECT_TRUE(MediaRunLock::take(locks, u"00bb"_s, error));  // another download
        // A cleaner leaves a held lock alone.
        cleanStaleMediaLeftovers(locks);
        EXPECT_TRUE(QFile::exists(locks + u"/00aa.lock"_s));
        EXPECT_FALSE(MediaRunLock::take(locks, u"00aa"_s, error));
    }
    EXPECT_FALSE(QFile::exists(locks + u"/00aa.lock"_s));
    EXPECT_TRUE(MediaRunLock::take(locks, u"00aa"_s, error));
    EXPECT_FALSE(MediaRunLock::take(locks, u"../x"_s, error));  // never a path

    // What a killed runner left: a lock no one holds, a cookie copy whose
    // lock no one holds, and a copy folder without its lock, long ago.
    test::writeFile(locks + u"/dead.lock"_s, QByteArray());
    const QDir temp(QDir::tempPath());
    const QString dead_copy = temp.filePath(u"zelvaronix-cookies-dead01"_s);
    const QString old_copy = temp.filePath(u"zelvaronix-cookies-old001"_s);
    const QString new_copy = temp.filePath(u"zelvaronix-cookies-new001"_s);
    for (const QString &copy : {dead_copy, old_copy, new_copy}) {
        ASSERT_TRUE(QDir().mkpath(copy));
        test::writeFile(copy + u"/cookies.txt"_s, "session cookie");
    }
    test::writeFile(dead_copy + u"/lock"_s, QByteArray());
    const timeval long_ago[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(old_copy).constData(), long_ago), 0);
    const QString cookies = test::writeFile(test::makeScratchDir(u"jar"_s) + u"/c.txt"_s, "a\tTRUE\t/\tFALSE\t0\tn\tv\n");
    const YtdlpCookieCopy live(cookies);
    ASSERT_TRUE(live.isValid()) << live.error().toStdString();

    cleanStaleMediaLeftovers(locks);
    EXPECT_FALSE(QFile::exists(locks + u"/dead.lock"_s));
    EXPECT_FALSE(QFile::exists(dead_copy));
    EXPECT_FALSE(QFile::exists(old_copy));
    EXPECT_TRUE(QFile::exists(new_copy));  // still being made, perhaps
    EXPECT_TRUE(QFile::exists(live.path()));
    QDir(new_copy).removeRecursively();
}

}  // namespace
}  // namespace zdm
