#pragma once
// Filing a finished download into a subfolder by kind, under a free name.

#include <QString>

#include <functional>

namespace zdm {

// "Audios", "Videos", "Documents", "Compressed" or "Others".
QString kindFolder(const QString &file_name);

// `download_path` joined with the kind folder when `subfolder` is "yes",
// else `download_path` unchanged.
QString findDownloadPath(const QString &file_name, const QString &download_path, const QString &subfolder);

// The first of name, name_1, name_2 ... (before the extension) that no file
// in `folder` uses; the file's own current path counts as free.
QString freeFilePath(const QString &folder, const QString &file_name, const QString &current_path);

struct CompletionContext {
    QString gid;
    QString file_path;
    QString file_name;
    std::optional<qint64> file_size;
    // Tells the user something in the background (title, text, milliseconds, sign).
    std::function<void(const QString &, const QString &, int, const QString &)> notify;
};

// Moves the finished file into `new_download_path` under a free name when
// there is room, never over another file; returns the file's final path
// (the old one when it stayed).
QString downloadCompleteAction(const CompletionContext &context, const QString &new_download_path);

}  // namespace zdm
