#pragma once
// The control file kept beside an unfinished download: its JSON form.

#include "engine/part_table.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zdm {

struct ControlData {
    std::optional<QString> etag;
    QString file_name;
    std::optional<qint64> file_size;
    int number_of_parts = 1;
    PartSlots parts;
    // Whether the file had these members at all (a null ETag is not a missing one).
    bool has_etag_key = true;
    bool has_size_key = true;
};

// No real control file comes near this: 64 slots of four short values and
// a name of at most 255 bytes (1530 characters when every one is escaped)
// stay below 8 KiB. A larger file is not read.
inline constexpr qint64 kMaxControlFileBytes = 64 * 1024;

// Two-space indentation, one array element per line, non-ASCII as \uXXXX.
QByteArray serializeControl(const ControlData &data);
// Any valid JSON with the expected members; no value for an empty,
// unreadable or malformed file, or a part state it does not know.
std::optional<ControlData> parseControl(const QByteArray &bytes);

}  // namespace zdm
