#pragma once
// The progress window of a video-and-audio job: the progress window's form
// with a "Status" tab for the video part, the audio part and the muxing,
// and without the speed dial, "Pause" and "Resume" (a media download can
// be neither paused nor slowed).

#include "forms/progress_ui.h"

namespace zdm::gui {

class VideoFinderProgressWindow_Ui : public ProgressWindow_Ui {
    Q_OBJECT
public:
    VideoFinderProgressWindow_Ui(QSettings &settings, MainWindow &main_window, QWidget *parent = nullptr);

    QWidget *status_tab = nullptr;
    QLabel *video_status_label = nullptr;
    QLabel *audio_status_label = nullptr;
    QLabel *muxing_status_label = nullptr;
};

}  // namespace zdm::gui
