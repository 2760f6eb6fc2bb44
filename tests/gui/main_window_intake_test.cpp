// Links reaching the window: the rules of the intake, a batch handed over by
// the browser or a second start (media dialogs up to the maximum, one link
// to the add-link dialog or straight to a download, several to the plug-in
// queue), the marker files, the clipboard, a text file's dialog, a drop,
// and the downloads a multi-link dialog adds.

#include "main_window_fixture.h"

#include "mainwindow/intake_threads.h"
#include "mainwindow/link_intake.h"
#include "mainwindow/process_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

using gui::ffmpeg_is_installed;
using gui::media_library_installed;
using gui::plugin_links_checked;
using gui::shutdown_notification;

TEST(LinkIntakeRulesTest, LinksMediaLinksAndWhereABatchGoes)
{
    const struct {
        const char *text;
        bool link;
        bool media;
    } cases[] = {
        {"http://host/file.iso", true, false},
        {"https://host/file.iso", true, false},
        {"ftp://host/file.iso", false, false},
        {"word", false, false},
        {"", false, false},
        {"https://www.youtube.com/watch?v=abc", true, true},
        {"https://www.youtube.com/channel/x", true, false},
        {"https://www.aparat.com/v/abc", true, true},
        {"https://vimeo.com/12345", true, true},
        {"https://www.dailymotion.com/video/x8", true, true},
        {"https://soundcloud.com/artist/track", true, true},
        {"http://soundcloud.com/artist/track", true, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(gui::passesLinkTest(text), c.link) << c.text;
        EXPECT_EQ(gui::checkVideoFinderSupportedSites(text), c.media) << c.text;
    }
    EXPECT_EQ(gui::linkLines(u"http://a/1\r\nword\nhttps://b/2\nnot http://c\n"_s),
              (QStringList{u"http://a/1"_s, u"https://b/2"_s}));

    RecordList batch;
    for (const char *link : {"https://vimeo.com/1", "http://plain/a", "https://vimeo.com/2", "https://vimeo.com/3",
                             "https://vimeo.com/4"})
        batch << Record{{u"link"_s, QString::fromLatin1(link)}};
    const gui::PluginDispatch plan = gui::planPluginDispatch(batch, 3);
    EXPECT_EQ(plan.media, (RecordList{batch[0], batch[2], batch[3]}));
    EXPECT_EQ(plan.rest, (RecordList{batch[1], batch[4]}));
    EXPECT_EQ(gui::planPluginDispatch(batch, 0).rest, batch);
}

class MainWindowIntakeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        settings_->setValue(u"settings/sound"_s, u"no"_s);
        settings_->setValue(u"settings/notification"_s, u"QT notification"_s);
        settings_->sync();
        media_library_installed.store(true);
        ffmpeg_is_installed.store(true);
    }
    void TearDown() override
    {
        media_library_installed.store(false);
        ffmpeg_is_installed.store(false);
    }

    // A window whose dialogs are recorded rather than built.
    std::unique_ptr<gui::MainWindow> openWindow()
    {
        auto window = makeWindow();
        gui::WindowMakers &makers = window->windowMakers();
        makers.add_link = [this](gui::MainWindow &, const Record &record) {
            add_link << record;
            return dialog();
        };
        makers.video_finder_add_link = [this](gui::MainWindow &, const Record &record) {
            media << record;
            return dialog();
        };
        makers.plugin_queue = [this](gui::MainWindow &, const RecordList &records) {
            plugin_queue << records;
            return dialog();
        };
        makers.text_queue = [this](gui::MainWindow &, const QString &path) {
            // The dialog reads its file while it is made.
            text_files << QString::fromUtf8(readFile(path));
            text_paths << path;
            return dialog();
        };
        return window;
    }

    QWidget *dialog()
    {
        dialogs_.push_back(std::make_unique<QWidget>());
        return dialogs_.back().get();
    }

    // Hands `links` over as a second start does; without `mark` the marker
    // is left for a later hand-off to write.
    static void handOver(const QStringList &links, bool mark = true)
    {
        RecordList records;
        for (const QString &link : links)
            records << Record{{u"link"_s, link}, {u"out"_s, std::nullopt}};
        PluginsDB plugins;
        plugins.createTables();
        plugins.insertInPluginsTable(records);
        plugins.closeConnections();
        if (mark)
            writeFile(pluginReadyMarkerPath(), QByteArray());
    }

    RecordList add_link;
    RecordList media;
    QList<RecordList> plugin_queue;
    QStringList text_files;
    QStringList text_paths;
    std::vector<std::unique_ptr<QWidget>> dialogs_;
};

TEST_F(MainWindowIntakeTest, AHandedBatchOpensMediaDialogsUpToTheMaximumAndTheRestByCount)
{
    auto window = openWindow();
    // Four media links, a maximum of 3: three media dialogs, the fourth to
    // the add-link dialog. The watcher finds the marker and deletes it.
    handOver({u"https://vimeo.com/1"_s, u"https://vimeo.com/2"_s, u"https://vimeo.com/3"_s, u"https://vimeo.com/4"_s});
    // The media dialogs wait for the window's look for yt-dlp and ffmpeg.
    ASSERT_TRUE(QTest::qWaitFor([&] { return add_link.size() == 1 && media.size() == 3; }, 20000));
    EXPECT_EQ(text(media[2], u"link"_s), u"https://vimeo.com/3"_s);
    EXPECT_EQ(text(add_link[0], u"link"_s), u"https://vimeo.com/4"_s);
    EXPECT_FALSE(QFile::exists(pluginReadyMarkerPath()));
    EXPECT_TRUE(plugin_links_checked.load());
    for (const auto &shown : dialogs_)
        EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(window->addlinkwindows_list.size(), 4);

    // Several ordinary links: the plug-in queue dialog with all of them.
    handOver({u"http://127.0.0.1:9/a"_s, u"http://127.0.0.1:9/b"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin_queue.size() == 1; }, 5000));
    EXPECT_EQ(plugin_queue[0].size(), 2);
    EXPECT_EQ(window->plugin_queue_window_list.size(), 1);

    // The batch is read once: a marker without new rows does nothing.
    writeFile(pluginReadyMarkerPath(), QByteArray());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(pluginReadyMarkerPath()); }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(add_link.size(), 1);
    EXPECT_EQ(plugin_queue.size(), 1);
    EXPECT_EQ(media.size(), 3);
}

TEST_F(MainWindowIntakeTest, OneLinkStartsWithoutADialogWhenTheUserSwitchedItOff)
{
    settings_->setValue(u"settings/dont-show-addlinkwindow"_s, u"yes"_s);
    settings_->setValue(u"settings/connections"_s, u"7"_s);
    const QString folder = makeScratchDir(u"direct"_s);
    settings_->setValue(u"settings/download_path"_s, folder);
    auto window = openWindow();
    handOver({u"http://127.0.0.1:9/direct.bin"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->download_table->downloadModel()->rowCount() == 1; }, 5000));
    EXPECT_TRUE(add_link.isEmpty());
    EXPECT_EQ(window->currentCategory(), u"Single Downloads"_s);
    const QString gid = window->download_table->downloadModel()->text(0, gui::Column::gid);
    const auto stored = window->zelvaronix_db->searchGidInAddLinkTable(gid);
    ASSERT_TRUE(stored);
    EXPECT_EQ(text(*stored, u"link"_s), u"http://127.0.0.1:9/direct.bin"_s);
    EXPECT_EQ(text(*stored, u"connections"_s), u"7"_s);
    EXPECT_EQ(text(*stored, u"download_path"_s), folder);
    EXPECT_FALSE(field(*stored, u"start_time"_s));
    EXPECT_TRUE(window->sessions().contains(gid) ||
                text(*window->zelvaronix_db->searchGidInDownloadTable(gid), u"status"_s) == u"error"_s);

    // Several links and no dialog to offer them in: each is taken on its
    // own rather than lost.
    window->windowMakers().plugin_queue = nullptr;
    handOver({u"http://127.0.0.1:9/second.bin"_s, u"http://127.0.0.1:9/third.bin"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->download_table->downloadModel()->rowCount() == 3; }, 5000));
    EXPECT_TRUE(add_link.isEmpty());
    EXPECT_TRUE(plugin_queue.isEmpty());
}

TEST_F(MainWindowIntakeTest, SecondStartsReadInOneLookStayHandOffsOfTheirOwn)
{
    settings_->setValue(u"settings/dont-show-addlinkwindow"_s, u"yes"_s);
    settings_->setValue(u"settings/download_path"_s, makeScratchDir(u"direct"_s));
    auto window = openWindow();
    // Two starts with one link each, then a browser's batch of two, all
    // found by one look: two downloads and one plug-in queue dialog.
    handOver({u"http://127.0.0.1:9/first.bin"_s}, false);
    handOver({u"http://127.0.0.1:9/second.bin"_s}, false);
    handOver({u"http://127.0.0.1:9/a.bin"_s, u"http://127.0.0.1:9/b.bin"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin_queue.size() == 1; }, 5000));
    ASSERT_EQ(window->download_table->downloadModel()->rowCount(), 2);
    QStringList started;
    for (int row = 0; row < 2; ++row) {
        const QString gid = window->download_table->downloadModel()->text(row, gui::Column::gid);
        started << text(*window->zelvaronix_db->searchGidInAddLinkTable(gid), u"link"_s);
    }
    started.sort();
    EXPECT_EQ(started, (QStringList{u"http://127.0.0.1:9/first.bin"_s, u"http://127.0.0.1:9/second.bin"_s}));
    ASSERT_EQ(plugin_queue[0].size(), 2);
    EXPECT_EQ(text(plugin_queue[0][0], u"link"_s), u"http://127.0.0.1:9/a.bin"_s);
    EXPECT_EQ(text(plugin_queue[0][1], u"link"_s), u"http://127.0.0.1:9/b.bin"_s);
    EXPECT_TRUE(add_link.isEmpty());
}

TEST_F(MainWindowIntakeTest, TheShowWindowMarkerBringsTheHiddenWindowBack)
{
    auto window = openWindow();
    EXPECT_FALSE(window->isVisible());
    writeFile(showWindowMarkerPath(), QByteArray());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
    EXPECT_FALSE(QFile::exists(showWindowMarkerPath()));
    EXPECT_EQ(window->minimizeAction->text(), u"Minimize to system tray"_s);
}

TEST_F(MainWindowIntakeTest, TheClipboardGoesToTheDialogItsLinksCallFor)
{
    auto window = openWindow();
    // A media dialog opens once the window has looked for yt-dlp and ffmpeg.
    ASSERT_TRUE(QTest::qWaitFor([] { return gui::tool_probes_running.load() == 0; }, 20000));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Three lines, two of them links: the text import dialog, from a
    // temporary file that holds the clipboard's text and goes afterwards.
    const QString three = u"http://127.0.0.1:9/one.bin\nword\nhttps://127.0.0.1:9/two.bin"_s;
    clipboard->setText(three);
    window->addFromClipboardAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text_files.size() == 1; }, 5000));
    EXPECT_EQ(text_files[0], three);
    EXPECT_TRUE(QFileInfo(text_paths[0]).fileName().startsWith(u"zelvaronix"_s));
    EXPECT_FALSE(QFile::exists(text_paths[0]));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->text_queue_window_list.size(), 1);

    // One link among other lines: the add-link dialog; one media link: the
    // media dialog, which takes its link from the clipboard itself.
    const struct {
        QString text;
        qsizetype add_link;
        qsizetype media;
    } cases[] = {{u"notes\nhttp://127.0.0.1:9/x.bin\nmore"_s, 1, 0},
                 {u"https://www.youtube.com/watch?v=q"_s, 1, 1},
                 {u"word\nanother word"_s, 1, 1}};
    for (const auto &c : cases) {
        clipboard->setText(c.text);
        window->importLinksFromClipboard();
        QTest::qWait(300);
        EXPECT_EQ(add_link.size(), c.add_link) << c.text.toStdString();
        EXPECT_EQ(media.size(), c.media) << c.text.toStdString();
        if (!media.isEmpty()) {
            EXPECT_TRUE(media.last().isEmpty());
        }
    }
    EXPECT_EQ(text_files.size(), 1);
}

TEST_F(MainWindowIntakeTest, TheClipboardWatcherAnnouncesEachNewTextOnce)
{
    shutdown_notification.store(0);  // the program runs (no window here resets it)
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"already here"_s);
    gui::ClipboardWatcher watcher(*clipboard);
    QSignalSpy spy(&watcher, &gui::ClipboardWatcher::CHECKCLIPBOARDSIGNAL);
    watcher.check();
    watcher.check();
    EXPECT_EQ(spy.size(), 1);
    clipboard->clear();
    watcher.check();
    EXPECT_EQ(spy.size(), 1);
    clipboard->setText(u"http://127.0.0.1:9/new"_s);
    watcher.check();
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(MainWindowIntakeTest, ALinkDroppedOnTheWindowOpensTheAddLinkDialogWordsAreRefused)
{
    auto window = openWindow();
    window->show();
    const auto drag = [&](const QString &text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        bool accepted = enter.isAccepted();
        if (accepted) {
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &drop);
        }
        return accepted;
    };
    QGuiApplication::clipboard()->setText(u"before"_s);
    EXPECT_FALSE(drag(u"just some words"_s));
    EXPECT_TRUE(add_link.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_TRUE(drag(u"https://127.0.0.1:9/dropped.iso"_s));
    EXPECT_EQ(add_link.size(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://127.0.0.1:9/dropped.iso"_s);
}

TEST_F(MainWindowIntakeTest, AMultiLinkDialogsLinksAreListedStoppedWithPlaceholders)
{
    addDownloads({}, {u"Night"_s});
    auto window = openWindow();
    RecordList chosen;
    for (const char *link : {"http://127.0.0.1:9/q1.bin", "http://127.0.0.1:9/q2.bin"}) {
        Record record;
        for (const QString &key : addLinkFields())
            record.insert(key, std::nullopt);
        record.remove(u"gid"_s);
        record[u"link"_s] = QString::fromLatin1(link);
        record[u"limit_value"_s] = u"10"_s;
        chosen << record;
    }
    chosen[1][u"out"_s] = u"named.bin"_s;
    window->queueCallback(chosen, u"Night"_s);

    EXPECT_EQ(window->currentCategory(), u"Night"_s);
    auto *model = window->download_table->downloadModel();
    ASSERT_EQ(model->rowCount(), 2);
    // The last one on top; "***" until the probe answers (it cannot here).
    EXPECT_EQ(model->text(0, gui::Column::file_name), u"named.bin"_s);
    EXPECT_EQ(model->text(1, gui::Column::file_name), u"***"_s);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(model->text(row, gui::Column::status), u"stopped"_s);
        EXPECT_EQ(model->text(row, gui::Column::size), u"***"_s);
        const QString gid = model->text(row, gui::Column::gid);
        EXPECT_EQ(text(*window->zelvaronix_db->searchGidInDownloadTable(gid), u"category"_s), u"Night"_s);
        EXPECT_TRUE(window->zelvaronix_db->searchGidInAddLinkTable(gid).has_value());
        EXPECT_FALSE(window->sessions().contains(gid));
    }
    const auto night = window->zelvaronix_db->searchCategoryInCategoryTable(u"Night"_s);
    EXPECT_EQ(night->gid_list.value_or(QStringList()).size(), 2);
}

}  // namespace
}  // namespace zdm::test
