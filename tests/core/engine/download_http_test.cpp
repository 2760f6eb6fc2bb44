// HTTP as servers speak it: logins the server asks for (Digest before
// Basic, nothing sent before it asked), answers that are no file, servers
// that ignore ranges or label a compressed file as compressed, and names
// that would read as something they are not.

#include "fault_test_fixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

TEST_F(FaultTest, LoginsAreAnsweredTheWayTheServerAsks)
{
    // One try, so a refused login ends the download at once instead of being tried again.
    setSetting(u"settings/max-tries"_s, 1);
    struct Case {
        const char *what;
        bool digest;
        bool offer_basic_too;
        QString password;
        bool completes;
    };
    const Case cases[] = {
        {"Basic", false, false, u"s3cret"_s, true},
        {"Digest only", true, false, u"s3cret"_s, true},
        {"Digest and Basic offered, only Digest let in", true, true, u"s3cret"_s, true},
        {"Digest with a wrong password", true, false, u"wrong"_s, false},
    };
    // Each case gets its own seed and path /login<seed>.bin, so their files and requests do not
    // mix.
    std::uint64_t seed = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray path = "/login" + QByteArray::number(seed) + ".bin";
        const qint64 size = 2 * MiB + 3;
        FaultRoute route = FaultRoute::pattern(size, seed);
        route.auth_user = "ana";
        route.auth_password = "s3cret";
        route.auth_digest = c.digest;
        route.offer_basic_too = c.offer_basic_too;
        server.setRoute(path, route);
        // Clearing the log leaves requests() with this case's requests only.
        server.clearLog();
        Record r = record(QString::fromLatin1(path), 4);
        r[u"download_user"_s] = u"ana"_s;
        r[u"download_passwd"_s] = c.password;
        auto done = run(r);
        const QList<FaultRequest> requests = server.requests();
        ASSERT_FALSE(requests.isEmpty());
        // Over plain http nothing goes out before the server asked.
        EXPECT_FALSE(requests.first().hasHeader("Authorization"));
        for (const FaultRequest &request : requests) {
            if (c.digest) {
                // Where Digest is offered, no request may carry Basic, even when Basic is offered
                // too.
                EXPECT_FALSE(request.header("Authorization").startsWith("Basic")) << "the password went out in the clear";
            }
        }
        if (c.completes) {
            EXPECT_EQ(done->download.status(), DownloadStatus::Complete);
            EXPECT_EQ(firstPatternMismatch(done->download.filePath(), seed, size), -1);
        } else {
            EXPECT_EQ(done->download.status(), DownloadStatus::Error);
            EXPECT_EQ(text(done->download.tellStatus(), u"error"_s),
                      u"HTTP error: the server answered with status 401"_s);
            // After the 401, no file named after the path is left.
            EXPECT_FALSE(QFileInfo::exists(folder + QString::fromLatin1(path)));
        }
        ++seed;
    }
    // The password never appears in either log.
    EXPECT_FALSE(logText("downloads_log_file.log").contains(u"s3cret"_s));
    EXPECT_FALSE(logText("errors_log_file.log").contains(u"s3cret"_s));
}

TEST_F(FaultTest, AnswersThatAreNoFileEndInErrorWithNoFile)
{
    setSetting(u"settings/max-tries"_s, 1);
    struct Case {
        const char *path;
        int status;
    };
    // A redirect with no place to go, a "not modified" nobody asked for.
    for (const Case &c : {Case{"/moved.zip", 302}, Case{"/same.zip", 304}, Case{"/created.zip", 201}}) {
        FaultRoute route;
        route.status = c.status;
        // A 304 carries no body; the others carry an HTML page that is not the file.
        route.body = c.status == 304 ? QByteArray() : QByteArray("<html>no file here</html>");
        server.setRoute(c.path, route);
        auto done = run(record(QString::fromLatin1(c.path)));
        if (c.status == 201) {
            // Any 2xx with a body is an answer with a file.
            EXPECT_EQ(done->download.status(), DownloadStatus::Complete) << c.path;
            continue;
        }
        EXPECT_EQ(done->download.status(), DownloadStatus::Error) << c.path;
        EXPECT_EQ(text(done->download.tellStatus(), u"error"_s),
                  u"HTTP error: the server answered with status %1"_s.arg(c.status))
            << c.path;
        // Neither the file nor its control file was created.
        EXPECT_FALSE(QFileInfo::exists(folder + QString::fromLatin1(c.path))) << c.path;
        EXPECT_FALSE(QFileInfo::exists(folder + QString::fromLatin1(c.path) + u".zelvaronix"_s)) << c.path;
    }
}

TEST_F(FaultTest, AServerThatAnswersRangesWithTheWholeFileIsReadOverOneConnection)
{
    const qint64 size = 6 * MiB + 17;
    FaultRoute route = FaultRoute::pattern(size, 110);
    route.ranges = RangeMode::IgnoreWith200;  // says "Accept-Ranges: bytes", sends 200 and everything
    route.rate_limit = 8 * MiB;
    server.setRoute("/script.php", route);
    auto done = run(record(u"/script.php"_s, 6));
    ASSERT_EQ(done->download.status(), DownloadStatus::Complete) << done->download.errorMessage().toStdString();
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 110, size), -1);
    // Every byte was counted once: 6 MiB + 17 is 6291473 bytes.
    EXPECT_EQ(done->download.downloadedSize(), size);
    // One part, since the whole file came over a single connection.
    EXPECT_EQ(done->download.numberOfParts(), 1);
    EXPECT_EQ(text(done->download.tellStatus(), u"error"_s), QString());
    EXPECT_TRUE(logText("downloads_log_file.log").contains(u"answers ranges with the whole file"_s));
}

TEST_F(FaultTest, AnUnaskedEncodingIsStoredAsSent)
{
    // A .tar.gz labelled "Content-Encoding: gzip": its bytes are the file.
    const qint64 size = 3 * MiB + 1;
    FaultRoute route = FaultRoute::pattern(size, 111);
    route.header("Content-Encoding", "gzip");
    server.setRoute("/source.tar.gz", route);
    auto done = run(record(u"/source.tar.gz"_s, 4));
    ASSERT_EQ(done->download.status(), DownloadStatus::Complete) << done->download.errorMessage().toStdString();
    EXPECT_EQ(firstPatternMismatch(done->download.filePath(), 111, size), -1);
    // Every request asked for identity, so the gzip label alone leaves the bytes stored as sent.
    for (const FaultRequest &request : server.requests())
        EXPECT_EQ(request.header("Accept-Encoding"), "identity");
}

TEST_F(FaultTest, NamesFromTheServerLoseTheirInvisibleCharacters)
{
    // In the first two headers the sequences missing from the expected names are invisible
    // characters and are dropped; the third holds both filename and filename*, and the expected
    // name is the filename* one.
    const std::pair<QByteArray, QString> cases[] = {
        {"attachment; filename*=UTF-8''invoice%E2%80%AEtxt.exe", u"invoicetxt.exe"_s},
        {"attachment; FILENAME=\"isolated\xe2\x81\xa6name\xe2\x80\x8b.pdf\"", u"isolatedname.pdf"_s},
        {"attachment; filename=\"EUR.pdf\"; filename*=UTF-8''%E2%82%AC%20rates.pdf", u"\u20ac rates.pdf"_s},
    };
    int n = 0;
    for (const auto &[disposition, name] : cases) {
        const QByteArray path = "/named" + QByteArray::number(++n);
        FaultRoute route = FaultRoute::pattern(10 * KiB, 120);
        route.header("Content-Disposition", disposition);
        server.setRoute(path, route);
        auto done = run(record(QString::fromLatin1(path), 1));
        EXPECT_EQ(done->download.status(), DownloadStatus::Complete) << disposition.toStdString();
        EXPECT_EQ(QFileInfo(done->download.filePath()).fileName(), name) << disposition.toStdString();
        // A file by exactly that name exists in the download folder.
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + name)) << disposition.toStdString();
    }
}

}  // namespace
