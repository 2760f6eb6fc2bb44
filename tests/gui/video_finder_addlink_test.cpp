// The media list dialog off screen, with the real yt-dlp listing media that
// ffmpeg made and nginx serves on 127.0.0.1: the preselection of each kind
// of page and the records OK hands over, the proposed name and duration,
// sizes probed outside HLS, the per-fetch cookie file, a failed fetch, and
// the pictures build/screenshots/video-finder-window-<light|dark>.png.

#include "dialog_test_host.h"
#include "ytdlp_test_support.h"

#include "dialogs/video_finder_addlink.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QTextEdit>

#include <sys/stat.h>

using namespace zdm;
using namespace zdm::gui;
using namespace zdm::test;
using namespace Qt::StringLiterals;

namespace {

// One call of the dialog's callback as it arrived: the records, whether "download later" was
// pressed, and the category. An empty handed_ means the callback never ran.
struct Handed {
    RecordList records;
    bool download_later = false;
    QString category;
};

// The texts of every entry of the list, in the order shown.
QStringList items(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// The media files, the extra playlist and the long-title page are made once for the whole suite,
// on the site prepared by the base class.
class VideoFinderAddLinkTest : public YtdlpSiteTest {
protected:
    static void SetUpTestSuite()
    {
        YtdlpSiteTest::SetUpTestSuite();
        // When the base set-up left no site, nothing more is made here.
        if (!site_)
            return;
        try {
            // The two presentations come first, because the audio-only playlist and the long page
            // written below point at files they contain.
            site().directMp4();
            site().hlsMaster();
        } catch (const std::exception &error) {
            // The error is kept in setup_error_, and the site is dropped so that no page is
            // written for a site that failed to build.
            setup_error_ = QString::fromStdString(error.what());
            site_.reset();
            return;
        }
        // Only the audio stream of the presentation.
        writeFile(site().root() + u"/hls/audio_only.m3u8"_s,
                  "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-STREAM-INF:BANDWIDTH=96000,CODECS=\"mp4a.40.2\"\na.m3u8\n");
        // A page with a long title and a duration of an hour, two minutes and five seconds.
        writeFile(site().root() + u"/long.html"_s,
                  u"<!DOCTYPE html><html><head><title>Long</title>\n"
                  u"<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@type\": "
                  u"\"VideoObject\", \"name\": \"A title of exactly thirty char\", \"duration\": \"PT1H2M5S\","
                  u" \"uploadDate\": \"2024-01-01\", \"contentUrl\": \"%1\"}</script>\n"
                  u"</head><body></body></html>\n"_s.arg(site().url(u"/direct.mp4"_s))
                      .toUtf8());
    }

    void SetUp() override
    {
        YtdlpSiteTest::SetUp();
        // Every test starts with an empty clipboard. The first test expects the submit button to
        // be disabled right after the window opens.
        QGuiApplication::clipboard()->clear();
    }

    // incoming defaults to an empty record. Each callback call adds one Handed entry.
    std::unique_ptr<VideoFinderAddLink> open(const Record &incoming = {})
    {
        auto window = std::make_unique<VideoFinderAddLink>(
            host_,
            [this](const RecordList &records, bool later, const QString &category) {
                handed_.append(Handed{records, later, category});
            },
            *settings_, incoming);
        window->show();
        return window;
    }

    // Fetches the list of `path` on the site and waits for every thread the
    // dialog started; true when the formats are listed.
    bool fetch(VideoFinderAddLink &window, const QString &path)
    {
        child<QLineEdit>(window, "link_lineEdit")->setText(site().url(path));
        auto *button = child<QPushButton>(window, "url_submit_pushButton");
        // These checks are EXPECT, not ASSERT: a failure is recorded, but the wait below still
        // runs.
        EXPECT_TRUE(button->isEnabled());
        button->click();
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(child<QTextEdit>(window, "status_box_textEdit")->toPlainText(), u"Fetching Media Info..."_s);
        // The button is enabled again once yt-dlp has answered. The 60 s limit covers a slow start
        // of yt-dlp.
        EXPECT_TRUE(waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return button->isEnabled();
            },
            60000));
        // Waits for the size probes the listing may have started. The result counts as listed only
        // when OK has become enabled.
        EXPECT_TRUE(host_.waitForThreads(30000));
        QCoreApplication::processEvents();
        return child<QPushButton>(window, "ok_pushButton")->isEnabled();
    }

    QComboBox *combined(QWidget &w) { return child<QComboBox>(w, "media_comboBox"); }
    QComboBox *video(QWidget &w) { return child<QComboBox>(w, "video_format_selection_comboBox"); }
    QComboBox *audio(QWidget &w) { return child<QComboBox>(w, "audio_format_selection_comboBox"); }
    QCheckBox *advanced(QWidget &w) { return child<QCheckBox>(w, "advanced_format_selection_checkBox"); }
    QString name(QWidget &w) { return child<QLineEdit>(w, "change_name_lineEdit")->text(); }
    QString extension(QWidget &w) { return child<QLabel>(w, "extension_label")->text(); }

    // Made per test by freshSettings before host_, so every window gets settings no earlier test
    // has changed.
    std::unique_ptr<QSettings> settings_ = freshSettings();
    DialogTestHost host_;
    QList<Handed> handed_;
};

TEST_F(VideoFinderAddLinkTest, SeparateVideoAndAudioPreselectBestQualityAndGiveTwoRecords)
{
    auto window = open();
    expectAccessibleNames(*window);
    EXPECT_EQ(window->windowTitle(), u"Video Finder"_s);
    EXPECT_FALSE(child<QPushButton>(*window, "ok_pushButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*window, "url_submit_pushButton")->isEnabled());
    EXPECT_FALSE(advanced(*window)->isVisible());

    ASSERT_TRUE(fetch(*window, u"/hls/master.m3u8"_s));
    // HLS streams are never probed for their size: only the fetch ran.
    EXPECT_EQ(host_.threads().size(), 1);
    EXPECT_FALSE(child<QTextEdit>(*window, "status_box_textEdit")->isVisible());
    EXPECT_EQ(items(video(*window)), (QStringList{u"No video"_s, u"180p .mp4"_s}));
    EXPECT_EQ(items(audio(*window)), (QStringList{u"No audio"_s, u"96kbps .mp4"_s}));
    // "Best quality" is placed last and preselected, and it picks the first real entry of both the
    // video and the audio list.
    EXPECT_EQ(items(combined(*window)), (QStringList{u"90p .mp4"_s, u"Best quality"_s}));
    EXPECT_EQ(combined(*window)->currentText(), u"Best quality"_s);
    EXPECT_EQ(video(*window)->currentIndex(), 1);
    EXPECT_EQ(audio(*window)->currentIndex(), 1);
    EXPECT_TRUE(advanced(*window)->isVisible());
    EXPECT_FALSE(advanced(*window)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "change_name_checkBox")->isChecked());
    // The proposed name comes from the last part of the path, "master.m3u8", without its
    // extension.
    EXPECT_EQ(name(*window), u"master"_s);
    EXPECT_EQ(extension(*window), u".mp4"_s);
    screenshots(*window, u"video-finder-window"_s);

    // A start time goes with the video stream only.
    child<QCheckBox>(*window, "start_checkBox")->setChecked(true);
    child<QPushButton>(*window, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    const RecordList &records = handed_[0].records;
    ASSERT_EQ(records.size(), 2);
    // Each record's name is the proposed name plus "_video" or "_audio" plus the extension:
    // "master" becomes "master_video.mp4".
    EXPECT_EQ(text(records[0], u"out"_s), u"master_video.mp4"_s);
    EXPECT_EQ(text(records[1], u"out"_s), u"master_audio.mp4"_s);
    EXPECT_EQ(text(records[0], u"link"_s), site().url(u"/hls/v.m3u8"_s));
    EXPECT_EQ(text(records[1], u"link"_s), site().url(u"/hls/a.m3u8"_s));
    EXPECT_TRUE(field(records[0], u"start_time"_s));
    EXPECT_FALSE(field(records[1], u"start_time"_s));
    for (const Record &record : records) {
        EXPECT_EQ(text(record, u"limit_value"_s), u"10"_s);
        EXPECT_EQ(text(record, u"download_path"_s), settingText(*settings_, u"settings/download_path"_s));
        // The proxy was never turned on, so the records carry no ip field.
        EXPECT_FALSE(field(record, u"ip"_s));
    }
    EXPECT_FALSE(handed_[0].download_later);
    EXPECT_EQ(handed_[0].category, u"Single Downloads"_s);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(VideoFinderAddLinkTest, CombinedFormatsOnlyHideTheAdvancedOptionsAndGiveOneRecord)
{
    // The incoming record holds the same link that fetch then types into the link field.
    auto window = open(Record{{u"link"_s, site().url(u"/direct.mp4"_s)}});
    ASSERT_TRUE(fetch(*window, u"/direct.mp4"_s));
    EXPECT_FALSE(advanced(*window)->isVisible());
    ASSERT_EQ(combined(*window)->count(), 1);
    EXPECT_EQ(combined(*window)->currentIndex(), 0);
    // The size the site did not tell was probed and added to the label.
    EXPECT_TRUE(combined(*window)->itemText(0).startsWith(u".mp4 - "_s)) << combined(*window)->itemText(0).toStdString();
    EXPECT_TRUE(combined(*window)->itemText(0).endsWith(u"KiB"_s));
    EXPECT_EQ(name(*window), u"direct"_s);

    // Without a name the defaults stand in.
    child<QCheckBox>(*window, "change_name_checkBox")->setChecked(false);
    child<QPushButton>(*window, "download_later_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    ASSERT_EQ(handed_[0].records.size(), 1);
    // With the name unchecked, "video_finder_file" plus the extension becomes the file name.
    EXPECT_EQ(text(handed_[0].records[0], u"out"_s), u"video_finder_file.mp4"_s);
    EXPECT_EQ(text(handed_[0].records[0], u"link"_s), site().url(u"/direct.mp4"_s));
    EXPECT_TRUE(handed_[0].download_later);
}

TEST_F(VideoFinderAddLinkTest, AudioOnlyShowsTheAdvancedRowAndNoStreamAddsNothing)
{
    auto window = open();
    ASSERT_TRUE(fetch(*window, u"/hls/audio_only.m3u8"_s));
    // Audio-only media turns the advanced choice on without showing it, because the video and
    // audio lists are the only way to pick the stream.
    EXPECT_TRUE(advanced(*window)->isChecked());
    EXPECT_FALSE(advanced(*window)->isVisible());
    EXPECT_FALSE(combined(*window)->isVisible());
    EXPECT_TRUE(child<QWidget>(*window, "advanced_format_selection_frame")->isEnabled());
    EXPECT_EQ(audio(*window)->currentIndex(), 1);
    EXPECT_EQ(video(*window)->currentIndex(), 0);
    EXPECT_EQ(name(*window), u"audio_only"_s);
    EXPECT_EQ(extension(*window), u".mp4"_s);

    // "No video" with "No audio": the name is dropped and OK adds nothing.
    audio(*window)->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt emits only on a user's choice, so the
    // signal is sent here by hand to run the dialog's handler.
    Q_EMIT audio(*window)->activated(0);
    EXPECT_FALSE(child<QCheckBox>(*window, "change_name_checkBox")->isChecked());
    child<QPushButton>(*window, "ok_pushButton")->click();
    // OK still closes the window even though it hands nothing over.
    EXPECT_TRUE(handed_.isEmpty());
    EXPECT_FALSE(window->isVisible());

    // The audio stream alone is one record with its own extension.
    auto again = open();
    ASSERT_TRUE(fetch(*again, u"/hls/audio_only.m3u8"_s));
    child<QPushButton>(*again, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    ASSERT_EQ(handed_[0].records.size(), 1);
    EXPECT_EQ(text(handed_[0].records[0], u"out"_s), u"audio_only.mp4"_s);
    EXPECT_EQ(text(handed_[0].records[0], u"link"_s), site().url(u"/hls/a.m3u8"_s));
}

TEST_F(VideoFinderAddLinkTest, TitleIsCutDurationShownAndTypedCookiesBecomeThePrivateCookieFile)
{
    settings_->setValue(QString::fromLatin1(kCookieDomainKey), u".127.0.0.1"_s);
    auto window = open();
    auto *cookies = child<QLineEdit>(*window, "load_cookies_lineEdit");
    cookies->setText(u"a=1; b=2"_s);
    ASSERT_TRUE(fetch(*window, u"/long.html"_s));
    // The title has 30 characters. The proposed name keeps the first 20: "A title of exactly t".
    EXPECT_EQ(name(*window), u"A title of exactly t"_s);
    // The ISO 8601 duration PT1H2M5S is shown as hours, minutes and seconds: 01:02:05.
    EXPECT_EQ(child<QLabel>(*window, "duration_label")->text(), u"Duration 01:02:05"_s);

    // The cookie field now names the fetch's cookie file in the scratch
    // folder: the user's alone, with the typed cookies for the domain.
    const QString path = cookies->text();
    EXPECT_EQ(QFileInfo(path).path(), scratchFolder());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(u'.'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    // In the Netscape cookie file each line ends with the name and the value separated by tabs, so
    // "\ta\t1" is the cookie a=1.
    EXPECT_TRUE(content.contains(u"\ta\t1"_s)) << content.toStdString();
    EXPECT_TRUE(content.contains(u"\tb\t2"_s)) << content.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // Only the file's owner may read and write it: mode 0600, with no rights for the group or
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    child<QPushButton>(*window, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    // The record names the same cookie file that the fetch wrote.
    EXPECT_EQ(text(handed_[0].records[0], u"load_cookies"_s), path);
}

TEST_F(VideoFinderAddLinkTest, AFailedFetchIsShownInRedAndLeavesNoCookieFile)
{
    auto window = open();
    // Hidden files are listed as well, since the cookie files' names begin with a dot.
    const QStringList before = QDir(scratchFolder()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(fetch(*window, u"/plain.html"_s));
    auto *status = child<QTextEdit>(*window, "status_box_textEdit");
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->toPlainText().contains(u"Unsupported URL"_s)) << status->toPlainText().toStdString();
    // The red colour is found in the status box's HTML.
    EXPECT_TRUE(status->toHtml().contains(u"#ff1111"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(child<QPushButton>(*window, "url_submit_pushButton")->isEnabled());
    EXPECT_FALSE(child<QWidget>(*window, "format_selection_frame")->isVisible());
    // The listing matches the one taken before the fetch, so the failed fetch left no cookie file
    // behind.
    EXPECT_EQ(QDir(scratchFolder()).entryList(QDir::Files | QDir::Hidden), before);

    // A later fetch of a page with media lists it.
    EXPECT_TRUE(fetch(*window, u"/hls/master.m3u8"_s));
    // A successful fetch hides the status box again.
    EXPECT_FALSE(status->isVisible());
}

}  // namespace
