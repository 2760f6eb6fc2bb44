#pragma once
// The two files of one download session: the output file and the control
// file beside it. Neither is ever opened through a symbolic link or when it
// is not a regular file; a file that is not ours is never written; and the
// output file stays locked for the life of the session, so that no second
// session, in this process or another, writes the same file. The control
// file is replaced whole at every save (written beside it, flushed, renamed
// over it), so it is never torn, whenever the process or the power dies.

#include "engine/control_file.h"
#include "engine/resume_decision.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>
#include <optional>

namespace zdm {

// The system's text for an errno value.
QString errnoText(int error);

// Asks the system to start writing a range of a file to disk now, without
// waiting for it. A download that arrives faster than the disk writes then
// spends its end with little left to flush. Where the system has no such
// call, nothing happens.
void startWriteback(int fd, qint64 offset, qint64 length);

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

    // Replaces the control file: the new content goes to a file of our own
    // beside it (created anew, never through a link), which is flushed and
    // renamed over the old one; then the folder is flushed.
    int saveControl(const ControlData &data);
    // Empties the output file and gives it `size` bytes of real zeros.
    int startAfresh(std::optional<qint64> size);
    int output() const { return output_.get(); }
    int sync() const;
    // Why the file on disk is no longer the one being downloaded (deleted,
    // replaced, truncated or grown); no value while it is.
    std::optional<QString> outputProblem(std::optional<qint64> expected_size) const;
    // Deletes the control file this session wrote (nothing that took its
    // place) and flushes the folder.
    void removeControl();
    void close();

    // The name of the file a save writes before it renames it over the
    // control file.
    static QString saveFileName(const QString &control_name);

private:
    enum class Try { Use, Next, Again, NameTooLong, Failed };
    Try tryName(const QString &folder, const QString &candidate, const Log &log, int &error);
    Try createBoth(const Log &log, int &error);
    Try openExisting(const Log &log, int &error);
    // Takes the output file for this session: locked, or Next when another
    // session holds it.
    Try lockOutput(int &error);
    void rememberControl(int fd);
    bool controlIsOurs() const;
    void syncFolder() const;

    QString file_name_;
    QString file_path_;
    QString control_path_;
    UniqueFd folder_;
    UniqueFd output_;
    // The control file as this session last knew it (device and inode).
    dev_t control_device_ = 0;
    ino_t control_inode_ = 0;
    std::optional<ControlData> stored_;
    DiskFacts disk_;
};

}  // namespace zdm
