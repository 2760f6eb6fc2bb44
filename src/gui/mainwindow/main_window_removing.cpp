// Removing downloads from the list (with their unfinished data), deleting
// them with their files, opening a finished file or its folder, opening the
// default download folder and moving finished files to another folder.

#include "mainwindow/main_window.h"

#include "mainwindow/removal_threads.h"
#include "mainwindow/status_texts.h"
#include "media/video_finder.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/osCommands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace zdm::gui {

bool MainWindow::confirmWithWarning(const QString &key, const QString &question)
{
    // When the flag stored under key is off, as the "no" written below makes it, no box is shown
    // and the caller goes on as if Yes had been clicked.
    if (!settingFlag(zelvaronix_setting, key, true))
        return true;
    QMessageBox box(QMessageBox::Warning, QString(), question, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(u"warning_messageBox"_s);
    box.setInformativeText(mainwindow_src_ui_tr::tr("<center>Do you want to continue?</center>"));
    // The checkbox is parented to the box, so it is destroyed with the box when this function
    // returns; its state is read before that.
    auto *dont_show = new QCheckBox(mainwindow_src_ui_tr::tr("don't show this message again"), &box);
    dont_show->setAccessibleName(dont_show->text());
    box.setCheckBox(dont_show);
    const int answer = box.exec();
    // The choice is stored even when the answer is No, so later calls with this key skip the
    // question and return true; sync writes it at once.
    if (dont_show->isChecked()) {
        zelvaronix_setting.setValue(key, u"no"_s);
        zelvaronix_setting.sync();
    }
    return answer == QMessageBox::Yes;
}

// Removing asks nothing and passes false, so files stay on disk and only the list entries and
// their unfinished data go.
void MainWindow::removeSelected() { removeOrDelete(false); }

void MainWindow::deleteSelected()
{
    // Choosing No, or closing the box, returns before anything is removed.
    if (!confirmWithWarning(
            u"MainWindow/delete-warning"_s,
            mainwindow_src_ui_tr::tr("<b><center>This operation will delete                     downloaded files from "
                                     "your hard disk<br>PERMANENTLY!</center></b>")))
        return;
    removeOrDelete(true);
}

// Two passes under runLocked: the first checks each selected row and collects gids, the second
// removes each collected row from the model and starts one DeleteThingsThatAreNoLongerNeededThread
// per gid.
void MainWindow::removeOrDelete(bool delete_files)
{
    runLocked([this, delete_files] {
        DownloadTableModel &model = *download_table->downloadModel();
        QStringList taken;
        QStringList job_members;
        for (const int row : userSelectedRows()) {
            const QString category = model.text(row, Column::category);
            const QString gid = model.text(row, Column::gid);
            // A row in a queue category other than single downloads is refused while that queue
            // runs; a notice names the category and the next row is checked.
            if (category != QLatin1String(kSingleDownloads) && queue_list_dict.running(category)) {
                notifySend(mainwindow_src_ui_tr::tr("Operation was not successful!"),
                           (delete_files ? mainwindow_src_ui_tr::tr("Please stop the following category first: ")
                                         : mainwindow_src_ui_tr::tr(
                                               "Operation was not successful! Please stop the following category "
                                               "first: ")) +
                               category,
                           5000, Sign::fail);
                continue;
            }
            // A video-finder row takes both the video and the audio gid of its job, even if only
            // one of the two rows was selected; job_members marks them as parts of one job for the
            // thread.
            if (all_video_finder_gid_list.contains(gid)) {
                const std::optional<Record> job = zelvaronix_db->searchGidInVideoFinderTable(gid);
                // With no video-finder record for the gid, the row is skipped without a notice.
                if (!job)
                    continue;
                const QString video_gid = text(*job, u"video_gid"_s);
                const auto *finder = qobject_cast<VideoFinder *>(video_finder_threads_dict.value(video_gid));
                if (finder != nullptr && finder->active()) {
                    notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                               mainwindow_src_ui_tr::tr("be patient!"), 10000, Sign::warning);
                    continue;
                }
                const QString audio_gid = text(*job, u"audio_gid"_s);
                taken << video_gid << audio_gid;
                job_members << video_gid << audio_gid;
            } else if (isFinal(model.text(row, Column::status))) {
                taken << gid;
            } else {
                // A row that is neither a video-finder job nor in a final status is left in place,
                // and the user is told to stop it first.
                notifySend(mainwindow_src_ui_tr::tr("Operation was not successful!"),
                           (delete_files ? mainwindow_src_ui_tr::tr("Stop the following download first: ")
                                         : mainwindow_src_ui_tr::tr("Please stop the following download first: ")) +
                               model.text(row, Column::file_name),
                           5000, Sign::fail);
            }
        }
        // Selecting both rows of one video-and-audio job adds the pair twice; without this, two
        // threads would be started for the same gid.
        taken.removeDuplicates();
        for (const QString &gid : std::as_const(taken)) {
            // Rows are looked up again by gid because each removeRowAt shifts the rows below it,
            // and a partner gid of a job may have no row at all.
            const int row = model.rowOfGid(gid);
            if (row < 0)
                continue;
            // The item copies its texts from the row before the row is removed, since the thread
            // works from this copy alone.
            DeleteThingsThatAreNoLongerNeededThread::Item item{gid,
                                                               model.text(row, Column::file_name),
                                                               model.text(row, Column::status),
                                                               model.text(row, Column::category),
                                                               delete_files,
                                                               job_members.contains(gid)};
            model.removeRowAt(row);
            // The thread is parented to the window and registered before it starts.
            auto *thread =
                new DeleteThingsThatAreNoLongerNeededThread(std::move(item), download_sessions_list_, *zelvaronix_db,
                                                            *this, this);
            registerThread(thread);
            thread->start();
        }
    });
}

std::optional<QString> MainWindow::finishedFileOfSelection()
{
    // Only the first selected row counts, and only a row whose status is exactly "complete"; other
    // rows return nullopt without a notice.
    const auto row = selectedRow();
    const DownloadTableModel &model = *download_table->downloadModel();
    if (!row || model.text(*row, Column::status) != u"complete"_s)
        return std::nullopt;
    const QString gid = model.text(*row, Column::gid);
    // A gid that still has a record in the video-finder table is refused with the in-progress
    // warning, whatever state that job is in.
    if (zelvaronix_db->searchGidInVideoFinderTable(gid)) {
        notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                   mainwindow_src_ui_tr::tr("be patient!"), 10000, Sign::warning);
        return std::nullopt;
    }
    const auto request = zelvaronix_db->searchGidInAddLinkTable(gid, ZelvaronixDB::Passwords::Left);
    // Without a record the path stays empty, which is not a file, so the "Not Found" notice is
    // shown with an empty title.
    const QString path = request ? text(*request, u"download_path"_s) : QString();
    if (!QFileInfo(path).isFile()) {
        notifySend(path, mainwindow_src_ui_tr::tr("Not Found"), 5000, Sign::warning);
        return std::nullopt;
    }
    return path;
}

void MainWindow::openFile()
{
    if (const auto path = finishedFileOfSelection())
        osCommands::xdgOpen(*path, osCommands::OpenKind::File, osCommands::OpenKind::File);
}

void MainWindow::openDownloadFolder()
{
    if (const auto path = finishedFileOfSelection())
        osCommands::xdgOpen(*path, osCommands::OpenKind::Folder, osCommands::OpenKind::File);
}

void MainWindow::openDefaultDownloadFolder()
{
    // Re-reads the settings first, so a download folder changed since they were last read is used.
    zelvaronix_setting.sync();
    const QString folder = settingText(zelvaronix_setting, u"settings/download_path"_s);
    // An empty path or one that is not a directory gets the "Not Found" notice, which shows the
    // path as given, possibly empty.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        osCommands::xdgOpen(folder, osCommands::OpenKind::Folder, osCommands::OpenKind::Folder);
    else
        notifySend(folder, mainwindow_src_ui_tr::tr("Not Found"), 5000, Sign::warning);
}

void MainWindow::moveSelectedDownloads()
{
    // The dialog opens at the last folder moved to, or at the default download folder when none
    // has been stored yet.
    QString start = settingText(zelvaronix_setting, u"MainWindow/moving_path"_s);
    if (start.isEmpty())
        start = settingText(zelvaronix_setting, u"settings/download_path"_s);
    QFileDialog dialog(this, mainwindow_src_ui_tr::tr("Select a directory"), start);
    dialog.setObjectName(u"moving_fileDialog"_s);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Cancelling the dialog or getting no selection returns before anything is stored or moved.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString folder = dialog.selectedFiles().constFirst();
    // The chosen folder is stored before the rows are checked, so the next dialog opens there even
    // if nothing in this selection could move.
    zelvaronix_setting.setValue(u"MainWindow/moving_path"_s, QDir::toNativeSeparators(folder));
    zelvaronix_setting.sync();

    const DownloadTableModel &model = *download_table->downloadModel();
    QStringList gids;
    for (const int row : userSelectedRows()) {
        // Only rows whose status is exactly "complete" are moved; each other row gets its own
        // failure notice.
        if (model.text(row, Column::status) == u"complete"_s)
            gids << model.text(row, Column::gid);
        else
            notifySend(
                mainwindow_src_ui_tr::tr("Operation was not successful! Following download must be completed first: "),
                model.text(row, Column::file_name), 5000, Sign::fail);
    }
    // The thread is started even when no selected row was complete and gids is empty.
    auto *thread = new MoveThread(gids, folder, *zelvaronix_db, *this, this);
    registerThread(thread);
    thread->start();
}

}  // namespace zdm::gui
