#pragma once
// The part table and the control file kept beside an unfinished download.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zdm {

inline constexpr int kPartSlots = 64;
inline constexpr qint64 kMinPartSize = 1048576;  // 1 MiB

struct PartSlot {
    qint64 start = 0;       // where the part begins in the file
    qint64 downloaded = 0;  // bytes of the part on disk, from its start
    QString state;          // "pending", "downloading", "complete", "error", "stopped"
    int tries = -1;         // claims in this run
    bool operator==(const PartSlot &) const = default;
};
using PartTable = std::array<PartSlot, kPartSlots>;

struct ControlData {
    std::optional<QString> etag;
    QString file_name;
    std::optional<qint64> file_size;
    int number_of_parts = 1;
    PartTable parts;
    // Whether the file had these members at all (a null ETag is not a missing one).
    bool has_etag_key = true;
    bool has_size_key = true;
};

// Two-space indentation, one array element per line, non-ASCII as \uXXXX.
QByteArray serializeControl(const ControlData &data);
// Any valid JSON with the expected members; no value for an empty,
// unreadable or malformed file.
std::optional<ControlData> parseControl(const QByteArray &bytes);
// Replaces the file atomically (written beside it, then renamed).
bool writeControlFile(const QString &path, const ControlData &data);

struct PartLayout {
    int number_of_parts = 1;
    int number_of_threads = 1;
    PartTable parts;
};
// The part table of a new download of `file_size` bytes (no value: unknown).
PartLayout definePartSizes(std::optional<qint64> file_size, int requested_threads);
// The part table taken over from a control file: unfinished parts become
// pending with their bytes kept; returns the bytes already downloaded.
qint64 resumeParts(PartTable &parts, int number_of_parts);
// Where part `index` ends (exclusive).
qint64 partEnd(const PartTable &parts, int number_of_parts, int index, qint64 file_size);

}  // namespace zdm
