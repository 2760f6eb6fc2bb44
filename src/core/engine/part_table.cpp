/*
 * Keeps the table of byte ranges that the workers of one download fetch. It is a fixed array of 64
 * slots: the first number_of_parts_ entries tile the file, each ending where the next one starts,
 * and the rest are complete filler slots at the file's end. Each real slot has a parallel hold
 * that records the worker that claimed it, an optional racer, and the offsets and times used to
 * judge its speed. Workers claim a part, then read its range, report progress and count bytes
 * while writing, and release it at the end; idle workers call split to cut or race a slow held
 * part. mutex_ guards the slots and holds, and split_mutex_ is taken exclusively, before mutex_,
 * only to move a part's end or begin a race.
 */
#include "part_table.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace zdm {

QString partStateText(PartState state)
{
    // Stopped and any value outside the enum both fall through to "stopped" after the switch.
    switch (state) {
    case PartState::Pending:
        return u"pending"_s;
    case PartState::Downloading:
        return u"downloading"_s;
    case PartState::Complete:
        return u"complete"_s;
    case PartState::Error:
        return u"error"_s;
    case PartState::Stopped:
        break;
    }
    return u"stopped"_s;
}

std::optional<PartState> partStateFromText(const QString &text)
{
    // Inverts partStateText by comparing against each state's text, so matching is exact and
    // case-sensitive; any other text gives no value.
    for (PartState state : {PartState::Pending, PartState::Downloading, PartState::Complete, PartState::Error,
                            PartState::Stopped}) {
        if (partStateText(state) == text)
            return state;
    }
    return std::nullopt;
}

PartLayout definePartSizes(std::optional<qint64> file_size, int requested_threads)
{
    // An unknown size cannot be cut into ranges, so the whole file becomes one part from byte 0.
    if (!file_size)
        return singlePart(std::nullopt);
    PartLayout layout;
    const qint64 size = *file_size;
    // Files of 64 MiB or more get all 64 slots of size / 64 bytes each, the last part also taking
    // the remainder because it ends at the file size; smaller files get 1 MiB parts instead.
    const qint64 part_size = size / kPartSlots;
    layout.number_of_threads = std::max(1, requested_threads);
    qint64 step = part_size;
    if (part_size >= kMinPartSize) {
        layout.number_of_parts = kPartSlots;
    } else {
        step = kMinPartSize;
        // Rounds up: a 5.5 MiB file gives 6 parts starting at 0, 1, ... 5 MiB, the last one 0.5
        // MiB, and an empty file still gets one part. Here the thread count follows the part
        // count, whatever was requested.
        layout.number_of_parts = static_cast<int>(std::max<qint64>(1, (size + kMinPartSize - 1) / kMinPartSize));
        layout.number_of_threads = layout.number_of_parts;
    }
    for (int i = 0; i < kPartSlots; ++i) {
        // Slots past the real parts become filler, marked complete with nothing counted and
        // starting at the file size, so they never lie inside the file.
        layout.parts[static_cast<std::size_t>(i)] = i < layout.number_of_parts
                                                        ? PartSlot{i * step, 0, PartState::Pending, -1}
                                                        : PartSlot{size, 0, PartState::Complete, -1};
    }
    return layout;
}

PartLayout singlePart(std::optional<qint64> file_size)
{
    PartLayout layout;
    // The other 63 slots are filler at the file size, or at 0 when it is unknown; the part and
    // thread counts keep their default of 1.
    layout.parts[0] = PartSlot{0, 0, PartState::Pending, -1};
    for (int i = 1; i < kPartSlots; ++i)
        layout.parts[static_cast<std::size_t>(i)] = PartSlot{file_size.value_or(0), 0, PartState::Complete, -1};
    return layout;
}

qint64 partEnd(const PartSlots &parts, int number_of_parts, int index, qint64 file_size)
{
    // A part ends where the next real part starts, so inserting or moving a start also moves its
    // left neighbour's end.
    return index + 1 < number_of_parts ? parts[static_cast<std::size_t>(index + 1)].start : file_size;
}

bool validPartTable(const PartSlots &parts, int number_of_parts, qint64 file_size)
{
    // Rejects a part count outside 1 to 64, a negative size and a table that does not begin at
    // byte 0.
    if (number_of_parts < 1 || number_of_parts > kPartSlots || file_size < 0 || parts[0].start != 0)
        return false;
    for (int i = 0; i < number_of_parts; ++i) {
        const PartSlot &slot = parts[static_cast<std::size_t>(i)];
        const qint64 end = partEnd(parts, number_of_parts, i, file_size);
        // Every part has at least one byte, except the only part of an empty file.
        const bool empty_file = number_of_parts == 1 && file_size == 0;
        if (slot.start < 0 || (end <= slot.start && !empty_file) || end > file_size)
            return false;
        // Counted bytes must fit inside the part, and a complete part must have every one of them.
        if (slot.downloaded < 0 || slot.downloaded > end - slot.start)
            return false;
        if (slot.state == PartState::Complete && slot.downloaded != end - slot.start)
            return false;
    }
    return true;
}

void PartTable::reset(const PartLayout &layout)
{
    const std::lock_guard lock(mutex_);
    // Holds are cleared because the new layout's indices say nothing about earlier claims.
    parts_ = layout.parts;
    number_of_parts_ = layout.number_of_parts;
    part_thread_dict_.fill(Hold{});
}

qint64 PartTable::resume(const PartSlots &parts, int number_of_parts)
{
    const std::lock_guard lock(mutex_);
    parts_ = parts;
    number_of_parts_ = number_of_parts;
    part_thread_dict_.fill(Hold{});
    qint64 downloaded = 0;
    for (int i = 0; i < kPartSlots; ++i) {
        PartSlot &slot = parts_[static_cast<std::size_t>(i)];
        if (i >= number_of_parts) {
            slot = PartSlot{slot.start, 0, PartState::Complete, -1};  // filler, never claimed
            continue;
        }
        // Parts that were downloading, stopped or failed come back pending with their bytes kept
        // and their tries reset to -1; complete parts keep their tries.
        if (slot.state != PartState::Complete)
            slot = PartSlot{slot.start, slot.downloaded, PartState::Pending, -1};
        downloaded += slot.downloaded;
    }
    return downloaded;
}

bool PartTable::claimable(const PartSlot &slot, int max_tries)
{
    // Error and Stopped parts can be claimed again. tries starts at -1 and each claim adds one, so
    // with max_tries 2 a fresh part can be claimed at tries -1, 0 and 1.
    return slot.state != PartState::Downloading && slot.state != PartState::Complete && slot.tries != max_tries;
}

int PartTable::indexOf(qint64 start) const
{
    // Only real slots are searched, so a worker whose part was merged away or dropped by
    // becomeOnePart gets -1.
    for (int i = 0; i < number_of_parts_; ++i) {
        if (parts_[static_cast<std::size_t>(i)].start == start)
            return i;
    }
    return -1;
}

PartTable::Claim PartTable::claim(int max_tries, int worker, qint64 &start, Clock::time_point now)
{
    // A worker arriving while another claims gets Busy at once instead of waiting.
    const std::unique_lock claiming(claim_mutex_, std::try_to_lock);
    if (!claiming.owns_lock())
        return Claim::Busy;
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < number_of_parts_; ++i) {
        PartSlot &slot = parts_[static_cast<std::size_t>(i)];
        if (claimable(slot, max_tries)) {
            slot.state = PartState::Downloading;
            slot.tries += 1;
            // The response will begin at the first byte not yet on disk, so origin and received
            // start there and the part's speed is judged from that point.
            const qint64 origin = slot.start + slot.downloaded;
            part_thread_dict_[static_cast<std::size_t>(i)] = Hold{worker, now, origin, origin, -1, now, origin, {}};
            // The start is the worker's key to the part while its index moves with splits and
            // merges.
            start = slot.start;
            return Claim::Taken;
        }
    }
    return Claim::None;
}

bool PartTable::hasClaimable(int max_tries) const
{
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < number_of_parts_; ++i) {
        if (claimable(parts_[static_cast<std::size_t>(i)], max_tries))
            return true;
    }
    return false;
}

bool PartTable::freeSlot(qint64 file_size)
{
    // Two neighbours that are both complete become one part: the table
    // still tiles the file, and a slot is free for a new part.
    for (int i = 0; i + 1 < number_of_parts_; ++i) {
        PartSlot &left = parts_[static_cast<std::size_t>(i)];
        const PartSlot &right = parts_[static_cast<std::size_t>(i + 1)];
        if (left.state != PartState::Complete || right.state != PartState::Complete)
            continue;
        // The left part now reaches the right part's end, so adding the right part's count keeps
        // "complete" meaning every byte is counted.
        left.downloaded += right.downloaded;
        // Later slots and holds shift down by one and the last slot becomes fresh filler; only one
        // pair is merged per call.
        for (int j = i + 1; j + 1 < kPartSlots; ++j) {
            parts_[static_cast<std::size_t>(j)] = parts_[static_cast<std::size_t>(j + 1)];
            part_thread_dict_[static_cast<std::size_t>(j)] = part_thread_dict_[static_cast<std::size_t>(j + 1)];
        }
        parts_[kPartSlots - 1] = PartSlot{file_size, 0, PartState::Complete, -1};
        part_thread_dict_[kPartSlots - 1] = Hold{};
        number_of_parts_ -= 1;
        return true;
    }
    return false;
}

std::optional<double> PartTable::recentRate(const Hold &hold, const SplitRules &rules, Clock::time_point now)
{
    const double window = std::chrono::duration<double>(now - hold.mark_time).count();
    // Once a window has passed since the mark, speed comes from the bytes received since then: 300
    // KiB in 1.5 s gives 200 KiB/s. Before that, the speed of the last finished window is used, or
    // no value.
    if (window >= rules.rate_window_seconds)
        return double(hold.received - hold.mark_offset) / window;  // a long silence counts too
    return hold.last_rate;
}

qint64 PartTable::frontierOf(int index) const
{
    const PartSlot &slot = parts_[static_cast<std::size_t>(index)];
    return slot.start + slot.downloaded;
}

int PartTable::pickPart(qint64 file_size, const SplitRules &rules, Clock::time_point now, Pick &pick,
                        bool &may_come) const
{
    // The held part with the most time left at its own speed, among those
    // that have been held long enough to be judged and still lack enough to
    // be cut; failing that, the slowest part too small to cut.
    int split_at = -1;
    int race_at = -1;
    // Candidates must beat these thresholds, so with the default rules a part needs over 1.5 s
    // left to be split and over 2 s left to be raced.
    double most_left = rules.min_seconds_left;
    double most_race_left = rules.race_after_seconds_left;
    may_come = false;
    for (int i = 0; i < number_of_parts_; ++i) {
        const PartSlot &slot = parts_[static_cast<std::size_t>(i)];
        const Hold &hold = part_thread_dict_[static_cast<std::size_t>(i)];
        if (slot.state != PartState::Downloading || hold.worker < 0)
            continue;
        may_come = true;  // a held part may still slow down
        const qint64 end = partEnd(parts_, number_of_parts_, i, file_size);
        // received can run ahead of the disk frontier while bytes sit in the holder's buffer;
        // those bytes are never given away.
        const qint64 reached = std::max(frontierOf(i), hold.received);
        const qint64 left = end - reached;
        // A split candidate must lack at least the margin plus two of the smallest new parts: 80
        // KiB with the default rules.
        if (left >= rules.margin + 2 * rules.min_new_part) {
            const double held = std::chrono::duration<double>(now - hold.since).count();
            // A part big enough to split but held for less than judge_after_seconds is skipped
            // here and is not considered for a race either.
            if (held < rules.judge_after_seconds)
                continue;
            const qint64 came = reached - hold.origin;
            // The time left at the average speed since the claim: held 2 s, 1 MiB came and 4 MiB
            // left gives 8 s; a part that has brought nothing yet counts as endless.
            const double seconds_left =
                came > 0 ? double(left) * held / double(came) : std::numeric_limits<double>::infinity();
            if (seconds_left > most_left) {
                most_left = seconds_left;
                split_at = i;
            }
            continue;
        }
        // Too small to cut: a second connection fetches what is not on disk yet.
        const qint64 missing = end - frontierOf(i);
        const std::optional<double> rate = recentRate(hold, rules, now);
        // A part takes at most one racer, and a holder with no measured speed yet is not raced.
        if (hold.racer >= 0 || missing <= 0 || !rate)
            continue;
        const double seconds_left =
            *rate > 0 ? double(missing) / *rate : std::numeric_limits<double>::infinity();
        if (seconds_left > most_race_left) {
            most_race_left = seconds_left;
            race_at = i;
        }
    }
    // Any split candidate wins over a race candidate.
    pick = split_at >= 0 ? Pick::Split : race_at >= 0 ? Pick::Race : Pick::None;
    return split_at >= 0 ? split_at : race_at;
}

PartTable::Split PartTable::split(int worker, qint64 file_size, const SplitRules &rules, qint64 &start,
                                  Clock::time_point now)
{
    Pick pick = Pick::None;
    bool may_come = false;
    {
        // A look without the exclusive hold: writers go on meanwhile.
        const std::lock_guard lock(mutex_);
        // When nothing can be picked, the result is Later while some part is still held and Never
        // once none is.
        if (pickPart(file_size, rules, now, pick, may_come) < 0)
            return may_come ? Split::Later : Split::Never;
    }
    // No write is under way while a part's end moves or a race begins.
    const std::unique_lock splitting(split_mutex_);
    // split_mutex_ is taken before mutex_, as in becomeOnePart; writers hold split_mutex_ shared
    // while count and noteReceived take mutex_.
    const std::lock_guard lock(mutex_);
    int chosen = pickPart(file_size, rules, now, pick, may_come);  // the table may have moved since
    if (chosen < 0)
        return may_come ? Split::Later : Split::Never;
    if (pick == Pick::Race) {
        Hold &hold = part_thread_dict_[static_cast<std::size_t>(chosen)];
        // A race adds no slot: the worker fetches the same part, and range reports it as raced so
        // the two writers take turns.
        hold.racer = worker;
        start = parts_[static_cast<std::size_t>(chosen)].start;
        return Split::Raced;
    }
    if (number_of_parts_ == kPartSlots) {
        // A full table can grow only after two complete neighbours are merged; without such a pair
        // the split waits.
        if (!freeSlot(file_size))
            return Split::Later;
        chosen = pickPart(file_size, rules, now, pick, may_come);  // the indices moved
        // If the re-pick now favours a race, nothing is committed and the caller tries again
        // later.
        if (chosen < 0 || pick != Pick::Split)
            return Split::Later;
    }
    // With reached at 1,000,000 and end at 1,200,000, the cut falls at 1,100,000. Because a
    // candidate lacks at least 80 KiB, under the default rules the new part gets at least 40 KiB,
    // above the 32 KiB minimum.
    const qint64 reached = std::max(frontierOf(chosen), part_thread_dict_[std::size_t(chosen)].received);
    const qint64 end = partEnd(parts_, number_of_parts_, chosen, file_size);
    // The holder keeps the first half of what it still lacks, and never
    // less than the margin ahead of what its response has brought.
    const qint64 at = std::max(reached + rules.margin, reached + (end - reached) / 2);
    // Slots from chosen + 1 on shift up one place and the last filler drops off, which is possible
    // because fewer than 64 parts are in use here.
    for (int j = kPartSlots - 1; j > chosen + 1; --j) {
        parts_[static_cast<std::size_t>(j)] = parts_[static_cast<std::size_t>(j - 1)];
        part_thread_dict_[static_cast<std::size_t>(j)] = part_thread_dict_[static_cast<std::size_t>(j - 1)];
    }
    // The new part starts with tries 0, counting as one claim, and its hold begins at the cut; the
    // chosen part now ends at the cut through partEnd.
    parts_[static_cast<std::size_t>(chosen + 1)] = PartSlot{at, 0, PartState::Downloading, 0};
    part_thread_dict_[static_cast<std::size_t>(chosen + 1)] = Hold{worker, now, at, at, -1, now, at, {}};
    number_of_parts_ += 1;
    start = at;
    return Split::Taken;
}

void PartTable::becomeOnePart(int worker, qint64 file_size, std::atomic<qint64> &downloaded, Clock::time_point now)
{
    const std::unique_lock splitting(split_mutex_);
    const std::lock_guard lock(mutex_);
    const PartSlot first = parts_[0];
    const Hold held = part_thread_dict_[0];
    // Only the bytes already on disk from byte 0 carry over, because the server will send the file
    // from its first byte.
    const qint64 kept = first.start == 0 ? first.downloaded : 0;
    const PartLayout layout = singlePart(file_size);
    parts_ = layout.parts;
    number_of_parts_ = 1;
    parts_[0] = PartSlot{0, kept, PartState::Downloading, std::max(0, first.tries)};
    // Every other hold is dropped; those workers no longer find their start, so range gives them
    // nothing to fetch and release reports an error.
    part_thread_dict_.fill(Hold{});
    // A former holder of part 0 other than the caller keeps fetching as racer; otherwise the
    // existing racer stays, unless that racer is the caller itself.
    const int racer = held.worker >= 0 && held.worker != worker ? held.worker : held.racer != worker ? held.racer : -1;
    part_thread_dict_[0] = Hold{worker, now, kept, kept, racer, now, kept, {}};
    downloaded.store(kept);
}

void PartTable::restartJudging(Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < number_of_parts_; ++i) {
        Hold &hold = part_thread_dict_[static_cast<std::size_t>(i)];
        // Every real slot is reset, held or not: the judge_after_seconds wait and the rate window
        // start over from now, and speed is measured only from the offset reached at this point.
        hold.since = now;
        hold.origin = std::max(frontierOf(i), hold.received);
        hold.mark_time = now;
        hold.mark_offset = hold.received;
        hold.last_rate.reset();
    }
}

PartRange PartTable::range(qint64 start, std::optional<qint64> file_size) const
{
    const std::lock_guard lock(mutex_);
    const int index = indexOf(start);
    // A part that no longer exists yields an empty range, so its worker has nothing left to fetch.
    if (index < 0)
        return PartRange{start, 0, start};
    const PartSlot &slot = parts_[static_cast<std::size_t>(index)];
    // With an unknown size the end is the largest offset, so the worker reads until the body ends.
    const qint64 end = file_size ? partEnd(parts_, number_of_parts_, index, *file_size)
                                 : std::numeric_limits<qint64>::max();
    return PartRange{slot.start, slot.downloaded, end, part_thread_dict_[std::size_t(index)].racer >= 0};
}

PartTable::Reach PartTable::noteReceived(qint64 start, int worker, qint64 offset, qint64 file_size,
                                          Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    const int index = indexOf(start);
    if (index < 0)
        return Reach{start, start};
    Hold &hold = part_thread_dict_[static_cast<std::size_t>(index)];
    // Only the holder's progress is recorded; a racer's bytes do not move received or the measured
    // speed.
    if (hold.worker == worker) {
        hold.received = offset;
        const double window = std::chrono::duration<double>(now - hold.mark_time).count();
        // The window is the default SplitRules length of 1 s. Once it has passed, the speed over
        // it is stored and a new window begins at this offset.
        if (window >= SplitRules{}.rate_window_seconds) {
            hold.last_rate = double(offset - hold.mark_offset) / window;
            hold.mark_time = now;
            hold.mark_offset = offset;
        }
    }
    return Reach{partEnd(parts_, number_of_parts_, index, file_size), frontierOf(index)};
}

void PartTable::count(qint64 start, qint64 bytes)
{
    const std::lock_guard lock(mutex_);
    // Bytes for a part that no longer exists are not counted anywhere.
    if (const int index = indexOf(start); index >= 0)
        parts_[static_cast<std::size_t>(index)].downloaded += bytes;
}

void PartTable::markStopped(qint64 start)
{
    const std::lock_guard lock(mutex_);
    if (const int index = indexOf(start); index >= 0)
        parts_[static_cast<std::size_t>(index)].state = PartState::Stopped;
}

PartState PartTable::release(qint64 start, int worker, std::optional<qint64> file_size, bool body_finished,
                             bool keep_try)
{
    const std::lock_guard lock(mutex_);
    const int index = indexOf(start);
    if (index < 0)
        return PartState::Error;
    PartSlot &slot = parts_[static_cast<std::size_t>(index)];
    Hold &hold = part_thread_dict_[static_cast<std::size_t>(index)];
    bool other_brings_it = false;
    // A racer that stops leaves the part to its holder, if there is one.
    if (hold.racer == worker) {
        hold.racer = -1;
        other_brings_it = hold.worker >= 0;
    } else if (hold.worker == worker && hold.racer >= 0) {
        // The racer goes on alone and is judged from here.
        const auto now = Clock::now();
        const qint64 frontier = frontierOf(index);
        hold = Hold{hold.racer, now, frontier, frontier, -1, now, frontier, {}};
        other_brings_it = true;
    } else if (hold.worker != worker) {
        other_brings_it = hold.worker >= 0;  // not this worker's hold
    }
    // With a known size, the part is done when the disk frontier reaches its end, whichever
    // connection wrote it; with an unknown size, only the end of the body says so.
    const bool complete = file_size ? frontierOf(index) >= partEnd(parts_, number_of_parts_, index, *file_size)
                                    : body_finished;
    if (complete) {
        slot.state = PartState::Complete;
        // Completion clears the whole hold, so the other connection of a race, releasing later,
        // finds no holder and also sees the part complete.
        hold = Hold{};
        return slot.state;
    }
    // The part stays Downloading while the other connection still fetches it.
    if (other_brings_it)
        return slot.state;
    slot.state = PartState::Error;
    // An error part can be claimed again; giving back the try means this attempt does not use one
    // up.
    if (keep_try)
        slot.tries -= 1;
    hold = Hold{};
    return slot.state;
}

bool PartTable::allComplete(qint64 file_size) const
{
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < number_of_parts_; ++i) {
        const PartSlot &slot = parts_[static_cast<std::size_t>(i)];
        // A part counts as done only when it is complete and has exactly its length counted.
        if (slot.state != PartState::Complete ||
            slot.downloaded != partEnd(parts_, number_of_parts_, i, file_size) - slot.start)
            return false;
    }
    return true;
}

int PartTable::numberOfParts() const
{
    const std::lock_guard lock(mutex_);
    return number_of_parts_;
}

PartSlots PartTable::snapshot(int &number_of_parts) const
{
    const std::lock_guard lock(mutex_);
    // The count and the slots are read under one lock, so they describe the same moment even while
    // splits run.
    number_of_parts = number_of_parts_;
    return parts_;
}

qint64 PartTable::downloaded() const
{
    const std::lock_guard lock(mutex_);
    qint64 sum = 0;
    // Only real parts are summed; filler slots are skipped.
    for (int i = 0; i < number_of_parts_; ++i)
        sum += parts_[static_cast<std::size_t>(i)].downloaded;
    return sum;
}

}  // namespace zdm
