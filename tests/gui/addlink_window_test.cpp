// The add-link dialog off screen on the test's own database and settings,
// with a local server for the link probe: the clipboard link, OK following
// the link line, probe results, the request record and its "no value"
// rules, the remembered entries, proxy detection, Escape and the pictures
// build/screenshots/addlink-window-<light|dark>.png.

#include "dialog_test_host.h"
#include "fault_server.h"

#include "dialogs/addlink.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zdm;
using namespace zdm::gui;
using namespace zdm::test;

namespace {

// One hand-over from the dialog's accept callback: the request record, whether it came through
// Download Later, and the queue category chosen. open() appends one per call, so tests can count
// the hand-overs and read them in order.
struct Handed {
    Record record;
    bool download_later = false;
    QString category;
};

// The fixture owns the settings store, the dialog host whose thread list records every probe
// started, and the list of hand-overs. Members are built in declaration order, so settings_ exists
// before any dialog is opened with it.
class AddLinkWindowTest : public ::testing::Test {
protected:
    // The dialog takes an http or https link from the clipboard when it opens. A link left there
    // by an earlier test would fill the link line and start a probe, so the clipboard is emptied
    // first.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    // Builds and shows a dialog with the fixture's host and settings. An empty incoming record
    // leaves the link line to the clipboard. The returned pointer owns the window, so the window
    // is deleted when the test's variable leaves scope.
    std::unique_ptr<AddLinkWindow> open(const Record &incoming = {})
    {
        auto window = std::make_unique<AddLinkWindow>(
            host_,
            [this](const Record &record, bool later, const QString &category) {
                handed_.append(Handed{record, later, category});
            },
            *settings_, incoming);
        window->show();
        return window;
    }

    // Types `link` into the link line and waits for the probes to end.
    void typeLink(AddLinkWindow &window, const QString &link)
    {
        // keyClicks sends one key per character, so the text changes many times in a row. The
        // probe starts only once typing pauses, and waitForProbes waits for that.
        QTest::keyClicks(child<QLineEdit>(window, "link_lineEdit"), link);
        waitForProbes();
    }

    // Waits until a probe has started (once typing paused) and all have ended.
    void waitForProbes()
    {
        // Polls for up to 10000 ms, processing events so the dialog's delay can run out, until the
        // host lists a thread. Waiting for threads before any probe exists could end before the
        // probe starts. A failed ASSERT here returns from this helper only, not from the calling
        // test.
        ASSERT_TRUE(waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return !host_.threads().isEmpty();
            },
            10000));
        ASSERT_TRUE(host_.waitForThreads());
        // One more pass of events delivers the probe's result to the widgets before the test reads
        // them.
        QCoreApplication::processEvents();
    }

    // The label's whole text, for example "Size: 5 KiB" or "Size: None".
    QString sizeText(AddLinkWindow &window) { return child<QLabel>(window, "size_label")->text(); }

    // Made for each fixture instance by freshSettings. The proxy and Escape tests expect it to
    // hold no add-link entries at first.
    std::unique_ptr<QSettings> settings_ = freshSettings();
    DialogTestHost host_;
    QList<Handed> handed_;
};

// For each clipboard text the test opens a new dialog. Only a full http or https link may land in
// the link line, enable both buttons and start exactly one probe. An ftp link, a bare scheme word
// and plain words leave the line empty and start nothing.
TEST_F(AddLinkWindowTest, ClipboardLinkIsTakenOnlyForHttpAndHttps)
{
    FaultServer server;
    // For this link the test checks only the link text and the probe count, not what the probe
    // finds.
    const QString https = QStringLiteral("https://127.0.0.1:%1/file.iso").arg(server.port());
    const struct {
        QString clipboard;
        QString link;
    } cases[] = {
        {https, https},
        {server.url(QStringLiteral("/file.iso")), server.url(QStringLiteral("/file.iso"))},
        {QStringLiteral("ftp://127.0.0.1/file.iso"), QString()},
        {QStringLiteral("http"), QString()},
        {QStringLiteral("just some words"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        // The host keeps the probes from earlier loop turns, so the count before this opening is
        // subtracted to isolate it.
        const qsizetype probes_before = host_.threads().size();
        QGuiApplication::clipboard()->setText(c.clipboard);
        auto window = open();
        const bool taken = !c.link.isEmpty();
        EXPECT_EQ(child<QLineEdit>(*window, "link_lineEdit")->text(), c.link);
        EXPECT_EQ(child<QPushButton>(*window, "ok_pushButton")->isEnabled(), taken);
        EXPECT_EQ(child<QPushButton>(*window, "download_later_pushButton")->isEnabled(), taken);
        // A probe is under way at once for a link that was taken.
        EXPECT_EQ(host_.threads().size() - probes_before, taken ? 1 : 0);
        if (taken) {
            // Either state passes, because a probe against the local server may already be over
            // when it is checked.
            EXPECT_TRUE(host_.threads().last()->isRunning() || host_.threads().last()->isFinished());
        }
        // Closed before the loop turn ends; the unique_ptr then deletes the window.
        window->close();
    }
}

// Any text at all enables OK and Download Later, even one typed "h"; the link is not checked
// first. Clearing the line disables both again.
TEST_F(AddLinkWindowTest, OkAndDownloadLaterFollowTheLinkLine)
{
    auto window = open();
    auto *link = child<QLineEdit>(*window, "link_lineEdit");
    auto *ok = child<QPushButton>(*window, "ok_pushButton");
    auto *later = child<QPushButton>(*window, "download_later_pushButton");
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(link, QStringLiteral("h"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(later->isEnabled());
    link->clear();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(later->isEnabled());
    // A cleared line hands nothing over, even when asked to.
    window->okButtonPressed(false);
    EXPECT_TRUE(handed_.isEmpty());
    // Nothing was handed over, so the dialog stays open.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AddLinkWindowTest, ProbeFillsNameAndSizeAndTypingIsProbedOnce)
{
    FaultServer server;
    // 5 * 1024 = 5120 bytes, which the size label is expected to show as "Size: 5 KiB".
    server.setRoute("/files/report.pdf", FaultRoute::data(QByteArray(5 * 1024, 'x')));
    auto window = open();
    typeLink(*window, server.url(QStringLiteral("/files/report.pdf")));
    // Typing pauses once, at the end: one probe for the whole link.
    EXPECT_EQ(host_.threads().size(), 1);
    // The probe asks with HEAD, and exactly once for the whole link.
    EXPECT_EQ(server.requestCount("/files/report.pdf", "HEAD"), 1);
    EXPECT_EQ(sizeText(*window), QStringLiteral("Size: 5 KiB"));
    EXPECT_TRUE(child<QCheckBox>(*window, "change_name_checkBox")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(*window, "change_name_lineEdit")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*window, "change_name_lineEdit")->text(), QStringLiteral("report.pdf"));

    // The name then stands in the record; a later result changes nothing.
    addLinkSpiderCallBack(SpiderResult{QStringLiteral("other.bin"), QStringLiteral("9 MiB")}, *window);
    EXPECT_EQ(sizeText(*window), QStringLiteral("Size: 5 KiB"));
    window->okButtonPressed(false);
    ASSERT_EQ(handed_.size(), 1);
    // The name the probe found is handed over under "out", because it filled the name line and
    // checked the box.
    EXPECT_EQ(handed_[0].record.value(QStringLiteral("out")), Value(QStringLiteral("report.pdf")));
}

// The link, the checked box and the typed name all come before the wait. The probe starts only
// once typing pauses, so its result arrives after the user's name is already in the line.
TEST_F(AddLinkWindowTest, ProbeAfterTheUserChoseANameFillsOnlyTheSize)
{
    FaultServer server;
    // 2048 bytes, expected to read "Size: 2 KiB".
    server.setRoute("/server-name.iso", FaultRoute::data(QByteArray(2048, 'x')));
    auto window = open();
    auto *box = child<QCheckBox>(*window, "change_name_checkBox");
    auto *name = child<QLineEdit>(*window, "change_name_lineEdit");
    QTest::keyClicks(child<QLineEdit>(*window, "link_lineEdit"), server.url(QStringLiteral("/server-name.iso")));
    box->setChecked(true);
    QTest::keyClicks(name, QStringLiteral("mine.iso"));
    waitForProbes();
    EXPECT_EQ(sizeText(*window), QStringLiteral("Size: 2 KiB"));
    EXPECT_EQ(name->text(), QStringLiteral("mine.iso"));

    // A result without a size leaves a chosen name alone too.
    addLinkSpiderCallBack(SpiderResult{QStringLiteral("x.bin"), QString()}, *window);
    EXPECT_EQ(name->text(), QStringLiteral("mine.iso"));
}

// The route's framing is switched to CloseDelimited. The test expects the probe then to find no
// size, and the label to read "Size: None" rather than a number.
TEST_F(AddLinkWindowTest, ServerWithoutLengthReadsNone)
{
    FaultServer server;
    FaultRoute route = FaultRoute::data(QByteArray(700, 'x'));
    route.framing = Framing::CloseDelimited;
    server.setRoute("/stream", route);
    auto window = open();
    typeLink(*window, server.url(QStringLiteral("/stream")));
    EXPECT_EQ(sizeText(*window), QStringLiteral("Size: None"));
}

// The request record for a dialog whose fields `fill` sets, handed over by OK.
class AddLinkRecordTest : public AddLinkWindowTest {
protected:
    // Opens a dialog, types a fixed link, lets fill set the fields, then presses OK, or Download
    // Later when later is true. It expects exactly one hand-over and a hidden dialog. If nothing
    // was handed over it returns an empty Record, so the caller's checks fail instead of indexing
    // an empty list. No probe is awaited, so probe results never enter the record.
    Record recordAfter(const std::function<void(AddLinkWindow &)> &fill, bool later = false)
    {
        auto window = open();
        QTest::keyClicks(child<QLineEdit>(*window, "link_lineEdit"), QStringLiteral("http://127.0.0.1:9/a.zip"));
        fill(*window);
        window->okButtonPressed(later);
        EXPECT_EQ(handed_.size(), 1);
        EXPECT_FALSE(window->isVisible());
        return handed_.isEmpty() ? Record() : handed_.last().record;
    }

    // Checks the proxy box and fills every proxy field with known values. Tests then keep or undo
    // the box to see which entries reach the record and which are remembered.
    static void fillProxy(AddLinkWindow &window)
    {
        child<QCheckBox>(window, "proxy_checkBox")->setChecked(true);
        child<QLineEdit>(window, "ip_lineEdit")->setText(QStringLiteral("10.1.2.3"));
        child<QSpinBox>(window, "port_spinBox")->setValue(3128);
        child<QLineEdit>(window, "proxy_user_lineEdit")->setText(QStringLiteral("proxy-user"));
        child<QLineEdit>(window, "proxy_pass_lineEdit")->setText(QStringLiteral("proxy-secret"));
    }
};

// With nothing chosen, every optional key holds std::nullopt, not empty text. connections and
// download_path are read from the settings store, limit_value is "10", and the category is the
// first queue.
TEST_F(AddLinkRecordTest, DefaultsGiveNoValueWhereNothingWasChosen)
{
    const Record record = recordAfter([](AddLinkWindow &) {});
    const Record expected{
        {QStringLiteral("link"), QStringLiteral("http://127.0.0.1:9/a.zip")},
        {QStringLiteral("out"), std::nullopt},
        {QStringLiteral("start_time"), std::nullopt},
        {QStringLiteral("end_time"), std::nullopt},
        {QStringLiteral("ip"), std::nullopt},
        {QStringLiteral("port"), std::nullopt},
        {QStringLiteral("proxy_user"), std::nullopt},
        {QStringLiteral("proxy_passwd"), std::nullopt},
        {QStringLiteral("proxy_type"), std::nullopt},
        {QStringLiteral("download_user"), std::nullopt},
        {QStringLiteral("download_passwd"), std::nullopt},
        {QStringLiteral("connections"), settingText(*settings_, QStringLiteral("settings/connections"))},
        {QStringLiteral("limit_value"), QStringLiteral("10")},
        {QStringLiteral("download_path"), settingText(*settings_, QStringLiteral("settings/download_path"))},
        {QStringLiteral("referer"), std::nullopt},
        {QStringLiteral("header"), std::nullopt},
        {QStringLiteral("user_agent"), std::nullopt},
        {QStringLiteral("load_cookies"), std::nullopt},
    };
    EXPECT_EQ(record, expected);
    // Without this check, an empty download path on both sides would let the equality pass.
    EXPECT_FALSE(text(expected, QStringLiteral("download_path")).isEmpty());
    EXPECT_EQ(handed_[0].category, QStringLiteral("Single Downloads"));
    EXPECT_FALSE(handed_[0].download_later);
}

// Times are handed over as H:MM without a leading zero on the hour: QTime(7, 5) gives "7:05" and
// QTime(23, 40) gives "23:40". Spin boxes are handed over as text (5 gives "5"). The name box is
// checked with nothing typed, which gives an empty "out", not nullopt.
TEST_F(AddLinkRecordTest, FieldsThatWereChosenAreHandedOver)
{
    const Record record = recordAfter([](AddLinkWindow &window) {
        child<QCheckBox>(window, "start_checkBox")->setChecked(true);
        child<QDateTimeEdit>(window, "start_time_qDataTimeEdit")->setTime(QTime(7, 5));
        child<QCheckBox>(window, "end_checkBox")->setChecked(true);
        child<QDateTimeEdit>(window, "end_time_qDateTimeEdit")->setTime(QTime(23, 40));
        child<QCheckBox>(window, "download_checkBox")->setChecked(true);
        child<QLineEdit>(window, "download_user_lineEdit")->setText(QStringLiteral("me"));
        child<QLineEdit>(window, "download_pass_lineEdit")->setText(QStringLiteral("download-secret"));
        child<QCheckBox>(window, "change_name_checkBox")->setChecked(true);
        child<QSpinBox>(window, "connections_spinBox")->setValue(5);
        child<QLineEdit>(window, "header_lineEdit")->setText(QStringLiteral("X-Token: 1"));
        fillProxy(window);
        child<QRadioButton>(window, "socks5_radioButton")->setChecked(true);
    });
    const std::pair<const char *, Value> fields[] = {
        {"start_time", QStringLiteral("7:05")},     {"end_time", QStringLiteral("23:40")},
        {"download_user", QStringLiteral("me")},    {"download_passwd", QStringLiteral("download-secret")},
        {"out", QString()},                         {"connections", QStringLiteral("5")},
        {"header", QStringLiteral("X-Token: 1")},   {"ip", QStringLiteral("10.1.2.3")},
        {"port", QStringLiteral("3128")},           {"proxy_user", QStringLiteral("proxy-user")},
        {"proxy_passwd", QStringLiteral("proxy-secret")}, {"proxy_type", QStringLiteral("socks5")},
    };
    for (const auto &[key, value] : fields)
        EXPECT_EQ(record.value(QString::fromLatin1(key)), value) << key;
    // No password reaches the settings store.
    settings_->sync();
    const QByteArray stored = readFile(settings_->fileName());
    EXPECT_FALSE(stored.contains("secret")) << stored.toStdString();
    // The proxy type chosen is remembered in the store, unlike the passwords.
    EXPECT_EQ(settings_->value(QStringLiteral("add_link_initialization/proxy_type")).toString(), QStringLiteral("socks5"));
}

// The test expects the checksum to be handed over in lower case as "algorithm:hex". Surrounding
// spaces are dropped, "SHA256" becomes "sha-256", a bare 40-digit hex text becomes sha-1, and an
// empty line gives no checksum. A 63-digit sha-256 value, an unknown algorithm or free text is
// refused.
TEST_F(AddLinkRecordTest, TheChecksumIsHandedOverAsADigestOrRefusedWithAMessage)
{
    const QString sha256 = QString(64, u'a');
    struct Case {
        QString typed;
        Value handed;  // the record's "checksum"; absent when no value
        bool refused;
    };
    const QList<Case> cases = {
        {QString(), std::nullopt, false},
        {QStringLiteral("  SHA256:") + sha256.toUpper() + QStringLiteral(" "), QStringLiteral("sha-256:") + sha256, false},
        {QString(40, u'B'), QStringLiteral("sha-1:") + QString(40, u'b'), false},
        {QStringLiteral("md5:") + QString(32, u'0'), QStringLiteral("md5:") + QString(32, u'0'), false},
        {QStringLiteral("sha-256:") + QString(63, u'a'), std::nullopt, true},
        {QStringLiteral("crc32:deadbeef"), std::nullopt, true},
        {QStringLiteral("not a digest"), std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case opens its own dialog, but handed_ still holds earlier hand-overs, so it is
        // emptied first.
        handed_.clear();
        auto window = open();
        QTest::keyClicks(child<QLineEdit>(*window, "link_lineEdit"), QStringLiteral("http://127.0.0.1:9/a.iso"));
        child<QLineEdit>(*window, "checksum_lineEdit")->setText(c.typed);
        // Set up before OK is pressed, so a message box that appears is answered. asked receives
        // its text and stays empty when no box appeared.
        const auto asked = answerMessageBox(window.get());
        window->okButtonPressed(false);
        if (c.refused) {
            // The dialog stays, on the tab of the field, for the user to mend it.
            EXPECT_TRUE(handed_.isEmpty());
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(asked->startsWith(QStringLiteral("This is not a checksum.")));
            // The dialog switches to the tab holding the checksum line, so the user sees what to
            // fix.
            EXPECT_EQ(child<QTabWidget>(*window, "add_link_tabWidget")->currentWidget(),
                      child<QWidget>(*window, "advance_options_tab"));
            continue;
        }
        EXPECT_TRUE(asked->isEmpty());
        ASSERT_EQ(handed_.size(), 1);
        EXPECT_EQ(handed_[0].record.value(QStringLiteral("checksum")), c.handed);
    }
}

// Proxy entries reach the record only while the box is checked. The values typed are still kept
// for the next dialog, except the password, which comes back empty.
TEST_F(AddLinkRecordTest, UncheckedProxyGivesNoProxyButIsRemembered)
{
    const Record record = recordAfter([](AddLinkWindow &window) {
        fillProxy(window);
        child<QCheckBox>(window, "proxy_checkBox")->setChecked(false);
    });
    for (const char *key : {"ip", "port", "proxy_user", "proxy_passwd", "proxy_type"})
        EXPECT_EQ(record.value(QString::fromLatin1(key)), std::nullopt) << key;

    // Opened on the same settings_, so it shows what the first dialog's OK stored.
    auto next = open();
    EXPECT_EQ(child<QLineEdit>(*next, "ip_lineEdit")->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(child<QSpinBox>(*next, "port_spinBox")->value(), 3128);
    EXPECT_EQ(child<QLineEdit>(*next, "proxy_user_lineEdit")->text(), QStringLiteral("proxy-user"));
    EXPECT_TRUE(child<QLineEdit>(*next, "proxy_pass_lineEdit")->text().isEmpty());
    // Remembered entries never switch the proxy on.
    EXPECT_FALSE(child<QCheckBox>(*next, "proxy_checkBox")->isChecked());
    EXPECT_FALSE(child<QFrame>(*next, "proxy_frame")->isEnabled());
}

// Port 0 and an empty host both become nullopt. The type is still handed over as "http", with no
// radio button touched.
TEST_F(AddLinkRecordTest, PortZeroGivesNoPortWhileTheTypeIsSet)
{
    const Record record = recordAfter([](AddLinkWindow &window) {
        child<QCheckBox>(window, "proxy_checkBox")->setChecked(true);
        child<QLineEdit>(window, "ip_lineEdit")->clear();
        child<QSpinBox>(window, "port_spinBox")->setValue(0);
    });
    EXPECT_EQ(record.value(QStringLiteral("port")), std::nullopt);
    EXPECT_EQ(record.value(QStringLiteral("ip")), std::nullopt);
    EXPECT_EQ(record.value(QStringLiteral("proxy_type")), Value(QStringLiteral("http")));
}

// A stored type of "https" checks a button that is not visible. Neither visible button is checked,
// and the record still carries "https".
TEST_F(AddLinkRecordTest, RememberedHttpsSelectsTheHiddenButton)
{
    settings_->setValue(QStringLiteral("add_link_initialization/proxy_type"), QStringLiteral("https"));
    const Record record = recordAfter([](AddLinkWindow &window) {
        EXPECT_FALSE(child<QRadioButton>(window, "http_radioButton")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(window, "socks5_radioButton")->isChecked());
        EXPECT_FALSE(child<QRadioButton>(window, "https_radioButton")->isVisible());
        child<QCheckBox>(window, "proxy_checkBox")->setChecked(true);
    });
    EXPECT_EQ(record.value(QStringLiteral("proxy_type")), Value(QStringLiteral("https")));
}

TEST_F(AddLinkRecordTest, AQueueDisablesTheTimeBoxes)
{
    // The category row is added before the dialog opens, so the queue list holds the two built-in
    // queues and then "Night".
    host_.database().insertInCategoryTable(CategoryRecord{{{QStringLiteral("category"), QStringLiteral("Night")}}, {}});
    const Record record = recordAfter(
        [](AddLinkWindow &window) {
            auto *combo = child<QComboBox>(window, "add_queue_comboBox");
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            EXPECT_EQ(items, (QStringList{QStringLiteral("Single Downloads"), QStringLiteral("Scheduled Downloads"),
                                          QStringLiteral("Night")}));
            auto *start = child<QCheckBox>(window, "start_checkBox");
            auto *end = child<QCheckBox>(window, "end_checkBox");
            start->setChecked(true);
            end->setChecked(true);
            // Index 2 is "Night". A queue other than the first unchecks and disables both time
            // boxes.
            combo->setCurrentIndex(2);
            EXPECT_FALSE(start->isChecked() || start->isEnabled() || end->isChecked() || end->isEnabled());
            EXPECT_FALSE(child<QFrame>(window, "start_frame")->isEnabled());
            // Back on the first item the boxes can be used again, unchecked.
            combo->setCurrentIndex(0);
            EXPECT_TRUE(start->isEnabled() && end->isEnabled());
            EXPECT_FALSE(start->isChecked() || end->isChecked());
            start->setChecked(true);
            end->setChecked(true);
            // The final choice is "Night", pressed with Download Later (the true below), so no
            // times reach the record.
            combo->setCurrentIndex(2);
        },
        true);
    EXPECT_EQ(record.value(QStringLiteral("start_time")), std::nullopt);
    EXPECT_EQ(record.value(QStringLiteral("end_time")), std::nullopt);
    EXPECT_EQ(handed_[0].category, QStringLiteral("Night"));
    EXPECT_TRUE(handed_[0].download_later);
}

TEST_F(AddLinkRecordTest, DownloadLaterAndOkHandOverTheSameRecord)
{
    // The same fill is used for both buttons. Equal records show that the button changes only the
    // download_later flag, not the record.
    const auto fill = [](AddLinkWindow &window) {
        fillProxy(window);
        child<QLineEdit>(window, "referer_lineEdit")->setText(QStringLiteral("http://127.0.0.1/page"));
    };
    const Record later = recordAfter(fill, true);
    // recordAfter expects exactly one hand-over, so the first is cleared.
    handed_.clear();
    const Record now = recordAfter(fill, false);
    EXPECT_EQ(later, now);
}

TEST_F(AddLinkRecordTest, RememberThisPathMakesTheFolderTheDefault)
{
    // The directory named "chosen" from makeScratchDir, used for the second pass.
    const QString folder = makeScratchDir(QStringLiteral("chosen"));
    recordAfter([](AddLinkWindow &window) {
        // The line shows what the folder chooser picked.
        child<QLineEdit>(window, "download_folder_lineEdit")->setText(QStringLiteral("/not/this"));
    });
    // Without the Remember box, the typed folder does not become the default.
    EXPECT_NE(settingText(*settings_, QStringLiteral("settings/download_path")), QStringLiteral("/not/this"));
    handed_.clear();
    // On the second pass the Remember box is checked, so the folder is both handed over and stored
    // as the default.
    const Record record = recordAfter([&](AddLinkWindow &window) {
        child<QLineEdit>(window, "download_folder_lineEdit")->setText(folder);
        child<QCheckBox>(window, "folder_checkBox")->setChecked(true);
    });
    EXPECT_EQ(record.value(QStringLiteral("download_path")), Value(folder));
    EXPECT_EQ(settingText(*settings_, QStringLiteral("settings/download_path")), folder);
}

TEST_F(AddLinkWindowTest, TheFolderChooserFillsTheFolderLineOnly)
{
    const QString chosen = makeScratchDir(QStringLiteral("picked"));
    auto window = open();
    auto *line = child<QLineEdit>(*window, "download_folder_lineEdit");
    const QString before = line->text();
    auto *button = child<QPushButton>(*window, "folder_pushButton");

    // An empty answer leaves the line as it was. title receives the chooser's caption.
    auto title = answerFolderChooser(QString());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(*title, QStringLiteral("Select a directory"));
    EXPECT_EQ(line->text(), before);

    // With a folder as the answer, the line shows it.
    answerFolderChooser(chosen);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(line->text(), chosen);
    // Without "Remember this path" the default folder stays.
    EXPECT_EQ(settingText(*settings_, QStringLiteral("settings/download_path")), before);
}

// An incoming record wins over the clipboard. Its "out" checks the name box, and its nullopt
// fields stay nullopt in the record handed over.
TEST_F(AddLinkWindowTest, IncomingRecordFillsTheLinesItHolds)
{
    FaultServer server;
    const Record incoming{{QStringLiteral("link"), server.url(QStringLiteral("/from-browser.bin"))},
                          {QStringLiteral("out"), QStringLiteral("named.bin")},
                          {QStringLiteral("referer"), std::nullopt},
                          {QStringLiteral("user_agent"), std::nullopt},
                          {QStringLiteral("header"), QStringLiteral("Cookie: a=1")},
                          {QStringLiteral("load_cookies"), QStringLiteral("/tmp/cookies.txt")}};
    // A clipboard link is set only to show that the incoming link takes its place.
    QGuiApplication::clipboard()->setText(QStringLiteral("https://127.0.0.1/clipboard.bin"));
    auto window = open(incoming);
    EXPECT_EQ(child<QLineEdit>(*window, "link_lineEdit")->text(), server.url(QStringLiteral("/from-browser.bin")));
    EXPECT_TRUE(child<QCheckBox>(*window, "change_name_checkBox")->isChecked());
    // The opening probe carries the incoming header.
    ASSERT_TRUE(host_.waitForThreads());
    EXPECT_EQ(server.headerValues("Cookie", "/from-browser.bin"), QList<QByteArray>{"a=1"});
    window->okButtonPressed(false);
    ASSERT_EQ(handed_.size(), 1);
    const Record &record = handed_[0].record;
    EXPECT_EQ(record.value(QStringLiteral("out")), Value(QStringLiteral("named.bin")));
    EXPECT_EQ(record.value(QStringLiteral("referer")), std::nullopt);
    EXPECT_EQ(record.value(QStringLiteral("user_agent")), std::nullopt);
    EXPECT_EQ(record.value(QStringLiteral("header")), Value(QStringLiteral("Cookie: a=1")));
    EXPECT_EQ(record.value(QStringLiteral("load_cookies")), Value(QStringLiteral("/tmp/cookies.txt")));
}

TEST_F(AddLinkWindowTest, EscapeKeepsTheGeometryAndHandsNothingOver)
{
    auto window = open();
    QTest::keyClicks(child<QLineEdit>(*window, "link_lineEdit"), QStringLiteral("http://127.0.0.1:9/x"));
    // The size and position are changed so the values stored on Escape can be told apart from the
    // defaults.
    window->resize(700, 500);
    window->move(120, 140);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(handed_.isEmpty());
    EXPECT_EQ(settings_->value(QStringLiteral("AddLinkWindow/size")).toSize(), QSize(700, 500));
    // Compared with the window's actual position rather than the requested (120, 140).
    EXPECT_EQ(settings_->value(QStringLiteral("AddLinkWindow/position")).toPoint(), window->pos());
    // Nothing is remembered without OK.
    EXPECT_FALSE(settings_->contains(QStringLiteral("add_link_initialization/ip")));
    // The typing before Escape starts no probe once the dialog is closed.
    QTest::qWait(AddLinkWindow::kProbeDelayMs * 3);
    EXPECT_TRUE(host_.threads().isEmpty());

    // A new dialog opens at the size kept by Escape.
    auto next = open();
    EXPECT_EQ(next->size(), QSize(700, 500));
}

TEST_F(AddLinkWindowTest, SystemProxyFillsHostAndPortOrSaysNoneWasFound)
{
    // The desktop variable is set so detection runs the same way on any machine. The proxy itself
    // comes from http_proxy.
    const ScopedEnv desktop("XDG_CURRENT_DESKTOP", "XFCE");
    auto window = open();
    auto *proxy = child<QCheckBox>(*window, "proxy_checkBox");
    auto *label = child<QLabel>(*window, "detect_proxy_label");
    auto *button = child<QPushButton>(*window, "detect_proxy_pushButton");
    // Detection runs in the background; the button is back when it is done.
    const auto detect = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return button->isEnabled();
            },
            10000));
    };
    {
        const ScopedEnv http("http_proxy", "http://10.1.2.3:3128/");
        // The braces end http's scope before the second detection, which then sees both spellings
        // set empty.
        detect();
    }
    EXPECT_TRUE(proxy->isChecked());
    EXPECT_EQ(child<QLineEdit>(*window, "ip_lineEdit")->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(child<QSpinBox>(*window, "port_spinBox")->value(), 3128);
    EXPECT_TRUE(label->text().isEmpty());

    // Both the lower-case and upper-case variables are emptied, so neither spelling supplies a
    // proxy.
    const ScopedEnv none("http_proxy", "");
    const ScopedEnv none_upper("HTTP_PROXY", "");
    detect();
    EXPECT_FALSE(proxy->isChecked());
    EXPECT_EQ(label->text(), QStringLiteral("No proxy detected!"));
}

TEST_F(AddLinkWindowTest, FormTextsNamesAndPictures)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Download Link"));
    EXPECT_EQ(window->minimumSize(), QSize(520, 425));
    EXPECT_EQ(window->size(), QSize(652, 480));
    auto *tabs = child<QTabWidget>(*window, "add_link_tabWidget");
    const QStringList titles{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)};
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Link"), QStringLiteral("Proxy"), QStringLiteral("More Options"),
                                   QStringLiteral("Advanced Options")}));
    for (const char *name : {"proxy_frame", "download_frame", "start_frame", "end_frame"})
        EXPECT_FALSE(child<QFrame>(*window, name)->isEnabled()) << name;
    EXPECT_FALSE(child<QLineEdit>(*window, "change_name_lineEdit")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(*window, "download_folder_lineEdit")->isEnabled());
    EXPECT_EQ(child<QSpinBox>(*window, "port_spinBox")->maximum(), 65535);
    EXPECT_EQ(child<QSpinBox>(*window, "connections_spinBox")->maximum(), 64);
    EXPECT_EQ(child<QLineEdit>(*window, "proxy_pass_lineEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>(*window, "download_pass_lineEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>(*window, "link_lineEdit")->accessibleName(), QStringLiteral("Download link:"));
    expectAccessibleNames(*window);
    // Fixed link and size texts keep the pictures free of values that differ from run to run.
    child<QLineEdit>(*window, "link_lineEdit")->setText(QStringLiteral("https://example.org/files/disc-image.iso"));
    child<QLabel>(*window, "size_label")->setText(QStringLiteral("Size: 3.4 GiB"));
    screenshots(*window, QStringLiteral("addlink-window"));
    // Index 2 is the "More Options" tab, taken as a second pair of pictures.
    tabs->setCurrentIndex(2);
    screenshots(*window, QStringLiteral("addlink-window-more-options"));
}

}  // namespace
