// The pure pieces of the downloader: control file format,
// file names, kinds and free names, times of day, proxy addresses.

#include "engine/completion.h"
#include "engine/control_file.h"
#include "engine/download.h"
#include "engine/file_names.h"
#include "engine/host_connections.h"
#include "engine/http_session.h"
#include "test_env.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

TEST(ControlFile, ExactFormatAndRoundTrip)
{
    ControlData data;
    data.etag = u"\"5f-abc\""_s;
    data.file_name = u"caf\u00e9 \U0001F600.iso"_s;
    data.file_size = 5;
    data.number_of_parts = 1;
    for (auto &slot : data.parts)
        slot = PartSlot{5, 0, PartState::Complete, -1};
    data.parts[0] = PartSlot{0, 3, PartState::Downloading, 0};
    const QByteArray text = serializeControl(data);
    const QByteArray head =
        "{\n"
        "  \"ETag\": \"\\\"5f-abc\\\"\",\n"
        "  \"file_name\": \"caf\\u00e9 \\ud83d\\ude00.iso\",\n"
        "  \"file_size\": 5,\n"
        "  \"number_of_parts\": 1,\n"
        "  \"download_infromation_list\": [\n"
        "    [\n"
        "      0,\n"
        "      3,\n"
        "      \"downloading\",\n"
        "      0\n"
        "    ],\n"
        "    [\n"
        "      5,\n";
    EXPECT_TRUE(text.startsWith(head)) << text.left(400).toStdString();
    EXPECT_TRUE(text.endsWith("    ]\n  ]\n}")) << text.right(40).toStdString();
    for (char c : text)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);

    const auto back = parseControl(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->etag, data.etag);
    EXPECT_EQ(back->file_name, data.file_name);
    EXPECT_EQ(back->file_size, data.file_size);
    EXPECT_EQ(back->parts, data.parts);
    EXPECT_TRUE(back->has_etag_key);

    ControlData unknown = data;
    unknown.etag.reset();
    unknown.file_size.reset();
    const QByteArray nulls = serializeControl(unknown);
    EXPECT_TRUE(nulls.contains("\"ETag\": null,\n"));
    EXPECT_TRUE(nulls.contains("\"file_size\": null,\n"));
    const auto parsed = parseControl(nulls);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->has_etag_key);
    EXPECT_FALSE(parsed->etag.has_value());
}

TEST(ControlFile, UnusableFilesMeanNothingToResume)
{
    const char *bad[] = {"", "   ", "{", "[]", "{\"ETag\": null}", "{\"number_of_parts\": 1, \"download_infromation_list\": []}",
                         "{\"number_of_parts\": 0, \"download_infromation_list\": [[0,0,\"pending\",-1]]}"};
    for (const char *text : bad)
        EXPECT_FALSE(parseControl(QByteArray(text)).has_value()) << text;
    // Slots that no run wrote: an unknown state, a fraction, a text for a
    // number, a number too large for the file offsets.
    ControlData good;
    good.file_name = u"a"_s;
    good.file_size = 10;
    const QByteArray valid = serializeControl(good);
    ASSERT_TRUE(parseControl(valid).has_value());
    const std::pair<QByteArray, QByteArray> lies[] = {
        {"\"pending\"", "\"resting\""},
        {"      0,\n      0,\n      \"pending\"", "      0.5,\n      0,\n      \"pending\""},
        {"      0,\n      0,\n      \"pending\"", "      \"0\",\n      0,\n      \"pending\""},
        {"      0,\n      0,\n      \"pending\"", "      0,\n      18446744073709551615,\n      \"pending\""},
        {"\"number_of_parts\": 1", "\"number_of_parts\": 1.5"},
    };
    for (const auto &[from, to] : lies) {
        QByteArray text = valid;
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(text.indexOf(from), from.size(), to);
        EXPECT_FALSE(parseControl(text).has_value()) << to.toStdString();
    }
    // Compact JSON without an ETag member is fine.
    ControlData data;
    data.file_name = u"a"_s;
    QByteArray compact = serializeControl(data);
    compact.replace("\"ETag\": null,", "");
    compact.replace("\n", "").replace("  ", "");
    const auto parsed = parseControl(compact);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->has_etag_key);
    EXPECT_TRUE(parsed->has_size_key);
}

TEST(FileNames, ContentDispositionTable)
{
    const std::pair<const char *, const char *> cases[] = {
        {"attachment; filename=\"report 1.pdf\"", "report 1.pdf"},
        {"attachment; filename=plain.zip", "plain.zip"},
        {"attachment; filename=\"a;b.txt\"; size=3", "a;b.txt"},
        {"attachment;filename= spaced.bin ;x=1", "spaced.bin"},
        {"inline", ""},
        {"attachment; filename=\"first\"; filename=\"second.iso\"", "second.iso"},
        // Parameter names in any case; quoted strings with their escapes.
        {"attachment; FILENAME=HTTP.Teapot", "HTTP.Teapot"},
        {"Attachment; FileName=\"say \\\"hi\\\".txt\"", "say \"hi\".txt"},
        // The starred form: charset, language, percent-encoded UTF-8; it wins
        // over the plain one wherever it stands, and a malformed one does not.
        {"attachment; filename*=UTF-8''%E2%82%AC%20rates.pdf", "\u20ac rates.pdf"},
        {"attachment; filename*=utf-8'en'%E2%82%AC%20rates.pdf; filename=\"EUR rates.pdf\"", "\u20ac rates.pdf"},
        {"attachment; filename=\"EUR rates.pdf\"; filename*=UTF-8''%E2%82%AC%20rates.pdf", "\u20ac rates.pdf"},
        {"attachment; filename*=iso-8859-1''caf%E9.txt", "caf\u00e9.txt"},
        {"attachment; filename=\"plain.pdf\"; filename*=UTF-8''%E2%82", "plain.pdf"},
        {"attachment; filename=\"plain.pdf\"; filename*=UTF-8''%zz.pdf", "plain.pdf"},
        {"attachment; filename=\"plain.pdf\"; filename*=no-quotes.pdf", "plain.pdf"},
        {"attachment; filename=\"plain.pdf\"; filename*=KOI8-R''x.pdf", "plain.pdf"},
    };
    for (const auto &[header, name] : cases)
        EXPECT_EQ(fileNameFromContentDisposition(QString::fromUtf8(header)), QString::fromUtf8(name)) << header;
}

TEST(FileNames, SafeNamesNeverLeaveTheFolder)
{
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"report.pdf", u"report.pdf"_s},
        {"../../etc/passwd", u"passwd"_s},
        {"/abs/path/x.bin", u"x.bin"_s},
        {"..\\..\\win.ini", u"win.ini"_s},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"dir/..", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"a\nb\tc\x7f.txt", u"abc.txt"_s},
        {".hidden", u".hidden"_s},
        // Invisible format characters would make a name read as another.
        {"invoice\u202etxt.exe", u"invoicetxt.exe"_s},
        {"a\u2066b\u2069c\u200b.pdf", u"abc.pdf"_s},
        {"zero\u200d\ufeffwidth", u"zerowidth"_s},
        {"\u202e\u200b", std::nullopt},
        {"caf\u00e9 \U0001F600.iso", u"caf\u00e9 \U0001F600.iso"_s},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(safeFileName(QString::fromUtf8(name)), expected) << name;
}

TEST(FileNames, ShorteningKeepsExtensionAndInnerDots)
{
    const QString stem = u"my.long.name."_s + QString(250, u'x');
    const auto shorter = shortenFileName(stem + u".iso"_s, 20);
    ASSERT_TRUE(shorter.has_value());
    EXPECT_TRUE(shorter->endsWith(u".iso"_s));
    EXPECT_TRUE(shorter->startsWith(u"my.long.name."_s));
    EXPECT_EQ(shorter->toUtf8().size(), (stem + u".iso"_s).toUtf8().size() - 20);
    // Multi-byte characters are cut whole: at least the excess goes.
    const auto persian = shortenFileName(QString(100, QChar(0x0641)) + u".mp4"_s, 3);
    ASSERT_TRUE(persian.has_value());
    EXPECT_EQ(*persian, QString(98, QChar(0x0641)) + u".mp4"_s);
    EXPECT_EQ(shortenFileName(u"noext"_s + QString(10, u'y'), 5), u"noext"_s + QString(5, u'y'));
    EXPECT_FALSE(shortenFileName(u"ab.iso"_s, 2).has_value());
}

TEST(Completion, KindFolders)
{
    const std::pair<const char *, const char *> cases[] = {
        {"movie.MKV", "Videos"},      {"song.mp3?x=1", "Audios"},    {"videoplayback", "Videos"},
        {"VideoPlayback", "Others"},  {"zip", "Compressed"},         {"archive.tar.gz", "Compressed"},
        {"track.m4p", "Audios"},      {"book.pubmobi", "Documents"}, {"notes.md", "Documents"},
        {"image.png", "Others"},      {"README", "Others"},
    };
    for (const auto &[name, folder] : cases)
        EXPECT_EQ(kindFolder(QString::fromUtf8(name)), QString::fromUtf8(folder)) << name;
    EXPECT_EQ(findDownloadPath(u"a.zip"_s, u"/d"_s, u"yes"_s), u"/d/Compressed"_s);
    EXPECT_EQ(findDownloadPath(u"a.zip"_s, u"/d"_s, u"no"_s), u"/d"_s);
}

TEST(Completion, FreeNamesAndMoves)
{
    const QString base = test::makeScratchDir(u"done"_s);
    const QString target = base + u"/Compressed"_s;
    QDir().mkpath(target);
    test::writeFile(target + u"/a.zip"_s, "old");
    test::writeFile(target + u"/a_1.zip"_s, "old1");
    QDir().mkpath(target + u"/a_2.zip"_s);  // a folder does not take the name
    test::writeFile(target + u"/README"_s, "r");
    const QString file = test::writeFile(base + u"/a.zip"_s, "new");
    EXPECT_EQ(freeFilePath(target, u"README"_s, base + u"/README"_s), target + u"/README_1"_s);

    // a_2.zip is a folder, so a file may not take it: the move fails and
    // the file stays, logged.
    CompletionContext context{u"0123456789abcdef"_s, file, u"a.zip"_s, 3, nullptr};
    EXPECT_EQ(freeFilePath(target, u"a.zip"_s, file), target + u"/a_2.zip"_s);
    QDir(target + u"/a_2.zip"_s).removeRecursively();
    EXPECT_EQ(downloadCompleteAction(context, target), target + u"/a_2.zip"_s);
    EXPECT_EQ(test::readFile(target + u"/a_2.zip"_s), "new");
    EXPECT_EQ(test::readFile(target + u"/a.zip"_s), "old");

    // Already in place: nothing moves.
    CompletionContext in_place{u"0123456789abcdef"_s, target + u"/a.zip"_s, u"a.zip"_s, 3, nullptr};
    EXPECT_EQ(downloadCompleteAction(in_place, target), target + u"/a.zip"_s);

    // A missing subfolder is not created: the file stays and the failure is logged.
    const QString other = test::writeFile(base + u"/b.mp3"_s, "b");
    CompletionContext missing{u"fedcba9876543210"_s, other, u"b.mp3"_s, 1, nullptr};
    EXPECT_EQ(downloadCompleteAction(missing, base + u"/Audios"_s), other);
    EXPECT_TRUE(QFileInfo::exists(other));
    const QString errors = QString::fromUtf8(
        test::readFile(test::testHome() + u"/.config/zelvaronix_download_manager/errors_log_file.log"_s));
    EXPECT_TRUE(errors.contains(u"Zelvaronix can not move file - GID: fedcba9876543210"_s));
}

// Two downloads of one name finish at once: each picks the same free name,
// and neither file may be lost.
TEST(Completion, TwoFinishedFilesOfOneNameBothSurvive)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const QString base = test::makeScratchDir(u"same-name"_s);
        const QString target = base + u"/Compressed"_s;
        QDir().mkpath(target);
        QStringList results(2);
        std::barrier start(2);
        std::vector<std::jthread> finishing;
        for (int i = 0; i < 2; ++i) {
            QDir().mkpath(base + u"/part"_s + QString::number(i));
            const QString file = test::writeFile(base + u"/part"_s + QString::number(i) + u"/a.zip"_s,
                                                 "content " + QByteArray::number(i));
            finishing.emplace_back([&, i, file] {
                const CompletionContext context{u"000000000000000"_s + QString::number(i), file, u"a.zip"_s, 9,
                                                nullptr};
                start.arrive_and_wait();
                results[i] = downloadCompleteAction(context, target);
            });
        }
        finishing.clear();
        EXPECT_NE(results[0], results[1]);
        EXPECT_EQ(QSet<QString>(results.begin(), results.end()),
                  (QSet<QString>{target + u"/a.zip"_s, target + u"/a_1.zip"_s}));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(test::readFile(results[i]), "content " + QByteArray::number(i));
        }
    }
}

TEST(Completion, TooLittleSpaceKeepsTheFileAndNotifies)
{
    const QString base = test::makeScratchDir(u"space"_s);
    QDir().mkpath(base + u"/Others"_s);
    const QString file = test::writeFile(base + u"/huge.img"_s, "x");
    QStringList notes;
    // The file claims to be larger than any disk here.
    CompletionContext context{u"00000000000000aa"_s, file, u"huge.img"_s, qint64(1) << 60,
                              [&](const QString &title, const QString &text, int ms, const QString &sign) {
                                  notes << title << text << QString::number(ms) << sign;
                              }};
    EXPECT_EQ(downloadCompleteAction(context, base + u"/Others"_s), file);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(notes, (QStringList{u"Insufficient disk space!"_s, u"Please change download folder"_s, u"10000"_s,
                                  u"fail"_s}));
}

TEST(EngineUnits, TimesProxiesAndRanges)
{
    EXPECT_EQ(minuteOfDay(u"0:0"_s), 0);
    EXPECT_EQ(minuteOfDay(u"23:59"_s), 23 * 60 + 59);
    EXPECT_EQ(minuteOfDay(u"7:05"_s), 7 * 60 + 5);
    EXPECT_FALSE(minuteOfDay(u"24:00"_s).has_value());
    EXPECT_FALSE(minuteOfDay(u"noon"_s).has_value());

    Record record{{u"ip"_s, u"10.0.0.1"_s}, {u"port"_s, u"8080"_s}, {u"proxy_type"_s, u"http"_s},
                  {u"proxy_user"_s, u"ana"_s}, {u"proxy_passwd"_s, u"s3cret"_s}};
    EXPECT_EQ(proxyFromRecord(record).address(), u"http://ana:s3cret@10.0.0.1:8080"_s);
    record[u"proxy_user"_s] = std::nullopt;
    EXPECT_EQ(proxyFromRecord(record).address(), u"http://10.0.0.1:8080"_s);
    record[u"proxy_type"_s] = u"socks5"_s;
    EXPECT_EQ(proxyFromRecord(record).address(), u"socks5://10.0.0.1:8080"_s);
    record[u"proxy_type"_s] = u"https"_s;
    EXPECT_EQ(proxyFromRecord(record).scheme, u"http"_s);
    record[u"ip"_s] = u""_s;
    EXPECT_FALSE(proxyFromRecord(record).enabled());

    struct RangeCase {
        const char *text;
        bool valid;
        qint64 first, last;
        std::optional<qint64> total;
    };
    const RangeCase ranges[] = {
        {"bytes 100-199/1000", true, 100, 199, 1000},
        {"bytes 0-0/*", true, 0, 0, std::nullopt},
        {"BYTES 5-9/10", true, 5, 9, 10},
        {"bytes */1000", false, 0, 0, std::nullopt},
        {"bytes 100-199", false, 0, 0, std::nullopt},
        {"bytes 200-100/1000", false, 0, 0, std::nullopt},
        {"bytes 0-999/1000x", false, 0, 0, std::nullopt},
        {"bytes 0-1000/1000", false, 0, 0, std::nullopt},
        {"", false, 0, 0, std::nullopt},
    };
    for (const RangeCase &c : ranges) {
        const auto range = parseContentRange(QString::fromLatin1(c.text));
        ASSERT_EQ(range.has_value(), c.valid) << c.text;
        if (!range)
            continue;
        EXPECT_EQ(range->first, c.first) << c.text;
        EXPECT_EQ(range->last, c.last) << c.text;
        EXPECT_EQ(range->total, c.total) << c.text;
    }

    // Connection retries back off exponentially, never past two minutes and
    // never overflowing, however many tries the settings allow.
    const std::tuple<int, int, qint64> delays[] = {
        {1, 1, 1000}, {1, 2, 2000}, {1, 5, 16000}, {3, 3, 12000}, {0, 4, 0},
        {1, 8, 120000}, {1, 64, 120000}, {1, 1000, 120000}, {100000, 1, 120000}, {-5, 2, 0},
    };
    for (const auto &[wait, retry, expected] : delays)
        EXPECT_EQ(retryDelay(wait, retry).count(), expected) << wait << " " << retry;

    HeaderMap headers;
    setSessionHeader(headers, u"user-agent"_s, u"A"_s);
    setSessionHeader(headers, u"User-Agent"_s, u"B"_s);
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.entries()[0].second, u"B"_s);
}

TEST(ControlFile, EveryCutOfARealControlFileIsRefused)
{
    // What a torn write would leave: any prefix of a real control file.
    // None of them may pass for a table to resume from.
    ControlData data;
    data.etag = u"\"68a-5f0\""_s;
    data.file_name = u"disk image \u00e9.iso"_s;
    data.file_size = qint64(5) << 32;
    const PartLayout layout = definePartSizes(*data.file_size, 64);
    data.number_of_parts = layout.number_of_parts;
    data.parts = layout.parts;
    data.parts[63].downloaded = 12345;
    const QByteArray whole = serializeControl(data);
    const auto parsed = parseControl(whole);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->parts[63].start, 63 * (*data.file_size / 64));
    EXPECT_EQ(parsed->parts[63].downloaded, 12345);
    qsizetype accepted = 0;
    for (qsizetype length = 0; length < whole.size(); ++length)
        if (parseControl(whole.left(length)).has_value())
            ++accepted;
    // Only the whole object, less its final line feed at most.
    EXPECT_LE(accepted, 1);
    EXPECT_FALSE(parseControl(whole.left(whole.lastIndexOf('}'))).has_value());
}

TEST(Pacing, RetryAfterValues)
{
    const QDateTime now = QDateTime::fromString(u"2026-12-15T10:00:00Z"_s, Qt::ISODate);
    ASSERT_TRUE(now.isValid());
    struct Case {
        const char *value;
        std::optional<qint64> ms;
    };
    const Case cases[] = {
        {"1", 1000},
        {" 120 ", 120000},
        {"0", 0},
        {"Tue, 15 Dec 2026 10:00:07 GMT", 7000},
        {"Tue, 15 Dec 2026 09:59:00 GMT", 0},  // already past: no wait
        {"15 Dec 2026 10:01:00 +0000", 60000},
        {"999999999", qint64(86400) * 1000},  // a day at the most
        {"-3", std::nullopt},
        {"soon", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto wait = parseRetryAfter(QString::fromLatin1(c.value), now);
        ASSERT_EQ(wait.has_value(), c.ms.has_value()) << c.value;
        if (wait) {
            EXPECT_EQ(wait->count(), *c.ms) << c.value;
        }
    }
}

TEST(Pacing, WhatCountsAsTheServerAskingForFewerConnections)
{
    struct Case {
        FailureKind failure;
        long status;
        bool pacing;
    };
    const Case cases[] = {
        {FailureKind::Http, 429, true},        {FailureKind::Http, 503, true},
        {FailureKind::Http, 404, false},       {FailureKind::Http, 500, false},
        {FailureKind::Connection, 0, true},    {FailureKind::Timeout, 206, true},
        {FailureKind::Request, 0, false},      {FailureKind::Other, 206, false},
        {FailureKind::None, 206, false},
    };
    for (const Case &c : cases) {
        TransferResult result;
        result.failure = c.failure;
        result.status = c.status;
        EXPECT_EQ(pacingSign(result), c.pacing) << failureKindText(c.failure).toStdString() << " " << c.status;
    }
}

TEST(Pacing, HostsAreRememberedPrivatelyAndBounded)
{
    const struct {
        const char *link;
        const char *key;
    } keys[] = {
        {"http://Example.COM/a.iso", "http://example.com:80"},
        {"https://example.com/a.iso?x=1", "https://example.com:443"},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080"},
        {"http://[::1]:81/x", "http://::1:81"},
        {"not a link", ""},
    };
    for (const auto &k : keys)
        EXPECT_EQ(HostConnections::hostKey(QString::fromLatin1(k.link)), QString::fromLatin1(k.key)) << k.link;

    const QString folder = test::makeScratchDir(u"hosts"_s) + u"/config"_s;
    const QString path = folder + u"/host_connections.json"_s;
    HostConnections hosts(path);
    EXPECT_FALSE(hosts.recall(u"http://a:80"_s).has_value());
    EXPECT_TRUE(hosts.remember(u"http://a:80"_s, 4));
    EXPECT_FALSE(hosts.remember(u"http://a:80"_s, 4));  // unchanged
    EXPECT_TRUE(hosts.remember(u"http://b:80"_s, 200));  // at most 64
    EXPECT_EQ(hosts.recall(u"http://a:80"_s), 4);
    EXPECT_EQ(hosts.recall(u"http://b:80"_s), 64);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ExeOther), 0);

    for (int i = 0; i < HostConnections::kMaxHosts + 10; ++i)
        hosts.remember(u"http://h%1:80"_s.arg(i), 3);
    const QJsonDocument kept = QJsonDocument::fromJson(test::readFile(path));
    ASSERT_TRUE(kept.isObject());
    EXPECT_EQ(kept.object().size(), HostConnections::kMaxHosts);
    EXPECT_EQ(hosts.recall(u"http://h%1:80"_s.arg(HostConnections::kMaxHosts + 9)), 3);

    // A file that is not ours to understand is no memory at all.
    for (const QByteArray &junk : {QByteArray("{"), QByteArray("[1,2]"), QByteArray("{\"http://a:80\": 7}"),
                                   QByteArray("{\"http://a:80\": {\"connections\": -2}}")}) {
        test::writeFile(path, junk);
        EXPECT_FALSE(hosts.recall(u"http://a:80"_s).has_value()) << junk.toStdString();
    }
}

}  // namespace
