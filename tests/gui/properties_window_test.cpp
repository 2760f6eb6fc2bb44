// The properties dialog off screen on the test's own database: a stored
// download opens with its fields, OK writes only what changed, a category
// change moves the gid between the lists, a video-and-audio job edits both
// of its downloads and its job record. Pictures:
// build/screenshots/properties-window[-job]-<light|dark>.png.

#include "dialog_test_host.h"

#include "dialogs/properties.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace zdm;
using namespace zdm::gui;
using namespace zdm::test;

namespace {

// The gid under test. The next gid is the audio half of the video-and-audio job; store() writes
// both kinds of row for each before a window opens on it.
const QString kGid = QStringLiteral("1a2b3c4d5e6f7081");
const QString kAudioGid = QStringLiteral("2a2b3c4d5e6f7082");

// Builds the add-link row the dialog loads its fields from: a socks5 proxy with user and password,
// a 7:05 start and no end time, 8 connections, a limit of 10 and /tmp/old-folder. Keys held as
// std::nullopt are empty columns, so a stored row can be compared key by key against this record.
Record requestRecord(const QString &gid, const QString &link)
{
    return Record{{QStringLiteral("gid"), gid},
                  {QStringLiteral("link"), link},
                  {QStringLiteral("out"), QStringLiteral("movie.mp4")},
                  {QStringLiteral("start_time"), QStringLiteral("7:05")},
                  {QStringLiteral("end_time"), std::nullopt},
                  {QStringLiteral("ip"), QStringLiteral("10.1.2.3")},
                  {QStringLiteral("port"), QStringLiteral("3128")},
                  {QStringLiteral("proxy_user"), QStringLiteral("proxy-user")},
                  {QStringLiteral("proxy_passwd"), QStringLiteral("proxy-secret")},
                  {QStringLiteral("proxy_type"), QStringLiteral("socks5")},
                  {QStringLiteral("download_user"), std::nullopt},
                  {QStringLiteral("download_passwd"), std::nullopt},
                  {QStringLiteral("connections"), QStringLiteral("8")},
                  {QStringLiteral("limit_value"), QStringLiteral("10")},
                  {QStringLiteral("download_path"), QStringLiteral("/tmp/old-folder")},
                  {QStringLiteral("referer"), QStringLiteral("http://127.0.0.1/page")},
                  {QStringLiteral("header"), std::nullopt},
                  {QStringLiteral("user_agent"), std::nullopt},
                  {QStringLiteral("load_cookies"), std::nullopt}};
}

// One call of the dialog's OK callback: the record it passed, the gid it edited, the chosen
// category and, for a job, the job record. Tests count these to tell whether OK went through or
// was refused.
struct Called {
    Record record;
    QString gid;
    QString category;
    std::optional<Record> job;
};

// Each test has its own DialogTestHost, whose database every read and write goes through, and its
// own fresh settings store, so rows, the remembered size, the path and the proxy type never carry
// over between tests.
class PropertiesWindowTest : public ::testing::Test {
protected:
    ZelvaronixDB &db() { return host_.database(); }

    // Writes a download row and its add-link row under gid, filed in Single Downloads. The status
    // defaults to "stopped"; tests pass "complete" or "error" to see how the status changes what
    // the dialog lets the user edit.
    void store(const QString &gid, const QString &link, const QString &status = QStringLiteral("stopped"))
    {
        db().insertInDownloadTable({Record{{QStringLiteral("gid"), gid},
                                           {QStringLiteral("file_name"), QStringLiteral("movie.mp4")},
                                           {QStringLiteral("status"), status},
                                           {QStringLiteral("link"), link},
                                           {QStringLiteral("category"), QStringLiteral("Single Downloads")}}});
        db().insertInAddLinkTable({requestRecord(gid, link)});
    }

    // Opens the dialog on gid with a callback that appends to called_; a job record turns it into
    // the two-link form. The window is shown so that isVisible checks and key clicks act on a live
    // widget.
    std::unique_ptr<PropertiesWindow> open(const QString &gid, const std::optional<Record> &job = std::nullopt)
    {
        auto window = std::make_unique<PropertiesWindow>(
            host_,
            [this](const Record &record, const QString &edited, const QString &category,
                   const std::optional<Record> &job_record) {
                called_.append(Called{record, edited, category, job_record});
            },
            gid, *settings_, job);
        window->show();
        return window;
    }

    // An unknown category and a row without a list both give an empty list, so comparisons never
    // trip over a missing value.
    QStringList gidList(const QString &category)
    {
        const auto record = db().searchCategoryInCategoryTable(category);
        return record ? record->gid_list.value_or(QStringList()) : QStringList();
    }

    std::unique_ptr<QSettings> settings_ = freshSettings();
    DialogTestHost host_;
    QList<Called> called_;
};

TEST_F(PropertiesWindowTest, AProxyDownloadOpensWithItsFields)
{
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"));
    auto window = open(kGid);
    EXPECT_TRUE(child<QCheckBox>(*window, "proxy_checkBox")->isChecked());
    EXPECT_TRUE(child<QFrame>(*window, "proxy_frame")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*window, "ip_lineEdit")->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(child<QSpinBox>(*window, "port_spinBox")->value(), 3128);
    EXPECT_EQ(child<QLineEdit>(*window, "proxy_user_lineEdit")->text(), QStringLiteral("proxy-user"));
    EXPECT_EQ(child<QLineEdit>(*window, "proxy_pass_lineEdit")->text(), QStringLiteral("proxy-secret"));
    EXPECT_TRUE(child<QRadioButton>(*window, "socks5_radioButton")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*window, "download_checkBox")->isChecked());
    // The 7:05 start time in the row checks the start box; the null end time leaves the end box
    // unchecked.
    EXPECT_TRUE(child<QCheckBox>(*window, "start_checkBox")->isChecked());
    EXPECT_EQ(child<QDateTimeEdit>(*window, "start_time_qDataTimeEdit")->time(), QTime(7, 5));
    EXPECT_FALSE(child<QCheckBox>(*window, "end_checkBox")->isChecked());
    EXPECT_EQ(child<QSpinBox>(*window, "connections_spinBox")->value(), 8);
    EXPECT_EQ(child<QLineEdit>(*window, "download_folder_lineEdit")->text(), QStringLiteral("/tmp/old-folder"));
    EXPECT_EQ(child<QLineEdit>(*window, "referer_lineEdit")->text(), QStringLiteral("http://127.0.0.1/page"));
    EXPECT_EQ(child<QComboBox>(*window, "add_queue_comboBox")->currentText(), QStringLiteral("Single Downloads"));
    EXPECT_TRUE(child<QFrame>(*window, "folder_frame")->isEnabled());
    // What only adding a link has is hidden, and nothing is probed.
    for (const char *name : {"download_later_pushButton", "change_name_checkBox", "change_name_lineEdit"})
        EXPECT_FALSE(child<QWidget>(*window, name)->isVisible()) << name;
    // An empty size label and no threads in the host show that opening properties starts no size
    // probe of the link.
    EXPECT_TRUE(child<QLabel>(*window, "size_label")->text().isEmpty());
    EXPECT_TRUE(host_.threads().isEmpty());
    EXPECT_TRUE(child<QPushButton>(*window, "ok_pushButton")->isEnabled());
    // An empty link disables OK; the link is put back afterwards so the pictures show a filled
    // form.
    child<QLineEdit>(*window, "link_lineEdit")->clear();
    EXPECT_FALSE(child<QPushButton>(*window, "ok_pushButton")->isEnabled());

    expectAccessibleNames(*window);
    child<QLineEdit>(*window, "link_lineEdit")->setText(QStringLiteral("http://127.0.0.1/movie.mp4"));
    // The pictures are taken with the second tab in front.
    child<QTabWidget>(*window, "add_link_tabWidget")->setCurrentIndex(1);
    screenshots(*window, QStringLiteral("properties-window"));
}

TEST_F(PropertiesWindowTest, UncheckingProxyStoresNoProxyAndKeepsTheRest)
{
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"));
    auto window = open(kGid);
    child<QCheckBox>(*window, "proxy_checkBox")->setChecked(false);
    QTest::mouseClick(child<QPushButton>(*window, "ok_pushButton"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());

    const Record stored = db().searchGidInAddLinkTable(kGid).value();
    // All five proxy columns end up null after OK with the proxy unchecked.
    for (const char *key : {"ip", "port", "proxy_user", "proxy_passwd", "proxy_type"})
        EXPECT_EQ(field(stored, QString::fromLatin1(key)), std::nullopt) << key;
    // The expected row is the original minus its proxy keys; every remaining key must still match,
    // so unchecking the proxy touches only its own columns.
    Record expected = requestRecord(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"));
    for (const char *key : {"ip", "port", "proxy_user", "proxy_passwd", "proxy_type"})
        expected.remove(QString::fromLatin1(key));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(field(stored, it.key()), field(expected, it.key())) << it.key().toStdString();

    ASSERT_EQ(called_.size(), 1);
    EXPECT_EQ(called_[0].gid, kGid);
    EXPECT_EQ(called_[0].category, QStringLiteral("Single Downloads"));
    EXPECT_FALSE(called_[0].job.has_value());
    // The record handed to the callback carries no proxy address either.
    EXPECT_EQ(field(called_[0].record, QStringLiteral("ip")), std::nullopt);
    // An unchecked proxy leaves the remembered type alone.
    EXPECT_FALSE(settings_->contains(QStringLiteral("add_link_initialization/proxy_type")));
}

TEST_F(PropertiesWindowTest, ChangingOnlyTheCategoryMovesTheGidBetweenLists)
{
    const QString other = QStringLiteral("0fffffffffffff01");
    store(other, QStringLiteral("http://127.0.0.1/other.bin"));
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"));
    // Night already holds one gid, so the test can see kGid appended after it rather than
    // replacing the list.
    db().insertInCategoryTable(CategoryRecord{{{QStringLiteral("category"), QStringLiteral("Night")}},
                                              QStringList{QStringLiteral("00000000000000aa")}});
    const Record before = db().searchGidInAddLinkTable(kGid).value();
    auto window = open(kGid);
    child<QComboBox>(*window, "add_queue_comboBox")->setCurrentText(QStringLiteral("Night"));
    // OK is invoked directly instead of by a mouse click; the outcome is the same write and
    // callback.
    window->okButtonPressed();

    // kGid leaves Single Downloads while the other download stays; All Downloads still holds both,
    // in the order they were stored.
    EXPECT_EQ(gidList(QStringLiteral("Single Downloads")), QStringList{other});
    EXPECT_EQ(gidList(QStringLiteral("Night")), (QStringList{QStringLiteral("00000000000000aa"), kGid}));
    EXPECT_EQ(gidList(QStringLiteral("All Downloads")), (QStringList{other, kGid}));
    EXPECT_EQ(text(db().searchGidInDownloadTable(kGid).value(), QStringLiteral("category")), QStringLiteral("Night"));
    // The queue's time boxes were emptied by the move: the record loses its start time.
    Record expected = before;
    expected.insert(QStringLiteral("start_time"), std::nullopt);
    EXPECT_EQ(db().searchGidInAddLinkTable(kGid).value(), expected);
    ASSERT_EQ(called_.size(), 1);
    EXPECT_EQ(called_[0].category, QStringLiteral("Night"));
}

TEST_F(PropertiesWindowTest, ACompleteDownloadKeepsItsFolderAndOkWithoutChangesWritesNothing)
{
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"), QStringLiteral("complete"));
    auto window = open(kGid);
    // A complete download keeps its folder: the folder frame is disabled while the proxy and the
    // link stay editable.
    EXPECT_FALSE(child<QFrame>(*window, "folder_frame")->isEnabled());
    EXPECT_TRUE(child<QFrame>(*window, "proxy_frame")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(*window, "link_lineEdit")->isEnabled());
    // A record changed behind the dialog's back stays as it is: OK without
    // a change of its own writes nothing.
    db().updateAddLinkTable({Record{{QStringLiteral("gid"), kGid}, {QStringLiteral("header"), QStringLiteral("X: 1")}}});
    // The header was written straight to the database after the dialog opened; OK with no edit of
    // its own leaves "X: 1" in place, yet the callback still runs once.
    window->okButtonPressed();
    EXPECT_EQ(text(db().searchGidInAddLinkTable(kGid).value(), QStringLiteral("header")), QStringLiteral("X: 1"));
    EXPECT_EQ(called_.size(), 1);
}

TEST_F(PropertiesWindowTest, TheUsersChecksumIsShownChangedOrForgottenAndABadOneRefused)
{
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"), QStringLiteral("error"));
    // 64 and 128 hex digits are the lengths of SHA-256 and SHA-512 digests; the bare 128-digit one
    // later is stored as sha-512 with no prefix given.
    const QString first(64, u'a');
    const QString second(128, u'b');
    // A digest given by the user with a mismatch result: the field shows "sha-256:" and the
    // digest, and the label names the algorithm, the result and the source.
    db().setExpectedChecksum(kGid, QStringLiteral("sha-256"), first, QStringLiteral("user"));
    db().setChecksumResult(kGid, QStringLiteral("mismatch"));
    const auto row = [&] { return db().searchGidInChecksumTable(kGid); };
    {
        auto window = open(kGid);
        auto *field = child<QLineEdit>(*window, "checksum_lineEdit");
        EXPECT_EQ(field->text(), QStringLiteral("sha-256:") + first);
        EXPECT_EQ(child<QLabel>(*window, "checksum_status_label")->text(),
                  QStringLiteral("Checksum: SHA-256 mismatch (user)"));
        // A digest that is none is refused; the dialog stays open.
        field->setText(QStringLiteral("sha-512:xyz"));
        // Armed before OK so the message box that OK raises is answered and its text captured for
        // the check that follows.
        const auto asked = answerMessageBox(window.get());
        window->okButtonPressed();
        EXPECT_TRUE(asked->startsWith(QStringLiteral("This is not a checksum.")));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(called_.isEmpty());
        // A new one replaces it and forgets the old result.
        field->setText(second);
        window->okButtonPressed();
        EXPECT_EQ(called_.size(), 1);
    }
    // row() reads the checksum table afresh on each call, so every check sees what the last OK
    // wrote.
    ASSERT_TRUE(row());
    EXPECT_EQ(text(*row(), QStringLiteral("algorithm")), QStringLiteral("sha-512"));
    EXPECT_EQ(text(*row(), QStringLiteral("expected")), second);
    EXPECT_EQ(text(*row(), QStringLiteral("result")), QString());
    {
        auto window = open(kGid);
        // Clearing the field and pressing OK deletes the checksum row altogether.
        child<QLineEdit>(*window, "checksum_lineEdit")->clear();
        window->okButtonPressed();
    }
    EXPECT_FALSE(row());

    // A digest the server gave is shown, not put in the user's field, and
    // OK without a change keeps it.
    db().setExpectedChecksum(kGid, QStringLiteral("sha-256"), first, QStringLiteral("server checksum file"));
    db().setChecksumResult(kGid, QStringLiteral("verified"));
    {
        auto window = open(kGid);
        EXPECT_EQ(child<QLineEdit>(*window, "checksum_lineEdit")->text(), QString());
        EXPECT_EQ(child<QLabel>(*window, "checksum_status_label")->text(),
                  QStringLiteral("Checksum: SHA-256 verified (server checksum file)"));
        window->okButtonPressed();
    }
    ASSERT_TRUE(row());
    EXPECT_EQ(text(*row(), QStringLiteral("result")), QStringLiteral("verified"));
}

TEST_F(PropertiesWindowTest, ANewLinkReachesTheRowAndRememberThisPathTheSettings)
{
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"));
    const QString folder = makeScratchDir(QStringLiteral("properties-folder"));
    auto window = open(kGid);
    auto *link = child<QLineEdit>(*window, "link_lineEdit");
    link->clear();
    QTest::keyClicks(link, QStringLiteral("http://127.0.0.1/movie-2.mp4"));
    // Armed before the click that opens the chooser; it answers with folder and hands back the
    // chooser's title.
    auto title = answerFolderChooser(folder);
    QTest::mouseClick(child<QPushButton>(*window, "folder_pushButton"), Qt::LeftButton);
    EXPECT_EQ(*title, QStringLiteral("Open f"));
    EXPECT_EQ(child<QLineEdit>(*window, "download_folder_lineEdit")->text(), folder);
    // With this box checked, OK also writes the chosen folder to settings/download_path.
    child<QCheckBox>(*window, "folder_checkBox")->setChecked(true);
    window->okButtonPressed();
    EXPECT_EQ(text(db().searchGidInDownloadTable(kGid).value(), QStringLiteral("link")),
              QStringLiteral("http://127.0.0.1/movie-2.mp4"));
    const Record stored = db().searchGidInAddLinkTable(kGid).value();
    EXPECT_EQ(text(stored, QStringLiteral("link")), QStringLiteral("http://127.0.0.1/movie-2.mp4"));
    EXPECT_EQ(text(stored, QStringLiteral("download_path")), folder);
    // The output name stays movie.mp4: a new link does not rename the file.
    EXPECT_EQ(text(stored, QStringLiteral("out")), QStringLiteral("movie.mp4"));
    EXPECT_EQ(settingText(*settings_, QStringLiteral("settings/download_path")), folder);
    // With the proxy still checked, OK remembers its socks5 type in the settings, unlike the
    // unchecked case, which leaves that key absent.
    EXPECT_EQ(settings_->value(QStringLiteral("add_link_initialization/proxy_type")).toString(), QStringLiteral("socks5"));
}

TEST_F(PropertiesWindowTest, AJobsFolderChangeReachesBothRecordsAndTheJob)
{
    store(kGid, QStringLiteral("http://127.0.0.1/video.mp4"));
    store(kAudioGid, QStringLiteral("http://127.0.0.1/audio.m4a"));
    // A job whose two parts are both unfinished, so its folder may still be changed.
    const Record job{{QStringLiteral("video_gid"), kGid},
                     {QStringLiteral("audio_gid"), kAudioGid},
                     {QStringLiteral("video_completed"), QStringLiteral("no")},
                     {QStringLiteral("audio_completed"), QStringLiteral("no")},
                     {QStringLiteral("muxing_status"), QStringLiteral("no")},
                     {QStringLiteral("checking"), QStringLiteral("no")},
                     {QStringLiteral("download_path"), QStringLiteral("/tmp/old-folder")}};
    db().insertInVideoFinderTable({job});
    const QString folder = makeScratchDir(QStringLiteral("job-folder"));

    // Opening with the job relabels the link fields as video and audio and fills the second one
    // from the audio gid's add-link row.
    auto window = open(kGid, job);
    EXPECT_EQ(child<QLabel>(*window, "link_label")->text(), QStringLiteral("Video Link: "));
    EXPECT_EQ(child<QLabel>(*window, "link_label_2")->text(), QStringLiteral("Audio Link: "));
    EXPECT_EQ(child<QLineEdit>(*window, "link_lineEdit_2")->text(), QStringLiteral("http://127.0.0.1/audio.m4a"));
    // The accessible name drops the trailing space the visible label carries.
    EXPECT_EQ(child<QLineEdit>(*window, "link_lineEdit_2")->accessibleName(), QStringLiteral("Audio Link:"));
    screenshots(*window, QStringLiteral("properties-window-job"));
    child<QLineEdit>(*window, "download_folder_lineEdit")->setText(folder);
    child<QSpinBox>(*window, "connections_spinBox")->setValue(3);
    window->okButtonPressed();

    // Both rows take the new folder and 3 connections, but each keeps its own link.
    for (const auto &[gid, link] : {std::pair{kGid, QStringLiteral("http://127.0.0.1/video.mp4")},
                                    std::pair{kAudioGid, QStringLiteral("http://127.0.0.1/audio.m4a")}}) {
        const Record stored = db().searchGidInAddLinkTable(gid).value();
        EXPECT_EQ(text(stored, QStringLiteral("download_path")), folder) << gid.toStdString();
        EXPECT_EQ(text(stored, QStringLiteral("connections")), QStringLiteral("3")) << gid.toStdString();
        EXPECT_EQ(text(stored, QStringLiteral("link")), link);
    }
    // The job row, found by its video gid, gets the folder as well, and the job record handed to
    // the callback carries it too.
    EXPECT_EQ(text(db().searchGidInVideoFinderTable(kGid).value(), QStringLiteral("download_path")), folder);
    ASSERT_EQ(called_.size(), 1);
    ASSERT_TRUE(called_[0].job.has_value());
    EXPECT_EQ(text(*called_[0].job, QStringLiteral("download_path")), folder);

    // A job with a finished part keeps its folder.
    Record half_done = job;
    // One finished part is enough: the folder frame opens disabled, as for a complete single
    // download.
    half_done.insert(QStringLiteral("audio_completed"), QStringLiteral("yes"));
    auto again = open(kGid, half_done);
    EXPECT_FALSE(child<QFrame>(*again, "folder_frame")->isEnabled());
}

TEST_F(PropertiesWindowTest, EscapeKeepsTheGeometryAndWritesNothing)
{
    store(kGid, QStringLiteral("http://127.0.0.1/movie.mp4"));
    const Record before = db().searchGidInAddLinkTable(kGid).value();
    auto window = open(kGid);
    // The default size, before any size has been remembered.
    EXPECT_EQ(window->size(), QSize(520, 425));
    // An unsaved edit and a resize; Escape must drop the edit yet still store the new size under
    // PropertiesWindow/size.
    child<QCheckBox>(*window, "proxy_checkBox")->setChecked(false);
    window->resize(600, 450);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settings_->value(QStringLiteral("PropertiesWindow/size")).toSize(), QSize(600, 450));
    // The add-link row is unchanged and the callback never ran, so the cleared proxy was not
    // written.
    EXPECT_EQ(db().searchGidInAddLinkTable(kGid).value(), before);
    EXPECT_TRUE(called_.isEmpty());
}

}  // namespace
