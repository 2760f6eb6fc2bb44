// The rules of the media list: which list a format goes to, its label, the
// size and duration texts, the proposed name, where the formats of a record
// are, which formats get their size probed, and the cookie file made of
// cookies typed as text.

#include "media/media_list.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm {
namespace {

// Comparing std::string rather than QString lets gtest print both texts readably when they differ.
std::string str(const QString &text) { return text.toStdString(); }

// Builds a format whose URL is always the same loopback address; every field not passed stays
// empty, so a case can leave out a height, a bitrate, an extension or a size and see how the label
// handles its absence.
MediaFormat format(std::optional<QString> acodec, std::optional<QString> vcodec, std::optional<int> height = {},
                   std::optional<double> abr = {}, std::optional<QString> ext = {}, std::optional<qint64> size = {})
{
    MediaFormat f;
    f.url = u"http://127.0.0.1/f"_s;
    f.acodec = std::move(acodec);
    f.vcodec = std::move(vcodec);
    f.height = height;
    f.abr = abr;
    f.ext = std::move(ext);
    f.filesize = size;
    return f;
}

// The kind follows the codec fields. A "none" acodec with a real vcodec is video only, and both
// absent counts as combined. Two "none" codecs fall back to video only with an empty label. A size
// of 5000000 bytes divided by 1048576 gives 4.768, shown as "4.77 MB". A whole bitrate prints
// without decimals ("160kbps"), while 129.5 keeps its fraction.
TEST(MediaListTest, FormatsAreSortedAndLabelledByTheirStreams)
{
    struct Case {
        const char *name;
        MediaFormat format;
        FormatKind kind;
        const char *label;
    };
    const Case cases[] = {
        {"video only", format(u"none"_s, u"avc1"_s, 1080, {}, u"mp4"_s, 5000000), FormatKind::VideoOnly,
         "1080p .mp4 4.77 MB"},
        {"audio only", format(u"opus"_s, u"none"_s, {}, 160.0, u"webm"_s), FormatKind::AudioOnly, "160kbps .webm"},
        {"audio only with a fractional rate", format(u"mp4a"_s, u"none"_s, {}, 129.5, u"m4a"_s),
         FormatKind::AudioOnly, "129.5kbps .m4a"},
        {"both", format(u"mp4a"_s, u"avc1"_s, 360, {}, u"mp4"_s, 1048576), FormatKind::Combined, "360p .mp4 1.00 MB"},
        {"codecs unknown: no height in the label", format({}, {}, 720, {}, u"mp4"_s), FormatKind::Combined, ".mp4"},
        {"neither stream", format(u"none"_s, u"none"_s), FormatKind::VideoOnly, ""},
        {"size zero is left out", format(u"mp4a"_s, u"avc1"_s, 90, {}, u"mp4"_s, 0), FormatKind::Combined,
         "90p .mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatKind(c.format), c.kind);
        EXPECT_EQ(str(formatLabel(c.format)), c.label);
    }
}

// 3725 seconds is 1 h, 2 min and 5 s, so "01:02:05". 59.9 drops its fraction rather than rounding
// up. Hours are not capped at two digits: 360000 s gives "100:00:00". A 30-character title is cut
// to its first 20 characters, a 12-character one is kept, and no title gives the fixed "Video
// finder".
TEST(MediaListTest, SizeDurationAndTitleTexts)
{
    EXPECT_EQ(str(sizeInMb(5000000)), "4.77 MB");
    EXPECT_EQ(str(sizeInMb(0)), "0.00 MB");
    const std::pair<double, const char *> durations[] = {
        {3725, "01:02:05"}, {3, "00:00:03"}, {59.9, "00:00:59"}, {360000, "100:00:00"}};
    for (const auto &[seconds, expected] : durations)
        EXPECT_EQ(str(durationText(seconds)), expected) << seconds;
    EXPECT_EQ(str(mediaTitle(u"A title of exactly thirty char"_s)), "A title of exactly t");
    EXPECT_EQ(str(mediaTitle(u"Twelve chars"_s)), "Twelve chars");
    EXPECT_EQ(str(mediaTitle(std::nullopt)), "Video finder");
}

// A record's own list wins. Failing that, only the first playlist entry is used: the second
// entry's two formats are ignored, so the count is 1. A record with just an id and its own single
// format yields that one format, and an empty record yields none.
TEST(MediaListTest, FormatsComeFromTheRecordItsFirstEntryOrTheRecordItself)
{
    MediaInfo page;
    page.formats = {format(u"mp4a"_s, u"avc1"_s, 90), format(u"mp4a"_s, u"avc1"_s, 180)};
    ASSERT_EQ(formatsOf(page).size(), 2);
    EXPECT_EQ(formatsOf(page).last().height, 180);

    MediaInfo playlist;
    MediaInfo first;
    first.formats = {format(u"none"_s, u"vp9"_s, 240)};
    MediaInfo second;
    second.formats = {format(u"opus"_s, u"none"_s), format(u"opus"_s, u"none"_s)};
    playlist.entries = {first, second};
    ASSERT_EQ(formatsOf(playlist).size(), 1);
    EXPECT_EQ(formatsOf(playlist).first().height, 240);

    MediaInfo single;
    single.format_id = u"0"_s;
    single.own_format = format(u"mp4a"_s, u"avc1"_s, 144);
    ASSERT_EQ(formatsOf(single).size(), 1);
    EXPECT_EQ(formatsOf(single).first().height, 144);

    EXPECT_TRUE(formatsOf(MediaInfo()).isEmpty());
}

// A known size, even 0, needs no probe. A URL whose path ends in ".m3u8" is never probed, and the
// query is not part of that test. So "?token=a.mp4" does not make an HLS URL probed, and
// "/play?list=v.m3u8" is still probed because its path is "/play".
TEST(MediaListTest, OnlyFormatsWithoutSizeOutsideHlsAreProbed)
{
    const std::tuple<const char *, std::optional<qint64>, bool> cases[] = {
        {"http://h/v.mp4", std::nullopt, true},
        {"http://h/v.mp4", 1000, false},
        {"http://h/v.mp4", 0, false},
        {"http://h/hls/v.m3u8", std::nullopt, false},
        {"http://h/hls/v.m3u8?token=a.mp4", std::nullopt, false},
        {"http://h/play?list=v.m3u8", std::nullopt, true},
        {"http://h/stream", std::nullopt, true},
    };
    for (const auto &[url, size, probed] : cases) {
        MediaFormat f;
        f.url = QString::fromLatin1(url);
        f.filesize = size;
        EXPECT_EQ(needsSizeProbe(f), probed) << url;
    }
}

// Every cookie expires three days after `now` (259200 s). Each name=value piece becomes one
// tab-separated line for the given domain, path "/", not secure.
TEST(MediaListTest, TypedCookiesBecomeACookieFileForTheDomain)
{
    const qint64 now = 1700000000;
    const QString expiry = QString::number(now + 3 * 24 * 3600);
    EXPECT_EQ(str(makeHttpCookie(u"a=1; b=2"_s, u".example.org"_s, now)),
              str(u"# HTTP cookie file.\n"
                  ".example.org\tTRUE\t/\tFALSE\t%1\ta\t1\n"
                  ".example.org\tTRUE\t/\tFALSE\t%1\tb\t2\n"_s.arg(expiry)));
    // A value may hold "="; a piece without one ends the list.
    EXPECT_EQ(str(makeHttpCookie(u"t=x=y;;c=3"_s, u".d"_s, now)),
              str(u"# HTTP cookie file.\n.d\tTRUE\t/\tFALSE\t%1\tt\tx=y\n"_s.arg(expiry)));
    // No text still gives the header line alone.
    EXPECT_EQ(str(makeHttpCookie(QString(), u".d"_s, now)), "# HTTP cookie file.\n");
}

// Two calls in a row must not share a path, and the leading dot keeps the file hidden in its
// folder.
TEST(MediaListTest, CookieFilesOfFetchesAreHiddenAndDistinct)
{
    const QString first = newCookieFilePath();
    const QString second = newCookieFilePath();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(u'.'));
}

}  // namespace
}  // namespace zdm
