// zelvaronix-get verifying what it downloaded: "--checksum" and
// "--no-checksum-files", against files nginx serves.

#include "nginx_server.h"
#include "test_data.h"
#include "test_env.h"
#include "zelvaronix_get_run.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm::test;

namespace {

// 2 * 1048576 + 5 = 2097157 bytes.
constexpr qint64 kSize = 2 * 1048576 + 5;
// The same seed makes writePatternFile and patternSha256 agree on the content and its digest.
constexpr std::uint64_t kSeed = 77;

// True when any request in the server's access log had exactly this URI.
bool askedFor(const NginxServer &server, const QByteArray &path)
{
    for (const auto &entry : server.accessLog()) {
        if (entry.uri == path)
            return true;
    }
    return false;
}

TEST(ZelvaronixGetChecksum, TheGivenDigestDecidesTheExitStatus)
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/f.bin"_s, kSize, kSeed);
    NginxServer server(root);
    const QString right = QString::fromLatin1(patternSha256(kSeed, kSize));
    // Sixty-four e's: a well-formed SHA-256 hex string that does not match the file.
    const QString wrong = QString(64, u'e');
    struct Case {
        QString given;
        int exit_code;
        QString message;  // on standard error
    };
    // Exit 0 on a match, with or without the prefix and in either case, and 1 on a mismatch after
    // downloading. A value that is too short, or that names another algorithm, is refused with 2.
    const QList<Case> cases = {
        {u"sha-256:"_s + right, 0, QString()},
        {right.toUpper(), 0, QString()},
        {u"sha-256:"_s + wrong, 1, u"error: Error: checksum mismatch: expected "_s + wrong + u", got "_s + right},
        {u"sha-256:abc"_s, 2, u"--checksum takes"_s},
        {u"crc32:"_s + right, 2, u"--checksum takes"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        // A fresh directory for each case, so a file left by one case cannot affect the next.
        const QString here = makeScratchDir(u"cwd"_s);
        const ToolRun run = runTool({u"-q"_s, u"--checksum"_s, c.given, server.url(u"/f.bin"_s)}, here);
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        }
        if (c.exit_code == 2) {  // refused before anything is made
            EXPECT_FALSE(QFileInfo::exists(here + u"/f.bin"_s));
        } else {  // a mismatching file stays for the user to judge
            EXPECT_EQ(sha256OfFile(here + u"/f.bin"_s), right.toLatin1());
        }
    }
}

TEST(ZelvaronixGetChecksum, AChecksumFileBesideTheLinkIsUsedUnlessTurnedOff)
{
    const QString root = makeScratchDir(u"www"_s);
    writePatternFile(root + u"/f.bin"_s, kSize, kSeed);
    // The server's checksum file disagrees: a download that reads it fails.
    writeFile(root + u"/f.bin.sha256"_s, QByteArray(64, 'a') + "  f.bin\n");
    NginxServer server(root);
    const QString read = makeScratchDir(u"cwd"_s);
    const ToolRun checked = runTool({u"-q"_s, server.url(u"/f.bin"_s)}, read);
    EXPECT_EQ(checked.exit_code, 1);
    EXPECT_TRUE(checked.err.contains(u"checksum mismatch"_s)) << checked.err.toStdString();
    EXPECT_TRUE(askedFor(server, "/f.bin.sha256"));

    // Clears the log, so only the second run's requests are checked.
    server.clearAccessLog();
    const QString skipped = makeScratchDir(u"cwd"_s);
    const ToolRun off = runTool({u"-q"_s, u"--no-checksum-files"_s, server.url(u"/f.bin"_s)}, skipped);
    EXPECT_EQ(off.exit_code, 0) << off.err.toStdString();
    // Every request must be for the file itself, so no checksum file is fetched.
    for (const auto &entry : server.accessLog())
        EXPECT_EQ(entry.uri, "/f.bin");
}

}  // namespace
