#pragma once
// One media download, run like a Download: the session waits for its start
// time, starts the media worker (a process of its own that runs yt-dlp),
// watches the progress row that the worker writes, and ends when the row
// says how the download ended, when it is stopped or its end time comes,
// or when the worker ends without having said anything.
//
// The status moves only as allowedMove() lets it, by compare-and-swap, so a
// stop is never lost: not before the start, not while scheduled, not while
// the worker starts and not against a report the worker writes meanwhile.
// "complete" is taken from the row only once the worker has ended well:
// yt-dlp reports "finished" before it tidies the file up.

#include "engine/session_control.h"
#include "engine/download_session.h"
#include "media/process_group.h"
#include "media/ytdlp_options.h"
#include "media/ytdp_progress.h"

#include <QString>
#include <QTime>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace zdm {

class SessionHost;

// The settings a media download reads when it is made.
struct MediaSettings {
    int timeout = 5;                      // "settings/timeout", seconds
    int max_tries = 5;                    // "settings/max-tries"
    bool dont_check_certificate = false;  // "settings/dont-check-certificate" is "yes"
    static MediaSettings read();
};

// The options yt-dlp gets for the request record `record`, written to
// `output_path`.
YtdlpOptions mediaDownloadOptions(const Record &record, const MediaSettings &settings, const QString &output_path);

class Ytdp_Download : public DownloadSession {
public:
    Ytdp_Download(Record add_link_dictionary, SessionHost &host, QString gid);
    ~Ytdp_Download() override;

    void start() override;
    Record tellStatus() const override;
    // A media download cannot be paused or slowed: accepted, nothing done.
    void downloadPause() override {}
    void downloadUnpause() override {}
    void limitSpeed(int) override {}
    void downloadStop() override;
    bool closeStatus() const override { return close_status_.load(); }

    // Lets tests put the clock on the minute they need.
    void setClock(std::function<QTime()> clock) { control_.setClock(std::move(clock)); }

    DownloadStatus status() const { return control_.status(); }
    QString filePath() const;
    // The media worker's process ID while it runs, else -1.
    pid_t childPid() const { return child_.pid(); }

private:
    void writeRow(const Record &row) const;
    // Copies the progress row into the members (the status as far as it
    // may move).
    void refreshFromRow() const;
    void fail(const QString &error_message, const QString &log_text);
    void runChild(const QString &database_path, const QByteArray &job);
    void childEndedWithoutResult();
    void watch();
    void close();

    SessionHost &host_;
    const Record record_;
    const QString gid_;
    const QString link_;
    const QString download_path_;
    const QString start_time_;
    const QString end_time_;
    const std::optional<QString> name_;  // no value when the link gives no usable name
    const MediaSettings settings_;

    mutable std::mutex fields_mutex_;  // guards the members below
    mutable MediaProgress progress_;   // every status field but the status itself
    mutable QString file_path_;
    ProcessGroupRun::Outcome child_outcome_;
    QString child_last_line_;  // the worker's last line on standard error

    // The status: moved by start, tellStatus (from the row) and downloadStop.
    mutable SessionControl control_;
    std::atomic<bool> child_ended_{false};
    std::atomic<bool> close_status_{false};
    ProcessGroupRun child_;

    std::jthread child_runner_;
    std::jthread end_time_watcher_;  // the watcher list: the end-time watcher, when there is an end time
};

}  // namespace zdm
