// Sorting and clearing the list, and removing, deleting, opening and moving
// downloads, on a real main window: only what the program made goes, and
// only once the download's session has closed.

#include "queue_fixture.h"

#include "mainwindow/removal_threads.h"
#include "mainwindow/sort_keys.h"
#include "mainwindow/window_threads.h"
#include "stand_in_session.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>


namespace zdm::test {
namespace {

// Sort keys are integers read from the table's texts. Sizes become bytes with binary units, e.g.
// 1.5 GiB = 1.5 × 1024³ = 1610612736. Text that cannot be read gives 0.
TEST(SortKeys, SizesStatusesAndDatesReadFromTheirTexts)
{
    EXPECT_EQ(gui::sizeSortKey(u"1.5 GiB"_s), 1610612736);
    EXPECT_EQ(gui::sizeSortKey(u"12 MiB"_s), 12582912);
    EXPECT_EQ(gui::sizeSortKey(u"900 KiB"_s), 921600);
    EXPECT_EQ(gui::sizeSortKey(u"2 TiB"_s), 2199023255552) << "a TiB is more than a KiB";
    EXPECT_EQ(gui::sizeSortKey(u"17 B"_s), 17);
    for (const QString &unreadable : {u"***"_s, QString(), u" "_s, u"many MiB"_s})
        EXPECT_EQ(gui::sizeSortKey(unreadable), 0) << unreadable.toStdString();

    // Statuses rank 1 to 5 in this order; any other status, paused or scheduled alike, shares rank
    // 6.
    const QStringList ranked = {u"complete"_s, u"stopped"_s, u"error"_s, u"downloading"_s, u"waiting"_s};
    for (int i = 0; i < ranked.size(); ++i)
        EXPECT_EQ(gui::statusSortKey(ranked.at(i)), i + 1);
    EXPECT_EQ(gui::statusSortKey(u"paused"_s), 6);
    EXPECT_EQ(gui::statusSortKey(u"scheduled"_s), 6);

    // A date "yyyy/MM/dd , hh:mm:ss" becomes its digits in that order, so a later time gives a
    // larger number; unreadable text gives 0.
    EXPECT_EQ(gui::dateSortKey(u"2026/12/15 , 09:12:40"_s), 20261215091240);
    EXPECT_LT(gui::dateSortKey(u"2026/12/15 , 09:12:40"_s), gui::dateSortKey(u"2026/12/15 , 10:00:00"_s));
    EXPECT_EQ(gui::dateSortKey(u"***"_s), 0);
}

// Runs on the queue fixture, which supplies plan, openWindow, show, selectGids, gidList and the
// note helpers.
class ListTest : public QueueWindowTest {};

TEST_F(ListTest, SortingOrdersTheRowsStablyAndWritesTheOrderBack)
{
    // Four downloads in Single Downloads with distinct statuses, sizes and first-try dates. Two
    // share a file name to test stability, and the fourth size is unreadable, so it sorts as 0.
    plan({{u"2800000000000001"_s, u"same.iso"_s, u"paused"_s, u"12 MiB"_s, u"Single Downloads"_s, QString(),
           u"2026/12/15 , 08:00:00"_s},
          {u"2800000000000002"_s, u"Zeta.bin"_s, u"complete"_s, u"900 KiB"_s, u"Single Downloads"_s, QString(),
           u"2026/12/15 , 10:00:00"_s},
          {u"2800000000000003"_s, u"same.iso"_s, u"error"_s, u"1.5 GiB"_s, u"Single Downloads"_s, QString(),
           u"2026/12/14 , 23:59:59"_s},
          {u"2800000000000004"_s, u"alpha.bin"_s, u"stopped"_s, u"***"_s, u"Single Downloads"_s, QString(),
           u"2026/12/15 , 09:30:00"_s}});
    auto window = openWindow();
    show(*window, u"Single Downloads"_s);
    // Before any sort, the table lists the gids in reverse of their planned order, 4 down to 1.
    ASSERT_EQ(tableColumn(*window, gui::Column::gid),
              (QStringList{u"2800000000000004"_s, u"2800000000000003"_s, u"2800000000000002"_s,
                           u"2800000000000001"_s}));

    struct Case {
        void (gui::MainWindow::*sort)();
        QStringList top_to_bottom;  // gids, last digit
    };
    // Each sort starts from the order the one before left.
    const Case cases[] = {
        // The paused one was stopped at start; equal ranks keep their order.
        {&gui::MainWindow::sortByStatus, {u"2"_s, u"4"_s, u"1"_s, u"3"_s}},
        {&gui::MainWindow::sortBySize, {u"3"_s, u"1"_s, u"2"_s, u"4"_s}},
        // Equal names keep their order: 3 above 1 after the size sort.
        {&gui::MainWindow::sortByName, {u"2"_s, u"4"_s, u"3"_s, u"1"_s}},
        {&gui::MainWindow::sortByFirstTry, {u"2"_s, u"4"_s, u"1"_s, u"3"_s}},
    };
    // Starting from 2,4,1,3 after the status sort, the size sort puts the largest first: 3 (1.5
    // GiB), 1 (12 MiB), 2 (900 KiB), 4 (0). The name sort then puts Zeta.bin above alpha.bin, so
    // capitals rank first. The first-try sort puts the newest date on top: 2 (10:00), 4 (09:30), 1
    // (08:00), 3 (the day before).
    for (const Case &c : cases) {
        (window.get()->*c.sort)();
        QStringList expected;
        for (const QString &last : c.top_to_bottom)
            expected << u"280000000000000"_s + last;
        // The table updates asynchronously, so the gid column is polled for up to 5000 ms and
        // printed if it never matches.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tableColumn(*window, gui::Column::gid) == expected; }, 5000))
            << tableColumn(*window, gui::Column::gid).join(u' ').toStdString();
        // The shared checking_flag must fall back to 0 before the stored list is read.
        EXPECT_TRUE(QTest::qWaitFor([] { return gui::checking_flag.load() == 0; }, 5000));
        // The category's stored gid list is the table order reversed; for example, rows 2,4,1,3
        // are stored as 3,1,4,2.
        const QStringList reversed(expected.crbegin(), expected.crend());
        EXPECT_EQ(gidList(*window, u"Single Downloads"_s), reversed);
    }
    // The order lasts: a new window shows it.
    window.reset();
    window = openWindow();
    show(*window, u"Single Downloads"_s);
    EXPECT_EQ(tableColumn(*window, gui::Column::file_name),
              (QStringList{u"Zeta.bin"_s, u"alpha.bin"_s, u"same.iso"_s, u"same.iso"_s}));
}

TEST_F(ListTest, ClearingIsRefusedWhileADownloadIsPausedAndThenEmptiesEverything)
{
    // The first download is given no category, and two queues are added. That makes five tree
    // rows: the three built-in categories plus Night and Weekend.
    plan({{u"2810000000000001"_s, u"paused.bin"_s, u"stopped"_s, u"1 MiB"_s},
          {u"2810000000000002"_s, u"done.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s}},
         {u"Night"_s, u"Weekend"_s});
    writeFile(folder_ + u"/done.bin"_s, "done");
    auto window = openWindow();
    // The status is set to paused in the database alone, after the window has opened, and that is
    // what makes clearing refuse.
    window->zelvaronix_db->updateDownloadTable({Record{{u"gid"_s, u"2810000000000001"_s}, {u"status"_s, u"paused"_s}}});

    QString refusal;
    // answerNextBox answers Ok to the next message box and captures its text into refusal.
    answerNextBox(QMessageBox::Ok, &refusal);
    window->clearDownloadList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refusal.isEmpty(); }, 5000));
    EXPECT_EQ(refusal, u"Stop all downloads first!"_s);
    // Even a refused clear must set the shared flag back to 0.
    EXPECT_TRUE(QTest::qWaitFor([] { return gui::checking_flag.load() == 0; }, 5000)) << "the table is let go";
    EXPECT_EQ(window->category_tree_model->rowCount(), 5);
    EXPECT_EQ(window->download_table->model()->rowCount(), 2);
    EXPECT_EQ(gidList(*window, u"All Downloads"_s).size(), 2);

    window->zelvaronix_db->updateDownloadTable({Record{{u"gid"_s, u"2810000000000001"_s}, {u"status"_s, u"stopped"_s}}});
    // Clearing from a queue's view also removes the queues. The tree drops to three rows, and the
    // view falls back to All Downloads.
    show(*window, u"Night"_s);
    window->clearDownloadList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->category_tree_model->rowCount() == 3; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentCategory() == u"All Downloads"_s; }, 5000));
    EXPECT_EQ(window->download_table->model()->rowCount(), 0);
    EXPECT_TRUE(window->zelvaronix_db->returnItemsInDownloadTable().isEmpty());
    EXPECT_EQ(window->zelvaronix_db->categoriesList(),
              (QStringList{u"All Downloads"_s, u"Single Downloads"_s, u"Scheduled Downloads"_s}));
    EXPECT_TRUE(QFile::exists(folder_ + u"/done.bin"_s)) << "clearing removes no file";
}

TEST_F(ListTest, RemovingAnUnfinishedDownloadDeletesItsDataOnlyOnceItsSessionClosed)
{
    const QString other = makeScratchDir(u"other"_s);
    plan({{u"2820000000000001"_s, u"partial.bin"_s, u"stopped"_s, u"1 MiB"_s, u"Single Downloads"_s},
          {u"2820000000000002"_s, u"users-own.txt"_s, u"error"_s, u"1 MiB"_s, u"Single Downloads"_s, other},
          {u"2820000000000003"_s, u"finished.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s}});
    // The unfinished download's data is its file plus a ".zelvaronix" control file beside it. Both
    // must stay until its session has closed.
    const QString partial = writeFile(folder_ + u"/partial.bin"_s, "partial");
    const QString control = writeFile(partial + u".zelvaronix"_s, "{}");
    // A file of the same name as a failed download, without a control file: not ours.
    const QString users_own = writeFile(other + u"/users-own.txt"_s, "mine");
    const QString finished = writeFile(folder_ + u"/finished.bin"_s, "finished");
    auto window = openWindow();
    // The finished download's path is set in the add-link table so that removal can find its file,
    // which must be kept.
    window->zelvaronix_db->updateAddLinkTable(
        {Record{{u"gid"_s, u"2820000000000003"_s}, {u"download_path"_s, finished}}});
    // An open session is registered for the unfinished download. Until close() is called, removal
    // must hold back deleting its files and its database row.
    auto closing = std::make_shared<StandInSession>(false);
    window->sessions().add(u"2820000000000001"_s, closing);

    show(*window, u"Single Downloads"_s);
    selectGids(*window, {u"2820000000000001"_s, u"2820000000000002"_s, u"2820000000000003"_s});
    window->removeSelectedAction->setEnabled(true);
    window->removeSelectedAction->trigger();
    // The rows leave the table at once, before any file is touched. The 500 ms wait below gives an
    // early deletion time to show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->download_table->model()->rowCount() == 0; }, 5000));
    // The session still writes: its files stay.
    QTest::qWait(500);
    EXPECT_TRUE(QFile::exists(partial));
    EXPECT_TRUE(QFile::exists(control));
    EXPECT_TRUE(window->zelvaronix_db->searchGidInDownloadTable(u"2820000000000001"_s).has_value());

    closing->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(partial) && !QFile::exists(control); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !window->zelvaronix_db->searchGidInDownloadTable(u"2820000000000001"_s).has_value(); }, 5000));
    // Closing the session also drops it from the window's session list.
    EXPECT_FALSE(window->sessions().contains(u"2820000000000001"_s));
    // The finished download's row is removed without waiting for any session.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !window->zelvaronix_db->searchGidInDownloadTable(u"2820000000000003"_s).has_value(); }, 5000));
    EXPECT_TRUE(QFile::exists(users_own));
    EXPECT_TRUE(QFile::exists(finished)) << "removing keeps a finished file";
    EXPECT_TRUE(gidList(*window, u"Single Downloads"_s).isEmpty());
}

TEST_F(ListTest, DeletingRemovesTheFinishedFileOrItsLinkOnlyAndSaysWhenItIsGone)
{
    plan({{u"2830000000000001"_s, u"gone.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s},
          {u"2830000000000002"_s, u"linked.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s},
          {u"2830000000000003"_s, u"plain.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s}});
    // A symlink in the download folder points at a file outside it. Deleting must remove the link
    // and leave its target intact.
    const QString target = writeFile(makeScratchDir(u"elsewhere"_s) + u"/precious.txt"_s, "precious");
    const QString link = folder_ + u"/linked.bin"_s;
    ASSERT_TRUE(QFile::link(target, link));
    const QString plain = writeFile(folder_ + u"/plain.bin"_s, "plain");
    auto window = openWindow();
    window->zelvaronix_db->updateAddLinkTable(
        {Record{{u"gid"_s, u"2830000000000001"_s}, {u"download_path"_s, folder_ + u"/gone.bin"_s}},
         Record{{u"gid"_s, u"2830000000000002"_s}, {u"download_path"_s, link}},
         Record{{u"gid"_s, u"2830000000000003"_s}, {u"download_path"_s, plain}}});
    show(*window, u"Single Downloads"_s);
    selectGids(*window, {u"2830000000000003"_s});

    // No, with "don't show this message again": nothing goes, the warning does.
    QString asked;
    // Answers No with the don't-show-again box ticked. The choice is saved as delete-warning = no,
    // nothing is deleted, and the 300 ms wait gives a wrong deletion time to show.
    answerNextBox(QMessageBox::No, &asked, true);
    window->deleteSelected();
    EXPECT_EQ(asked, u"<b><center>This operation will delete                     downloaded files from your hard "
                     "disk<br>PERMANENTLY!</center></b>"_s);
    EXPECT_EQ(settings_->value(u"MainWindow/delete-warning"_s).toString(), u"no"_s);
    QTest::qWait(300);
    EXPECT_EQ(window->download_table->model()->rowCount(), 3);
    EXPECT_TRUE(QFile::exists(plain));

    // With the warning now off, this call deletes without asking. gone.bin has no file, so a "Not
    // Found" note names it while the other two still go.
    selectGids(*window, {u"2830000000000001"_s, u"2830000000000002"_s, u"2830000000000003"_s});
    window->deleteSelected();
    EXPECT_TRUE(waitForNote(u"gone.bin"_s, u"Not Found"_s, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo(link).isSymLink() && !QFile::exists(plain); }, 5000));
    EXPECT_EQ(readFile(target), "precious") << "the link's target stays";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->zelvaronix_db->returnItemsInDownloadTable().isEmpty(); }, 5000));
}

TEST_F(ListTest, DeletingAStoppedMediaJobRemovesOnlyTheFilesItsClaimsName)
{
    // The video part stopped under the next free name (someone else's
    // partial file had the wanted one); the audio part never ran. The rows
    // still show the wanted names.
    const QString video = u"2840000000000001"_s, audio = u"2840000000000002"_s;
    plan({{video, u"clip_video.mp4"_s, u"stopped"_s, u"***"_s, u"Single Downloads"_s},
          {audio, u"clip_audio.m4a"_s, u"stopped"_s, u"***"_s, u"Single Downloads"_s}});
    // Ties the video and audio gids into one media job that downloads into folder_.
    addMediaJob(video, audio, folder_);
    // The files this job made use the next free name, clip_video_1.mp4. Its .zdm file holds the
    // video gid followed by a newline.
    const QString ours = folder_ + u"/clip_video_1.mp4"_s;
    const QStringList made = {
        writeFile(ours + u".zdm"_s, video.toUtf8() + '\n'), writeFile(ours + u".part"_s, "our half video"),
        writeFile(ours + u".ytdl"_s, "{}"), writeFile(ours + u".part-Frag2"_s, "fragment"),
        writeFile(ours + u".part-Frag3.part"_s, "fragment in the making")};
    const QString outside = writeFile(makeScratchDir(u"outside"_s) + u"/precious.txt"_s, "precious");
    ASSERT_TRUE(QFile::link(outside, ours + u".part-Frag4"_s));
    // Files that must survive: files under the wanted names, a .zdm naming another gid, a suffix
    // outside the job's set, and files of the following name, clip_video_2.
    const std::pair<QString, QByteArray> foreign[] = {
        {folder_ + u"/clip_video.mp4.part"_s, "someone else's half video"},
        {folder_ + u"/clip_video.mp4.zdm"_s, "2849999999999999\n"},  // another download's claim
        {folder_ + u"/clip_audio.m4a.part"_s, "someone else's half audio"},
        {ours + u".keep"_s, "a note of the user's"},
        {folder_ + u"/clip_video_2.mp4.part"_s, "another half video"},
    };
    for (const auto &[path, content] : foreign)
        writeFile(path, content);
    // The delete warning is switched off before the window opens, so no message box appears.
    settings_->setValue(u"MainWindow/delete-warning"_s, u"no"_s);
    settings_->sync();
    auto window = openWindow();
    show(*window, u"Single Downloads"_s);
    selectGids(*window, {audio});
    window->deleteSelected();
    // Either member takes the whole job with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->download_table->model()->rowCount() == 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->zelvaronix_db->returnItemsInDownloadTable().isEmpty(); }, 5000));
    for (const QString &path : made)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // The fragment symlink is removed as a link, and its target outside the folder keeps its
    // content.
    EXPECT_FALSE(QFileInfo(ours + u".part-Frag4"_s).isSymLink()) << "the link itself goes";
    EXPECT_EQ(readFile(outside), "precious");
    for (const auto &[path, content] : foreign)
        EXPECT_EQ(readFile(path), content) << path.toStdString();
}

TEST_F(ListTest, RemovingRefusesRowsOfARunningQueueAndRunningDownloads)
{
    // The queued file is 4 MiB served at 64 KiB per second, which takes about 64 seconds, so it is
    // still downloading when removal is tried.
    FaultRoute slow = FaultRoute::pattern(4 * 1024 * 1024, kQueueSeed);
    slow.rate_limit = 64 * 1024;
    server_.setRoute("/queued.bin", slow);
    plan({{u"2840000000000001"_s, u"queued.bin"_s},
          {u"2840000000000002"_s, u"single.bin"_s, u"stopped"_s, u"***"_s, u"Single Downloads"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    window->startQueueAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tableColumn(*window, gui::Column::status) == QStringList{u"downloading"_s}; }, 20000));
    show(*window, u"All Downloads"_s);
    auto *model = window->download_table->downloadModel();
    // The single download is marked downloading in the model alone, and that is enough for removal
    // to refuse it.
    gui::DownloadRow single = model->row(model->rowOfGid(u"2840000000000002"_s));
    single[gui::Column::status] = u"downloading"_s;
    model->setRow(model->rowOfGid(u"2840000000000002"_s), single);
    selectGids(*window, {u"2840000000000001"_s, u"2840000000000002"_s});
    window->removeSelected();
    // Each refusal gets its own note: the running queue by its category name, the running download
    // by its file name. Both rows stay.
    EXPECT_TRUE(waitForNote(u"Operation was not successful!"_s,
                            u"Operation was not successful! Please stop the following category first: Night"_s, 5000));
    EXPECT_TRUE(waitForNote(u"Operation was not successful!"_s,
                            u"Please stop the following download first: single.bin"_s, 5000));
    EXPECT_EQ(window->download_table->model()->rowCount(), 2);
    // Stops the queue so that its download does not run past the end of the test.
    window->queue_list_dict.value(u"Night"_s)->requestStop();
    EXPECT_TRUE(waitForNote(u"Zelvaronix"_s, u"Queue Stopped!"_s));
}

TEST_F(ListTest, MovingMovesTheFinishedFileAndNamesTheUnfinishedOne)
{
    plan({{u"2850000000000001"_s, u"done.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s},
          {u"2850000000000002"_s, u"half.bin"_s, u"stopped"_s, u"1 MiB"_s, u"Single Downloads"_s}});
    const QString done = writeFile(folder_ + u"/done.bin"_s, "done");
    const QString target = makeScratchDir(u"archive"_s);
    auto window = openWindow();
    window->zelvaronix_db->updateAddLinkTable({Record{{u"gid"_s, u"2850000000000001"_s}, {u"download_path"_s, done}}});
    show(*window, u"Single Downloads"_s);
    selectGids(*window, {u"2850000000000001"_s, u"2850000000000002"_s});
    QString title;
    // The directory dialog is modal and blocks inside moveSelectedDownloads. This zero-time timer
    // runs in the dialog's event loop: it records the title, selects the target folder and
    // accepts.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->setDirectory(target);
        dialog->selectFile(target);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    window->moveSelectedDownloads();
    EXPECT_EQ(title, u"Select a directory"_s);
    EXPECT_TRUE(waitForNote(u"Moving is"_s, u"finished!"_s, 5000));
    // The unfinished download is refused with exactly one note, while the finished one is moved.
    EXPECT_EQ(noteCount(u"Operation was not successful! Following download must be completed first: "_s,
                        u"half.bin"_s),
              1);
    EXPECT_FALSE(QFile::exists(done));
    EXPECT_EQ(readFile(target + u"/done.bin"_s), "done");
    // The stored download_path follows the moved file, and the chosen folder is remembered as
    // moving_path with native separators.
    EXPECT_EQ(text(*window->zelvaronix_db->searchGidInAddLinkTable(u"2850000000000001"_s), u"download_path"_s),
              target + u"/done.bin"_s);
    EXPECT_EQ(settings_->value(u"MainWindow/moving_path"_s).toString(), QDir::toNativeSeparators(target));
}

TEST_F(ListTest, OpeningAFinishedFileHandsItToTheDesktopOrSaysNotFound)
{
    // A program named xdg-open is added to the search path for this test, and its calls are read
    // back.
    StandInPath stand_ins;
    stand_ins.add(u"xdg-open"_s);
    plan({{u"2860000000000001"_s, u"here.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s},
          {u"2860000000000002"_s, u"gone.bin"_s, u"complete"_s, u"1 KiB"_s, u"Single Downloads"_s}});
    const QString here = writeFile(folder_ + u"/here.bin"_s, "here");
    auto window = openWindow();
    window->zelvaronix_db->updateAddLinkTable(
        {Record{{u"gid"_s, u"2860000000000001"_s}, {u"download_path"_s, here}},
         Record{{u"gid"_s, u"2860000000000002"_s}, {u"download_path"_s, folder_ + u"/gone.bin"_s}}});
    show(*window, u"Single Downloads"_s);
    selectGids(*window, {u"2860000000000001"_s});
    window->openFile();
    // Opening a finished file runs xdg-open with the file's path as its only argument.
    EXPECT_EQ(stand_ins.waitForCalls(u"xdg-open"_s, 1), (QList<QStringList>{{here}}));
    selectGids(*window, {u"2860000000000002"_s});
    window->openFile();
    // A missing file gets a "Not Found" note with its full path, and xdg-open is not run a second
    // time.
    EXPECT_TRUE(waitForNote(folder_ + u"/gone.bin"_s, u"Not Found"_s, 5000));
    EXPECT_EQ(stand_ins.calls(u"xdg-open"_s).size(), 1);
}

}  // namespace
}  // namespace zdm::test
