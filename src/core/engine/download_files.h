#pragma once
// The two files of one download session: the output file and the control
// file beside it. Neither is ever opened through a symbolic link or when it
// is not a regular file; a file that is not ours is never written; and the
// control file stays locked for the life of the session, so that no second
// session, in this process or another, writes the same file.

#include "engine/control_file.h"
#include "engine/resume_decision.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zdm {

// The system's text for an errno value.
QString errnoText(int error);

// A file descriptor that closes itself.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd &&other) noexcept : fd_(other.release()) {}
    UniqueFd &operator=(UniqueFd &&other) noexcept;
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

class DownloadFiles {
public:
    enum class Outcome { Claimed, NameTooLong, Failed };
    using Log = std::function<void(const QString &)>;

    // Takes the first of `name`, name_1, name_2 ... in `folder` that this
    // session may use: a name whose control file is there (a partial
    // download of ours, not locked by another session), or a name under
    // which nothing exists yet (both files are then created). A name whose
    // file exists without a control file belongs to someone else and is
    // passed over; so is a link, a FIFO or a device, with a line to `log`.
    // On Failed, `error` holds the errno.
    Outcome claim(const QString &folder, const QString &name, const Log &log, int &error);

    const QString &fileName() const { return file_name_; }
    const QString &filePath() const { return file_path_; }
    const QString &controlPath() const { return control_path_; }
    // What a previous run left in the control file; no value when there
    // was none, it was empty, unreadable or larger than any real one.
    const std::optional<ControlData> &storedControl() const { return stored_; }
    DiskFacts disk() const { return disk_; }

    // Writes the control file in place, under the lock. The content is
    // padded to the old length and then cut, so that the file holds valid
    // JSON at every moment, even when the process dies in between.
    int saveControl(const ControlData &data);
    // Empties the output file and gives it `size` bytes of real zeros.
    int startAfresh(std::optional<qint64> size);
    int output() const { return output_.get(); }
    int sync() const;
    // Why the file on disk is no longer the one being downloaded (deleted,
    // replaced, truncated or grown); no value while it is.
    std::optional<QString> outputProblem(std::optional<qint64> expected_size) const;
    void removeControl();
    void close();

private:
    enum class Try { Use, Next, Again, NameTooLong, Failed };
    Try tryName(const QString &folder, const QString &candidate, const Log &log, int &error);
    Try createBoth(const Log &log, int &error);
    Try openExisting(const Log &log, int &error);

    QString file_name_;
    QString file_path_;
    QString control_path_;
    UniqueFd output_;
    UniqueFd control_;
    std::optional<ControlData> stored_;
    DiskFacts disk_;
};

}  // namespace zdm
