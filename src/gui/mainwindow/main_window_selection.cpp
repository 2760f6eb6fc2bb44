// The selection: which rows are selected, the actions the first of them
// allows (checked every 0.2 s), the job panel of a video-and-audio job, the
// icons of single and multiple selection, and the operations behind the
// download actions.

#include "mainwindow/main_window.h"

#include "media/video_finder.h"
#include "resources/translation_contexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace zdm::gui {

void MainWindow::connectCommands()
{
    // Every action from actionEntries is handed to action_gate_ in one list before the handlers
    // are connected.
    QList<QAction *> actions;
    for (const ActionEntry &entry : actionEntries())
        actions << entry.action;
    action_gate_.watch(actions);
    // The three actions that open a window get a second lambda that is true only when the matching
    // window maker is set.
    connectOperation(addlinkAction, [this] { addLinkButtonPressed(); },
                     [this] { return bool(window_makers_.add_link); });
    connectOperation(resumeAction, [this] { resumeButtonPressed(); });
    connectOperation(pauseAction, [this] { pauseButtonPressed(); });
    connectOperation(stopAction, [this] { stopButtonPressed(); });
    connectOperation(propertiesAction, [this] { propertiesButtonPressed(); },
                     [this] { return bool(window_makers_.properties); });
    connectOperation(progressAction, [this] { progressButtonPressed(); },
                     [this] { return bool(window_makers_.progress); });
}

// All other selection helpers go through this list, so they share its order.
QList<int> MainWindow::userSelectedRows() const { return download_table->selectedRowNumbers(); }

std::optional<int> MainWindow::selectedRow() const
{
    const QList<int> rows = userSelectedRows();
    // The first entry of the list, or nullopt when nothing is selected.
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void MainWindow::checkSelectedRow()
{
    // Called every 0.2 s, so each step compares before changing anything.
    action_gate_.refresh();
    const QList<int> rows = userSelectedRows();
    const bool multiple = rows.size() > 1;
    // The icons are swapped only when the selection passes between one row and several, not on
    // every check.
    if (multiple != multi_items_selected) {
        multi_items_selected = multiple;
        selectDownloads();
    }
    // With no selection the row-dependent actions are disabled and the job panel is hidden; remove
    // and delete are not part of this list.
    if (rows.isEmpty()) {
        for (QAction *action : {progressAction, resumeAction, stopAction, pauseAction, propertiesAction,
                                openDownloadFolderAction, openFileAction, moveSelectedDownloadsAction})
            action->setEnabled(false);
        video_finder_widget->hide();
        return;
    }
    const DownloadTableModel &model = *download_table->downloadModel();
    const int row = rows.first();
    const QString link = model.text(row, Column::link);
    // The link is shown only when it differs from the current message, so the message is not reset
    // on every check.
    if (statusbar->currentMessage() != link)
        statusbar->showMessage(link);
    removeSelectedAction->setEnabled(true);
    deleteSelectedAction->setEnabled(true);

    // The action states come from the first selected row only, even when several rows are
    // selected.
    const DownloadActionStates states =
        downloadActionStates(model.text(row, Column::status), model.text(row, Column::category));
    const std::pair<QAction *, std::optional<bool>> settings[] = {
        {resumeAction, states.resume},         {pauseAction, states.pause},
        {stopAction, states.stop},             {propertiesAction, states.properties},
        {progressAction, states.progress},     {openDownloadFolderAction, states.open_folder},
        {openFileAction, states.open_file},    {moveSelectedDownloadsAction, states.move_files}};
    // An empty optional leaves that action's enabled state as it already is.
    for (const auto &[action, state] : settings) {
        if (state)
            action->setEnabled(*state);
    }

    const QString gid = model.text(row, Column::gid);
    // The job panel shows only when exactly one row is selected and its gid belongs to a
    // video-finder job.
    if (rows.size() == 1 && all_video_finder_gid_list.contains(gid))
        showVideoFinderPanel(gid);
    else
        video_finder_widget->hide();
}

void MainWindow::showVideoFinderPanel(const QString &gid)
{
    video_finder_widget->show();
    // Pause is disabled for a video-finder job whenever its panel is shown.
    pauseAction->setEnabled(false);
    // The n-th video gid pairs with the n-th audio gid.
    qsizetype pair = all_video_finder_video_gid_list.indexOf(gid);
    // The gid may be either part of the job: for example a gid at index 2 of the audio list pairs
    // with index 2 of the video list.
    if (pair < 0)
        pair = all_video_finder_audio_gid_list.indexOf(gid);
    // With no valid pair the function returns here, leaving the panel shown with the labels it had
    // before.
    if (pair < 0 || pair >= all_video_finder_video_gid_list.size() || pair >= all_video_finder_audio_gid_list.size())
        return;
    const QString video_gid = all_video_finder_video_gid_list.at(pair);
    const QString audio_gid = all_video_finder_audio_gid_list.at(pair);
    const DownloadTableModel &model = *download_table->downloadModel();
    const int video_row = model.rowOfGid(video_gid);
    const int audio_row = model.rowOfGid(audio_gid);
    // A part whose row is no longer in the table keeps its previous label.
    if (video_row >= 0)
        video_label->setText(mainwindow_src_ui_tr::tr("<b>Video file status: </b>") +
                             model.text(video_row, Column::percent) + mainwindow_src_ui_tr::tr(" downloaded"));
    if (audio_row >= 0)
        audio_label->setText(mainwindow_src_ui_tr::tr("<b>Audio file status: </b>") +
                             model.text(audio_row, Column::percent) + mainwindow_src_ui_tr::tr(" downloaded"));

    QString status_word = u"Not Active"_s;
    QString muxing_word = u"Not Active"_s;
    bool muxing_button = false;
    // With a finder thread for the job, an active finder shows "Active" and hides the muxing
    // button; an idle one shows the button only when both parts completed.
    if (auto *finder = qobject_cast<VideoFinder *>(video_finder_threads_dict.value(video_gid))) {
        if (finder->active()) {
            status_word = u"Active"_s;
        } else {
            muxing_button = finder->videoCompleted() && finder->audioCompleted();
        }
        switch (finder->muxing()) {
        case MuxingState::No: muxing_word = u"Not Active"_s; break;
        case MuxingState::Started: muxing_word = u"Started"_s; break;
        case MuxingState::Error: muxing_word = u"Error"_s; break;
        case MuxingState::Complete: muxing_word = u"Complete"_s; break;
        }
    } else {
        // With no finder thread, the button shows only when both rows are still in the table and
        // both are "complete".
        muxing_button = video_row >= 0 && audio_row >= 0 &&
                        model.text(video_row, Column::status) == u"complete"_s &&
                        model.text(audio_row, Column::status) == u"complete"_s;
    }
    muxing_pushButton->setVisible(muxing_button);
    video_finder_status_label->setText(mainwindow_src_ui_tr::tr("<b>Status: </b>") + status_word);
    muxing_status_label->setText(mainwindow_src_ui_tr::tr("<b>Muxing status: </b>") + muxing_word);
}

void MainWindow::selectDownloads()
{
    // The toolbar and context menu are rebuilt for the shown category before the icons are set.
    toolBarAndContextMenuItems(currentCategory());
    const bool multiple = multi_items_selected;
    setActionIconName(removeSelectedAction, multiple ? u"multi_remove"_s : u"remove"_s);
    setActionIconName(deleteSelectedAction, multiple ? u"multi_trash"_s : u"trash"_s);
    setActionIconName(moveUpSelectedAction, multiple ? u"multi_up"_s : u"up"_s);
    setActionIconName(moveDownSelectedAction, multiple ? u"multi_down"_s : u"down"_s);
    // Properties is hidden while several rows are selected.
    propertiesAction->setVisible(!multiple);
}

}  // namespace zdm::gui
