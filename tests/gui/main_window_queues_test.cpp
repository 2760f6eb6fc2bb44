// Queues on a real main window: creating and removing them, showing one
// and keeping its panel, and the runner against a local server: its
// order, its passes, the pause between downloads, its end and its stop.

#include "queue_fixture.h"

#include "mainwindow/queue_runner.h"

#include "resources/resources.h"

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QTime>
#include <QToolBar>

namespace zdm::test {
namespace {

// Bytes in a kibibyte. Route sizes, rate limits and the expected file sizes below are all given in
// bytes.
constexpr qint64 KiB = 1024;

// One case for queueWaitStartTime: a clock reading as "HH:mm:ss", a wait in hours and minutes, and
// the start time the function must return, written without leading zeros.
struct WaitCase {
    const char *now;
    int hours;
    int minutes;
    const char *start_time;
};

TEST(QueueWaitStartTime, TheNextStartIsTheWaitAfterTheClockWithoutLeadingZeros)
{
    // Seconds over thirty round the clock up to the next minute and thirty or fewer drop. For
    // example, 09:00:31 plus 0:10 gives 9:11, but 12:00:30 plus 2:05 gives 14:5. Sums past
    // midnight wrap: 22:30 plus 1:50 gives 0:20. In the last case, 23:59:59 rounds to 0:00 and
    // plus 23:59 gives 23:59.
    const WaitCase cases[] = {
        {"09:00:10", 0, 10, "9:10"},  {"09:00:31", 0, 10, "9:11"},  {"23:55:00", 0, 10, "0:5"},
        {"23:55:45", 0, 10, "0:6"},   {"22:30:00", 1, 50, "0:20"},  {"00:59:59", 0, 0, "1:0"},
        {"12:00:30", 2, 5, "14:5"},   {"23:59:59", 23, 59, "23:59"},
    };
    // The streamed clock and wait name the failing case, so one bad row does not hide behind the
    // others.
    for (const WaitCase &c : cases)
        EXPECT_EQ(gui::queueWaitStartTime(QTime::fromString(QString::fromLatin1(c.now), u"HH:mm:ss"_s), c.hours,
                                          c.minutes),
                  QString::fromLatin1(c.start_time))
            << c.now << " + " << c.hours << ":" << c.minutes;
}

TEST(QueueRunOrder, TopRowFirstOrBottomRowFirst)
{
    // The list is oldest first. Without the reverse flag the order is turned round so the newest
    // runs first, and with it the list comes back as given.
    const QStringList list = {u"oldest"_s, u"middle"_s, u"newest"_s};
    EXPECT_EQ(gui::queueRunOrder(list, false), (QStringList{u"newest"_s, u"middle"_s, u"oldest"_s}));
    EXPECT_EQ(gui::queueRunOrder(list, true), list);
}

// Adds two helpers to the queue window fixture: one serves three paced downloads, and one runs the
// shown queue while recording the order in which its rows start.
class QueueRunnerTest : public QueueWindowTest {
protected:
    // Three downloads of the queue, oldest first, served slowly enough that
    // one is seen running at a time.
    QStringList planThree()
    {
        // The names are in the order given to plan(), oldest first, so the table shows them newest
        // on top.
        const QStringList names = {u"oldest.bin"_s, u"middle.bin"_s, u"newest.bin"_s};
        QList<Planned> planned;
        for (int i = 0; i < names.size(); ++i) {
            // Sizes of 200, 240 and 280 KiB, each with its own seed, so every finished file can be
            // checked against its own pattern later.
            FaultRoute route = FaultRoute::pattern((200 + 40 * i) * KiB, kQueueSeed + static_cast<unsigned>(i));
            // The rate limit keeps each transfer running long enough for the polling loop to see
            // it in a non-stopped state.
            route.rate_limit = 256 * KiB;
            // The route path is the file name with a leading slash, e.g. "/oldest.bin".
            server_.setRoute(names.at(i).toLatin1().prepend('/'), route);
            // The gids come out as 2700000000000001 to 2700000000000003, in step with the names.
            // Later checks rebuild the same strings.
            planned << Planned{u"270000000000000"_s + QString::number(i + 1), names.at(i)};
        }
        plan(planned);
        return names;
    }

    // Starts the shown queue and records the order in which its rows leave
    // "stopped" until "Queue completed!", checking that one runs at a time.
    QStringList runAndRecordOrder(gui::MainWindow &window)
    {
        // Starting disables the start action and enables the stop action until the runner ends.
        // The two checks below catch a runner that never took hold.
        window.startQueueAction->trigger();
        EXPECT_TRUE(window.stopQueueAction->isEnabled());
        EXPECT_FALSE(window.startQueueAction->isEnabled());
        QStringList started;
        // The predicate runs on each poll for up to 60 s, so the order is sampled, not taken from
        // events. Each download must last longer than a poll for its start to be seen.
        const bool completed = QTest::qWaitFor(
            [&] {
                const QStringList names = tableColumn(window, gui::Column::file_name);
                const QStringList statuses = tableColumn(window, gui::Column::status);
                int running = 0;
                for (int row = 0; row < names.size(); ++row) {
                    // A name is recorded the first time its row leaves "stopped". The list keeps
                    // the order of first departure even after rows turn "complete".
                    if (statuses.at(row) != u"stopped"_s && !started.contains(names.at(row)))
                        started << names.at(row);
                    // A row that is neither stopped nor complete counts as running, whatever its
                    // status text is.
                    running += statuses.at(row) != u"stopped"_s && statuses.at(row) != u"complete"_s ? 1 : 0;
                }
                EXPECT_LE(running, 1) << "two downloads of one queue at once";
                // The run ends on the first "Queue completed!" note. A second such note would keep
                // the count above one and run the wait into its timeout.
                return noteCount(u"Zelvaronix"_s, u"Queue completed!"_s) == 1;
            },
            60000);
        // On a timeout the names seen so far are still returned, so the caller's order check
        // reports what did start.
        EXPECT_TRUE(completed);
        return started;
    }
};

// The parameter is the state of the reverse checkbox for the run.
class QueueOrderTest : public QueueRunnerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QueueOrderTest, AQueueRunsItsTopRowFirstAndReversedItsBottomRowFirst)
{
    const bool reverse = GetParam();
    const QStringList names = planThree();
    auto window = openWindow();
    show(*window, u"Night"_s);
    // The table lists the queue newest first, the reverse of the planned order.
    EXPECT_EQ(tableColumn(*window, gui::Column::file_name), (QStringList{names.at(2), names.at(1), names.at(0)}));
    window->reverse_checkBox->setChecked(reverse);
    const QStringList started = runAndRecordOrder(*window);
    // Reversed, the bottom row (oldest) runs first and the order equals the planned names.
    // Otherwise the top row (newest) runs first.
    EXPECT_EQ(started, (reverse ? names : QStringList{names.at(2), names.at(1), names.at(0)}));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(firstPatternMismatch(folder_ + u'/' + names.at(i), kQueueSeed + static_cast<unsigned>(i),
                                       (200 + 40 * i) * KiB),
                  -1)
            << names.at(i).toStdString();
    // Every row and record says complete; the queue can start again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tableColumn(*window, gui::Column::status) == QStringList(3, u"complete"_s); }, 5000));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(storedStatus(*window, u"270000000000000"_s + QString::number(i)), u"complete"_s);
    // The start action comes back once the runner has ended, and only then is stop disabled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->startQueueAction->isEnabled(); }, 5000));
    EXPECT_FALSE(window->stopQueueAction->isEnabled());
    EXPECT_EQ(window->sessions().size(), 0) << "the runner's ended sessions stay listed";
    // The reverse choice is stored in the queue's category record as yes or no.
    EXPECT_EQ(text(window->zelvaronix_db->searchCategoryInCategoryTable(u"Night"_s)->fields, u"reverse"_s),
              yesNo(reverse));
}

// Names the two instances by the order they test instead of by the bool's index.
INSTANTIATE_TEST_SUITE_P(Order, QueueOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &order) {
                             return std::string(order.param ? "Reversed" : "TopRowFirst");
                         });

TEST_F(QueueRunnerTest, SortingAQueueByNameMakesItsNextRunOrder)
{
    const QStringList names = planThree();
    auto window = openWindow();
    show(*window, u"Night"_s);
    // Sorting by name gives middle, newest, oldest in the table. The wait below lets the model
    // apply it before the run starts.
    window->sortByName();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tableColumn(*window, gui::Column::file_name) == QStringList{names.at(1), names.at(2), names.at(0)}; },
        5000))
        << tableColumn(*window, gui::Column::file_name).join(u' ').toStdString();
    // With reverse unchecked the run follows the table from the top, so the sorted order becomes
    // the run order.
    EXPECT_EQ(runAndRecordOrder(*window), (QStringList{u"middle.bin"_s, u"newest.bin"_s, u"oldest.bin"_s}));
}

TEST_F(QueueRunnerTest, AFailingDownloadIsTriedInEachOfFivePassesThenTheQueueCompletes)
{
    // One try per session, so the failing download's request count shows how many sessions it had.
    settings_->setValue(u"settings/max-tries"_s, 1);
    settings_->sync();
    server_.setRoute("/fine.bin", FaultRoute::pattern(64 * KiB, kQueueSeed));
    server_.setRoute("/missing.bin", FaultRoute::error(404));
    // The second entry is the newest, so missing.bin starts the first pass.
    plan({{u"2710000000000001"_s, u"fine.bin"_s}, {u"2710000000000002"_s, u"missing.bin"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    window->startQueueAction->trigger();
    // The newest (missing) runs first, then fine.bin, in the first pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedStatus(*window, u"2710000000000001"_s) == u"complete"_s; },
                                30000));
    // Count taken once fine.bin is complete. Any later request to it would mean a finished
    // download ran in another pass.
    const int fine_requests = server_.requestCount("/fine.bin");
    ASSERT_TRUE(waitForNote(u"Zelvaronix"_s, u"Queue completed!"_s, 60000));
    EXPECT_EQ(noteCount(u"Zelvaronix"_s, u"Queue Stopped!"_s), 0);
    EXPECT_EQ(storedStatus(*window, u"2710000000000002"_s), u"error"_s);
    EXPECT_EQ(storedStatus(*window, u"2710000000000001"_s), u"complete"_s);
    EXPECT_EQ(firstPatternMismatch(folder_ + u"/fine.bin"_s, kQueueSeed, 64 * KiB), -1);
    // One session per pass for the failing one; the complete one ran once.
    const int per_session = server_.requestCount("/missing.bin") / gui::kQueuePasses;
    EXPECT_GE(per_session, 1);
    EXPECT_EQ(server_.requestCount("/missing.bin"), per_session * gui::kQueuePasses);
    EXPECT_EQ(server_.requestCount("/fine.bin"), fine_requests) << "a complete download is not run again";
}

TEST_F(QueueRunnerTest, AQueueWhoseDownloadsAreCompleteReportsCompletedAtOnce)
{
    // Both rows start complete, so the runner has nothing to fetch.
    plan({{u"2720000000000001"_s, u"done-1.bin"_s, u"complete"_s, u"1 MiB"_s},
          {u"2720000000000002"_s, u"done-2.bin"_s, u"complete"_s, u"2 MiB"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    window->startQueueAction->trigger();
    ASSERT_TRUE(waitForNote(u"Zelvaronix"_s, u"Queue completed!"_s, 10000));
    // No request of any kind reached the server.
    EXPECT_EQ(server_.requestCount(), 0);
    EXPECT_EQ(window->sessions().size(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->startQueueAction->isEnabled(); }, 5000));
}

TEST_F(QueueRunnerTest, AWaitBetweenDownloadsGivesTheNextOneAStartTimeAndAStopEndsTheQueue)
{
    // A wait of 0 hours and 10 minutes between downloads, the same pair passed to
    // queueWaitStartTime below.
    settings_->setValue(u"settings/wait-queue"_s, QVariantList{0, 10});
    settings_->sync();
    server_.setRoute("/first.bin", FaultRoute::pattern(64 * KiB, kQueueSeed));
    server_.setRoute("/second.bin", FaultRoute::pattern(64 * KiB, kQueueSeed));
    // The newest runs first.
    plan({{u"2730000000000001"_s, u"second.bin"_s}, {u"2730000000000002"_s, u"first.bin"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    // The clock is read before and after the trigger. If a minute boundary falls between them,
    // either reading may have produced the stored start time, and both are accepted.
    const QTime before = QTime::currentTime();
    window->startQueueAction->trigger();
    // The second waits for its start time, ten minutes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedStatus(*window, u"2730000000000001"_s) == u"scheduled"_s; },
                                20000));
    const QTime after = QTime::currentTime();
    const QString start_time =
        text(*window->zelvaronix_db->searchGidInAddLinkTable(u"2730000000000001"_s), u"start_time"_s);
    EXPECT_TRUE(start_time == gui::queueWaitStartTime(before, 0, 10) ||
                start_time == gui::queueWaitStartTime(after, 0, 10))
        << start_time.toStdString();
    // The first download ran straight away, so it has no start time stored.
    EXPECT_EQ(text(*window->zelvaronix_db->searchGidInAddLinkTable(u"2730000000000002"_s), u"start_time"_s),
              QString())
        << "the first download of a run does not wait";
    EXPECT_EQ(storedStatus(*window, u"2730000000000002"_s), u"complete"_s);

    // Stopping stops the scheduled download and ends the queue.
    window->stopQueueAction->trigger();
    ASSERT_TRUE(waitForNote(u"Zelvaronix"_s, u"Queue Stopped!"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedStatus(*window, u"2730000000000001"_s) == u"stopped"_s; }, 5000));
    EXPECT_EQ(noteCount(u"Zelvaronix"_s, u"Queue completed!"_s), 0);
    // Only GET requests are counted, so any other request to second.bin does not fail this check.
    EXPECT_EQ(server_.requestCount("/second.bin", "GET"), 0);
    EXPECT_TRUE(window->startQueueAction->isEnabled());
}

TEST_F(QueueRunnerTest, StoppingAQueueWithTheShutdownOptionWithdrawsTheShutdown)
{
    // 4096 KiB at a 64 KiB rate keeps the download running while the shutdown is set and the queue
    // stopped.
    FaultRoute slow = FaultRoute::pattern(4096 * KiB, kQueueSeed);
    slow.rate_limit = 64 * KiB;
    server_.setRoute("/slow.bin", slow);
    plan({{u"2740000000000001"_s, u"slow.bin"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    window->startQueueAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tableColumn(*window, gui::Column::status) == QStringList{u"downloading"_s}; }, 20000));
    // While it runs the panel offers the speed dial and the shutdown option.
    EXPECT_TRUE(window->start_end_frame->isHidden());
    EXPECT_FALSE(window->limit_after_frame->isHidden());
    // The shutdown was asked for and waits for the queue.
    gui::Queue *runner = window->queue_list_dict.value(u"Night"_s);
    ASSERT_NE(runner, nullptr);
    // The shutdown request is set in the checkbox, on the runner and as "wait" in the temporary
    // database, so the stop has all three to withdraw.
    window->after_checkBox->setChecked(true);
    runner->setAfter(true);
    window->temp_db->updateQueueTable(Record{{u"category"_s, u"Night"_s}, {u"shutdown"_s, u"wait"_s}});

    window->stopQueueAction->trigger();
    ASSERT_TRUE(waitForNote(u"Zelvaronix"_s, u"Queue Stopped!"_s));
    // Stopping turns the stored "wait" into "canceled".
    EXPECT_EQ(text(*window->temp_db->returnCategory(u"Night"_s), u"shutdown"_s), u"canceled"_s);
    EXPECT_FALSE(runner->after());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->after_checkBox->isChecked(); }, 5000));
    // No shutdown notice was shown at any point.
    EXPECT_EQ(noteCount(u"Zelvaronix is shutting down"_s, u"your system in 20 seconds"_s), 0);
    EXPECT_EQ(noteCount(u"Zelvaronix"_s, u"Queue completed!"_s), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedStatus(*window, u"2740000000000001"_s) == u"stopped"_s; }, 5000));
    // The runner's thread must finish, not only its download.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runner->isRunning(); }, 5000));
    // With the runner idle, the start/end frame is shown again.
    EXPECT_FALSE(window->start_end_frame->isHidden());
}

class QueueCategoriesTest : public QueueWindowTest {};

TEST_F(QueueCategoriesTest, CreatingAQueueRefusesTakenNamesAndSelectsANewOne)
{
    auto window = openWindow();
    struct Case {
        QString name;
        bool accepted;      // OK rather than Cancel
        QString box_text;   // the refusal, when one is shown
        bool created;
    };
    // Taken names get a bold refusal box. An empty name and "Single Downloads" are refused without
    // a box. Cancel creates nothing, and only the last case makes "Night".
    const Case cases[] = {
        {u"All Downloads"_s, true, u"<b>\"All Downloads</b>\" already exists!"_s, false},
        {u"Scheduled Downloads"_s, true, u"<b>\"Scheduled Downloads</b>\" already exists!"_s, false},
        {QString(), true, QString(), false},
        {u"Single Downloads"_s, true, QString(), false},
        {u"Night"_s, false, QString(), false},
        {u"Night"_s, true, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString box_text;
        QString label;
        // A zero timer fires inside the modal loop of createQueue, where the input dialog is the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            label = dialog->labelText();
            EXPECT_EQ(dialog->textValue(), u"queue"_s);
            dialog->setTextValue(c.name);
            // The box appears only after the dialog is accepted, so its answer has to be set up
            // first.
            if (!c.box_text.isEmpty())
                answerNextBox(QMessageBox::Ok, &box_text);
            c.accepted ? dialog->accept() : dialog->reject();
        });
        // Category rows before the call, to check that exactly one is added when a queue is
        // created.
        const int categories = window->category_tree_model->rowCount();
        const std::optional<QString> made = window->createQueue();
        EXPECT_EQ(label, u"Enter queue name:"_s);
        EXPECT_EQ(box_text, c.box_text);
        EXPECT_EQ(made.has_value(), c.created);
        EXPECT_EQ(window->category_tree_model->rowCount(), categories + (c.created ? 1 : 0));
    }
    // The new queue becomes the current category.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentCategory() == u"Night"_s; }, 5000));
    const auto record = window->zelvaronix_db->searchCategoryInCategoryTable(u"Night"_s);
    ASSERT_TRUE(record.has_value());
    // A new queue starts with a start time of "0:0" and a limit of "0K".
    EXPECT_EQ(text(record->fields, u"start_time"_s), u"0:0"_s);
    EXPECT_EQ(text(record->fields, u"limit_value"_s), u"0K"_s);
    EXPECT_FALSE(window->queue_panel_widget->isHidden());
    EXPECT_TRUE(window->startQueueAction->isEnabled());
    // Queue names are shown in bold in the category tree.
    EXPECT_TRUE(window->category_tree_model->findItems(u"Night"_s).first()->font().bold());
}

TEST_F(QueueCategoriesTest, RemovingAQueueAsksFirstAndKeepsTheDefaultQueue)
{
    // A finished download in Night with a file on disk, to show that removing the queue drops the
    // record but keeps the file.
    plan({{u"2750000000000001"_s, u"kept-on-disk.bin"_s, u"complete"_s, u"1 KiB"_s}});
    writeFile(folder_ + u"/kept-on-disk.bin"_s, "data");
    auto window = openWindow();

    show(*window, u"Scheduled Downloads"_s);
    QString asked;
    QString refusal;
    // Answers Yes to the confirmation, then arms an answer for the refusal that follows it.
    answerNextBox(QMessageBox::Yes, &asked, false, [&refusal] { answerNextBox(QMessageBox::Ok, &refusal); });
    window->removeQueue();
    EXPECT_EQ(refusal, u"<b>Sorry! You can't remove default queue!</b>"_s);
    // The default queue stays, so the category count is unchanged.
    EXPECT_EQ(window->category_tree_model->rowCount(), 4);

    // No, with "don't show this message again": the queue stays, the warning goes.
    show(*window, u"Night"_s);
    // No, with the "don't show again" box ticked.
    answerNextBox(QMessageBox::No, &asked, true);
    window->removeQueue();
    EXPECT_EQ(asked, u"<b><center>This operation will remove                     all download items in this "
                     "queue<br>from \"All Downloads\" list!</center></b>"_s);
    // The ticked box is saved as "no" under the warning key.
    EXPECT_EQ(settings_->value(u"MainWindow/remove-queue-warning"_s).toString(), u"no"_s);
    EXPECT_EQ(window->category_tree_model->rowCount(), 4);

    // The warning is now off, so this call removes Night without a dialog.
    window->removeQueue();  // asks no more
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentCategory() == u"All Downloads"_s; }, 5000));
    EXPECT_EQ(window->category_tree_model->rowCount(), 3);
    EXPECT_FALSE(window->zelvaronix_db->searchCategoryInCategoryTable(u"Night"_s).has_value());
    EXPECT_FALSE(window->zelvaronix_db->searchGidInDownloadTable(u"2750000000000001"_s).has_value());
    EXPECT_TRUE(gidList(*window, u"All Downloads"_s).isEmpty());
    EXPECT_EQ(window->download_table->model()->rowCount(), 0);
    EXPECT_TRUE(QFile::exists(folder_ + u"/kept-on-disk.bin"_s));
}

TEST_F(QueueCategoriesTest, LeavingACategorySavesThePanelIntoItsRecordAndComingBackShowsIt)
{
    // No downloads, only the two queues, so every panel state comes from the category records.
    plan({}, {u"Night"_s, u"Weekend"_s});
    auto window = openWindow();
    show(*window, u"Night"_s);
    // The start-time frame is enabled only while its checkbox is ticked.
    EXPECT_FALSE(window->start_frame->isEnabled());
    window->start_checkBox->setChecked(true);
    EXPECT_TRUE(window->start_frame->isEnabled());
    window->start_time_qDataTimeEdit->setTime(QTime(2, 30));
    window->reverse_checkBox->setChecked(true);

    // Switching away from Night writes the panel into Night's record before Weekend's options are
    // loaded.
    show(*window, u"Weekend"_s);
    const auto night = window->zelvaronix_db->searchCategoryInCategoryTable(u"Night"_s);
    EXPECT_EQ(text(night->fields, u"start_time_enable"_s), u"yes"_s);
    EXPECT_EQ(text(night->fields, u"start_time"_s), u"2:30"_s);
    EXPECT_EQ(text(night->fields, u"end_time_enable"_s), u"no"_s);
    EXPECT_EQ(text(night->fields, u"reverse"_s), u"yes"_s);
    // Weekend shows its own options.
    EXPECT_FALSE(window->start_checkBox->isChecked());
    EXPECT_FALSE(window->reverse_checkBox->isChecked());

    show(*window, u"All Downloads"_s);
    // "All Downloads" is no queue, so the panel is hidden.
    EXPECT_TRUE(window->queue_panel_widget->isHidden());
    show(*window, u"Night"_s);
    EXPECT_TRUE(window->start_checkBox->isChecked());
    EXPECT_EQ(window->start_time_qDataTimeEdit->time(), QTime(2, 30));
    EXPECT_TRUE(window->reverse_checkBox->isChecked());
    EXPECT_TRUE(window->toolBar->actions().contains(window->startQueueAction));

    // The option frame folds away and back.
    window->queue_panel_show_button->click();
    EXPECT_TRUE(window->queue_panel_widget_frame->isHidden());
    EXPECT_EQ(window->queue_panel_show_button->text(), u"Show options"_s);
    window->queue_panel_show_button->click();
    EXPECT_FALSE(window->queue_panel_widget_frame->isHidden());
    EXPECT_EQ(window->queue_panel_show_button->text(), u"Hide options"_s);
}

TEST_F(QueueCategoriesTest, MovingRowsSwapsThemInTheListAndSendingMovesThemToAnotherCategory)
{
    // Three Night rows, oldest first, and two stopped Single Downloads rows with an unknown size.
    plan({{u"2760000000000001"_s, u"c.bin"_s},
          {u"2760000000000002"_s, u"b.bin"_s},
          {u"2760000000000003"_s, u"a.bin"_s},
          {u"2760000000000004"_s, u"single.bin"_s, u"stopped"_s, u"***"_s, u"Single Downloads"_s},
          {u"2760000000000005"_s, u"busy.bin"_s, u"stopped"_s, u"***"_s, u"Single Downloads"_s}});
    auto window = openWindow();
    show(*window, u"Night"_s);
    // The table shows Night newest first, the reverse of its stored gid list.
    ASSERT_EQ(tableColumn(*window, gui::Column::file_name), (QStringList{u"a.bin"_s, u"b.bin"_s, u"c.bin"_s}));

    // The two top rows up: the top one cannot move, the second goes above it.
    selectGids(*window, {u"2760000000000003"_s, u"2760000000000002"_s});
    // a.bin is already at the top and stays there, while b.bin moves above it.
    window->moveUpSelected();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tableColumn(*window, gui::Column::file_name) == QStringList{u"b.bin"_s, u"a.bin"_s, u"c.bin"_s}; },
        5000));
    // The stored list is the table reversed: b, a, c on screen is 1, 3, 2 in the list.
    EXPECT_EQ(gidList(*window, u"Night"_s),
              (QStringList{u"2760000000000001"_s, u"2760000000000003"_s, u"2760000000000002"_s}));
    // The selection follows the moved row to row 0.
    EXPECT_EQ(window->userSelectedRows(), (QList<int>{0}));
    // A second press in the same burst, down this time.
    window->moveDownSelected();
    EXPECT_EQ(tableColumn(*window, gui::Column::file_name), (QStringList{u"a.bin"_s, u"b.bin"_s, u"c.bin"_s}));
    // The table is let go two seconds after the last press.
    EXPECT_TRUE(QTest::qWaitFor([] { return gui::checking_flag.load() == 0; }, 6000));
    // Once released, the stored list matches the table again.
    EXPECT_EQ(gidList(*window, u"Night"_s),
              (QStringList{u"2760000000000001"_s, u"2760000000000002"_s, u"2760000000000003"_s}));

    // Send a stopped single download to the queue; a running one stays.
    show(*window, u"Single Downloads"_s);
    // A start time on the download that will move, to check the move clears it.
    window->zelvaronix_db->updateAddLinkTable({Record{{u"gid"_s, u"2760000000000004"_s}, {u"start_time"_s, u"3:0"_s}}});
    auto *model = window->download_table->downloadModel();
    // Only the model row is marked downloading; the database record stays stopped.
    gui::DownloadRow busy = model->row(model->rowOfGid(u"2760000000000005"_s));
    busy[gui::Column::status] = u"downloading"_s;
    model->setRow(model->rowOfGid(u"2760000000000005"_s), busy);
    selectGids(*window, {u"2760000000000004"_s, u"2760000000000005"_s});
    // Only the stopped row moves; the downloading one causes the warning note.
    window->addToQueue(u"Night"_s);
    ASSERT_TRUE(waitForNote(u"Some items didn't transferred successfully!"_s,
                            u"Please stop download progress first."_s, 5000));
    // The busy row is all that is left in the Single Downloads table.
    EXPECT_EQ(tableColumn(*window, gui::Column::gid), QStringList{u"2760000000000005"_s});
    EXPECT_EQ(text(*window->zelvaronix_db->searchGidInDownloadTable(u"2760000000000004"_s), u"category"_s),
              u"Night"_s);
    // The moved download joins the end of Night's stored list.
    EXPECT_EQ(gidList(*window, u"Night"_s).last(), u"2760000000000004"_s);
    EXPECT_FALSE(gidList(*window, u"Single Downloads"_s).contains(u"2760000000000004"_s));
    EXPECT_EQ(text(*window->zelvaronix_db->searchGidInAddLinkTable(u"2760000000000004"_s), u"start_time"_s),
              QString());
}

// Clears the application-wide style sheet so later tests do not paint with this scheme.
class QueuePanelScreenshotTest : public QueueWindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_P(QueuePanelScreenshotTest, TheQueuePanelOfAShownQueueIsPainted)
{
    const QString scheme = QString::fromLatin1(GetParam());
    // Sets up the scheme's look; the test stops if it cannot.
    ASSERT_TRUE(prepareScreenshotLook(scheme));
    plan({{u"2770000000000001"_s, u"night-backup-part1.tar"_s, u"complete"_s, u"700 MiB"_s},
          {u"2770000000000002"_s, u"night-backup-part2.tar"_s, u"error"_s, u"700 MiB"_s},
          {u"2770000000000003"_s, u"ubuntu-24.10-desktop-amd64.iso"_s, u"stopped"_s, u"5.7 GiB"_s},
          {u"2770000000000004"_s, u"lecture-series.zip"_s, u"stopped"_s, u"***"_s}},
         {u"Night"_s, u"Weekend"_s});
    auto window = openWindow();
    // The window is shown and exposed before the queue is selected, so the panel is laid out at
    // its real size.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    show(*window, u"Night"_s);
    window->start_checkBox->setChecked(true);
    window->start_time_qDataTimeEdit->setTime(QTime(2, 0));
    window->reverse_checkBox->setChecked(true);
    // A short wait for the layout and paint to settle before the checks and the grab.
    QTest::qWait(50);
    // The panel shows the idle queue's options below the tree.
    EXPECT_FALSE(window->queue_panel_widget->isHidden());
    EXPECT_FALSE(window->start_end_frame->isHidden());
    // Idle queue: the start/end times are shown and the limit/after frame is hidden.
    EXPECT_TRUE(window->limit_after_frame->isHidden());
    EXPECT_TRUE(window->start_frame->isEnabled());
    EXPECT_FALSE(window->end_frame->isEnabled());
    const QRect panel = window->queue_panel_widget->geometry();
    EXPECT_GT(panel.height(), 100);
    // The panel lies inside the category tree's widget, below the tree.
    EXPECT_TRUE(window->category_tree_qwidget->rect().contains(panel));
    const QImage shot = window->grab().toImage();
    // Screenshots go under the build directory, one per scheme.
    const QString folder = QStringLiteral(ZDM_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/mainwindow-queue-panel-"_s + scheme.toLower() + u".png"_s;
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
}

// Runs the panel screenshot once in the light scheme and once in the dark scheme.
INSTANTIATE_TEST_SUITE_P(Schemes, QueuePanelScreenshotTest, ::testing::Values("Light", "Dark"));

}  // namespace
}  // namespace zdm::test
