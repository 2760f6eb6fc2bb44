#include "forms/video_finder_progress_ui.h"

#include "forms/form_builders.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zdm::gui {

namespace {

QString tr_(const char *text) { return QCoreApplication::translate("video_finder_progress_ui_tr", text); }

}  // namespace

VideoFinderProgressWindow_Ui::VideoFinderProgressWindow_Ui(QSettings &settings, MainWindow &main_window,
                                                           QWidget *parent)
    : ProgressWindow_Ui(settings, main_window, parent)
{
    setObjectName(QStringLiteral("VideoFinderProgressWindow_Ui"));
    status_tab = new QWidget(progress_tabWidget);
    status_tab->setObjectName(QStringLiteral("status_tab"));
    auto *layout = new QVBoxLayout(status_tab);
    video_status_label = form::addLabel(status_tab, layout, "video_status_label", tr_("<b>Video file status: </b>"),
                                        tr_("Video file status: "));
    audio_status_label = form::addLabel(status_tab, layout, "audio_status_label", tr_("<b>Audio file status: </b>"),
                                        tr_("Audio file status: "));
    muxing_status_label = form::addLabel(status_tab, layout, "muxing_status_label", tr_("<b>Mixing status: </b>"),
                                         tr_("Mixing status: "));
    layout->addStretch(1);
    progress_tabWidget->addTab(status_tab, tr_("Status"));
    progress_tabWidget->setCurrentWidget(status_tab);

    limit_frame->hide();
    pause_pushButton->hide();
    resume_pushButton->hide();
}

}  // namespace zdm::gui
