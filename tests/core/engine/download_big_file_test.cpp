// Files past 4 GiB from a real nginx: every offset, count and split is
// 64-bit, with 16 and with 64 connections.

#include "engine_test_host.h"
#include "nginx_server.h"
#include "settings/settings.h"
#include "support/useful_tools.h"
#include "test_data.h"
#include "test_env.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zdm;
using namespace zdm::test;

namespace {

constexpr qint64 MiB = 1048576;
// 2^32, or 4294967296: any offset above it would overflow a 32-bit count.
constexpr qint64 kFourGiB = qint64(1) << 32;

TEST(BigFile, PastFourGiBCompletesByteExactWithSixteenAndSixtyFourConnections)
{
    openSettings()->clear();
    // 4294967296 + 314572800 + 77 = 4609540173 bytes; the odd 77 keeps the size from dividing
    // evenly into parts.
    const qint64 size = kFourGiB + 300 * MiB + 77;
    // 4609540173 / 64 = 72024065 with 13 left over, so 63 * part = 4537516095 is already past
    // 2^32.
    const qint64 part = size / 64;
    const QString root = makeScratchDir(u"big-root"_s);
    const QString source = writeSparseIslandFile(root + u"/big.iso"_s, size, 21);
    // The answer for the last part crawls, so idle connections split it:
    // the cut lands past 2^32.
    NginxOptions options;
    options.document_root = root;
    // Only a Range whose start is exactly 63 * part maps to limit_rate 4m; every other request
    // gets 0, which nginx treats as unlimited.
    options.extra_http_config = u"map $http_range $zdm_last_part { \"~^bytes=%1-\" 4m; default 0; }"_s.arg(63 * part);
    options.extra_server_config = u"location /slow/ { alias %1/; limit_rate $zdm_last_part; }"_s.arg(root);
    NginxServer server(options);

    EngineTestHost host;
    int serial = 0;
    for (const int connections : {16, 64}) {
        SCOPED_TRACE(connections);
        // Deleted before each pass so the 64-connection run does not start from what the
        // 16-connection run stored there.
        QFile::remove(determineConfigFolder() + u"/host_connections.json"_s);
        server.clearAccessLog();
        const QString folder = makeScratchDir(u"big-out-%1"_s.arg(connections));
        // The serial is rendered as 16 hex digits, zero-padded, so the first pass gets
        // "0000000000000001".
        const Record record = makeRecord(u"%1"_s.arg(++serial, 16, 16, QLatin1Char('0')),
                                         server.url(u"/slow/big.iso"_s), folder, connections);
        host.addDownload(record);
        Running running(host, record);
        running.start();
        // 900000 ms gives each pass up to fifteen minutes.
        ASSERT_TRUE(running.finish(900000));
        ASSERT_EQ(running.download.status(), DownloadStatus::Complete) << running.download.errorMessage().toStdString();
        EXPECT_EQ(running.download.downloadedSize(), size);
        const QString file = running.download.filePath();
        EXPECT_EQ(QFileInfo(file).size(), size);
        EXPECT_EQ(firstDifference(file, source), -1);
        // A part was cut past 2^32: a range that starts there on no part's start.
        bool split_past_4gib = false;
        for (const NginxLogEntry &entry : server.accessLog()) {
            if (!entry.range.startsWith("bytes="))
                continue;
            // For "bytes=4537516095-" this takes the text between the 6-character prefix and the
            // dash.
            const qint64 first = entry.range.mid(6, entry.range.indexOf('-') - 6).toLongLong();
            // The test's original part starts are multiples of part, so a start above 2^32 that is
            // not a multiple can only come from a split.
            split_past_4gib = split_past_4gib || (first > kFourGiB && first % part != 0);
        }
        EXPECT_TRUE(split_past_4gib);
        // Removes the 4.3 GiB result so the next pass starts with an empty folder.
        QFile::remove(file);
    }
}

}  // namespace
