#pragma once
// The one-time import of the file-based download list that versions before
// 2.6 kept in the configuration folder:
//
//   queues_list                    the user's queue names, one per line
//   download_list_file             the gid of every download, in list order
//   download_list_file_active      (not read)
//   category_folder/<category>     the gids of "Single Downloads" and of each queue
//   queue_info/                    (not read)
//   download_info/<gid>            one download, on its first line
//
// A download's first line is a literal of the old notation (old_literal.h):
// {'list': [13 items]} with, in order, file name, status, size, downloaded
// size, percent, connections, rate, estimated time left, gid, the request
// record (a map), first-try date, last-try date and category.

#include "init/old_literal.h"

#include <QString>

#include <stdexcept>

namespace zdm {

class ZelvaronixDB;

// Old data that cannot be read: a missing or unreadable file, a broken
// literal, a record of the wrong shape. The text says which file and why.
class CompatibilityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kOldListItems = 13;

// The 13 items of a download's old file. Throws CompatibilityError.
old_format::List readList(const QString &file_path);

// Imports the old data of `config_folder` into `db` (whose tables exist):
// the queues, the category lists, the downloads and their request records,
// then removes the old files ("download_info" stays). Nothing happens when
// "queues_list" is missing. A file that cannot be read, a broken record or
// one the database refuses is logged as "ERROR" and skipped, with its gid
// taken out of the lists; the rest is imported. Throws DatabaseError only
// when the database fails as a whole; the old files are then left in place,
// but for "queues_list", which the import takes first.
void importOldFormat(const QString &config_folder, ZelvaronixDB &db);

// The same for the configuration folder and its download database.
void compatibility();

}  // namespace zdm
