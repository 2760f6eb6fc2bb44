/*
 * Extends the general progress form for a video-and-audio job. Its constructor adds a "Status" tab
 * holding three labels in a column and makes that tab current, then hides the speed-limit frame
 * and the pause and resume buttons. It uses progress_tabWidget, limit_frame and both buttons
 * freely because the ProgressWindow_Ui base constructor has already built them by the time this
 * body runs.
 */
#include "forms/video_finder_progress_ui.h"

#include "forms/form_builders.h"
#include "resources/translation_contexts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zdm::gui {

VideoFinderProgressWindow_Ui::VideoFinderProgressWindow_Ui(QSettings &settings, MainWindow &main_window,
                                                           QWidget *parent)
    : ProgressWindow_Ui(settings, main_window, parent)
{
    setObjectName(QStringLiteral("VideoFinderProgressWindow_Ui"));
    status_tab = new QWidget(progress_tabWidget);
    status_tab->setObjectName(QStringLiteral("status_tab"));
    auto *layout = new QVBoxLayout(status_tab);
    video_status_label = form::addLabel(status_tab, layout, "video_status_label",
                                        video_finder_progress_ui_tr::tr("<b>Video file status: </b>"),
                                        video_finder_progress_ui_tr::tr("Video file status: "));
    audio_status_label = form::addLabel(status_tab, layout, "audio_status_label",
                                        video_finder_progress_ui_tr::tr("<b>Audio file status: </b>"),
                                        video_finder_progress_ui_tr::tr("Audio file status: "));
    muxing_status_label = form::addLabel(status_tab, layout, "muxing_status_label",
                                         video_finder_progress_ui_tr::tr("<b>Mixing status: </b>"),
                                         video_finder_progress_ui_tr::tr("Mixing status: "));
    // The stretch takes the spare height, so the three status labels stay together at the top of
    // the tab.
    layout->addStretch(1);
    progress_tabWidget->addTab(status_tab, video_finder_progress_ui_tr::tr("Status"));
    // Making the new tab current means the window opens on the status labels rather than on the
    // base form's first tab.
    progress_tabWidget->setCurrentWidget(status_tab);

    // These widgets are only hidden, not deleted, so base-class code that still reaches them keeps
    // working.
    limit_frame->hide();
    pause_pushButton->hide();
    resume_pushButton->hide();
}

}  // namespace zdm::gui
