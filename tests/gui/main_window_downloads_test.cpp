// A person's downloads through the main window, with real sessions against
// a local server: a new link through callBack, live figures, the end of a
// download, pause, resume and stop, a duplicate link, a queue's download for
// later, the table lock and the actions of the selection.

#include "main_window_fixture.h"

#include "bubble/bubble.h"
#include "stand_in_session.h"
#include "fault_server.h"
#include "mainwindow/progress_view.h"
#include "mainwindow/window_threads.h"
#include "test_data.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <map>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

constexpr qint64 MiB = 1048576;
// The server's pattern and firstPatternMismatch share this seed, so both produce the same bytes.
constexpr std::uint64_t kSeed = 26;

// A progress window as the list sees it: it keeps what it was shown.
class RecordingProgress final : public QWidget, public gui::ProgressView {
public:
    // Gives the list this widget to show and hide, and the tests read its visibility.
    QWidget *window() override { return this; }
    // Keeps only the latest figures and counts the calls, so a test can check that updates arrived
    // and what the last link line said.
    void showFigures(const gui::ProgressFigures &figures) override
    {
        last = figures;
        ++updates;
    }
    gui::ProgressFigures last;
    int updates = 0;
};

// Each test gets its own fault server, its own download folder, and records of every window the
// main window asked its makers for.
class MainWindowDownloadsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // These settings are in place before any test opens its window: no sound, notes as Qt
        // notifications, and both after-download and progress windows on.
        settings_->setValue(u"settings/sound"_s, u"no"_s);
        settings_->setValue(u"settings/notification"_s, u"QT notification"_s);
        settings_->setValue(u"settings/after-dialog"_s, u"yes"_s);
        settings_->setValue(u"settings/show-progress"_s, u"yes"_s);
        settings_->sync();
        folder_ = makeScratchDir(u"downloads"_s);
    }

    // Tests use this rather than makeWindow alone, so that progress and after-download windows are
    // recorded and the note spy exists.
    std::unique_ptr<gui::MainWindow> openWindow()
    {
        auto window = makeWindow();
        gui::WindowMakers &makers = window->windowMakers();
        // progress_ owns the views, keyed by gid, so a view the list has hidden can still be
        // checked. A second view for the same gid shows up as a second entry.
        makers.progress = [this](gui::MainWindow &, const QString &gid) {
            auto view = std::make_unique<RecordingProgress>();
            RecordingProgress *raw = view.get();
            progress_[gid].push_back(std::move(view));
            return raw;
        };
        // Keeps each finished download's record. The dialog is an empty widget owned by dialogs_.
        makers.after_download = [this](gui::MainWindow &, const Record &status) {
            after_download_ << status;
            auto dialog = std::make_unique<QWidget>();
            QWidget *raw = dialog.get();
            dialogs_.push_back(std::move(dialog));
            return raw;
        };
        // Each emission's first argument is the note title, which noteTitles collects.
        notes_ = std::make_unique<QSignalSpy>(window->findChild<gui::Bubble *>(),
                                              &gui::Bubble::TRAY_MESSAGE_SIGNAL);
        return window;
    }

    // Starts from every add-link field set to null, drops gid, and fills in the link, this test's
    // folder and four connections.
    Record request(const QString &path) const
    {
        Record record;
        for (const QString &key : addLinkFields())
            record.insert(key, std::nullopt);
        record.remove(u"gid"_s);
        record[u"link"_s] = server_.url(path);
        record[u"download_path"_s] = folder_;
        record[u"connections"_s] = u"4"_s;
        return record;
    }

    QStringList noteTitles() const
    {
        QStringList titles;
        for (const QList<QVariant> &note : *notes_)
            titles << note.at(0).toString();
        return titles;
    }
    bool waitForNote(const QString &title, int timeout_ms = 10000)
    {
        // qWaitFor keeps the event loop running, so sessions, timers and the polling keep working
        // during the wait.
        return QTest::qWaitFor([&] { return noteTitles().contains(title); }, timeout_ms);
    }
    static QString cell(gui::MainWindow &window, const QString &gid, int column)
    {
        auto *model = window.download_table->downloadModel();
        // Finds the row by gid on every call, since new rows go on top and shift the older ones
        // down.
        return model->text(model->rowOfGid(gid), column);
    }
    static bool waitForStatus(gui::MainWindow &window, const QString &gid, const QString &status,
                              int timeout_ms = 30000)
    {
        // The long default gives throttled downloads time to change state.
        return QTest::qWaitFor([&] { return cell(window, gid, gui::Column::status) == status; }, timeout_ms);
    }
    // Starts a throttled download of `size` bytes through callBack and
    // waits until it is downloading; returns its gid.
    QString startDownloading(gui::MainWindow &window, const QByteArray &path, qint64 size, qint64 rate)
    {
        // The rate limit keeps the download running long enough for pause, resume and stop to act
        // on it mid-transfer.
        FaultRoute route = FaultRoute::pattern(size, kSeed);
        route.rate_limit = rate;
        server_.setRoute(path, route);
        window.callBack(request(QString::fromLatin1(path)), false, u"Single Downloads"_s);
        // callBack puts the new row on top, so row 0 holds the new gid.
        const QString gid = topGid(window);
        EXPECT_TRUE(waitForStatus(window, gid, u"downloading"_s));
        return gid;
    }
    static QString topGid(gui::MainWindow &window)
    {
        return window.download_table->downloadModel()->text(0, gui::Column::gid);
    }
    static void selectGid(gui::MainWindow &window, const QString &gid)
    {
        window.download_table->selectRow(window.download_table->downloadModel()->rowOfGid(gid));
    }

    FaultServer server_;
    QString folder_;
    // Every progress view ever made, in creation order per gid. None is destroyed before the
    // fixture is.
    std::map<QString, std::vector<std::unique_ptr<RecordingProgress>>> progress_;
    std::vector<std::unique_ptr<QWidget>> dialogs_;
    RecordList after_download_;
    std::unique_ptr<QSignalSpy> notes_;
};

TEST_F(MainWindowDownloadsTest, ANewLinkIsListedStartedWatchedAndEndsComplete)
{
    // Throttled so that the download is still running when the test looks for live figures.
    FaultRoute route = FaultRoute::pattern(3 * MiB, kSeed);
    route.rate_limit = 2 * MiB;
    server_.setRoute("/first.bin", route);
    auto window = openWindow();
    window->callBack(request(u"/first.bin"_s), false, u"Single Downloads"_s);

    // Listed on top of the category it belongs to, stored, started, watched.
    EXPECT_EQ(window->currentCategory(), u"Single Downloads"_s);
    const QString gid = topGid(*window);
    ASSERT_EQ(gid.size(), 16);
    EXPECT_NE(gid.at(0), u'0');
    // Before the server has answered, the name shows the *** placeholder and the status is
    // waiting.
    EXPECT_EQ(cell(*window, gid, gui::Column::file_name), u"***"_s);
    EXPECT_EQ(cell(*window, gid, gui::Column::status), u"waiting"_s);
    const auto stored = window->zelvaronix_db->searchGidInDownloadTable(gid);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(text(*stored, u"category"_s), u"Single Downloads"_s);
    EXPECT_EQ(text(*window->zelvaronix_db->searchGidInAddLinkTable(gid), u"link"_s), server_.url(u"/first.bin"_s));
    // The session is registered at once and exactly one progress window opens for the gid.
    EXPECT_TRUE(window->sessions().contains(gid));
    ASSERT_EQ(progress_[gid].size(), 1u);
    RecordingProgress &progress = *progress_[gid].front();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(waitForNote(u"Download Starts"_s));

    // Live figures while it runs.
    ASSERT_TRUE(waitForStatus(*window, gid, u"downloading"_s));
    EXPECT_EQ(cell(*window, gid, gui::Column::file_name), u"first.bin"_s);
    EXPECT_EQ(cell(*window, gid, gui::Column::size), u"3 MiB"_s);
    EXPECT_GT(progress.updates, 0);
    // The link line is HTML with a bold label before the URL.
    EXPECT_EQ(progress.last.link_text, u"<b>Link</b>: "_s + server_.url(u"/first.bin"_s));

    ASSERT_TRUE(waitForStatus(*window, gid, u"complete"_s));
    EXPECT_EQ(cell(*window, gid, gui::Column::percent), u"100%"_s);
    // -1 means every byte of the saved file matches the seeded pattern.
    EXPECT_EQ(firstPatternMismatch(folder_ + u"/first.bin"_s, kSeed, 3 * MiB), -1);
    EXPECT_TRUE(waitForNote(u"Download Complete"_s));
    ASSERT_EQ(after_download_.size(), 1);
    EXPECT_EQ(text(after_download_.first(), u"gid"_s), gid);
    // At the end the after-download dialog is shown, the progress window is hidden and dropped
    // from progressWindows, and the session leaves the registry a little later.
    EXPECT_TRUE(dialogs_.front()->isVisible());
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(window->progressWindows().contains(gid));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->sessions().contains(gid); }, 10000));
    // The database follows the list.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return text(*window->zelvaronix_db->searchGidInDownloadTable(gid), u"status"_s) == u"complete"_s; },
        5000));
    EXPECT_EQ(text(*window->temp_db->returnGid(gid), u"status"_s), u"deactive"_s);
}

TEST_F(MainWindowDownloadsTest, PauseResumeAndStopActOnTheSelectedDownload)
{
    auto window = openWindow();
    // 16 MiB at a low rate keeps the download running through pause, resume and stop.
    const QString gid = startDownloading(*window, "/slow.bin", 16 * MiB, 256 * 1024);
    selectGid(*window, gid);
    // The actions are refreshed only when checkSelectedRow runs, so the test calls it after each
    // selection or status change.
    window->checkSelectedRow();
    EXPECT_TRUE(window->pauseAction->isEnabled());
    EXPECT_FALSE(window->resumeAction->isEnabled());

    window->pauseAction->trigger();
    ASSERT_TRUE(waitForStatus(*window, gid, u"paused"_s));
    window->checkSelectedRow();
    EXPECT_TRUE(window->resumeAction->isEnabled());
    EXPECT_FALSE(window->pauseAction->isEnabled());

    window->resumeAction->trigger();
    ASSERT_TRUE(waitForStatus(*window, gid, u"downloading"_s));
    // Resuming a pause reuses the gid's progress window, so no second view is made.
    EXPECT_EQ(progress_[gid].size(), 1u) << "resuming a pause keeps its progress window";
    EXPECT_EQ(window->sessions().snapshot().size(), 1);

    // A waiting shutdown is set first so the test can show that stop turns it into canceled, and
    // that no shutting-down note follows.
    window->temp_db->updateSingleTable(Record{{u"gid"_s, gid}, {u"shutdown"_s, u"wait"_s}});
    window->stopAction->trigger();
    EXPECT_EQ(text(*window->temp_db->returnGid(gid), u"shutdown"_s), u"canceled"_s);
    ASSERT_TRUE(waitForStatus(*window, gid, u"stopped"_s));
    EXPECT_TRUE(waitForNote(u"Download Stopped"_s));
    EXPECT_FALSE(progress_[gid].front()->isVisible());
    EXPECT_FALSE(window->progressWindows().contains(gid));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->sessions().contains(gid); }, 10000));
    EXPECT_FALSE(noteTitles().contains(u"Zelvaronix is shutting down"_s));
    EXPECT_TRUE(after_download_.isEmpty());
}

TEST_F(MainWindowDownloadsTest, ResumingAStoppedDownloadWhoseSessionHasNotClosedAsksToRetry)
{
    addDownloads({{u"1000000000000001"_s, u"old.iso"_s, u"stopped"_s, u"1 GiB"_s, u"1 MiB"_s, u"0%"_s}});
    auto window = openWindow();
    // Stands for a session of this gid that is still registered and has not closed.
    auto closing = std::make_shared<StandInSession>(false);
    // Not polled: it reports nothing and must not end in the list.
    window->sessions().add(u"1000000000000001"_s, closing);
    selectGid(*window, u"1000000000000001"_s);
    window->checkSelectedRow();
    ASSERT_TRUE(window->resumeAction->isEnabled());
    window->resumeAction->trigger();
    // Resume refuses while a session for the gid is still registered: a note asks to retry, no
    // session is added and no progress window opens.
    EXPECT_TRUE(waitForNote(u"Please retry in a minute!"_s));
    EXPECT_EQ(window->sessions().snapshot().size(), 1);
    EXPECT_TRUE(progress_.empty());
    window->sessions().remove(u"1000000000000001"_s, closing);
}

TEST_F(MainWindowDownloadsTest, ADuplicateLinkAsksFirstAndNoChangesNothing)
{
    server_.setRoute("/twice.bin", FaultRoute::pattern(64 * 1024, kSeed));
    auto window = openWindow();
    // The first add of the link goes in without a question and sets the baseline row count.
    window->callBack(request(u"/twice.bin"_s), true, u"Single Downloads"_s);
    const int rows = window->download_table->model()->rowCount();
    const auto listed = [&] {
        return window->zelvaronix_db->searchCategoryInCategoryTable(u"All Downloads"_s)->gid_list->size();
    };
    ASSERT_EQ(listed(), 1);

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        // The question is a modal box opened inside callBack. The click is queued before the call
        // and runs once the box is the active modal widget.
        QTimer::singleShot(0, [&asked, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(answer)->click();
        });
        window->callBack(request(u"/twice.bin"_s), true, u"Single Downloads"_s);
        // The expected message keeps its run of spaces exactly.
        EXPECT_EQ(asked, u"<b><center>This link has been added before!                    Are you sure you want to "
                         "add it again?</center></b>"_s);
        // No leaves both the table and the All Downloads gid list unchanged. Yes adds a second row
        // and a second entry.
        if (answer == QMessageBox::No) {
            EXPECT_EQ(window->download_table->model()->rowCount(), rows);
            EXPECT_EQ(listed(), 1);
        } else {
            EXPECT_EQ(window->download_table->model()->rowCount(), rows + 1);
            EXPECT_EQ(listed(), 2);
        }
    }
}

TEST_F(MainWindowDownloadsTest, AQueueStoresTheDownloadStoppedAndProbesItsNameAndSize)
{
    // Night is a queue category. Adding to it stores the download as stopped and starts no session
    // or progress window.
    addDownloads({}, {u"Night"_s});
    server_.setRoute("/later.iso", FaultRoute::pattern(3 * MiB, kSeed));
    auto window = openWindow();
    window->callBack(request(u"/later.iso"_s), false, u"Night"_s);
    EXPECT_EQ(window->currentCategory(), u"Night"_s);
    const QString gid = topGid(*window);
    EXPECT_EQ(cell(*window, gid, gui::Column::status), u"stopped"_s);
    EXPECT_FALSE(window->sessions().contains(gid));
    EXPECT_TRUE(progress_.empty());
    // A probe fills in the size and name without downloading the file: the server sees no GET for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell(*window, gid, gui::Column::size) == u"3 MiB"_s; }, 10000));
    EXPECT_EQ(cell(*window, gid, gui::Column::file_name), u"later.iso"_s);
    const auto stored = window->zelvaronix_db->searchGidInDownloadTable(gid);
    EXPECT_EQ(text(*stored, u"status"_s), u"stopped"_s);
    EXPECT_EQ(text(*stored, u"file_name"_s), u"later.iso"_s);
    EXPECT_EQ(text(*stored, u"size"_s), u"3 MiB"_s);
    EXPECT_EQ(server_.requestCount("/later.iso", "GET"), 0);

    // A probe without an answer leaves the placeholders.
    server_.setRoute("/gone.iso", FaultRoute::error(404));
    window->callBack(request(u"/gone.iso"_s), false, u"Night"_s);
    const QString gone = topGid(*window);
    // Waits for every spider thread in the pool, then processes events so that their results reach
    // the table.
    for (QThread *thread : window->threadPool().snapshot()) {
        if (auto *spider = qobject_cast<gui::SpiderThread *>(thread)) {
            ASSERT_TRUE(spider->wait(10000));
        }
    }
    QCoreApplication::processEvents();
    // A 404 to the single HEAD leaves the *** placeholders in both the table and the database.
    EXPECT_EQ(server_.requestCount("/gone.iso", "HEAD"), 1);
    EXPECT_EQ(cell(*window, gone, gui::Column::file_name), u"***"_s);
    EXPECT_EQ(cell(*window, gone, gui::Column::size), u"***"_s);
    EXPECT_EQ(text(*window->zelvaronix_db->searchGidInDownloadTable(gone), u"size"_s), u"***"_s);
}

TEST_F(MainWindowDownloadsTest, WhileACommandHoldsTheTableNoRowChangesAndNothingIsWritten)
{
    auto window = openWindow();
    const QString gid = startDownloading(*window, "/held.bin", 8 * MiB, 200 * 1024);
    // Re-reads the stored row on every call.
    const auto stored = [&] { return *window->zelvaronix_db->searchGidInDownloadTable(gid); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(stored(), u"status"_s) == u"downloading"_s; }, 5000));

    bool held = false;
    QString row_before;
    QString row_after;
    Record stored_before;
    Record stored_after;
    // The command runs later on the event loop. While it holds the table, checking_flag reads 2
    // and the polling changes neither the row nor the stored record, even across 2.5 s of
    // downloading.
    window->runLocked([&] {
        held = true;
        EXPECT_EQ(gui::checking_flag.load(), 2);
        row_before = cell(*window, gid, gui::Column::downloaded_size);
        stored_before = stored();
        // The command takes its time; the download goes on meanwhile.
        QTest::qWait(2500);
        row_after = cell(*window, gid, gui::Column::downloaded_size);
        stored_after = stored();
    });
    // The test waits until the command has run before comparing what it saw.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held && !row_after.isEmpty(); }, 5000));
    EXPECT_EQ(row_after, row_before);
    EXPECT_EQ(stored_after, stored_before);
    // The flag is back to 0 once the command returns.
    EXPECT_EQ(gui::checking_flag.load(), 0);
    // Released: the next cycles update the row and the database again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell(*window, gid, gui::Column::downloaded_size) != row_after; },
                                5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored() != stored_after; }, 5000));
    // The stop action is enabled by hand because checkSelectedRow is not called here, and
    // stopButtonPressed acts on the selected row.
    window->stopAction->setEnabled(true);
    selectGid(*window, gid);
    window->stopButtonPressed();
    EXPECT_TRUE(waitForStatus(*window, gid, u"stopped"_s));
}

TEST_F(MainWindowDownloadsTest, AfterThePropertiesDialogTheListShowsTheCategoryChosenThere)
{
    addDownloads({{u"4000000000000001"_s, u"moved.iso"_s, u"stopped"_s, u"1 MiB"_s, u"0 B"_s, u"0%"_s, u"Night"_s}},
                 {u"Night"_s});
    auto window = openWindow();
    // The window first stays on All Downloads. After the switch, the tree selects Night, its one
    // row is listed, the queue panel shows and the flag is released.
    window->propertiesCallback(Record(), u"4000000000000001"_s, u"Night"_s, std::nullopt);
    // The list is refilled once the polling thread has granted the table.
    EXPECT_EQ(window->currentCategory(), u"All Downloads"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentCategory() == u"Night"_s; }, 5000));
    EXPECT_EQ(window->category_tree->currentIndex().data().toString(), u"Night"_s);
    EXPECT_EQ(window->download_table->model()->rowCount(), 1);
    EXPECT_FALSE(window->queue_panel_widget->isHidden());
    EXPECT_EQ(gui::checking_flag.load(), 0);
}

TEST_F(MainWindowDownloadsTest, TheSelectionSetsTheActionsAndSeveralRowsSwitchTheIcons)
{
    addDownloads({{u"1000000000000001"_s, u"done.iso"_s, u"complete"_s, u"1 GiB"_s, u"1 GiB"_s, u"100%"_s},
                  {u"1000000000000002"_s, u"later.zip"_s, u"stopped"_s, u"2 MiB"_s, u"0 B"_s, u"0%"_s, u"Night"_s}},
                 {u"Night"_s});
    auto window = openWindow();
    window->connectOperation(window->openFileAction, [] {});
    // With nothing selected, every download action is off and the video job panel is hidden.
    window->checkSelectedRow();
    for (QAction *action : {window->resumeAction, window->pauseAction, window->stopAction, window->progressAction,
                            window->openFileAction})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(window->video_finder_widget->isHidden());

    selectGid(*window, u"1000000000000001"_s);
    window->checkSelectedRow();
    EXPECT_TRUE(window->openFileAction->isEnabled());
    EXPECT_FALSE(window->resumeAction->isEnabled());
    EXPECT_TRUE(window->openDownloadFolderAction->isEnabled());
    // The status bar shows the selected row's link.
    EXPECT_EQ(window->statusbar->currentMessage(), u"https://files.example.org/done.iso"_s);

    selectGid(*window, u"1000000000000002"_s);
    window->checkSelectedRow();
    // A stopped row allows resume and pause but not opening the file.
    EXPECT_TRUE(window->resumeAction->isEnabled());
    EXPECT_TRUE(window->pauseAction->isEnabled());
    EXPECT_FALSE(window->openFileAction->isEnabled());

    // Returns the icon name recorded for an action, or an empty string if the action has no entry.
    const auto iconOf = [&window](QAction *action) {
        for (const gui::ActionEntry &entry : window->actionEntries()) {
            if (entry.action == action)
                return entry.icon;
        }
        return QString();
    };
    // Selecting several rows hides Properties and switches the remove, trash, up and down actions
    // to their multi_ icons. Selecting one row switches them back.
    window->download_table->selectAll();
    window->checkSelectedRow();
    EXPECT_TRUE(window->multi_items_selected);
    EXPECT_FALSE(window->propertiesAction->isVisible());
    EXPECT_EQ(iconOf(window->removeSelectedAction), u"multi_remove"_s);
    EXPECT_EQ(iconOf(window->deleteSelectedAction), u"multi_trash"_s);
    EXPECT_EQ(iconOf(window->moveUpSelectedAction), u"multi_up"_s);
    EXPECT_EQ(iconOf(window->moveDownSelectedAction), u"multi_down"_s);
    selectGid(*window, u"1000000000000001"_s);
    window->checkSelectedRow();
    EXPECT_TRUE(window->propertiesAction->isVisible());
    EXPECT_EQ(iconOf(window->removeSelectedAction), u"remove"_s);
    EXPECT_EQ(iconOf(window->moveDownSelectedAction), u"down"_s);
}

TEST_F(MainWindowDownloadsTest, OneSelectedPartOfAVideoJobShowsTheJobPanelWithBothParts)
{
    const QString video = u"3000000000000001"_s;
    const QString audio = u"3000000000000002"_s;
    addDownloads({{video, u"talk.mp4"_s, u"complete"_s, u"80 MiB"_s, u"80 MiB"_s, u"100%"_s},
                  {audio, u"talk.m4a"_s, u"stopped"_s, u"9 MiB"_s, u"3 MiB"_s, u"33%"_s},
                  {u"3000000000000003"_s, u"other.zip"_s, u"stopped"_s, u"1 MiB"_s, u"0 B"_s, u"0%"_s}});
    // Ties the first two rows into one media job. The third row stays outside it.
    addMediaJob(video, audio, folder_, true);
    auto window = openWindow();
    // Selecting either part shows the same panel, with each part's percent. The mux button stays
    // hidden because the audio part is only at 33%.
    for (const QString &selected : {audio, video}) {
        SCOPED_TRACE(selected.toStdString());
        selectGid(*window, selected);
        window->checkSelectedRow();
        EXPECT_FALSE(window->video_finder_widget->isHidden());
        EXPECT_FALSE(window->pauseAction->isEnabled());
        EXPECT_EQ(window->video_label->text(), u"<b>Video file status: </b>100% downloaded"_s);
        EXPECT_EQ(window->audio_label->text(), u"<b>Audio file status: </b>33% downloaded"_s);
        EXPECT_EQ(window->video_finder_status_label->text(), u"<b>Status: </b>Not Active"_s);
        EXPECT_EQ(window->muxing_status_label->text(), u"<b>Muxing status: </b>Not Active"_s);
        EXPECT_TRUE(window->muxing_pushButton->isHidden()) << "the audio part is not complete";
    }
    // Selecting several rows, or a row outside the job, hides the panel.
    window->download_table->selectAll();
    window->checkSelectedRow();
    EXPECT_TRUE(window->video_finder_widget->isHidden());
    selectGid(*window, u"3000000000000003"_s);
    window->checkSelectedRow();
    EXPECT_TRUE(window->video_finder_widget->isHidden());
}

// Builds a status record for the gid with a fixed name, link and 1 MiB / 3% figures, an empty rate
// and time left, and an error key only when one is given.
Record endRecord(const QString &gid, const QString &status, const QString &size, const Value &error)
{
    Record record{{u"gid"_s, gid},         {u"file_name"_s, u"big.iso"_s}, {u"status"_s, status},
                  {u"size"_s, size},       {u"downloaded_size"_s, u"1 MiB"_s}, {u"percent"_s, u"3%"_s},
                  {u"connections"_s, u"0"_s}, {u"rate"_s, QString()},       {u"estimate_time_left"_s, QString()},
                  {u"link"_s, u"https://files.example.org/big.iso"_s}};
    // An empty error leaves the key out entirely rather than storing a null.
    if (error)
        record[u"error"_s] = error;
    return record;
}

TEST_F(MainWindowDownloadsTest, TheEndOfADownloadNotifiesClosesItsWindowAndHandsOverAWaitingShutdown)
{
    struct Case {
        const char *label;
        QString status;
        QString size;
        Value error;
        QString shutdown;
        QStringList notes;
        bool hands_over;
    };
    // The cases share one gid and run in order. An error note carries the error text, or "Error"
    // when there is none, and a size beyond the disk adds the disk-space note first. A waiting
    // shutdown is handed over as shutdown together with a shutting-down note.
    const Case cases[] = {
        {"error with a waiting shutdown", u"error"_s, u"2 MiB"_s, u"HTTP 404"_s, u"wait"_s,
         {u"Error - HTTP 404"_s, u"Zelvaronix is shutting down"_s}, true},
        {"error without its text, too big for the disk", u"error"_s, u"900 TiB"_s, std::nullopt, QString(),
         {u"Error: Insufficient disk space!"_s, u"Error - Error"_s}, false},
        {"stopped", u"stopped"_s, u"2 MiB"_s, std::nullopt, u"canceled"_s, {u"Download Stopped"_s}, false},
    };
    addDownloads({{u"2000000000000001"_s, u"big.iso"_s, u"stopped"_s, u"2 MiB"_s, u"0 B"_s, u"0%"_s}});
    {
        ZelvaronixDB db;
        Record request;
        for (const QString &key : addLinkFields())
            request.insert(key, std::nullopt);
        request[u"gid"_s] = u"2000000000000001"_s;
        request[u"link"_s] = u"https://files.example.org/big.iso"_s;
        request[u"download_path"_s] = folder_;
        request[u"start_time"_s] = u"8:30"_s;
        db.insertInAddLinkTable({request});
        db.closeConnections();
    }
    auto window = openWindow();
    const QString gid = u"2000000000000001"_s;
    // Registers the gid in the session table so that its status and shutdown fields can be read
    // back.
    window->temp_db->insertInSingleTable(gid);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        notes_->clear();
        if (!c.shutdown.isEmpty())
            window->temp_db->updateSingleTable(Record{{u"gid"_s, gid}, {u"shutdown"_s, c.shutdown}});
        // Each case opens a fresh progress window, and back() is the newest one.
        window->progressBarOpen(gid);
        RecordingProgress &progress = *progress_[gid].back();
        ASSERT_TRUE(progress.isVisible());
        // One ending record drives the notes, the closing of the progress window, the row update
        // and the session table.
        window->checkDownloadInfo({endRecord(gid, c.status, c.size, c.error)});
        // Waits for the expected number of notes, then requires the exact titles in order.
        EXPECT_TRUE(QTest::qWaitFor([&] { return noteTitles().size() >= c.notes.size(); }, 5000));
        EXPECT_EQ(noteTitles(), c.notes);
        EXPECT_FALSE(progress.isVisible());
        EXPECT_FALSE(window->progressWindows().contains(gid));
        EXPECT_EQ(cell(*window, gid, gui::Column::status), c.status);
        EXPECT_EQ(cell(*window, gid, gui::Column::rate), QString()) << "an empty value keeps the cell";
        const Record session = *window->temp_db->returnGid(gid);
        EXPECT_EQ(text(session, u"status"_s), u"deactive"_s);
        if (c.hands_over) {
            EXPECT_EQ(text(session, u"shutdown"_s), u"shutdown"_s);
        }
        EXPECT_EQ(text(*window->zelvaronix_db->searchGidInAddLinkTable(gid), u"start_time"_s), QString());
    }
    // A record without a progress window changes the row, not the windows.
    notes_->clear();
    // A running record for a gid that has no open progress window.
    Record running = endRecord(gid, u"downloading"_s, u"2 MiB"_s, std::nullopt);
    running[u"percent"_s] = u"40%"_s;
    running[u"file_name"_s] = u"a-name-of-twenty-five.iso"_s;
    window->checkDownloadInfo({running});
    EXPECT_EQ(cell(*window, gid, gui::Column::percent), u"40%"_s);
    // The tooltip lists each running download. The 25-character name is cut to its first 19
    // characters plus "...", followed by the percent.
    EXPECT_EQ(window->system_tray_icon->toolTip(), u"Zelvaronix Download Manager\na-name-of-twenty-fi...: 40%"_s);
    EXPECT_EQ(window->ongoing_downloads, 1);
    // An empty list resets the tooltip and the running count to zero.
    window->checkDownloadInfo({});
    EXPECT_EQ(window->system_tray_icon->toolTip(), u"Zelvaronix Download Manager"_s);
    EXPECT_EQ(window->ongoing_downloads, 0);
    // A short wait lets any late note arrive. None is expected.
    QTest::qWait(100);
    EXPECT_TRUE(noteTitles().isEmpty());
}

}  // namespace
}  // namespace zdm::test
