#pragma once
// Folders and files that only their owner may read: the configuration folder
// and what the program keeps in it (logs, databases, settings, passwords).
//
// Folders are 0700 and files 0600 whatever the umask. Files are created with
// that mode from the start (never readable by others for a moment) and an
// existing one, made by an older version or under a loose umask, is narrowed
// when it is next opened. A symbolic link in place of a file is left alone
// (what it points to is not the program's); only regular files and folders
// are changed. On systems without POSIX
// modes the functions create what is missing and change nothing else.
//
// Everything else the program writes (downloaded files, the download folder)
// keeps the user's umask.

#include <QString>

namespace zdm {

// Creates `path` (missing parents with the usual mode) as a folder that only
// its owner may enter, or narrows an existing one to 0700. False when the
// folder cannot be made or narrowed.
bool makePrivateFolder(const QString &path);

// Creates `path` as an empty file readable and writable by its owner only,
// or narrows an existing regular file to 0600. The folder must exist. False
// when the file cannot be made or narrowed.
bool createPrivateFile(const QString &path);

// Narrows an existing regular file to 0600; a missing file is no failure.
bool narrowPrivateFile(const QString &path);

}  // namespace zdm
