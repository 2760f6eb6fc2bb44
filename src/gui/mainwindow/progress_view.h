#pragma once
// What the status poll writes into a download's progress window, and the
// small interface through which it writes it. The progress windows (the
// one of a download and the one of a video-and-audio job) implement
// ProgressView; the figures are worked out here from one status record, so
// the windows only show them.

#include "storage/record.h"

#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace zdm::gui {

// The video-and-audio job a status record belongs to, as far as its window
// needs it.
struct JobProgress {
    bool video_member = false;  // the record is the job's video part
    bool video_completed = false;
    bool audio_completed = false;
};

struct ProgressFigures {
    QString gid;           // the window acts on this download from now on
    QString status;        // the window's `status`
    QString link_text;     // also the link label's tool tip
    QString downloaded_text;
    QString rate_text;
    QString time_text;
    QString connections_text;
    QString status_text;
    int percent = 0;                        // 0: the bar shows its busy indicator
    std::optional<QString> title;           // no value: the title stays
    std::optional<std::array<bool, 3>> buttons;  // resume, stop, pause; no value: they stay
    // Job windows only.
    std::optional<QString> video_text;
    std::optional<QString> audio_text;
    std::optional<QString> muxing_text;
};

// The figures of `record`; `job` is set for a part of a video-and-audio job.
ProgressFigures progressFigures(const Record &record, const std::optional<JobProgress> &job);

class ProgressView {
public:
    virtual ~ProgressView() = default;
    // The window itself (shown, hidden and closed by the main window).
    virtual QWidget *window() = 0;
    virtual void showFigures(const ProgressFigures &figures) = 0;
};

}  // namespace zdm::gui
