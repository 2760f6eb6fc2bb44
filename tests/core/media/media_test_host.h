#pragma once
// A host for media sessions and jobs, as the main window is one: a real
// database file in the test's folder, the running sessions each on its
// DownloadLink thread, and (when asked) the status polling that hands each
// part's status to its job.

#include "../engine/engine_test_host.h"
#include "engine/download_link.h"
#include "media/video_finder.h"
#include "media/ytdp_download.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zdm::test {

class MediaTestHost final : public MediaJobHost {
public:
    MediaTestHost() = default;
    ~MediaTestHost() override
    {
        const std::lock_guard lock(mutex_);
        for (Entry &entry : sessions_)
            entry.session->downloadStop();
        for (Entry &entry : sessions_)
            entry.link->wait();
    }

    ZelvaronixDB &database() override { return engine_.database(); }
    TempDB &tempDatabase() override { return engine_.tempDatabase(); }
    void registerThread(QThread *) override {}
    void notifySend(const QString &, const QString &, int, const QString &) override {}

    void startDownloadSession(const QString &gid, std::unique_ptr<DownloadSession> session) override
    {
        const std::lock_guard lock(mutex_);
        QString others;
        for (const Entry &entry : sessions_)
            others += entry.gid + QLatin1Char('=') + text(entry.session->tellStatus(), QStringLiteral("status")) + u' ';
        started_ << (gid + QStringLiteral(" after ") + others).trimmed();
        Entry &entry = sessions_.emplace_back();
        entry.gid = gid;
        entry.session = std::move(session);
        entry.link = std::make_unique<DownloadLink>(gid, *entry.session, *this);
        entry.link->start();
    }

    // Each start: "<gid> after <gid>=<status> ..." (the sessions started before it).
    QStringList started() const
    {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    // The latest session of `gid`, or nullptr.
    DownloadSession *session(const QString &gid)
    {
        const std::lock_guard lock(mutex_);
        for (auto it = sessions_.rbegin(); it != sessions_.rend(); ++it)
            if (it->gid == gid)
                return it->session.get();
        return nullptr;
    }
    // The main window's status polling for one job: every 0.1 s each
    // session's status goes to the job, until the thread returned is
    // destroyed (keep it in a variable declared after the job).
    [[nodiscard]] std::jthread followJob(VideoFinder &finder) { return followJobs({&finder}); }
    // The same for several jobs at once (one polling, as the window's).
    [[nodiscard]] std::jthread followJobs(std::vector<VideoFinder *> finders)
    {
        return std::jthread([this, finders = std::move(finders)](std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::vector<std::pair<QString, QString>> statuses;
                {
                    const std::lock_guard lock(mutex_);
                    for (Entry &entry : sessions_) {
                        if (entry.removed)
                            continue;
                        // The last status of a closed session is the last one handed on.
                        entry.removed = entry.session->closeStatus();
                        statuses.emplace_back(entry.gid, text(entry.session->tellStatus(), QStringLiteral("status")));
                    }
                }
                for (const auto &[gid, status] : statuses)
                    for (VideoFinder *finder : finders)
                        finder->takePartStatus(gid, status);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    // Waits until every session has closed and takes them out of the
    // polling, as the main window drops closed sessions from its list.
    bool dropClosedSessions(int timeout_ms = 15000)
    {
        const bool closed = waitUntil(
            [this] {
                const std::lock_guard lock(mutex_);
                for (const Entry &entry : sessions_)
                    if (!entry.session->closeStatus())
                        return false;
                return true;
            },
            timeout_ms);
        const std::lock_guard lock(mutex_);
        for (Entry &entry : sessions_)
            entry.removed = true;
        return closed;
    }

    // Stores a media download like the main window: its row, its request
    // record and its progress row.
    void addMediaDownload(const Record &record, const QString &category)
    {
        const QString gid = text(record, QStringLiteral("gid"));
        const QString out = text(record, QStringLiteral("out"));
        database().insertInDownloadTable({Record{{QStringLiteral("gid"), gid},
                                                {QStringLiteral("file_name"), QStringLiteral("***")},
                                                {QStringLiteral("status"), QStringLiteral("waiting")},
                                                {QStringLiteral("link"), text(record, QStringLiteral("link"))},
                                                {QStringLiteral("category"), category}}});
        database().insertInAddLinkTable({record});
        database().insertInVideoFinderTable2(Record{{QStringLiteral("gid"), gid},
                                                   {QStringLiteral("download_status"), QStringLiteral("waiting")},
                                                   {QStringLiteral("file_name"), out.isEmpty() ? QStringLiteral("***") : out},
                                                   {QStringLiteral("eta"), QStringLiteral("0")},
                                                   {QStringLiteral("download_speed_str"), QStringLiteral("0")},
                                                   {QStringLiteral("downloaded_size"), QStringLiteral("0")},
                                                   {QStringLiteral("file_size"), QStringLiteral("0")},
                                                   {QStringLiteral("download_percent"), QStringLiteral("0")},
                                                   {QStringLiteral("fragments"), QStringLiteral("0/0")},
                                                   {QStringLiteral("error_message"), QString()}});
    }

    // A job of two stored downloads, recorded as the main window records it.
    Record addJob(const Record &video, const Record &audio, const QString &category)
    {
        addMediaDownload(video, category);
        addMediaDownload(audio, category);
        const Record job{{QStringLiteral("video_gid"), text(video, QStringLiteral("gid"))},
                         {QStringLiteral("audio_gid"), text(audio, QStringLiteral("gid"))},
                         {QStringLiteral("video_completed"), QStringLiteral("no")},
                         {QStringLiteral("audio_completed"), QStringLiteral("no")},
                         {QStringLiteral("muxing_status"), QStringLiteral("no")},
                         {QStringLiteral("checking"), QStringLiteral("no")},
                         {QStringLiteral("download_path"), text(video, QStringLiteral("download_path"))}};
        database().insertInVideoFinderTable({job});
        return job;
    }

private:
    struct Entry {
        QString gid;
        std::unique_ptr<DownloadSession> session;
        std::unique_ptr<DownloadLink> link;
        bool removed = false;  // no longer polled
    };
    EngineTestHost engine_;  // the databases
    mutable std::mutex mutex_;
    std::vector<Entry> sessions_;
    QStringList started_;
};

// A request record with every field, `gid`, `link` and `folder` set.
inline Record mediaRecord(const QString &gid, const QString &link, const QString &folder, const QString &out = QString())
{
    Record record = makeRecord(gid, link, folder, 1);
    record[QStringLiteral("connections")] = std::nullopt;  // not used by media downloads
    if (!out.isEmpty())
        record[QStringLiteral("out")] = out;
    return record;
}

}  // namespace zdm::test
