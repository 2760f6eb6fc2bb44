// The windows of one download: its progress window and its properties
// dialog, and the category the list shows after the dialog has saved.

#include "mainwindow/main_window.h"

#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// For a gid in all_video_finder_gid_list, the job's video and audio gids replace `gids`, so one
// job window is registered under both parts; if the job record is missing, `gids` stays as the
// single gid.
void MainWindow::progressBarOpen(const QString &gid)
{
    ProgressView *view = nullptr;
    QStringList gids{gid};
    if (all_video_finder_gid_list.contains(gid)) {
        if (const auto job = zelvaronix_db->searchGidInVideoFinderTable(gid))
            gids = QStringList{text(*job, u"video_gid"_s), text(*job, u"audio_gid"_s)};
        if (window_makers_.video_progress)
            view = window_makers_.video_progress(*this, gids);
    } else if (window_makers_.progress) {
        view = window_makers_.progress(*this, gid);
    }
    // The view is registered under every gid in `gids` before the null check, so a maker that
    // returns null still reaches progress_windows_.add.
    progress_windows_.add(gids, view);
    if (view == nullptr)
        return;
    // The new window is shown or hidden according to settings/show-progress, with true as the
    // default argument.
    view->window()->setVisible(settingFlag(zelvaronix_setting, u"settings/show-progress"_s, true));
}

// An existing window is shown, raised and focused. Otherwise a new one opens only when
// `open_when_missing` is set; propertiesButtonPressed passes false, so a busy job never gets a new
// window from there.
void MainWindow::raiseProgressWindow(const QString &gid, bool open_when_missing)
{
    if (QWidget *window = progress_windows_.window(gid)) {
        window->show();
        window->raise();
        window->activateWindow();
    } else if (open_when_missing) {
        progressBarOpen(gid);
    }
}

// Does nothing without a selected row. A known window toggles its visibility; an unknown gid gets
// a new window.
void MainWindow::progressButtonPressed()
{
    const auto row = selectedRow();
    if (!row)
        return;
    const QString gid = download_table->downloadModel()->text(*row, Column::gid);
    if (QWidget *window = progress_windows_.window(gid))
        window->setVisible(!window->isVisible());
    else
        progressBarOpen(gid);
}

void MainWindow::propertiesButtonPressed()
{
    // The action is disabled before the checks, so it stays disabled on every return path below.
    propertiesAction->setEnabled(false);
    const auto row = selectedRow();
    if (!row || !window_makers_.properties)
        return;
    const QString gid = download_table->downloadModel()->text(*row, Column::gid);
    std::optional<Record> job;
    if (all_video_finder_gid_list.contains(gid)) {
        job = zelvaronix_db->searchGidInVideoFinderTable(gid);
        // A job whose record has checking "yes" is still being worked on. Instead of opening a
        // dialog, this shows a warning for 10000 ms and brings forward only an already open
        // progress window.
        if (job && text(*job, u"checking"_s) == u"yes"_s) {
            notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                       mainwindow_src_ui_tr::tr("be patient!"), 10000, Sign::warning);
            raiseProgressWindow(gid, false);
            return;
        }
    }
    // `job` stays empty for a plain download, or when its video-finder record is missing.
    QWidget *dialog = window_makers_.properties(*this, gid, job);
    if (dialog == nullptr)
        return;
    propertieswindows_list.append(dialog);
    dialog->show();
}

void MainWindow::propertiesCallback(const Record &, const QString &, const QString &category,
                                    const std::optional<Record> &)
{
    // The dialog has written its changes; the list shows the category chosen there.
    runLocked([this, category] { showCategory(category); });
}

// A category with no item in the tree does nothing. Otherwise the tree selection always moves to
// it. The stored index, the download table and the tool bar are rebuilt only when
// currentCategory() still reports a different category.
void MainWindow::showCategory(const QString &category)
{
    const QList<QStandardItem *> found = category_tree_model->findItems(category);
    if (found.isEmpty())
        return;
    const QModelIndex index = found.first()->index();
    category_tree->setCurrentIndex(index);
    if (currentCategory() == category)
        return;
    current_category_tree_index = index;
    fillDownloadTable(category);
    toolBarAndContextMenuItems(category);
}

}  // namespace zdm::gui
