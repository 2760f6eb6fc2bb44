// Expected digests from the user, the server's headers and checksum files,
// and hashing a finished file.

#include "engine/checksum.h"
#include "engine/http_session.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zdm {
namespace {

// Digests of "abc" (published test vectors).
const QByteArray kMd5Abc = "900150983cd24fb0d6963f7d28e17f72";
const QByteArray kSha1Abc = "a9993e364706816aba3e25717850c26c9cd0d89d";
const QByteArray kSha256Abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
// The SHA-512 digest is two literals joined into 128 hex characters. The other digests are 32
// (MD5), 40 (SHA-1) and 64 (SHA-256) characters.
const QByteArray kSha512Abc = "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";

// Wrapped in optional so it compares directly with parseUserDigest's result.
std::optional<ExpectedDigest> user(DigestAlgorithm algorithm, const QByteArray &hex)
{
    return ExpectedDigest{algorithm, hex, DigestSource::User};
}

// A name prefix, with or without a hyphen and in any case, picks the algorithm; surrounding spaces
// are dropped and upper-case hex comes back lower-case. Bare hex goes by length: 40 gives SHA-1,
// 128 SHA-512, 32 MD5. 63 characters fit no algorithm, and 64 characters under "sha-1:" do not fit
// the named one.
TEST(Checksum, TheUsersDigestNamesOrImpliesItsAlgorithm)
{
    const struct {
        QString typed;
        std::optional<ExpectedDigest> expected;
    } cases[] = {
        {u"sha-256:"_s + QString::fromLatin1(kSha256Abc), user(DigestAlgorithm::Sha256, kSha256Abc)},
        {u" SHA256:"_s + QString::fromLatin1(kSha256Abc.toUpper()) + u" "_s, user(DigestAlgorithm::Sha256, kSha256Abc)},
        {u"sha-512:"_s + QString::fromLatin1(kSha512Abc), user(DigestAlgorithm::Sha512, kSha512Abc)},
        {u"md5:"_s + QString::fromLatin1(kMd5Abc), user(DigestAlgorithm::Md5, kMd5Abc)},
        // A bare hex string: its length says the algorithm.
        {QString::fromLatin1(kSha1Abc), user(DigestAlgorithm::Sha1, kSha1Abc)},
        {QString::fromLatin1(kSha512Abc), user(DigestAlgorithm::Sha512, kSha512Abc)},
        {QString::fromLatin1(kMd5Abc.toUpper()), user(DigestAlgorithm::Md5, kMd5Abc)},
        // Refused: a length that fits no algorithm or not the one named,
        // an unknown name, non-hex digits, nothing.
        {QString::fromLatin1(kSha256Abc.left(63)), std::nullopt},
        {u"sha-1:"_s + QString::fromLatin1(kSha256Abc), std::nullopt},
        {u"crc32:"_s + QString::fromLatin1(kMd5Abc), std::nullopt},
        {QString::fromLatin1(kMd5Abc.left(31)) + u"g"_s, std::nullopt},
        {u"sha-256:"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseUserDigest(c.typed), c.expected) << c.typed.toStdString();
}

// Adds the pairs in order, so a repeated name is added once for each pair.
ResponseHeaders headersOf(const QList<std::pair<QString, QString>> &entries)
{
    ResponseHeaders headers;
    for (const auto &[name, value] : entries)
        headers.add(name, value);
    return headers;
}

// Digest headers carry raw bytes in base64. For example, SHA-256's 64 hex characters make 32
// bytes, which make 44 base64 characters.
QString base64(const QByteArray &hex) { return QString::fromLatin1(QByteArray::fromHex(hex).toBase64()); }

// Repr-Digest gives the strongest listed algorithm, ignores the case of the name and any
// ";parameter". Content-Digest counts only for a full answer without Content-Encoding. In the
// older Digest header SHA-256 beats MD5 and "SHA" means SHA-1. A digest of the wrong length, an
// unknown algorithm or broken base64 gives nothing.
TEST(Checksum, ServerHeadersGiveTheStrongestDigestOfTheWholeFile)
{
    const auto server = [](DigestAlgorithm algorithm, const QByteArray &hex) {
        return std::optional(ExpectedDigest{algorithm, hex, DigestSource::ServerHeader});
    };
    const struct {
        const char *what;
        QList<std::pair<QString, QString>> headers;
        bool full_answer;
        std::optional<ExpectedDigest> expected;
    } cases[] = {
        {"Repr-Digest with two algorithms",
         {{u"Repr-Digest"_s, u"sha-256=:"_s + base64(kSha256Abc) + u":, sha-512=:"_s + base64(kSha512Abc) + u":"_s}},
         false,
         server(DigestAlgorithm::Sha512, kSha512Abc)},
        {"Repr-Digest in any letter case, with a parameter",
         {{u"repr-digest"_s, u"sha-256=:"_s + base64(kSha256Abc) + u":;x=1"_s}},
         false,
         server(DigestAlgorithm::Sha256, kSha256Abc)},
        {"Content-Digest of a full answer",
         {{u"Content-Digest"_s, u"sha-256=:"_s + base64(kSha256Abc) + u":"_s}},
         true,
         server(DigestAlgorithm::Sha256, kSha256Abc)},
        {"Content-Digest of a partial answer covers only the part",
         {{u"Content-Digest"_s, u"sha-256=:"_s + base64(kSha256Abc) + u":"_s}},
         false,
         std::nullopt},
        {"Content-Digest of coded content is not the file's",
         {{u"Content-Digest"_s, u"sha-256=:"_s + base64(kSha256Abc) + u":"_s}, {u"Content-Encoding"_s, u"gzip"_s}},
         true,
         std::nullopt},
        {"the older Digest header",
         {{u"Digest"_s, u"MD5="_s + base64(kMd5Abc) + u", SHA-256="_s + base64(kSha256Abc)}},
         false,
         server(DigestAlgorithm::Sha256, kSha256Abc)},
        {"the older header's SHA is SHA-1",
         {{u"Digest"_s, u"SHA="_s + base64(kSha1Abc)}},
         false,
         server(DigestAlgorithm::Sha1, kSha1Abc)},
        {"a digest of the wrong length and an unknown algorithm",
         {{u"Repr-Digest"_s, u"sha-256=:"_s + base64(kMd5Abc) + u":, crc32=:AAAAAA==:"_s}},
         true,
         std::nullopt},
        {"broken base64", {{u"Repr-Digest"_s, u"sha-256=:%%%:"_s}}, true, std::nullopt},
        {"no digest header", {{u"Content-Length"_s, u"3"_s}}, true, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(digestFromHeaders(headersOf(c.headers), c.full_answer), c.expected) << c.what;
}

// A lone digest is accepted only when lone_allowed is set. Lines may be "hex  name", "hex *name",
// BSD "SHA256 (name) = hex", with CRLF, "#" comments or a "./" prefix. The name must match
// exactly, so "x.iso.old" and "prefix-x.iso" miss. An MD5-length digest under SHA-256 is refused.
TEST(Checksum, ChecksumFilesListTheDownloadByName)
{
    // A well-formed SHA-256-length digest for other names, so any match in these cases can only
    // come from the name.
    const QByteArray other = QByteArray(64, 'e');
    const struct {
        const char *what;
        QByteArray text;
        DigestAlgorithm algorithm;
        bool lone_allowed;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"a lone digest beside the file", kSha256Abc + "\n", DigestAlgorithm::Sha256, true, kSha256Abc},
        {"a lone digest in a listing of several files", kSha256Abc + "\n", DigestAlgorithm::Sha256, false,
         std::nullopt},
        {"sha256sum's text mode", other + "  a.iso\n" + kSha256Abc + "  x.iso\n", DigestAlgorithm::Sha256, false,
         kSha256Abc},
        {"binary mode, CRLF and a comment", "# sums\r\n" + kSha256Abc.toUpper() + " *x.iso\r\n",
         DigestAlgorithm::Sha256, false, kSha256Abc},
        {"a path from the folder", kSha256Abc + "  ./x.iso\n", DigestAlgorithm::Sha256, false, kSha256Abc},
        {"BSD lines", "SHA256 (a.iso) = " + other + "\nSHA256 (x.iso) = " + kSha256Abc + "\n",
         DigestAlgorithm::Sha256, false, kSha256Abc},
        {"only other names", other + "  a.iso\n" + other + "  x.iso.old\n", DigestAlgorithm::Sha256, false,
         std::nullopt},
        {"a name that only ends like ours", kSha256Abc + "  prefix-x.iso\n", DigestAlgorithm::Sha256, false,
         std::nullopt},
        {"a digest of another algorithm", kMd5Abc + "  x.iso\n", DigestAlgorithm::Sha256, false, std::nullopt},
        {"an HTML page", "<html><body>Not Found</body></html>\n", DigestAlgorithm::Sha256, true, std::nullopt},
        {"empty", "", DigestAlgorithm::Sha256, true, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(digestInChecksumFile(c.text, c.algorithm, u"x.iso"_s, c.lone_allowed), c.expected) << c.what;
}

// The query and fragment are dropped and percent-encoding is kept. The file name gets .sha256,
// .sha512, .sha1 and .md5 appended, and then SHA256SUMS and SHA512SUMS in the same folder follow.
TEST(Checksum, ChecksumFilesAreLookedForBesideTheLink)
{
    QStringList links;
    for (const ChecksumFileCandidate &candidate :
         checksumFileCandidates(u"http://127.0.0.1:8080/pub/x%20y.iso?token=1#part"_s))
        links << candidate.link;
    EXPECT_EQ(links, (QStringList{u"http://127.0.0.1:8080/pub/x%20y.iso.sha256"_s,
                                  u"http://127.0.0.1:8080/pub/x%20y.iso.sha512"_s,
                                  u"http://127.0.0.1:8080/pub/x%20y.iso.sha1"_s,
                                  u"http://127.0.0.1:8080/pub/x%20y.iso.md5"_s,
                                  u"http://127.0.0.1:8080/pub/SHA256SUMS"_s,
                                  u"http://127.0.0.1:8080/pub/SHA512SUMS"_s}));
    // A link ending in "/" has no file name, so there is nothing to look for.
    EXPECT_TRUE(checksumFileCandidates(u"http://127.0.0.1/pub/"_s).isEmpty());
}

// Writes the bytes into a file in a temporary folder and opens a raw read-only descriptor to it.
// TearDown closes the descriptor only if open succeeded.
class HashFileTest : public ::testing::Test {
protected:
    int openWith(const QByteArray &bytes)
    {
        const QString path = dir.filePath(u"file"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        return fd;
    }
    void TearDown() override
    {
        if (fd >= 0)
            ::close(fd);
    }
    QTemporaryDir dir;
    int fd = -1;
};

TEST_F(HashFileTest, EveryAlgorithmGivesItsPublishedDigest)
{
    openWith("abc");
    // Starts at -1, so reading 0 afterwards shows that hashFile wrote it.
    int error = -1;
    for (const auto &[algorithm, expected] : {std::pair{DigestAlgorithm::Md5, kMd5Abc},
                                              std::pair{DigestAlgorithm::Sha1, kSha1Abc},
                                              std::pair{DigestAlgorithm::Sha256, kSha256Abc},
                                              std::pair{DigestAlgorithm::Sha512, kSha512Abc}}) {
        // One descriptor serves all four algorithms, and each call is expected to give the whole
        // digest. {} passes no progress callback.
        EXPECT_EQ(hashFile(fd, 3, algorithm, {}, error), expected) << digestAlgorithmLabel(algorithm).toStdString();
        EXPECT_EQ(error, 0);
    }
}

TEST_F(HashFileTest, ProgressReachesTheEndAndCanStopTheWork)
{
    // 200 MiB of one byte value: many blocks, so progress comes more than once.
    const qint64 size = 200LL << 20;
    openWith(QByteArray(size, 'z'));
    QList<qint64> reported;
    int error = -1;
    // The callback receives cumulative byte counts. They must arrive at least twice, never
    // decrease, and end at the full size.
    const auto digest = hashFile(fd, size, DigestAlgorithm::Sha256, [&](qint64 done) {
        reported << done;
        return true;
    }, error);
    ASSERT_TRUE(digest);
    EXPECT_EQ(digest->size(), 64);
    ASSERT_GE(reported.size(), 2);
    EXPECT_TRUE(std::is_sorted(reported.cbegin(), reported.cend()));
    EXPECT_EQ(reported.last(), size);

    int calls = 0;
    // ++calls reaches 2 on the second report, and 2 < 2 is false. hashFile then stops with no
    // digest, leaves error at 0 and makes no further calls.
    EXPECT_FALSE(hashFile(fd, size, DigestAlgorithm::Sha256, [&](qint64) { return ++calls < 2; }, error));
    EXPECT_EQ(error, 0);  // stopped, not failed
    EXPECT_EQ(calls, 2);
}

TEST_F(HashFileTest, AFileShorterThanItsSizeIsAnError)
{
    openWith("abc");
    int error = 0;
    // A size of 10 given for a 3-byte file fails with EIO. error starts at 0 here so the change
    // can be seen.
    EXPECT_FALSE(hashFile(fd, 10, DigestAlgorithm::Sha256, {}, error));
    EXPECT_EQ(error, EIO);
}

}  // namespace
}  // namespace zdm
