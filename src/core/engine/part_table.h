#pragma once
// The part table of a download: up to 64 parts of one file, each with its
// start, the bytes of it already on disk, its state and the claims made on
// it in this run. The states are an enum here; the control file writes them
// as texts.

#include <QString>

#include <array>
#include <mutex>
#include <optional>

namespace zdm {

inline constexpr int kPartSlots = 64;
inline constexpr qint64 kMinPartSize = 1048576;  // 1 MiB

enum class PartState { Pending, Downloading, Complete, Error, Stopped };
QString partStateText(PartState state);
std::optional<PartState> partStateFromText(const QString &text);

struct PartSlot {
    qint64 start = 0;       // where the part begins in the file
    qint64 downloaded = 0;  // bytes of the part on disk, from its start
    PartState state = PartState::Pending;
    int tries = -1;         // claims in this run
    bool operator==(const PartSlot &) const = default;
};
using PartSlots = std::array<PartSlot, kPartSlots>;

struct PartLayout {
    int number_of_parts = 1;
    int number_of_threads = 1;
    PartSlots parts;
};

// The parts of a new download of `file_size` bytes (no value: unknown).
PartLayout definePartSizes(std::optional<qint64> file_size, int requested_threads);
// One part for the whole file: a server without byte ranges always sends
// the file from its first byte.
PartLayout singlePart(std::optional<qint64> file_size);
// Where part `index` ends (exclusive).
qint64 partEnd(const PartSlots &parts, int number_of_parts, int index, qint64 file_size);
// Whether a stored table can describe a file of `file_size` bytes: starts
// ascending from 0 below the size, counts within their parts, "complete"
// only with every byte counted.
bool validPartTable(const PartSlots &parts, int number_of_parts, qint64 file_size);

// What a worker needs to know of the part it holds.
struct PartRange {
    qint64 start = 0;
    qint64 downloaded = 0;
    qint64 end = 0;  // exclusive; the largest offset when the size is unknown
};

// The live table, shared by the workers, the saver and the progress watch.
class PartTable {
public:
    enum class Claim { Taken, Busy, None };

    // A new table; every part is held by no worker.
    void reset(const PartLayout &layout);
    // Takes over a stored table: unfinished parts become pending with their
    // bytes kept. Returns the bytes already downloaded.
    qint64 resume(const PartSlots &parts, int number_of_parts);

    // Claims the first part that is neither held nor complete and has tries
    // left. Busy when another worker is claiming at this moment.
    Claim claim(int max_tries, int worker, int &index);
    bool hasClaimable(int max_tries) const;

    PartRange range(int index, std::optional<qint64> file_size) const;
    void count(int index, qint64 bytes);
    void markStopped(int index);
    // Ends a worker's hold: "complete" when the part has all its bytes (or,
    // at an unknown size, when its body ended), else "error". A transfer
    // that brought new bytes gives its try back. Returns the new state.
    PartState release(int index, std::optional<qint64> file_size, bool body_finished, qint64 counted);

    // Whether every part has exactly its length counted and is "complete".
    bool allComplete(qint64 file_size) const;
    int numberOfParts() const;
    // A consistent copy of the real parts and the filler slots.
    PartSlots snapshot(int &number_of_parts) const;
    qint64 downloaded() const;

private:
    static bool claimable(const PartSlot &slot, int max_tries);

    std::mutex claim_mutex_;    // held while a worker claims a part
    mutable std::mutex mutex_;  // the slots and their holders
    PartSlots parts_{};
    int number_of_parts_ = 1;
    std::array<int, kPartSlots> part_thread_dict_{};  // the worker holding each part, or -1
};

}  // namespace zdm
