// Sorting the shown category and clearing the whole list. A sort is not
// only a view: the new order is the category's list, so it lasts after a
// restart and, for a queue, is the order of its next run.

#include "mainwindow/main_window.h"

#include "engine/download_session.h"
#include "mainwindow/sort_keys.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStandardItemModel>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The order of `key`: ascending, or largest first.
template <typename Key>
std::function<bool(const DownloadRow &, const DownloadRow &)> by(Key key, bool largest_first)
{
    // largest_first swaps the operands: with sizes 10 and 20 it returns true for (20, 10), so 20
    // comes first. Equal keys give false both ways, which lets stable_sort keep their order.
    return [key, largest_first](const DownloadRow &a, const DownloadRow &b) {
        return largest_first ? key(b) < key(a) : key(a) < key(b);
    };
}

}  // namespace

void MainWindow::connectListCommands()
{
    // Each sort action passes a key and a direction to sortRows through by.
    connectOperation(sort_file_name_Action, [this] { sortByName(); });
    connectOperation(sort_file_size_Action, [this] { sortBySize(); });
    connectOperation(sort_download_status_Action, [this] { sortByStatus(); });
    connectOperation(sort_first_try_date_Action, [this] { sortByFirstTry(); });
    connectOperation(sort_last_try_date_Action, [this] { sortByLastTry(); });
    connectOperation(clearAction, [this] { clearDownloadList(); });
    connectOperation(removeSelectedAction, [this] { removeSelected(); });
    connectOperation(deleteSelectedAction, [this] { deleteSelected(); });
    connectOperation(openFileAction, [this] { openFile(); });
    connectOperation(openDownloadFolderAction, [this] { openDownloadFolder(); });
    connectOperation(openDefaultDownloadFolderAction, [this] { openDefaultDownloadFolder(); });
    connectOperation(moveSelectedDownloadsAction, [this] { moveSelectedDownloads(); });
    // A double click on a row opens its file, exactly as the Open File action does.
    connect(download_table, &QAbstractItemView::doubleClicked, this, [this] { openFile(); });
}

void MainWindow::sortByName()
{
    // Names sort ascending; the size and both date sorts below pass true and put the largest key
    // first.
    sortRows(by([](const DownloadRow &row) { return row.at(Column::file_name); }, false));
}

void MainWindow::sortBySize()
{
    // sizeSortKey turns the size text into something that orders by value rather than as text.
    sortRows(by([](const DownloadRow &row) { return sizeSortKey(row.at(Column::size)); }, true));
}

void MainWindow::sortByStatus()
{
    // statusSortKey decides the order of statuses; the sort is ascending on that key.
    sortRows(by([](const DownloadRow &row) { return statusSortKey(row.at(Column::status)); }, false));
}

void MainWindow::sortByFirstTry()
{
    sortRows(by([](const DownloadRow &row) { return dateSortKey(row.at(Column::first_try_date)); }, true));
}

void MainWindow::sortByLastTry()
{
    sortRows(by([](const DownloadRow &row) { return dateSortKey(row.at(Column::last_try_date)); }, true));
}

// Copies every row, sorts the copy, puts it back into the model, and writes the new order as the
// category's gid list when the category has a record.
void MainWindow::sortRows(const std::function<bool(const DownloadRow &, const DownloadRow &)> &before)
{
    runLocked([this, before] {
        DownloadTableModel &model = *download_table->downloadModel();
        std::vector<DownloadRow> rows;
        rows.reserve(static_cast<size_t>(model.rowCount()));
        for (int row = 0; row < model.rowCount(); ++row)
            rows.push_back(model.row(row));
        // stable_sort keeps the earlier order among equal keys, so sorting by name and then by
        // status leaves each status group in name order.
        std::stable_sort(rows.begin(), rows.end(), before);

        // The list holds the table bottom up; gids of the list that have no
        // row keep their places below the sorted ones.
        const QString category = currentCategory();
        const std::optional<CategoryRecord> record = zelvaronix_db->searchCategoryInCategoryTable(category);
        QStringList gids;
        // The gids are read from the last sorted row to the first, to match the bottom-up list.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            gids << it->at(Column::gid);
        QStringList list;
        for (const QString &gid : record ? record->gid_list.value_or(QStringList()) : QStringList()) {
            if (!gids.contains(gid))
                list << gid;
        }
        // For example, a stored list [X, A, B] where X has no row, with rows sorted to B, A,
        // becomes [X, A, B].
        list << gids;
        model.setRows(std::move(rows));
        // Without a category record the model still shows the new order, but nothing is stored.
        if (record)
            zelvaronix_db->updateCategoryTable({CategoryRecord{{{u"category"_s, category}}, list}});
    });
}

void MainWindow::clearDownloadList()
{
    runLocked([this] {
        // Any active download in the database, any session not yet closed, or any running queue
        // refuses the clear.
        bool busy = !zelvaronix_db->findActiveDownloads().isEmpty();
        for (const SessionRecord &record : download_sessions_list_.snapshot())
            busy = busy || !record.download_session->closeStatus();
        for (const Queue *runner : queue_list_dict.all())
            busy = busy || runner->isRunning();
        if (busy) {
            QMessageBox box(QMessageBox::NoIcon, mainwindow_src_ui_tr::tr("Error!"),
                            mainwindow_src_ui_tr::tr("Stop all downloads first!"), QMessageBox::Ok, this);
            box.setObjectName(u"clear_refused_messageBox"_s);
            box.exec();
            return;
        }
        // Both databases are reset before the tree and table are cleared.
        zelvaronix_db->resetDataBase();
        temp_db->resetDataBase();
        // The stored index is dropped first, so it cannot point at a category row removed below.
        current_category_tree_index = QModelIndex();
        // The first three category rows stay; every row after them is removed from the end.
        while (category_tree_model->rowCount() > 3)
            category_tree_model->removeRow(category_tree_model->rowCount() - 1);
        download_table->downloadModel()->setRows({});
        // Runs under this grant, after this half.
        categoryTreeSelected(category_tree_model->index(0, 0));
    });
}

}  // namespace zdm::gui
