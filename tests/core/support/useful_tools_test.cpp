#include "support/constants.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

using namespace zdm;

namespace {

struct SizeCase {
    double bytes;
    SizeKind kind;
    const char *number;
    const char *unit;
};

TEST(HumanReadableSize, TableOfSizesAndSpeeds)
{
    constexpr double KiB = 1024.0, MiB = KiB * 1024, GiB = MiB * 1024, TiB = GiB * 1024;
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
    EXPECT_EQ(humanReadableSize(1.5 * MiB, SizeKind::Speed).text(), QStringLiteral("1.5 MiB"));
}

TEST(ConvertTime, TableOfSeconds)
{
    const std::pair<double, const char *> cases[] = {
        {0, "0s"},       {42, "42s"},       {59.9, "59s"},       {60, "1m"},          {17 * 60 + 30, "17m"},
        {3599, "59m"},   {3600, "1h 0m"},   {3600 + 125, "1h 2m"}, {26 * 3600 + 59, "26h 0m"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(convertTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(ConvertToByte, TableOfSizeTexts)
{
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
    };
    for (const auto &[text, bytes] : cases)
        EXPECT_EQ(convertToByte(QString::fromLatin1(text)), bytes) << text;
}

TEST(ConvertToByte, ReadsBackEveryShownSize)
{
    // A size shown in B or KiB reads back exactly; larger units within their rounding.
    for (double bytes : {0.0, 1.0, 1023.0, 1024.0, 5.0 * 1024, 700.0 * 1024}) {
        const auto back = convertToByte(humanReadableSize(bytes).text());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, static_cast<qint64>(bytes));
    }
    const double size = 7.4 * 1024 * 1024 * 1024;
    const auto back = convertToByte(humanReadableSize(size).text());
    ASSERT_TRUE(back.has_value());
    EXPECT_LT(std::fabs(static_cast<double>(*back) - size), 0.01 * 1024 * 1024 * 1024);
}

TEST(Fold, ShortAndExactLinesStayWhole)
{
    const QString value(998 - 6, u'x');  // "Name: " is six characters
    EXPECT_EQ(fold(QStringLiteral("Name"), value).size(), 998);
    EXPECT_FALSE(fold(QStringLiteral("Name"), value).contains(u'\n'));
    EXPECT_EQ(fold(QStringLiteral("Accept"), QStringLiteral("a b")), QStringLiteral("Accept: a b"));
}

TEST(Fold, LongLineIsCutAtTheLastBlankBefore998)
{
    // 1200 characters: words of nine letters and a blank.
    QString value;
    while (value.size() < 1200 - 8)
        value += QStringLiteral("abcdefghi ");
    value = value.left(1200 - 8);
    const QString line = QStringLiteral("X-Long: ") + value;
    const QString folded = fold(QStringLiteral("X-Long"), value);
    const QStringList pieces = folded.split(u'\n');
    ASSERT_EQ(pieces.size(), 2);
    const qsizetype expected_cut = line.lastIndexOf(u' ', 997);
    EXPECT_EQ(pieces[0], line.left(expected_cut));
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
    EXPECT_EQ(pieces[1], u' ' + QString(997, u'z'));
    EXPECT_EQ(pieces[2], u' ' + QString(997, u'z'));
    EXPECT_EQ(pieces[3], u' ' + QString(2500 - 2 * 997, u'z'));
    const HeaderMap back = headerToDict(pieces.join(u'\n'));
    EXPECT_EQ(back.value(u"Cookie"_s), value);
}

TEST(HeaderText, ParsesPastedRequestsAndTrims)
{
    const HeaderMap map =
        headerToDict(QStringLiteral("GET /file.zip HTTP/1.1\nAccept :  text/html , */*  \nno colon here\n\n"));
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.entries()[0].first, QStringLiteral("Accept"));
    EXPECT_EQ(map.entries()[0].second, QStringLiteral("text/html , */*"));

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

TEST(CookieJar, MissingFileHasNoJar)
{
    EXPECT_FALSE(readCookieJar(test::testHome() + QStringLiteral("/nothing.txt")).has_value());
    EXPECT_FALSE(readCookieJar(QString()).has_value());
}

TEST(CookieJar, ReadsSevenFieldLinesOnly)
{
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

    const QString empty = test::writeFile(test::makeScratchDir(QStringLiteral("cookies")) + QStringLiteral("/e.txt"), "");
    const auto none = readCookieJar(empty);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST(FileNameFromLink, TableOfLinks)
{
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
    EXPECT_EQ(configFolderFor(Os::LINUX, QStringLiteral("/home/ana")),
              QStringLiteral("/home/ana/.config/zelvaronix_download_manager"));
    EXPECT_EQ(configFolderFor(Os::FREEBSD, QStringLiteral("/home/ana")),
              QStringLiteral("/home/ana/.config/zelvaronix_download_manager"));
    EXPECT_EQ(configFolderFor(Os::DARWIN, QStringLiteral("/Users/ana")),
              QStringLiteral("/Users/ana/Library/Application Support/zelvaronix_download_manager"));
    EXPECT_EQ(configFolderFor(Os::WINDOWS, QStringLiteral("C:\\Users\\ana")),
              QStringLiteral("C:\\Users\\ana\\AppData\\Local\\zelvaronix_download_manager"));
    EXPECT_EQ(determineConfigFolder(), test::testHome() + QStringLiteral("/.config/zelvaronix_download_manager"));
    EXPECT_FALSE(QDir(determineConfigFolder()).exists());
}

TEST(Platform, DesktopNameIsLowerCasedAndOptional)
{
    EXPECT_EQ(systemName(), Os::LINUX);
    qunsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_FALSE(osAndDesktopEnvironment().desktop.has_value());
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    EXPECT_EQ(osAndDesktopEnvironment().desktop, QStringLiteral("ubuntu:gnome"));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_EQ(osAndDesktopEnvironment().desktop, QStringLiteral("kde"));
    qunsetenv("XDG_CURRENT_DESKTOP");
}

TEST(Platform, ConstantsHoldTheFamilies)
{
    EXPECT_TRUE(OS::UNIX_LIKE.contains(OS::LINUX));
    EXPECT_FALSE(OS::UNIX_LIKE.contains(OS::OSX));
    for (const QString &bsd : OS::BSD_FAMILY)
        EXPECT_TRUE(OS::UNIX_LIKE.contains(bsd));
    EXPECT_EQ(BROWSER::CHROME_FAMILY.size(), 5);
    EXPECT_FALSE(BROWSER::CHROME_FAMILY.contains(BROWSER::FIREFOX));
    EXPECT_EQ(defaultUserAgent(), QStringLiteral("ZelvaronixDM/") + VERSION::version_str);
}

TEST(FreeSpaceAndDate, FreeSpaceAndDateStamp)
{
    const auto space = freeSpace(test::testHome());
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(*space, 0);
    EXPECT_FALSE(freeSpace(test::testHome() + QStringLiteral("/no/such/dir")).has_value());
    const QString errors = QString::fromUtf8(test::readFile(determineConfigFolder() + QStringLiteral("/errors_log_file.log")));
    EXPECT_TRUE(errors.contains(QStringLiteral(" - errors - ERROR - zelvaronix couldn't find free space value:\n")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} , \\d{2}:\\d{2}:\\d{2}$"))
                    .match(nowDate())
                    .hasMatch())
        << nowDate().toStdString();
}

}  // namespace
