#pragma once
// One run of the program's own segmented HTTP downloader for one download:
// probe, file name, control file and pre-sized output file, then up to 64
// parts fetched over parallel connections, a saver, a speed sampler and the
// progress watch that decides how it ends.

#include "engine/checksum.h"
#include "engine/control_file.h"
#include "engine/download_files.h"
#include "engine/download_session.h"
#include "engine/http_session.h"
#include "engine/part_table.h"
#include "engine/session_control.h"

#include <QString>
#include <QTime>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zdm {

class SessionHost;

class Download : public DownloadSession {
public:
    Download(Record add_link_dictionary, SessionHost &host, QString gid);
    ~Download() override;

    void start() override;
    Record tellStatus() const override;
    void downloadPause() override;
    void downloadUnpause() override;
    void downloadStop() override;
    void limitSpeed(int limit_value) override;
    bool closeStatus() const override { return close_status_.load(); }

    // The steps of the set-up, in the order start() calls them.
    void createSession();
    std::optional<qint64> getFileSize();
    void setRetry();
    void resumingSupport();
    void getFileName();
    void getFileTag();
    void createControlFile();
    void definePartSizes();
    // Stores the new part table, then empties and pre-sizes the file (a
    // resumed download keeps both as they are).
    void startFiles();

    // Without a proxy in the record, take the one the environment names.
    void setProxyFromEnvironment(bool on) { proxy_from_environment_ = on; }

    // Whether checksum files beside the link are fetched to verify the
    // finished file (the setting "look-for-checksum-files" by default).
    void setLookForChecksumFiles(bool on) { look_for_checksum_files_ = on; }

    // Lets tests put the clock on the minute they need.
    void setClock(std::function<QTime()> clock) { control_.setClock(std::move(clock)); }

    DownloadStatus status() const { return control_.status(); }
    QString filePath() const;
    QString controlFilePath() const;
    std::optional<qint64> fileSize() const;
    qint64 downloadedSize() const { return downloaded_size_.load(); }
    int numberOfThreads() const { return number_of_threads_.load(); }
    int numberOfParts() const { return download_infromation_list_.numberOfParts(); }
    bool resuming() const { return resume_; }
    bool rangeSupport() const { return resuming_suppurt_.load(); }
    double speedLimitPause() const { return sleep_for_speed_limiting_.load(); }
    PartSlots partTable() const;
    // The status record's "error": the kind of the last failure and its cause.
    QString errorMessage() const;
    const HttpSession *httpSession() const { return session_.get(); }

private:
    class PartWriter;

    // Workers and helpers (download_workers.cpp).
    void runDownloadThreads();
    std::optional<qint64> askForNewPart(int thread_number);
    PartTable::Split splitSlowestPart(int thread_number, qint64 &start);
    void threadHandler(int thread_number);
    void saveInfo();
    bool saveControl(bool flush_first);
    void downloadSpeed();
    void checkDownloadProgress();
    bool verifiedComplete();
    void countPiece(qint64 part_start, qint64 bytes);
    // Hosts that pace their clients (download_pacing.cpp).
    bool allBytesIn() const;
    void noteData(int thread_number);
    bool othersBringData(int thread_number) const;
    bool takeConnection();
    void lowerConnections();
    // What a failed transfer means for the download: a plain failure, or
    // the server asking for fewer connections: the connection waits, and
    // when other connections still bring data, the part goes back without
    // using up a try.
    enum class Pacing { None, Wait, WaitKeepTry };
    Pacing handlePacing(int thread_number, const TransferResult &result);
    void startConnections(int asked);
    // A server that answers a ranged request with the whole file: the
    // table becomes one part held by `thread_number`, from the bytes it
    // already has. False when there is no size to lay it on.
    bool rangesIgnored(int thread_number);
    void rememberConnections();
    void waitWhilePaused() const;
    void sleepWhileActive(double seconds);
    // Verifying the finished file (download_checksum.cpp): true when it
    // matches the expected digest or none is known; false on a mismatch
    // (the download's error says so, and the part table starts afresh so
    // that "Resume" fetches the whole file again) and when stopped.
    bool verifyChecksum();
    std::optional<ExpectedDigest> expectedDigest();
    std::optional<ExpectedDigest> digestFromChecksumFiles();
    // Session control (download_control.cpp).
    void close();
    void cancelBeforeTransfer();
    void endWithoutTransfer();
    ControlData controlSnapshot() const;
    bool isActive() const { return control_.isActive(); }
    // Moves the status when allowedMove() lets it; false otherwise.
    bool transition(DownloadStatus to) { return control_.transition(to); }
    void setError(FailureKind kind, const QString &cause = QString());
    // Ends the whole download with "error": no worker goes on.
    void failDownload(FailureKind kind, const QString &cause);
    void fail(const QString &log_text, const QString &cause);
    // Sleeps up to `seconds`, or until `done` holds; checked again whenever
    // the status changes, a worker ends or a part completes.
    void waitFor(double seconds, const std::function<bool()> &done) { control_.waitFor(seconds, done); }
    void wakeUp() { control_.wakeUp(); }

    SessionHost &host_;
    Record record_;
    const QString gid_;
    const QString link_;
    const QString name_;
    const QString download_path_;
    const QString start_time_;
    const QString end_time_;

    // Settings, read once when the session is made.
    int timeout_ = 5;
    int max_tries_ = 5;
    int retry_wait_ = 1;
    int chunk_bytes_ = 100 * 1024;
    bool verify_certificate_ = true;
    bool proxy_from_environment_ = false;
    bool look_for_checksum_files_ = true;

    std::unique_ptr<HttpSession> session_;
    ResponseHeaders file_header_;
    std::optional<QString> etag_;
    std::optional<QString> last_modified_;
    std::atomic<bool> resuming_suppurt_{false};
    bool resume_ = false;
    bool probe_failed_ = false;  // neither HEAD nor GET brought an answer
    DownloadFiles files_;

    mutable std::mutex fields_mutex_;  // guards the texts and the names below
    std::optional<QString> file_name_;
    QString file_path_;
    QString control_json_file_path_;
    QString error_message_;  // the kind of the last failure
    QString error_cause_;    // what the system or the server said
    QString download_speed_str_ = QStringLiteral("0");
    QString eta_ = QStringLiteral("0");

    SessionControl control_;
    std::atomic<qint64> file_size_{-1};  // -1 while unknown
    std::atomic<qint64> downloaded_size_{0};
    std::atomic<int> finished_threads_{0};
    std::atomic<int> started_threads_{0};  // workers actually started, at most number_of_threads_
    std::atomic<int> download_percent_{0};
    std::atomic<int> verify_percent_{-1};  // while the finished file is hashed
    std::atomic<int> number_of_threads_{1};
    std::atomic<int> number_of_active_connections_{1};
    std::atomic<double> sleep_for_speed_limiting_{0.0};
    std::atomic<bool> close_status_{false};
    std::atomic<bool> setup_failed_{false};
    std::atomic<bool> files_ready_{false};

    PartTable download_infromation_list_;

    // Connections the server lets this download have (a host that paces
    // its clients lowers it), and how many hold one now.
    std::atomic<int> connection_limit_{1};
    std::atomic<int> transferring_{0};
    std::atomic<bool> paced_{false};
    int asked_connections_ = 1;
    std::optional<int> remembered_;
    // When each worker last received body bytes (steady clock, ns).
    std::array<std::atomic<qint64>, kPartSlots> last_data_{};


    std::vector<std::jthread> workers_;
    std::jthread saver_;
    std::jthread sampler_;
    std::jthread end_time_watcher_;
};

}  // namespace zdm
