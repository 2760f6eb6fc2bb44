// Queues: creating and removing them, showing a category in the list, the
// queue panel, starting and stopping a queue's runner, sending downloads
// to another category and moving them within the shown one.

#include "mainwindow/main_window.h"

#include "desktop/shutdown.h"
#include "dialogs/after_download_shutdown.h"
#include "mainwindow/status_texts.h"
#include "mainwindow/window_threads.h"
#include "media/video_finder.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFrame>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// QString forms of the two list names, compared against currentCategory in this file.
const QString kAll = QString::fromLatin1(kAllDownloads);
const QString kSingle = QString::fromLatin1(kSingleDownloads);

// Reads "H:M" text into a QTime, with 00:00 for anything else. "7:30" gives 07:30. "25:00" is
// invalid and gives 00:00. "7:30:15" has three parts and gives 00:00. A non-numeric part reads as
// 0, so "a:30" gives 00:30.
QTime timeOfText(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 2)
        return QTime(0, 0);
    const QTime time(parts.at(0).toInt(), parts.at(1).toInt());
    return time.isValid() ? time : QTime(0, 0);
}

}  // namespace

void MainWindow::connectQueueCommands()
{
    connectOperation(createQueueAction, [this] { createQueue(); });
    connectOperation(removeQueueAction, [this] { removeQueue(); });
    connectOperation(startQueueAction, [this] { startQueue(); });
    connectOperation(stopQueueAction, [this] { stopQueue(); });
    connectOperation(moveUpSelectedAction, [this] { moveUpSelected(); });
    connectOperation(moveDownSelectedAction, [this] { moveDownSelected(); });
    // Both pressed and activated reach the same slot. A repeat for the index already shown is
    // dropped there and again in categoryTreeSelected2.
    connect(category_tree, &QAbstractItemView::pressed, this, &MainWindow::categoryTreeSelected);
    connect(category_tree, &QAbstractItemView::activated, this, &MainWindow::categoryTreeSelected);
    connect(queue_panel_show_button, &QPushButton::clicked, this, &MainWindow::showQueuePanelOptions);
    connect(start_checkBox, &QCheckBox::toggled, this, &MainWindow::startFrame);
    connect(end_checkBox, &QCheckBox::toggled, this, &MainWindow::endFrame);
    connect(after_checkBox, &QCheckBox::toggled, this, &MainWindow::afterFrame);
    // The dial's value reaches the queue runner only on release. valueChanged only relabels.
    connect(limit_dial, &QDial::sliderReleased, this, &MainWindow::limitDialIsReleased);
    connect(limit_dial, &QDial::valueChanged, this, &MainWindow::limitDialIsChanged);
    connect(after_pushButton, &QPushButton::clicked, this, &MainWindow::afterPushButtonPressed);
}

// Returns the new queue's name, or nullopt when the dialog is cancelled, the name is empty or
// equals the single-downloads name, or the category already exists (after a message box).
std::optional<QString> MainWindow::createQueue()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, mainwindow_src_ui_tr::tr("Queue"), mainwindow_src_ui_tr::tr("Enter queue name:"),
                              QLineEdit::Normal, mainwindow_src_ui_tr::tr("queue"), &ok);
    if (!ok || name.isEmpty() || name == kSingle)
        return std::nullopt;
    if (zelvaronix_db->searchCategoryInCategoryTable(name)) {
        QMessageBox box(QMessageBox::NoIcon, mainwindow_src_ui_tr::tr("Error!"),
                        u"<b>\""_s + name.toHtmlEscaped() + u"</b>\" "_s + mainwindow_src_ui_tr::tr("already exists!"),
                        QMessageBox::Ok, this);
        box.setObjectName(u"queue_exists_messageBox"_s);
        box.exec();
        return std::nullopt;
    }
    // A new category is stored with no gid list (nullopt), not an empty one.
    zelvaronix_db->insertInCategoryTable(CategoryRecord{{{u"category"_s, name}}, std::nullopt});
    // The new row is selected and shown through categoryTreeSelected, so switching to it waits for
    // the table lock like any other selection.
    const QModelIndex index = appendCategoryItem(name)->index();
    category_tree->setCurrentIndex(index);
    categoryTreeSelected(index);
    return name;
}

void MainWindow::removeQueue()
{
    // Nothing is touched unless the user confirms. The settings key is passed along with the
    // warning.
    if (!confirmWithWarning(
            u"MainWindow/remove-queue-warning"_s,
            mainwindow_src_ui_tr::tr("<b><center>This operation will remove                     all download items in "
                                     "this queue<br>from \"All Downloads\" list!</center></b>")))
        return;
    const QString category = currentCategory();
    // The scheduled-downloads queue is refused with a message, after the confirmation.
    if (category == QLatin1String(kScheduledDownloads)) {
        QMessageBox box(QMessageBox::NoIcon, mainwindow_src_ui_tr::tr("Error!"),
                        mainwindow_src_ui_tr::tr("<b>Sorry! You can't remove default queue!</b>"), QMessageBox::Ok,
                        this);
        box.setObjectName(u"default_queue_messageBox"_s);
        box.exec();
        return;
    }
    // A running queue keeps its downloads (its action is disabled meanwhile).
    if (queue_list_dict.running(category))
        return;
    // All Downloads, Single Downloads and an empty name are never deleted. The method still goes
    // on to select row 0.
    if (category != kAll && category != kSingle && !category.isEmpty()) {
        // The shown category goes: nothing is saved into its record.
        const int row = current_category_tree_index.row();
        // The stored index is cleared before the row goes, so the later selection of row 0 no
        // longer matches it. For the three undeletable names the index is kept, and re-selecting
        // row 0 while it is already shown does nothing.
        current_category_tree_index = QModelIndex();
        category_tree_model->removeRow(row);
        zelvaronix_db->deleteCategory(category);
    }
    categoryTreeSelected(category_tree_model->index(0, 0));
}

// Drops invalid indexes and the one already shown, and otherwise switches under the table lock.
// The index is captured as a QPersistentModelIndex, so it follows its row if the tree model
// changes before the locked half runs.
void MainWindow::categoryTreeSelected(const QModelIndex &index)
{
    if (!index.isValid() || index == current_category_tree_index)
        return;
    runLocked([this, wanted = QPersistentModelIndex(index)] { categoryTreeSelected2(wanted); });
}

// Runs under the table lock. It empties the list, writes the queue panel's options into the shown
// category's record, then records the new index and fills the list and tool bar for the new
// category.
void MainWindow::categoryTreeSelected2(const QPersistentModelIndex &index)
{
    // A press and an activation of one click ask twice.
    if (!index.isValid() || index == current_category_tree_index)
        return;
    // The rows are cleared before the shown category is read and saved.
    download_table->downloadModel()->setRows({});
    const QString shown = currentCategory();
    // Saves after_download along with the other panel options, which startQueue does not.
    if (!shown.isEmpty()) {
        zelvaronix_db->updateCategoryTable({CategoryRecord{
            {{u"category"_s, shown},
             {u"start_time_enable"_s, yesNo(start_checkBox->isChecked())},
             {u"end_time_enable"_s, yesNo(end_checkBox->isChecked())},
             {u"start_time"_s, start_time_qDataTimeEdit->text()},
             {u"end_time"_s, end_time_qDateTimeEdit->text()},
             {u"reverse"_s, yesNo(reverse_checkBox->isChecked())},
             {u"after_download"_s, yesNo(after_checkBox->isChecked())}},
            std::nullopt}});
    }
    current_category_tree_index = index;
    // Clearing this makes queuePanelWidget read the new category's stored options instead of
    // keeping what the panel shows.
    queue_panel_loaded_for_.clear();
    category_tree->setCurrentIndex(index);
    const QString category = currentCategory();
    fillDownloadTable(category);
    toolBarAndContextMenuItems(category);
}

// A started runner gets the limit and after frame, with the after box taken from the runner.
// Otherwise the start and end frame is shown, and the stored options are loaded once per category.
void MainWindow::queuePanelWidget(const QString &category)
{
    const std::optional<CategoryRecord> record = zelvaronix_db->searchCategoryInCategoryTable(category);
    const Queue *runner = queue_list_dict.value(category);
    if (runner != nullptr && runner->started()) {
        start_end_frame->hide();
        limit_after_frame->show();
        after_checkBox->setChecked(runner->after());
        // Cleared, so the stored options are read again once the runner is no longer started.
        queue_panel_loaded_for_.clear();
    } else {
        start_end_frame->show();
        limit_after_frame->hide();
        // The tool bar is rebuilt for a new selection too: options the user
        // is changing for the shown queue are not read over again.
        if (record && queue_panel_loaded_for_ != category) {
            queue_panel_loaded_for_ = category;
            const Record &fields = record->fields;
            start_checkBox->setChecked(text(fields, u"start_time_enable"_s) == u"yes"_s);
            end_checkBox->setChecked(text(fields, u"end_time_enable"_s) == u"yes"_s);
            reverse_checkBox->setChecked(text(fields, u"reverse"_s) == u"yes"_s);
            start_time_qDataTimeEdit->setTime(timeOfText(text(fields, u"start_time"_s)));
            end_time_qDateTimeEdit->setTime(timeOfText(text(fields, u"end_time"_s)));
        }
    }
    // The three frames' enabled states are refreshed from their boxes in both branches.
    afterFrame();
    startFrame();
    endFrame();
}

void MainWindow::startFrame() { start_frame->setEnabled(start_checkBox->isChecked()); }

void MainWindow::endFrame() { end_frame->setEnabled(end_checkBox->isChecked()); }

// With the box checked, only the frame and button are enabled. Unchecking it while this category's
// runner has after set writes "canceled" to the queue's shutdown field in temp_db and clears the
// runner's flag.
void MainWindow::afterFrame()
{
    if (after_checkBox->isChecked()) {
        after_frame->setEnabled(true);
        after_pushButton->setEnabled(true);
        return;
    }
    after_frame->setEnabled(false);
    const QString category = currentCategory();
    Queue *runner = queue_list_dict.value(category);
    if (runner != nullptr && runner->after()) {
        temp_db->updateQueueTable(Record{{u"category"_s, category}, {u"shutdown"_s, u"canceled"_s}});
        runner->setAfter(false);
    }
}

void MainWindow::showQueuePanelOptions()
{
    // Toggles the panel's visibility and the button's text, which also serves as its accessible
    // name.
    show_queue_panel = !show_queue_panel;
    queue_panel_widget_frame->setVisible(show_queue_panel);
    queue_panel_show_button->setText(show_queue_panel ? mainwindow_src_ui_tr::tr("Hide options")
                                                      : mainwindow_src_ui_tr::tr("Show options"));
    queue_panel_show_button->setAccessibleName(queue_panel_show_button->text());
}

// The label names only the two ends, 10 as maximum and 0 as minimum. Every other value shows plain
// "Speed".
void MainWindow::limitDialIsChanged(int value)
{
    if (value == 10)
        limit_label->setText(u"Speed : Maximum"_s);
    else if (value == 0)
        limit_label->setText(u"Speed : Minimum"_s);
    else
        limit_label->setText(u"Speed"_s);
}

void MainWindow::limitDialIsReleased()
{
    if (Queue *runner = queue_list_dict.value(currentCategory()))
        runner->limitDialReleased(limit_dial->value());
}

// Only acts for a started runner. The request is written to temp_db and the runner's flag set
// before the password step runs. A cancel that unchecks the box then reaches afterFrame, which
// writes "canceled" and clears the flag.
void MainWindow::afterPushButtonPressed()
{
    const QString category = currentCategory();
    Queue *runner = queue_list_dict.value(category);
    if (runner == nullptr || !runner->started())
        return;
    // The password asking and testing of the progress windows, for this
    // queue's row; it unchecks the box (and so withdraws the request) when
    // the user cancels. The panel's own handlers stay in charge of the box.
    auto *shutdown = new AfterDownloadShutdown(
        *this, *this, AfterDownloadWidgets{after_checkBox, after_frame, after_comboBox, after_pushButton}, QString(),
        category);
    // The dialog's connections to these three widgets are cut, so toggling them reaches only the
    // panel's slots.
    for (QObject *widget : {static_cast<QObject *>(after_checkBox), static_cast<QObject *>(after_comboBox),
                            static_cast<QObject *>(after_pushButton)})
        widget->disconnect(shutdown);
    requestShutdown(*temp_db, QString(), category);
    runner->setAfter(true);
    shutdown->afterPushButtonPressed();
}

// The start action is disabled first, even on the early return. A running queue, the two list
// names and an empty name start nothing.
void MainWindow::startQueue()
{
    startQueueAction->setEnabled(false);
    const QString category = currentCategory();
    if (category.isEmpty() || category == kAll || category == kSingle || queue_list_dict.running(category))
        return;
    // The temp_db queue row is created only when none exists for the category.
    if (!temp_db->returnCategory(category))
        temp_db->insertInQueueTable(category);
    zelvaronix_db->updateCategoryTable({CategoryRecord{{{u"category"_s, category},
                                                        {u"start_time_enable"_s, yesNo(start_checkBox->isChecked())},
                                                        {u"end_time_enable"_s, yesNo(end_checkBox->isChecked())},
                                                        {u"start_time"_s, start_time_qDataTimeEdit->text()},
                                                        {u"end_time"_s, end_time_qDateTimeEdit->text()},
                                                        {u"reverse"_s, yesNo(reverse_checkBox->isChecked())}},
                                                       std::nullopt}});
    // Start and end times are passed only when their boxes are checked. Otherwise those fields
    // keep their default values.
    Queue::Options options;
    options.category = category;
    if (start_checkBox->isChecked())
        options.start_time = start_time_qDataTimeEdit->text();
    if (end_checkBox->isChecked())
        options.end_time = end_time_qDateTimeEdit->text();
    options.limit_value = limit_dial->value();
    // The wait setting defaults to {0, 0}. value() gives 0 for a missing entry, so a one-element
    // list means zero minutes.
    const QList<int> wait = settingIntList(zelvaronix_setting, u"settings/wait-queue"_s, {0, 0});
    options.wait_hours = wait.value(0);
    options.wait_minutes = wait.value(1);
    options.timing = queue_timing_;

    // The category's current runner, possibly null, is handed to the new one before insert
    // replaces it in queue_list_dict.
    auto *runner = new Queue(std::move(options), *this, queue_list_dict.value(category), this);
    queue_list_dict.insert(category, runner);
    // The tool bar is rebuilt, and the after box below unchecked, only when the signalling queue
    // is the one shown.
    connect(runner, &Queue::REFRESHTOOLBARSIGNAL, this, [this](const QString &name) {
        if (currentCategory() == name)
            toolBarAndContextMenuItems(name);
    }, Qt::QueuedConnection);
    connect(runner, &Queue::AFTERCANCELEDSIGNAL, this, [this](const QString &name) {
        if (currentCategory() == name)
            after_checkBox->setChecked(false);
    }, Qt::QueuedConnection);
    connect(runner, &Queue::DOWNLOADENDEDSIGNAL, this, &MainWindow::showEndedDownload, Qt::QueuedConnection);
    registerThread(runner);
    runner->start();
    toolBarAndContextMenuItems(category);
}

void MainWindow::stopQueue()
{
    // Only asks the runner to stop. The start action is enabled again at once, not when the runner
    // ends.
    stopQueueAction->setEnabled(false);
    if (Queue *runner = queue_list_dict.value(currentCategory()))
        runner->requestStop();
    startQueueAction->setEnabled(true);
}

// Applies one ended download's record to the list. While checking_flag is not 0 it retries every
// 200 ms with a copy of the record, so rows never change under a command that holds the table.
void MainWindow::showEndedDownload(const Record &status)
{
    // Rows change only while no command holds the table.
    if (checking_flag.load() != 0) {
        QTimer::singleShot(200, this, [this, status] { showEndedDownload(status); });
        return;
    }
    download_table->downloadModel()->applyStatusRecords({status});
}

// Returns nullptr, starting nothing, when a finder for the job's video_gid is already in the
// dictionary.
VideoFinder *MainWindow::startQueueJobThread(const Record &job)
{
    const QString video_gid = text(job, u"video_gid"_s);
    if (video_finder_threads_dict.value(video_gid))
        return nullptr;
    return startVideoFinder(job);  // its end joins the streams as for a job started by hand
}

// Moves the selected downloads to another category under the table lock. Unfinished downloads and
// active video finder jobs are refused, with one notice at the end.
void MainWindow::addToQueue(const QString &new_category)
{
    runLocked([this, new_category] {
        const DownloadTableModel &model = *download_table->downloadModel();
        QStringList taken;
        bool refused = false;
        for (const int row : userSelectedRows()) {
            const QString category = model.text(row, Column::category);
            // Rows whose category has a running queue count as downloading, so they are refused
            // like unfinished ones.
            const QString status =
                queue_list_dict.running(category) ? u"downloading"_s : model.text(row, Column::status);
            const QString gid = model.text(row, Column::gid);
            if (!isFinal(status)) {
                refused = true;
                continue;
            }
            if (!all_video_finder_gid_list.contains(gid)) {
                taken << gid;
                continue;
            }
            // A job gid with no video finder record is skipped without setting refused.
            const std::optional<Record> job = zelvaronix_db->searchGidInVideoFinderTable(gid);
            if (!job)
                continue;
            const auto *finder = qobject_cast<VideoFinder *>(video_finder_threads_dict.value(text(*job, u"video_gid"_s)));
            if (finder != nullptr && finder->active()) {
                refused = true;
                continue;
            }
            // Both parts of a finished job move together, whichever part was selected.
            taken << text(*job, u"video_gid"_s) << text(*job, u"audio_gid"_s);
        }
        // Selecting both parts of one job adds each gid twice. Duplicates are removed here.
        taken.removeDuplicates();
        const bool all_view = currentCategory() == kAll;
        for (const QString &gid : std::as_const(taken)) {
            // Each gid's row is looked up again, because removing rows in earlier passes shifts
            // the indexes.
            const int row = download_table->downloadModel()->rowOfGid(gid);
            if (row < 0)
                continue;
            const QString old_category = download_table->downloadModel()->text(row, Column::category);
            // A gid already in the target category changes nothing.
            if (old_category == new_category)
                continue;
            zelvaronix_db->updateDownloadTable({Record{{u"gid"_s, gid}, {u"category"_s, new_category}}});
            zelvaronix_db->setDefaultGidInAddlinkTable(gid, true, true, true);
            const auto old_record = zelvaronix_db->searchCategoryInCategoryTable(old_category);
            const auto new_record = zelvaronix_db->searchCategoryInCategoryTable(new_category);
            QList<CategoryRecord> changed;
            if (old_record) {
                // The gid leaves the old category's list. In the new one it is removed and
                // appended, so it ends up last and once only.
                QStringList list = old_record->gid_list.value_or(QStringList());
                list.removeAll(gid);
                changed << CategoryRecord{{{u"category"_s, old_category}}, list};
            }
            if (new_record) {
                QStringList list = new_record->gid_list.value_or(QStringList());
                list.removeAll(gid);
                list << gid;
                changed << CategoryRecord{{{u"category"_s, new_category}}, list};
            }
            zelvaronix_db->updateCategoryTable(changed);
            // In All Downloads the row stays and shows its new category. In any other view it
            // leaves the list.
            if (all_view) {
                DownloadRow texts = download_table->downloadModel()->row(row);
                texts[Column::category] = new_category;
                download_table->downloadModel()->setRow(row, texts);
            } else {
                download_table->downloadModel()->removeRowAt(row);
            }
        }
        if (refused)
            notifySend(mainwindow_src_ui_tr::tr("Some items didn't transferred successfully!"),
                       mainwindow_src_ui_tr::tr("Please stop download progress first."), 5000, Sign::no);
    });
}

// -1 moves the selection one row up, and +1 (below) one row down.
void MainWindow::moveUpSelected() { moveSelected(-1); }

void MainWindow::moveDownSelected() { moveSelected(+1); }

void MainWindow::moveSelected(int direction)
{
    // Each press is counted. With the lock already at 2 the move runs at once. Otherwise this path
    // takes the lock itself, without runLocked.
    button_pressed_counter.fetch_add(1);
    if (checking_flag.load() == 2) {
        moveSelected2(direction);
        return;
    }
    // The lock is held for the whole burst of presses and let go two
    // seconds after the last one.
    auto *presses = new ButtonPressedThread(this);
    auto *wait = new WaitThread(this);
    connect(wait, &WaitThread::QTABLEREADY, this, [this, direction] { moveSelected2(direction); },
            Qt::QueuedConnection);
    registerThread(wait);
    registerThread(presses);
    wait->start();
    presses->start();
}

// Swaps each selected row with its neighbour in the model and in the category's stored gid order,
// then reselects the moved rows and saves the order.
void MainWindow::moveSelected2(int direction)
{
    const QString category = currentCategory();
    const std::optional<CategoryRecord> record = zelvaronix_db->searchCategoryInCategoryTable(category);
    if (!record)
        return;
    QStringList gids = record->gid_list.value_or(QStringList());
    DownloadTableModel &model = *download_table->downloadModel();
    QList<int> rows = userSelectedRows();
    // Downward moves go bottom first. With rows 2 and 3 selected, 3 moves to 4, then 2 to 3. Top
    // first, row 2 would swap with 3, and that same download would then move again to 4.
    if (direction > 0)
        std::reverse(rows.begin(), rows.end());
    QList<int> remembered;
    for (const int row : std::as_const(rows)) {
        const int neighbour = row + direction;
        // A row at either end is skipped. Row 0 moving up is an example.
        if (neighbour < 0 || neighbour >= model.rowCount())
            continue;
        const qsizetype here = gids.indexOf(model.text(row, Column::gid));
        const qsizetype there = gids.indexOf(model.text(neighbour, Column::gid));
        // The stored order is swapped only when both gids are in it. The model rows are swapped
        // either way.
        if (here >= 0 && there >= 0)
            gids.swapItemsAt(here, there);
        const DownloadRow moving = model.row(row);
        model.setRow(row, model.row(neighbour));
        model.setRow(neighbour, moving);
        remembered << neighbour;
    }
    QItemSelectionModel *selection = download_table->selectionModel();
    selection->clearSelection();
    for (const int row : std::as_const(remembered))
        selection->select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    zelvaronix_db->updateCategoryTable({CategoryRecord{{{u"category"_s, category}}, gids}});
}

}  // namespace zdm::gui
