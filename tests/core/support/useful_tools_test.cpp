/*
 * Tests the helpers in useful_tools through tables of inputs and expected outputs: size and time
 * formatting and parsing, header folding and parsing, cookie-jar reading, file names from links
 * and platform lookups. The header tests run a loop in which dictToHeader folds every line to the
 * length limit and headerToDict must give back an equal map. Values are chosen to trip a fold:
 * blanks before name-like words, surrogate pairs, long runs without blanks, random mixes. Parsing
 * tests also cover text pasted from browsers, such as request lines, indented headers and
 * continuation lines.
 */
#include "support/constants.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

using namespace zdm;

namespace {

// One row: the byte count, whether it is shown as a file size or a speed, and the expected number
// and unit texts.
struct SizeCase {
    double bytes;
    SizeKind kind;
    const char *number;
    const char *unit;
};

// Below 1 KiB the count is shown as is, a speed keeping its fraction. KiB and MiB file sizes are
// rounded to whole numbers with ties to even (1.5 and 2.5 KiB both show 2), while speeds in those
// units get one decimal (1.25 MiB shows 1.2).
TEST(HumanReadableSize, TableOfSizesAndSpeeds)
{
    constexpr double KiB = 1024.0, MiB = KiB * 1024, GiB = MiB * 1024, TiB = GiB * 1024;
    // From GiB up at most two decimals and at least one are shown: 3 GiB gives 3.0 and 3 GiB + 300
    // MiB = 3.29296875 GiB gives 3.29. The unit is chosen before rounding, so 1023.996 GiB, still
    // under 1 TiB, shows as 1024.0 GiB.
    const SizeCase cases[] = {
        {0, SizeKind::FileSize, "0", "B"},
        {512, SizeKind::FileSize, "512", "B"},
        {1023, SizeKind::FileSize, "1023", "B"},
        {1023.5, SizeKind::Speed, "1023.5", "B"},
        {1024, SizeKind::FileSize, "1", "KiB"},
        {2560, SizeKind::FileSize, "2", "KiB"},      // 2.5 -> ties to even
        {1.5 * KiB, SizeKind::FileSize, "2", "KiB"},  // 1.5 -> ties to even
        {3.5 * KiB, SizeKind::FileSize, "4", "KiB"},
        {734 * KiB, SizeKind::FileSize, "734", "KiB"},
        {1.5 * MiB, SizeKind::FileSize, "2", "MiB"},
        {1.5 * MiB, SizeKind::Speed, "1.5", "MiB"},
        {1 * MiB, SizeKind::Speed, "1.0", "MiB"},
        {12 * MiB, SizeKind::FileSize, "12", "MiB"},
        {1.25 * MiB, SizeKind::Speed, "1.2", "MiB"},  // exact tie, to even
        {3 * GiB + 300 * MiB, SizeKind::FileSize, "3.29", "GiB"},
        {3 * GiB, SizeKind::FileSize, "3.0", "GiB"},
        {3.1 * GiB, SizeKind::FileSize, "3.1", "GiB"},
        {3 * GiB + 300 * MiB, SizeKind::Speed, "3.29", "GiB"},
        {2 * TiB, SizeKind::FileSize, "2.0", "TiB"},
        {1023.996 * GiB, SizeKind::FileSize, "1024.0", "GiB"},
        // No unit beyond TiB: the number grows instead.
        {1024 * TiB, SizeKind::FileSize, "1024.0", "TiB"},
        {5000 * TiB, SizeKind::FileSize, "5000.0", "TiB"},
    };
    for (const auto &c : cases) {
        const SizeText text = humanReadableSize(c.bytes, c.kind);
        EXPECT_EQ(text.number, QString::fromLatin1(c.number)) << "bytes " << c.bytes;
        EXPECT_EQ(text.unit, QString::fromLatin1(c.unit)) << "bytes " << c.bytes;
    }
    // text() joins number and unit with one blank.
    EXPECT_EQ(humanReadableSize(1.5 * MiB, SizeKind::Speed).text(), QStringLiteral("1.5 MiB"));
}

TEST(ConvertTime, TableOfSeconds)
{
    // Under a minute whole seconds are shown, the fraction dropped (59.9 gives 59s); under an hour
    // whole minutes; beyond that hours and minutes with seconds dropped, so 26 h 59 s gives 26h 0m
    // and hours never roll into days.
    const std::pair<double, const char *> cases[] = {
        {0, "0s"},       {42, "42s"},       {59.9, "59s"},       {60, "1m"},          {17 * 60 + 30, "17m"},
        {3599, "59m"},   {3600, "1h 0m"},   {3600 + 125, "1h 2m"}, {26 * 3600 + 59, "26h 0m"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(convertTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(ConvertToByte, TableOfSizeTexts)
{
    // KiB and MiB values lose their fraction before scaling, so 1.9 MiB reads as 1048576 and 1.9
    // KiB as 1024, while 1.5 GiB keeps it: 1610612736. Unknown units, non-numbers, negative,
    // non-finite and too-large values give nullopt; 8388608 TiB is exactly 2^63, one past the
    // largest qint64, while 8388607 TiB still fits.
    const std::pair<const char *, std::optional<qint64>> cases[] = {
        {"512 B", 512},
        {"0 B", 0},
        {"1 KiB", 1024},
        {"1.9 MiB", 1048576},  // KiB and MiB lose their fraction first
        {"1.9 KiB", 1024},
        {"1.5 GiB", 1610612736},
        {"3.29 GiB", static_cast<qint64>(3.29 * 1073741824.0)},
        {"2.0 TiB", 2199023255552},
        {"1024.0 TiB", 1125899906842624},
        {"", std::nullopt},
        {"***", std::nullopt},
        {"12 XiB", std::nullopt},
        {"abc MiB", std::nullopt},
        {"None", std::nullopt},
        // Numbers that are no byte count: not finite, or beyond what a qint64 holds (2^63 = 8388608 TiB).
        {"inf GiB", std::nullopt},
        {"nan GiB", std::nullopt},
        {"-inf TiB", std::nullopt},
        {"inf B", std::nullopt},
        {"nan B", std::nullopt},
        {"1e30 TiB", std::nullopt},
        {"1e300 KiB", std::nullopt},
        {"1e19 B", std::nullopt},
        {"8388608 TiB", std::nullopt},
        {"8388607 TiB", 8388607LL * 1099511627776LL},
        {"-1 B", std::nullopt},
    };
    for (const auto &[text, bytes] : cases)
        EXPECT_EQ(convertToByte(QString::fromLatin1(text)), bytes) << text;
}

TEST(ConvertToByte, ReadsBackEveryShownSize)
{
    // A size shown in B or KiB reads back exactly; larger units within their rounding.
    for (double bytes : {0.0, 1.0, 1023.0, 1024.0, 5.0 * 1024, 700.0 * 1024}) {
        // For these whole counts in B and KiB the shown number is exact, so parsing it gives the
        // same count.
        const auto back = convertToByte(humanReadableSize(bytes).text());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, static_cast<qint64>(bytes));
    }
    const double size = 7.4 * 1024 * 1024 * 1024;
    const auto back = convertToByte(humanReadableSize(size).text());
    ASSERT_TRUE(back.has_value());
    // 7.4 GiB is shown with two decimals, so the value read back may differ by less than 0.01 GiB.
    EXPECT_LT(std::fabs(static_cast<double>(*back) - size), 0.01 * 1024 * 1024 * 1024);
}

TEST(Fold, ShortAndExactLinesStayWhole)
{
    const QString value(998 - 6, u'x');  // "Name: " is six characters
    // 992 + 6 = 998 characters, exactly the limit, stays one line.
    EXPECT_EQ(fold(QStringLiteral("Name"), value).size(), 998);
    EXPECT_FALSE(fold(QStringLiteral("Name"), value).contains(u'\n'));
    EXPECT_EQ(fold(QStringLiteral("Accept"), QStringLiteral("a b")), QStringLiteral("Accept: a b"));
}

TEST(Fold, LongLineIsCutAtTheLastBlankBefore998)
{
    // 1200 characters: words of nine letters and a blank.
    QString value;
    // Nine letters and a blank repeated, cut to 1192 so "X-Long: " plus the value makes 1200
    // characters.
    while (value.size() < 1200 - 8)
        value += QStringLiteral("abcdefghi ");
    value = value.left(1200 - 8);
    const QString line = QStringLiteral("X-Long: ") + value;
    const QString folded = fold(QStringLiteral("X-Long"), value);
    const QStringList pieces = folded.split(u'\n');
    ASSERT_EQ(pieces.size(), 2);
    // Searching back from index 997 finds the last blank within the first 998 characters; the
    // first piece ends just before it.
    const qsizetype expected_cut = line.lastIndexOf(u' ', 997);
    EXPECT_EQ(pieces[0], line.left(expected_cut));
    // The second piece begins with that blank, so joining the pieces without the newline gives
    // back the whole line.
    EXPECT_TRUE(pieces[1].startsWith(u' '));
    EXPECT_EQ(pieces[0] + pieces[1], line);
}

TEST(Fold, LineWithoutBlanksIsCutHardWithoutLosingCharacters)
{
    const QString value(2500, u'z');
    const QStringList pieces = fold(u"Cookie"_s, value).split(u'\n');
    // "Cookie:" ends at the only blank; the value itself is cut hard.
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(pieces[0], u"Cookie:"_s);
    // The blank-led piece is 1 + 997 = 998 characters, each tab-led piece likewise, and the last
    // holds the remaining 2500 − 1994 = 506.
    EXPECT_EQ(pieces[1], u' ' + QString(997, u'z'));
    // A hard cut begins its continuation with a tab, which is not part of the value.
    EXPECT_EQ(pieces[2], u'\t' + QString(997, u'z'));
    EXPECT_EQ(pieces[3], u'\t' + QString(2500 - 2 * 997, u'z'));
    // Parsing drops the tabs and joins the pieces, so all 2500 characters come back as the value.
    const HeaderMap back = headerToDict(pieces.join(u'\n'));
    EXPECT_EQ(back.value(u"Cookie"_s), value);
}

TEST(HeaderText, ParsesPastedRequestsAndTrims)
{
    // Only Accept survives: the request line, a line without a colon and empty lines are skipped,
    // and blanks around name and value are trimmed.
    const HeaderMap map =
        headerToDict(QStringLiteral("GET /file.zip HTTP/1.1\nAccept :  text/html , */*  \nno colon here\n\n"));
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.entries()[0].first, QStringLiteral("Accept"));
    EXPECT_EQ(map.entries()[0].second, QStringLiteral("text/html , */*"));

    // A repeated name keeps the place of its first appearance but takes the later value; the CR is
    // trimmed, the POST request line skipped, and only the first colon splits, so "x: y" stays the
    // value.
    const HeaderMap later = headerToDict(QStringLiteral("A: 1\nB: 2\nA: 3\r\nPOST /x\nC: x: y"));
    ASSERT_EQ(later.size(), 3);
    EXPECT_EQ(later.entries()[0], (HeaderMap::Entry{QStringLiteral("A"), QStringLiteral("3")}));
    EXPECT_EQ(later.entries()[1], (HeaderMap::Entry{QStringLiteral("B"), QStringLiteral("2")}));
    EXPECT_EQ(later.entries()[2], (HeaderMap::Entry{QStringLiteral("C"), QStringLiteral("x: y")}));
}

TEST(HeaderText, FoldedHeadersRoundTrip)
{
    QString words;
    for (int i = 0; i < 300; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    const QString trimmed_words = words.trimmed();
    const QString no_blanks(3000, u'q');
    // Long runs without blanks on both sides of a few blanks make the fold use blank cuts and hard
    // cuts in one value.
    QString mixed = QString(1500, u'm') + QStringLiteral(" tail ") + QString(1200, u'n');
    HeaderMap original;
    original.set(QStringLiteral("User-Agent"), QStringLiteral("ZelvaronixDM/1"));
    original.set(QStringLiteral("Cookie"), trimmed_words);
    original.set(QStringLiteral("X-Token"), no_blanks);
    original.set(QStringLiteral("X-Mixed"), mixed);
    const QString text = dictToHeader(original);
    for (const QString &line : text.split(u'\n'))
        EXPECT_LE(line.size(), 998);
    EXPECT_EQ(headerToDict(text), original);
}

TEST(HeaderText, IndentedAndPastedHeadersAreHeadersOfTheirOwn)
{
    using Entries = std::vector<HeaderMap::Entry>;
    struct Case {
        const char *what;
        QString text;
        Entries expected;
    };
    // A blank-led continuation keeps its blank and a tab-led one drops its tab. An indented line
    // that reads as Name: value starts a header of its own, unless the name holds a blank. An
    // indented first line has nothing to join and is dropped.
    const Case cases[] = {
        {"indented with blanks",
         u"Host: example.org\n  Referer: https://example.org/page\n  Cookie: a=1; b=2"_s,
         {{u"Host"_s, u"example.org"_s}, {u"Referer"_s, u"https://example.org/page"_s}, {u"Cookie"_s, u"a=1; b=2"_s}}},
        {"led by tabs, with CR LF",
         u"\tUser-Agent: Mozilla/5.0 (X11)\r\n\tReferer: http://a.example/\r\n\tCookie: sid=x:y\r\n"_s,
         {{u"User-Agent"_s, u"Mozilla/5.0 (X11)"_s}, {u"Referer"_s, u"http://a.example/"_s}, {u"Cookie"_s, u"sid=x:y"_s}}},
        {"pasted request, indented as a whole",
         u"    GET http://a.example/f.zip HTTP/1.1\n    Accept: */*\n    Referer : http://a.example/\n"_s,
         {{u"Accept"_s, u"*/*"_s}, {u"Referer"_s, u"http://a.example/"_s}}},
        {"continuations: a blank stays, a tab is dropped",
         u"X-Words: one\n two\n three\nX-Token: abc\n\tdef\n\t:ghi"_s,
         {{u"X-Words"_s, u"one two three"_s}, {u"X-Token"_s, u"abcdef:ghi"_s}}},
        {"a blank-led line without a header name continues the one before",
         u"Cookie: a=1;\n b=2; c=http://x/\n Foo Bar: baz"_s,
         {{u"Cookie"_s, u"a=1; b=2; c=http://x/ Foo Bar: baz"_s}}},
        {"folded header followed by pasted indented headers",
         u"Cookie: a=1;\n b=2\n Referer: http://r.example/\n\tX-Id: 7"_s,
         {{u"Cookie"_s, u"a=1; b=2"_s}, {u"Referer"_s, u"http://r.example/"_s}, {u"X-Id"_s, u"7"_s}}},
        {"a first line that is indented has nothing to continue",
         u"  just words\n  X-A: 1"_s,
         {{u"X-A"_s, u"1"_s}}},
    };
    for (const Case &c : cases) {
        // Labels any failure with the row's description.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(headerToDict(c.text).entries(), c.expected);
    }
}

namespace {

// Checks that `map` survives dictToHeader and headerToDict, that every line
// keeps to the length limit, and that no continuation line could be taken
// for a header of its own.
void expectRoundTrip(const HeaderMap &map)
{
    const QString text = dictToHeader(map);
    // An ASSERT here only leaves this helper; callers check HasFatalFailure to stop.
    ASSERT_EQ(headerToDict(text), map);
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        EXPECT_LE(line.size(), kMaxHeaderLine);
        if (line.startsWith(u' ') || line.startsWith(u'\t')) {
            // A continuation line read after one header must add no header, so the size stays 1.
            EXPECT_EQ(headerToDict(u"X-Before: 1\n"_s + line).size(), 1) << line.left(60).toStdString();
        }
    }
    // Headers pasted after the folded ones, indented, stay headers.
    HeaderMap more = map;
    more.set(u"X-Pasted"_s, u"p"_s);
    more.set(u"X-Tabbed"_s, u"t"_s);
    // The pasted lines follow the last folded line, so that line must end complete and not swallow
    // them.
    EXPECT_EQ(headerToDict(text + u"\n   X-Pasted: p\n\tX-Tabbed: t"_s), more);
}

}  // namespace

TEST(HeaderText, LongCookiesAndTrickyValuesRoundTrip)
{
    QString cookie;
    // Pairs with 0 to 36 'v's of filler, added until the cookie passes 6000 characters.
    for (int i = 0; cookie.size() < 6000; ++i)
        cookie += u"name%1=value-%1-%2; "_s.arg(i).arg(QString(i % 37, u'v'));
    cookie = cookie.trimmed();
    // Blanks followed by what reads like "name:": the fold must cut elsewhere.
    QString colons;
    // Many blanks here are followed by a word and a colon; a soft cut at such a blank would start
    // a continuation that parses as a header.
    while (colons.size() < 4000)
        colons += u"k: v; Referer: x; u=https://h.example:8443/p "_s;
    colons = colons.trimmed();
    QString emoji;
    // Each step adds the emoji, two UTF-16 units, and an x, so a cut between the units would split
    // a surrogate pair.
    while (emoji.size() < 2500)
        emoji += u"\U0001F600x"_s;
    // "Cookie: " is 8 characters, so a value of kMaxHeaderLine − 8 fills one line exactly and one
    // more character forces a fold.
    const std::pair<const char *, QString> cases[] = {
        {"long cookie", cookie},
        {"name-like words after blanks", colons},
        {"one long word ending in a colon", QString(3000, u'a') + u":b"_s},
        {"long word with a colon near each cut", (QString(990, u'w') + u"z:"_s).repeated(4)},
        {"surrogate pairs without blanks", emoji},
        {"tabs and runs of blanks", (u"a\tb   c    "_s + QString(400, u'd')).repeated(8).trimmed()},
        {"exactly at the limit", QString(kMaxHeaderLine - 8, u'e')},
        {"one past the limit", QString(kMaxHeaderLine - 7, u'e')},
    };
    for (const auto &[what, value] : cases) {
        SCOPED_TRACE(what);
        HeaderMap map;
        map.set(u"Cookie"_s, value);
        map.set(u"Referer"_s, u"https://example.org/"_s);
        expectRoundTrip(map);
    }
}

TEST(HeaderText, ARestThatNoCutFitsStaysLongButWhole)
{
    // After the "b"s the emoji starts a continuation of 1000 characters. A
    // hard cut may not split the emoji, and any other cut would leave a last
    // line that reads as "aaa…:": so it stays whole.
    const QString value = QString(997, u'b') + u"\U0001F600"_s + QString(996, u'a') + u':';
    HeaderMap map;
    map.set(u"X"_s, value);
    const QString text = dictToHeader(map);
    EXPECT_EQ(headerToDict(text), map);
    const QStringList lines = text.split(u'\n');
    // The first line holds only "X:", the second the run of 'b's, the third the rest.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], u' ' + QString(997, u'b'));
    EXPECT_EQ(lines[2], u"\t\U0001F600"_s + QString(996, u'a') + u':');
}

TEST(HeaderText, RandomValuesRoundTrip)
{
    // Values made of the characters that matter to folding, in every mix.
    const QString alphabet = u"aZ9-_: ;=\t/\U0001F600"_s;
    // A fixed seed gives the same 300 values on every run.
    std::mt19937 random(20240601);
    for (int round = 0; round < 300; ++round) {
        const int length = std::uniform_int_distribution<int>(900, 4000)(random);
        QString value;
        while (value.size() < length) {
            // The range stops one short of the end, so the emoji's low surrogate is never drawn
            // alone; drawing its high surrogate adds both units.
            const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(alphabet.size()) - 2)(random);
            // The emoji is two UTF-16 units: take it whole.
            value += alphabet.at(pick).isHighSurrogate() ? alphabet.mid(pick, 2) : QString(alphabet.at(pick));
        }
        // Values are trimmed when parsed, so outer blanks and tabs could not round-trip.
        value = value.trimmed();
        SCOPED_TRACE(round);
        HeaderMap map;
        map.set(u"X-Random"_s, value);
        expectRoundTrip(map);
        // Stops at the first round whose helper hit a fatal failure.
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(CookieJar, MissingFileHasNoJar)
{
    EXPECT_FALSE(readCookieJar(test::testHome() + QStringLiteral("/nothing.txt")).has_value());
    // An empty path gives no jar, the same as a missing file.
    EXPECT_FALSE(readCookieJar(QString()).has_value());
}

TEST(CookieJar, ReadsSevenFieldLinesOnly)
{
    // Fields may be split by tabs or runs of blanks. Comment lines, the line whose value holds
    // blanks and so has too many fields, and short lines are skipped; a #HttpOnly_ prefix is taken
    // off the domain and the line kept.
    const QString path = test::writeFile(test::makeScratchDir(QStringLiteral("cookies")) + QStringLiteral("/c.txt"),
                                         "# Netscape HTTP Cookie File\n"
                                         "# a comment of several words here ok\n"
                                         ".example.com\tTRUE\t/\tFALSE\t0\tsid\tabc123\n"
                                         "host.test  FALSE  /dl  TRUE  1999999999  lang  en\n"
                                         ".example.com\tTRUE\t/\tFALSE\t0\tbad\tvalue with blank\n"
                                         "#HttpOnly_.example.org\tTRUE\t/\tTRUE\t0\ttoken\tt0k\n"
                                         "short line\n");
    const auto jar = readCookieJar(path);
    ASSERT_TRUE(jar.has_value());
    const CookieJar expected = {
        {QStringLiteral("sid"), QStringLiteral("abc123"), QStringLiteral(".example.com"), QStringLiteral("/")},
        {QStringLiteral("lang"), QStringLiteral("en"), QStringLiteral("host.test"), QStringLiteral("/dl")},
        {QStringLiteral("token"), QStringLiteral("t0k"), QStringLiteral(".example.org"), QStringLiteral("/")},
    };
    EXPECT_EQ(*jar, expected);

    // An existing but empty file gives an empty jar, not nullopt.
    const QString empty = test::writeFile(test::makeScratchDir(QStringLiteral("cookies")) + QStringLiteral("/e.txt"), "");
    const auto none = readCookieJar(empty);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST(FileNameFromLink, TableOfLinks)
{
    // Query and fragment are not part of the name, and percent escapes are decoded, a decoded '?'
    // or '/' still acting as the end of the path or of a segment. No path gives an empty name, a
    // trailing slash the last folder; the non-ASCII row expects the decoded UTF-8 text.
    const std::pair<const char *, const char *> cases[] = {
        {"http://example.com/dir/a%20b.zip?x=1&y=2", "a b.zip"},
        {"https://example.com", ""},
        {"https://example.com/", ""},
        {"https://example.com/dir/", "dir"},
        {"https://example.com/a.iso#part", "a.iso"},
        {"http://example.com/dir/file%3Fname.bin", "file"},  // decoded "?" ends the path
        {"http://example.com/x/a%2Fb.txt", "b.txt"},          // decoded "/" ends a segment
        {"http://example.com/%D9%81%D8%A7%DB%8C%D9%84.mp4", "\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84.mp4"},
        {"ftp://user@host:21/pub/readme", "readme"},
    };
    for (const auto &[link, name] : cases)
        EXPECT_EQ(getFileNameFromLink(QString::fromUtf8(link)), QString::fromUtf8(name)) << link;
}

TEST(Platform, ConfigFolderPerSystem)
{
    // configFolderFor builds from a given home, so each system's layout is checked on any host;
    // the Windows path uses backslashes.
    EXPECT_EQ(configFolderFor(Os::LINUX, QStringLiteral("/home/ana")),
              QStringLiteral("/home/ana/.config/zelvaronix_download_manager"));
    EXPECT_EQ(configFolderFor(Os::FREEBSD, QStringLiteral("/home/ana")),
              QStringLiteral("/home/ana/.config/zelvaronix_download_manager"));
    EXPECT_EQ(configFolderFor(Os::DARWIN, QStringLiteral("/Users/ana")),
              QStringLiteral("/Users/ana/Library/Application Support/zelvaronix_download_manager"));
    EXPECT_EQ(configFolderFor(Os::WINDOWS, QStringLiteral("C:\\Users\\ana")),
              QStringLiteral("C:\\Users\\ana\\AppData\\Local\\zelvaronix_download_manager"));
    // The folder comes from the test home and is not created just by asking for it.
    EXPECT_EQ(determineConfigFolder(), test::testHome() + QStringLiteral("/.config/zelvaronix_download_manager"));
    EXPECT_FALSE(QDir(determineConfigFolder()).exists());
}

TEST(Platform, DesktopNameIsLowerCasedAndOptional)
{
    EXPECT_EQ(systemName(), Os::LINUX);
    // Unset means no desktop at all; a set value is lower-cased as a whole, colon-separated list
    // included.
    qunsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_FALSE(osAndDesktopEnvironment().desktop.has_value());
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    EXPECT_EQ(osAndDesktopEnvironment().desktop, QStringLiteral("ubuntu:gnome"));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_EQ(osAndDesktopEnvironment().desktop, QStringLiteral("kde"));
    // Unset again so later tests start without a desktop name.
    qunsetenv("XDG_CURRENT_DESKTOP");
}

TEST(Platform, ConstantsHoldTheFamilies)
{
    EXPECT_TRUE(OS::UNIX_LIKE.contains(OS::LINUX));
    EXPECT_FALSE(OS::UNIX_LIKE.contains(OS::OSX));
    for (const QString &bsd : OS::BSD_FAMILY)
        EXPECT_TRUE(OS::UNIX_LIKE.contains(bsd));
    // The Chrome family holds five names.
    EXPECT_EQ(BROWSER::CHROME_FAMILY.size(), 5);
    EXPECT_FALSE(BROWSER::CHROME_FAMILY.contains(BROWSER::FIREFOX));
    EXPECT_EQ(defaultUserAgent(), QStringLiteral("ZelvaronixDM/") + VERSION::version_str);
}

TEST(FreeSpaceAndDate, FreeSpaceAndDateStamp)
{
    const auto space = freeSpace(test::testHome());
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(*space, 0);
    // A missing folder gives nullopt and writes the error entry checked below.
    EXPECT_FALSE(freeSpace(test::testHome() + QStringLiteral("/no/such/dir")).has_value());
    const QString errors = QString::fromUtf8(test::readFile(determineConfigFolder() + QStringLiteral("/errors_log_file.log")));
    EXPECT_TRUE(errors.contains(QStringLiteral(" - errors - ERROR - zelvaronix couldn't find free space value:\n")));
    // nowDate has the same shape as the first_try_date values the storage tests use.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} , \\d{2}:\\d{2}:\\d{2}$"))
                    .match(nowDate())
                    .hasMatch())
        << nowDate().toStdString();
}

}  // namespace
