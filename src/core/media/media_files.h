#pragma once
// The files a media download may touch, and nothing else.
//
// A media download claims its output name the way a segmented download
// claims its file: a claim file beside the output ("<name>.zdm") names the
// download (its gid) that created it. A name is ours only when its claim
// names our gid; a name whose file or partial file (".part") is there
// without our claim belongs to someone else and is passed over for the next
// free one (name_1, name_2 ...), so yt-dlp never takes a foreign file for
// "already downloaded" and never continues a foreign ".part".
//
// A download runs once at a time: its runner holds a lock of its gid for
// its whole life. Locks and the private cookie copies of runners that died
// without tidying up are removed by cleanStaleMediaLeftovers().

#include "engine/download_files.h"

#include <QString>

#include <optional>

namespace zdm {

// The claim file of the output at `output_path`.
QString mediaClaimPath(const QString &output_path);

struct MediaClaim {
    QString path;          // the output path to give yt-dlp
    bool resumed = false;  // the claim was there already: our own earlier run
    QString error;         // set when no name could be claimed
};

// Claims `name` or the next free numbered name in `folder` for `gid`. Fails
// on any error other than "exists" (a folder that refuses writes, a name too
// long) and after a bounded number of taken names.
MediaClaim claimMediaOutput(const QString &folder, const QString &name, const QString &gid);

// Removes the claim of `output_path` when it names `gid` (the download is
// complete, or left nothing behind).
void releaseMediaClaim(const QString &output_path, const QString &gid);

// Removes what a media download of `gid` left unfinished in `folder`: for
// each claim there that names `gid`, the claimed output, yt-dlp's partial,
// fragment and resume files of it, and then the claim. Names the download
// did not claim stay, whatever they look like; links are removed, never
// followed, and folders stay.
void removeClaimedMediaData(const QString &folder, const QString &gid);

// Whether `gid` can name a file (letters, digits, '-' and '_').
bool isPlainGid(const QString &gid);

// The folder of the runner locks beside the database at `database_path`.
QString mediaLockFolder(const QString &database_path);

// The lock a runner of one download holds while it lives. The lock file goes
// with it; a runner killed outright leaves a file that no one holds.
class MediaRunLock {
public:
    // No value, and `error` set, when another runner holds the lock of `gid`
    // or the lock cannot be taken.
    static std::optional<MediaRunLock> take(const QString &folder, const QString &gid, QString &error);
    MediaRunLock(MediaRunLock &&) noexcept = default;
    MediaRunLock &operator=(MediaRunLock &&) noexcept = default;
    ~MediaRunLock();

private:
    MediaRunLock() = default;
    QString path_;
    UniqueFd fd_;
};

// Takes an exclusive lock on `fd` without waiting, and checks that `path`
// still names the locked file (it may have been removed meanwhile by a
// cleaner). False when someone else holds it or the file is gone.
bool lockIfStillThere(int fd, const QString &path);

// A private cookie copy is a folder "zelvaronix-cookies-XXXXXX" in the
// temporary folder; the process that uses it holds a lock on the file "lock"
// in it for as long as it does.
inline constexpr const char *kCookieCopyPrefix = "zelvaronix-cookies-";
inline constexpr const char *kCookieCopyLockName = "lock";

// Removes what runners killed outright left behind: lock files in
// `lock_folder` that no one holds, and cookie copies in the temporary folder
// whose process is gone. Folders of other users and links are left alone.
void cleanStaleMediaLeftovers(const QString &lock_folder);

}  // namespace zdm
