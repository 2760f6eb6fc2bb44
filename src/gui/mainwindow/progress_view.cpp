/*
 * Turns one status record into the ProgressFigures that a progress window shows. percentValue
 * reads the bar value, and buttonsFor picks the resume, stop and pause states from the status. For
 * a job part, the video, audio and muxing lines are filled in from JobProgress. Fields left
 * without a value tell the window to keep what it shows.
 */
#include "mainwindow/progress_view.h"
#include "resources/translation_contexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The whole number before the "%" of a percent text, 0 when unreadable.
int percentValue(const QString &percent)
{
    bool ok = false;
    // The last character is chopped as the "%" sign, then the rest is trimmed and parsed. "45%"
    // gives 45; "" gives 0; "12.5%" fails toInt and gives 0.
    const int value = QStringView(percent).chopped(percent.isEmpty() ? 0 : 1).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Returns the order resume, stop, pause. Downloading enables stop and pause, paused enables resume
// and stop, and waiting or scheduled enables only stop. A complete job part disables all three.
// Any other status, including a complete plain download, returns no value, so the buttons stay as
// they are.
std::optional<std::array<bool, 3>> buttonsFor(const QString &status, bool job_member)
{
    if (status == u"downloading"_s)
        return std::array{false, true, true};
    if (status == u"paused"_s)
        return std::array{true, true, false};
    if (status == u"waiting"_s || status == u"scheduled"_s)
        return std::array{false, true, false};
    if (status == u"complete"_s && job_member)
        return std::array{false, false, false};
    return std::nullopt;
}

}  // namespace

ProgressFigures progressFigures(const Record &record, const std::optional<JobProgress> &job)
{
    ProgressFigures figures;
    figures.gid = text(record, u"gid"_s);
    figures.status = text(record, u"status"_s);
    const QString file_name = text(record, u"file_name"_s);

    // The link comes from outside: shown as text, never read as markup.
    figures.link_text = mainwindow_src_ui_tr::tr("<b>Link</b>: ") + text(record, u"link"_s).toHtmlEscaped();
    const Value downloaded = field(record, u"downloaded_size"_s);
    const auto size = record.value(u"size"_s);
    // A missing downloaded size reads "None". A size of exactly one space drops the "/size" part.
    // A missing or empty size adds "/None", so "3 MiB" with no size gives "3 MiB/None".
    QString downloaded_text = downloaded.value_or(u"None"_s);
    if (size != u" "_s)
        downloaded_text += u'/' + (size && !size->isEmpty() ? *size : u"None"_s);
    figures.downloaded_text = mainwindow_src_ui_tr::tr("<b>Downloaded</b>: ") + downloaded_text;
    figures.rate_text = mainwindow_src_ui_tr::tr("<b>Transfer rate</b>: ") + text(record, u"rate"_s);
    figures.time_text =
        mainwindow_src_ui_tr::tr("<b>Estimated time left</b>: ") + text(record, u"estimate_time_left"_s);
    figures.connections_text =
        (job ? mainwindow_src_ui_tr::tr("<b>Fragments</b>: ") : mainwindow_src_ui_tr::tr("<b>Connections</b>: ")) +
        text(record, u"connections"_s);
    figures.status_text = mainwindow_src_ui_tr::tr("<b>Status</b>: ") + figures.status;

    figures.percent = percentValue(text(record, u"percent"_s));
    // A file name of "***" leaves the title as it is. Otherwise a percent of 0 gives the bare
    // name, and 37 gives "(37%)name".
    if (file_name != u"***"_s) {
        figures.title = figures.percent == 0 ? file_name
                                             : u'(' + QString::number(figures.percent) + u"%)"_s + file_name;
    }
    figures.buttons = buttonsFor(figures.status, job.has_value());

    if (job) {
        const QString percent = field(record, u"percent"_s).value_or(u"0%"_s);
        // A completed part reads "Completed". The part this record belongs to shows the record's
        // percent, defaulting to "0%", plus " downloaded". The other, unfinished part reads "Not
        // completed".
        const auto line = [&](bool completed, bool this_member) {
            if (completed)
                return u"Completed"_s;
            return this_member ? percent + u" downloaded"_s : u"Not completed"_s;
        };
        figures.video_text = video_finder_progress_ui_tr::tr("<b>Video file status: </b>") +
                             line(job->video_completed, job->video_member);
        // The record is the audio part exactly when it is not the video part.
        figures.audio_text = video_finder_progress_ui_tr::tr("<b>Audio file status: </b>") +
                             line(job->audio_completed, !job->video_member);
        // Muxing counts as started only when both parts are completed.
        figures.muxing_text = video_finder_progress_ui_tr::tr("<b>Muxing status: </b>") +
                              (job->video_completed && job->audio_completed ? u"Started!"_s : u"Not started!"_s);
    }
    return figures;
}

}  // namespace zdm::gui
