#pragma once
// File and desktop commands. None raises for an expected condition: a
// missing source gives "no" or false, a failed operation "cant" or false.

#include <QString>
#include <QStringList>

#include <functional>

namespace zdm::osCommands {

inline const QString kOk = QStringLiteral("ok");
inline const QString kCant = QStringLiteral("cant");
inline const QString kNo = QStringLiteral("no");

enum class MoveTarget { Folder, File };
enum class OpenKind { File, Folder };

// Creates an empty file unless one exists; true when a file is there afterwards.
bool touch(const QString &file_path);
// "ok", "cant" (exists but could not be deleted) or "no" (no such file).
QString remove(const QString &file_path);
// Deletes a folder with everything in it: "ok", "cant" or "no".
QString removeDir(const QString &folder_path);
// Creates the folder and its missing parents; returns the path.
QString makeDirs(const QString &folder_path);
// The path itself when it is a mount point, else its nearest parent that is.
// A missing path gives the mount point of its nearest existing parent.
QString findMountPoint(const QString &path);
// Folder: `new_path` is an existing folder that gets the file under its own
// name. File: `new_path` is the full target. Never replaces anything: a
// target that exists, or appears while the file moves, gives false. Across
// file systems: copy, flush, then delete the source.
bool moveFile(const QString &old_file_path, const QString &new_path, MoveTarget new_path_type = MoveTarget::Folder);

// Moves the file to candidate(0), or when something has that name to
// candidate(1), and so on for `attempts` names, never replacing anything
// (the test for a free name and the move are one step). Returns the path it
// got, or an empty text when it could not move (the source then stays).
// Across file systems the copy is flushed before the source is deleted, and
// no half file ever has a candidate's name.
QString moveFileToFreeName(const QString &old_file_path, const std::function<QString(int)> &candidate,
                           int attempts);

// The desktop-file name (lower case) of the application that opens folders,
// or an empty text when the desktop does not say.
QString findFileManager();

// The command that shows `file_path` selected in its folder, for a folder
// handler named `handler` (empty when unknown). Pure: used by xdgOpen.
QStringList highlightCommand(const QString &handler, const QString &file_path);
// The folder holding `file_path`, with its trailing separator.
QString containingFolder(const QString &file_path);

// Hands a file, a folder or a web address to the desktop: opens the file
// (f_type File), shows it selected in its folder (f_type Folder, path File),
// or opens a folder (f_type Folder, path Folder). Not waited for.
void xdgOpen(const QString &file_path, OpenKind f_type = OpenKind::File, OpenKind path = OpenKind::File);

}  // namespace zdm::osCommands
