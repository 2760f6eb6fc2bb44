// Verifying finished downloads: the digest the user gives, the server's
// digest headers and checksum files beside the link, against the local
// fault server.

#include "fault_test_fixture.h"

#include "engine/control_file.h"

#include <QCryptographicHash>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// 3 MiB + 123 = 3145851 bytes; the odd tail stops the four parts from coming out equal.
constexpr qint64 kSize = 3 * MiB + 123;
constexpr std::uint64_t kSeed = 41;

// Converts a hex digest to base64, the form that Repr-Digest and Digest headers carry.
QByteArray base64Of(const QByteArray &hex) { return QByteArray::fromHex(hex).toBase64(); }

// Downloads log first, then errors log, so indexOf positions compare within that joined text.
QString bothLogs() { return logText("downloads_log_file.log") + logText("errors_log_file.log"); }

class ChecksumTest : public FaultTest {
protected:
    // The file at /f/file.bin, with the extra answer headers given.
    void serveFile(const HeaderList &headers = {})
    {
        // The seeded pattern makes the served bytes match right, whose digest every case expects.
        FaultRoute route = FaultRoute::pattern(kSize, kSeed);
        route.headers = headers;
        server.setRoute("/f/file.bin", route);
    }
    // The optional is empty when the engine stored no checksum row for the download.
    std::optional<Record> checksumRow(const Record &r) { return host.database().searchGidInChecksumTable(gid(r)); }
    static QString gid(const Record &r) { return text(r, u"gid"_s); }
    // Requests that reached the server for anything but the file itself.
    int otherRequests() const
    {
        int count = 0;
        // Any other path counted here is a checksum-file lookup made beside the link.
        for (const FaultRequest &request : server.requests())
            count += request.path != "/f/file.bin" ? 1 : 0;
        return count;
    }
    // Lowercase hex SHA-256 of the pattern bytes, used both as a digest and as checksum-file text.
    const QByteArray right = patternSha256(kSeed, kSize);
};

TEST_F(ChecksumTest, EachSourceOfADigestVerifiesTheFile)
{
    // The decoy line for other.iso comes first, so the listing only verifies if the parser matches
    // the entry by file name.
    const QByteArray sums = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef  other.iso\n" +
                            right + "  file.bin\n";
    struct Case {
        const char *what;
        HeaderList headers;
        QList<std::pair<QByteArray, QByteArray>> files;  // path, body
        QString user;                                     // as typed
        QString source;
        QString algorithm;
    };
    // The same bytes hashed with SHA-512, for the case where the user names that algorithm.
    const QByteArray sha512 = QCryptographicHash::hash(patternBytes(kSeed, 0, kSize), QCryptographicHash::Sha512).toHex();
    const QList<Case> cases = {
        {"the user's bare hex", {}, {}, QString::fromLatin1(right).toUpper(), u"user"_s, u"sha-256"_s},
        {"the user's sha-512", {}, {}, u"SHA512:"_s + QString::fromLatin1(sha512), u"user"_s, u"sha-512"_s},
        {"Repr-Digest", {{"Repr-Digest", "sha-256=:" + base64Of(right) + ":"}}, {}, {}, u"server header"_s,
         u"sha-256"_s},
        {"RFC 3230 Digest", {{"Digest", "SHA-256=" + base64Of(right)}}, {}, {}, u"server header"_s, u"sha-256"_s},
        {".sha256 beside the file", {}, {{"/f/file.bin.sha256", right + "  file.bin\n"}}, {},
         u"server checksum file"_s, u"sha-256"_s},
        {"SHA256SUMS listing it", {}, {{"/f/SHA256SUMS", sums}}, {}, u"server checksum file"_s, u"sha-256"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.clearLog();
        for (const auto &[path, body] : c.files)
            server.setRoute(path, FaultRoute::data(body, "text/plain"));
        serveFile(c.headers);
        Record r = record(u"/f/file.bin"_s, 4);
        if (!c.user.isEmpty()) {
            // parseUserDigest turns the typed text into an algorithm and hex, and the record
            // stores them as "name:hex".
            const auto given = parseUserDigest(c.user);
            ASSERT_TRUE(given);
            r[u"checksum"_s] = digestAlgorithmName(given->algorithm) + u':' + QString::fromLatin1(given->hex);
        }
        host.addDownload(r);
        if (!c.user.isEmpty())  // as the add-link dialog stores it
            host.database().setExpectedChecksum(gid(r), c.algorithm, text(r, u"checksum"_s).section(u':', 1),
                                                u"user"_s);
        Running running(host, r);
        running.start();
        ASSERT_TRUE(running.finish());
        EXPECT_EQ(running.download.status(), DownloadStatus::Complete);
        const auto row = checksumRow(r);
        ASSERT_TRUE(row);
        EXPECT_EQ(text(*row, u"source"_s), c.source);
        EXPECT_EQ(text(*row, u"algorithm"_s), c.algorithm);
        EXPECT_EQ(text(*row, u"result"_s), u"verified"_s);
        const QString logs = bothLogs();
        // The log checks require verifying before verified, and verified before "Download
        // complete".
        const qsizetype verifying = logs.indexOf(u"verifying checksum ("_s + c.algorithm + u") - GID: "_s + gid(r));
        const qsizetype verified = logs.indexOf(u"checksum verified ("_s + c.algorithm + u") - GID: "_s + gid(r));
        EXPECT_GE(verifying, 0);
        EXPECT_GT(verified, verifying);
        EXPECT_GT(logs.indexOf(u"Download complete. - GID: "_s + gid(r)), verified);
        // Routes are removed so that a later case cannot verify against an earlier case's checksum
        // file and report the wrong source.
        for (const auto &[path, body] : c.files)
            server.removeRoute(path);
    }
}

TEST_F(ChecksumTest, UnusableChecksumFilesAreIgnoredAndTheDownloadCompletes)
{
    struct Case {
        const char *what;
        QByteArray path;
        FaultRoute route;
        bool logged;  // an answer that came but was no checksum file is logged
    };
    // A 100 KiB body of 'a' that the engine should refuse to read as a checksum file.
    FaultRoute huge = FaultRoute::data(QByteArray(100 * 1024, 'a'), "text/plain");
    const QList<Case> cases = {
        {"SUMS listing only other names", "/f/SHA256SUMS",
         FaultRoute::data(QByteArray(64, 'a') + "  other.bin\n", "text/plain"), true},
        {"a huge checksum file", "/f/file.bin.sha256", huge, true},
        {"an HTML 404 page", "/f/file.bin.sha256", FaultRoute::error(404, "<html><body>gone</body></html>"), false},
        {"a malformed checksum file", "/f/file.bin.sha256", FaultRoute::data("<html>not here</html>", "text/html"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.setRoute(c.path, c.route);
        serveFile();
        const Record r = record(u"/f/file.bin"_s, 4);
        const auto done = run(r);
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
        EXPECT_EQ(firstPatternMismatch(done->download.filePath(), kSeed, kSize), -1);
        // With no usable digest from any source, no checksum row is written.
        EXPECT_FALSE(checksumRow(r));  // nothing known, nothing stored
        const QString logs = bothLogs();
        EXPECT_TRUE(logs.contains(u"checksum not verified: no checksum known - GID: "_s + gid(r)));
        qsizetype lines = 0;
        // Only lines ending in this download's GID are counted, so earlier cases' lines do not add
        // up.
        for (const QString &line : logs.split(u'\n'))
            lines += line.contains(u"checksum file ignored"_s) && line.endsWith(u"GID: "_s + gid(r)) ? 1 : 0;
        // A 404 is not an answer that came, so only the three other cases log exactly one
        // "ignored" line.
        EXPECT_EQ(lines, c.logged ? 1 : 0);
        server.removeRoute(c.path);
    }
}

TEST_F(ChecksumTest, WithTheSettingOffNoChecksumFileIsAskedFor)
{
    setSetting(u"settings/look-for-checksum-files"_s, u"no"_s);
    server.setRoute("/f/file.bin.sha256", FaultRoute::data(right + "\n", "text/plain"));
    serveFile();
    const Record r = record(u"/f/file.bin"_s, 4);
    const auto done = run(r);
    EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
    // Zero requests beyond the file show the engine never looked for a checksum file.
    EXPECT_EQ(otherRequests(), 0);
    EXPECT_FALSE(checksumRow(r));

    // On again: the same download now asks, finds it and verifies.
    setSetting(u"settings/look-for-checksum-files"_s, u"yes"_s);
    // A new record, with its own gid, for the same link, so its result does not mix with the first
    // run's row.
    const Record again = record(u"/f/file.bin"_s, 4);
    const auto second = run(again);
    EXPECT_EQ(second->download.status(), DownloadStatus::Complete);
    EXPECT_GT(otherRequests(), 0);
    ASSERT_TRUE(checksumRow(again));
    EXPECT_EQ(text(*checksumRow(again), u"result"_s), u"verified"_s);
}

TEST_F(ChecksumTest, AMismatchEndsInErrorKeepsTheFileAndResumeFetchesItAgain)
{
    serveFile();
    // Sixty-four zeros have the length of a SHA-256 hex digest but cannot match the pattern's
    // digest.
    const QByteArray wrong = QByteArray(64, '0');
    Record r = record(u"/f/file.bin"_s, 4);
    host.addDownload(r);
    // Set after addDownload and before start, so the expected value exists when the download
    // finishes.
    host.database().setExpectedChecksum(gid(r), u"sha-256"_s, QString::fromLatin1(wrong), u"user"_s);
    {
        Running running(host, r);
        running.start();
        ASSERT_TRUE(running.finish());
        EXPECT_EQ(running.download.status(), DownloadStatus::Error);
        EXPECT_EQ(text(running.download.tellStatus(), u"error"_s),
                  u"Error: checksum mismatch: expected "_s + QString::fromLatin1(wrong) + u", got "_s +
                      QString::fromLatin1(right));
        // The file stays under its name for the user to judge.
        EXPECT_EQ(firstPatternMismatch(folder + u"/file.bin"_s, kSeed, kSize), -1);
        // Its control file counts none of its bytes.
        const auto control = parseControl(readFile(running.download.controlFilePath()));
        ASSERT_TRUE(control);
        // Every part counts 0 downloaded, which forces a resume to fetch all bytes again.
        for (int i = 0; i < control->number_of_parts; ++i)
            EXPECT_EQ(control->parts[std::size_t(i)].downloaded, 0) << "part " << i;
        EXPECT_EQ(text(*checksumRow(r), u"result"_s), u"mismatch"_s);
    }
    // "Resume" after the user corrected the digest: every byte comes again,
    // into the same file.
    host.database().setExpectedChecksum(gid(r), u"sha-256"_s, QString::fromLatin1(right), u"user"_s);
    server.clearLog();
    Running resumed(host, r);
    resumed.start();
    ASSERT_TRUE(resumed.finish());
    EXPECT_EQ(resumed.download.status(), DownloadStatus::Complete);
    // The log was cleared, so exactly kSize body bytes means the whole file was sent once more.
    EXPECT_EQ(server.bodyBytesSent("/f/file.bin"), kSize);
    EXPECT_EQ(resumed.download.filePath(), folder + u"/file.bin"_s);
    // No file_1.bin means the resume reused the kept file instead of writing a renamed copy.
    EXPECT_FALSE(QFileInfo::exists(folder + u"/file_1.bin"_s));
    EXPECT_EQ(text(*checksumRow(r), u"result"_s), u"verified"_s);
}

TEST_F(ChecksumTest, AFileSwappedOnTheServerMidDownloadIsCaught)
{
    // After the first megabyte has gone out the server sends another file
    // of the same size; the probe's digest still names the first one.
    auto sent = std::make_shared<std::atomic<qint64>>(0);
    FaultRoute route = FaultRoute::pattern(kSize, kSeed);
    route.generate = [sent](std::int64_t offset, char *out, std::int64_t length) {
        // fetch_add returns the total sent before this chunk, so once 1 MiB has gone out, later
        // chunks come from kSeed + 1.
        const bool swapped = sent->fetch_add(length) >= MiB;
        patternFill(swapped ? kSeed + 1 : kSeed, offset, out, length);
    };
    // The header still advertises the digest of the original content, so the finished file cannot
    // match it.
    route.headers = {{"Repr-Digest", "sha-256=:" + base64Of(right) + ":"}};
    server.setRoute("/f/file.bin", route);
    const Record r = record(u"/f/file.bin"_s, 4);
    const auto done = run(r);
    EXPECT_EQ(done->download.status(), DownloadStatus::Error);
    EXPECT_TRUE(text(done->download.tellStatus(), u"error"_s)
                    .startsWith(u"Error: checksum mismatch: expected "_s + QString::fromLatin1(right) + u", got "_s));
    EXPECT_EQ(text(*checksumRow(r), u"source"_s), u"server header"_s);
}

}  // namespace
}  // namespace zdm::test
