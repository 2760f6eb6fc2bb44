#pragma once
// The part table of a download: up to 64 parts of one file, each with its
// start, the bytes of it already on disk, its state and the claims made on
// it in this run. The states are an enum here; the control file writes them
// as texts.

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <shared_mutex>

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
    qint64 end = 0;      // exclusive; the largest offset when the size is unknown
    bool raced = false;  // two connections bring this part; their writes take turns
};

// When a held part is worth a second connection.
struct SplitRules {
    double min_seconds_left = 1.5;          // at the holder's own speed
    double judge_after_seconds = 0.3;       // a part held for less is not judged yet
    qint64 min_new_part = 32 * 1024;        // the smallest part a split hands out
    qint64 margin = 16 * 1024;              // kept ahead of what the holder's response brought
    // A part too small to split is raced by a second connection when its
    // holder would need longer than this to finish at its recent speed.
    double race_after_seconds_left = 2.0;
    double rate_window_seconds = 1.0;       // the holder's speed is measured over this long
};

// The live table, shared by the workers, the saver and the progress watch.
// A worker knows its part by the part's start, which never changes: a split
// inserts a slot and moves the later ones.
class PartTable {
public:
    using Clock = std::chrono::steady_clock;
    enum class Claim { Taken, Busy, None };
    enum class Split { Taken, Raced, Later, Never };

    // A new table; every part is held by no worker.
    void reset(const PartLayout &layout);
    // Takes over a stored table: unfinished parts become pending with their
    // bytes kept. Returns the bytes already downloaded.
    qint64 resume(const PartSlots &parts, int number_of_parts);

    // Claims the first part that is neither held nor complete and has tries
    // left. Busy when another worker is claiming at this moment.
    Claim claim(int max_tries, int worker, qint64 &start, Clock::time_point now = Clock::now());
    bool hasClaimable(int max_tries) const;
    // Gives the second half of the held part with the most time left to
    // `worker`, as a new part right after it. A held part too small to
    // split whose holder has gone slow is raced instead: `worker` fetches
    // the rest of it too, and whichever brings a byte first writes it
    // (Raced; `start` names the part). Later: nothing to split now, but a
    // held part may become worth it; Never: no part is held any more.
    // The exclusive hold is taken only to commit a cut or a race.
    Split split(int worker, qint64 file_size, const SplitRules &rules, qint64 &start,
                Clock::time_point now = Clock::now());

    // For a server that ignores ranges: one part from the first byte, held
    // by `worker`, keeping the bytes the first part already had; a worker
    // that held the first part races it. `downloaded` is set to what the
    // table now counts, under the same hold, so no count slips in between.
    void becomeOnePart(int worker, qint64 file_size, std::atomic<qint64> &downloaded,
                       Clock::time_point now = Clock::now());

    // Forgets the speeds measured so far (after a pause, which says nothing
    // about how fast a part comes).
    void restartJudging(Clock::time_point now = Clock::now());

    // Held while a worker writes and counts bytes of its part, so that a
    // split never moves a part's end under a write.
    std::shared_lock<std::shared_mutex> holdForWriting() const { return std::shared_lock(split_mutex_); }
    // Held, inside the hold for writing, by the two connections of a raced
    // part while one of them writes and counts: no byte is written twice.
    std::unique_lock<std::mutex> raceTurn() const { return std::unique_lock(race_mutex_); }
    PartRange range(qint64 start, std::optional<qint64> file_size) const;
    // How far the holder's response has come (a file offset), written or
    // still in its piece buffer: a split never gives those bytes away.
    // Returns where the part ends now and how far it is on disk.
    struct Reach {
        qint64 end = 0;
        qint64 frontier = 0;  // start + downloaded
    };
    Reach noteReceived(qint64 start, int worker, qint64 offset, qint64 file_size,
                       Clock::time_point now = Clock::now());
    void count(qint64 start, qint64 bytes);
    void markStopped(qint64 start);
    // Ends a worker's hold: "complete" when the part has all its bytes (or,
    // at an unknown size, when its body ended), else "error", unless the
    // other connection of a race still brings it. `keep_try` gives the
    // claim's try back (the transfer brought new bytes, or the server only
    // asked for fewer connections). Returns the new state.
    PartState release(qint64 start, int worker, std::optional<qint64> file_size, bool body_finished,
                      bool keep_try);

    // Whether every part has exactly its length counted and is "complete".
    bool allComplete(qint64 file_size) const;
    int numberOfParts() const;
    // A consistent copy of the real parts and the filler slots.
    PartSlots snapshot(int &number_of_parts) const;
    qint64 downloaded() const;

private:
    struct Hold {
        int worker = -1;
        Clock::time_point since{};
        qint64 origin = 0;    // file offset where the response began
        qint64 received = 0;  // file offset the response has reached
        int racer = -1;       // the second connection of a race
        // The holder's recent speed: bytes since the mark, and the speed of
        // the window before (no value until one window has passed).
        Clock::time_point mark_time{};
        qint64 mark_offset = 0;
        std::optional<double> last_rate;
    };
    // The holder's speed in bytes per second, no value while not yet judged.
    static std::optional<double> recentRate(const Hold &hold, const SplitRules &rules, Clock::time_point now);
    enum class Pick { None, Split, Race };
    // The part to split or race, under mutex_; may_come tells whether one may be later.
    int pickPart(qint64 file_size, const SplitRules &rules, Clock::time_point now, Pick &pick, bool &may_come) const;
    qint64 frontierOf(int index) const;  // under mutex_
    static bool claimable(const PartSlot &slot, int max_tries);
    int indexOf(qint64 start) const;  // under mutex_
    bool freeSlot(qint64 file_size);  // merges two complete neighbours; under mutex_

    mutable std::shared_mutex split_mutex_;
    std::mutex claim_mutex_;    // held while a worker claims a part
    mutable std::mutex race_mutex_;
    mutable std::mutex mutex_;  // the slots and their holders
    PartSlots parts_{};
    int number_of_parts_ = 1;
    std::array<Hold, kPartSlots> part_thread_dict_{};  // the worker holding each part
};

}  // namespace zdm
