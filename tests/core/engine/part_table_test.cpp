// The part table and the resume decision, each on its own: layouts, claims,
// splits, races and validation; the table of resume cases.

#include "engine/part_table.h"
#include "engine/resume_decision.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zdm;

namespace {

constexpr qint64 MiB = 1048576;

struct LayoutCase {
    const char *what;
    std::optional<qint64> size;
    int asked;
    int parts;
    int threads;
    qint64 first_part_size;
    qint64 last_part_size;
};

TEST(PartLayout, TableOfSizes)
{
    const LayoutCase cases[] = {
        {"10 MiB asks 64", 10 * MiB, 64, 10, 10, MiB, MiB},
        {"10 MiB asks 1", 10 * MiB, 1, 10, 10, MiB, MiB},
        {"10 MiB + 1", 10 * MiB + 1, 64, 11, 11, MiB, 1},
        {"64 MiB asks 8", 64 * MiB, 8, 64, 8, MiB, MiB},
        {"64 MiB - 1", 64 * MiB - 1, 64, 64, 64, MiB, MiB - 1},
        {"100 MiB + 5", 100 * MiB + 5, 64, 64, 64, 1638400, 1638405},
        {"1 byte", 1, 64, 1, 1, 1, 1},
        {"unknown", std::nullopt, 64, 1, 1, -1, -1},
    };
    for (const LayoutCase &c : cases) {
        const PartLayout layout = definePartSizes(c.size, c.asked);
        EXPECT_EQ(layout.number_of_parts, c.parts) << c.what;
        EXPECT_EQ(layout.number_of_threads, c.threads) << c.what;
        for (int i = 0; i < kPartSlots; ++i) {
            const PartSlot &slot = layout.parts[std::size_t(i)];
            EXPECT_EQ(slot.tries, -1) << c.what;
            EXPECT_EQ(slot.downloaded, 0) << c.what;
            EXPECT_EQ(slot.state, i < c.parts ? PartState::Pending : PartState::Complete) << c.what << " slot " << i;
        }
        if (!c.size) {
            EXPECT_EQ(layout.parts[0].start, 0);
            continue;
        }
        EXPECT_TRUE(validPartTable(layout.parts, layout.number_of_parts, *c.size)) << c.what;
        EXPECT_EQ(partEnd(layout.parts, layout.number_of_parts, 0, *c.size) - layout.parts[0].start, c.first_part_size)
            << c.what;
        const int last = layout.number_of_parts - 1;
        EXPECT_EQ(*c.size - layout.parts[std::size_t(last)].start, c.last_part_size) << c.what;
        for (int i = c.parts; i < kPartSlots; ++i)
            EXPECT_EQ(layout.parts[std::size_t(i)].start, *c.size) << c.what;
    }
    // A part of 1 MiB at byte 1048576 covers 1048576 to 2097151.
    const PartLayout ten = definePartSizes(10 * MiB, 64);
    EXPECT_EQ(ten.parts[1].start, 1048576);
    EXPECT_EQ(partEnd(ten.parts, ten.number_of_parts, 1, 10 * MiB) - 1, 2097151);
    // Without byte ranges: one part, one worker, whatever the size.
    const PartLayout single = singlePart(10 * MiB);
    EXPECT_EQ(single.number_of_parts, 1);
    EXPECT_EQ(single.number_of_threads, 1);
    EXPECT_TRUE(validPartTable(single.parts, 1, 10 * MiB));
}

TEST(PartTable, StatesAreTextsOnlyInTheControlFile)
{
    for (PartState state : {PartState::Pending, PartState::Downloading, PartState::Complete, PartState::Error,
                            PartState::Stopped})
        EXPECT_EQ(partStateFromText(partStateText(state)), state);
    EXPECT_EQ(partStateText(PartState::Downloading), u"downloading"_s);
    EXPECT_FALSE(partStateFromText(u"Pending"_s).has_value());
    EXPECT_FALSE(partStateFromText(QString()).has_value());
}

TEST(PartTable, ResumeKeepsCompletePartsAndBytes)
{
    PartLayout layout = definePartSizes(4 * MiB, 4);
    layout.parts[0] = PartSlot{0, MiB, PartState::Complete, 2};
    layout.parts[1] = PartSlot{MiB, 300, PartState::Downloading, 1};
    layout.parts[2] = PartSlot{2 * MiB, 7, PartState::Error, 5};
    layout.parts[9] = PartSlot{4 * MiB, 0, PartState::Pending, 3};  // a filler slot that lies
    PartTable table;
    EXPECT_EQ(table.resume(layout.parts, layout.number_of_parts), MiB + 307);
    EXPECT_EQ(table.downloaded(), MiB + 307);
    int parts = 0;
    const PartSlots slots = table.snapshot(parts);
    EXPECT_EQ(parts, 4);
    EXPECT_EQ(slots[0], (PartSlot{0, MiB, PartState::Complete, 2}));
    EXPECT_EQ(slots[1], (PartSlot{MiB, 300, PartState::Pending, -1}));
    EXPECT_EQ(slots[2], (PartSlot{2 * MiB, 7, PartState::Pending, -1}));
    EXPECT_EQ(slots[3], (PartSlot{3 * MiB, 0, PartState::Pending, -1}));
    EXPECT_EQ(slots[9].state, PartState::Complete);
}

TEST(PartTable, ClaimsTriesAndRelease)
{
    PartTable table;
    table.reset(definePartSizes(3 * MiB, 3));
    const int max_tries = 1;
    qint64 a = -1, b = -1, c = -1, none = -1;
    ASSERT_EQ(table.claim(max_tries, 0, a), PartTable::Claim::Taken);
    ASSERT_EQ(table.claim(max_tries, 1, b), PartTable::Claim::Taken);
    ASSERT_EQ(table.claim(max_tries, 2, c), PartTable::Claim::Taken);
    EXPECT_EQ((std::array{a, b, c}), (std::array{qint64(0), MiB, 2 * MiB}));
    // Every part is held: nothing left to claim.
    EXPECT_EQ(table.claim(max_tries, 3, none), PartTable::Claim::None);
    EXPECT_FALSE(table.hasClaimable(max_tries));

    // Part 0 gets all its bytes; part 1 half and fails; part 2 fails empty.
    table.count(a, MiB);
    EXPECT_EQ(table.release(a, 0, 3 * MiB, false, true), PartState::Complete);
    table.count(b, MiB / 2);
    EXPECT_EQ(table.release(b, 1, 3 * MiB, false, true), PartState::Error);
    EXPECT_EQ(table.release(c, 2, 3 * MiB, false, false), PartState::Error);
    const PartRange range = table.range(b, 3 * MiB);
    EXPECT_EQ(range.start, MiB);
    EXPECT_EQ(range.downloaded, MiB / 2);
    EXPECT_EQ(range.end, 2 * MiB);

    // Part 1 gave its try back (it brought bytes); part 2 used its last.
    qint64 next = -1;
    ASSERT_EQ(table.claim(max_tries, 0, next), PartTable::Claim::Taken);
    EXPECT_EQ(next, MiB);
    ASSERT_EQ(table.claim(max_tries, 1, next), PartTable::Claim::Taken);
    EXPECT_EQ(next, 2 * MiB);  // tries 0 of 1: one more
    EXPECT_EQ(table.release(next, 1, 3 * MiB, false, false), PartState::Error);
    EXPECT_EQ(table.claim(max_tries, 1, next), PartTable::Claim::None);
    EXPECT_FALSE(table.allComplete(3 * MiB));

    // A stop shows on the part until its worker lets go.
    table.markStopped(MiB);
    int count = 0;
    EXPECT_EQ(table.snapshot(count)[1].state, PartState::Stopped);

    // At an unknown size the part is complete exactly when its body ended.
    PartTable unknown;
    unknown.reset(definePartSizes(std::nullopt, 8));
    qint64 only = -1;
    ASSERT_EQ(unknown.claim(5, 0, only), PartTable::Claim::Taken);
    unknown.count(only, 1234);
    EXPECT_EQ(unknown.release(only, 0, std::nullopt, true, true), PartState::Complete);
    EXPECT_TRUE(unknown.allComplete(1234));
    EXPECT_FALSE(unknown.allComplete(1235));
}

TEST(PartTable, TheSlowestHeldPartIsSplitInTwo)
{
    using Clock = PartTable::Clock;
    const Clock::time_point t0{};
    // 1.5 s left at least, judged after 0.5 s, new parts of 64 KiB or more,
    // 32 KiB margin; no races here (their own test is below).
    const SplitRules rules{1.5, 0.5, 64 * 1024, 32 * 1024, std::numeric_limits<double>::infinity()};
    const qint64 size = 4 * MiB;
    PartTable table;
    table.reset(definePartSizes(size, 4));
    qint64 starts[4];
    for (int w = 0; w < 4; ++w)
        ASSERT_EQ(table.claim(5, w, starts[w], t0), PartTable::Claim::Taken);
    qint64 taken = -1;
    // Too early to judge any part: come back later.
    EXPECT_EQ(table.split(9, size, rules, taken, t0 + std::chrono::milliseconds(100)), PartTable::Split::Later);
    // After 2 s: part 0 brought 100 KiB (20 s left), part 1 600 KiB (about
    // 4 s left), part 2 nothing at all, part 3 is nearly done.
    table.count(starts[0], 100 * 1024);
    table.count(starts[1], 600 * 1024);
    table.count(starts[3], MiB - 100 * 1024);
    const auto t2 = t0 + std::chrono::seconds(2);
    ASSERT_EQ(table.split(9, size, rules, taken, t2), PartTable::Split::Taken);
    // The part that brought nothing has the most time left: its holder keeps
    // the first half of what it lacks.
    EXPECT_EQ(taken, 2 * MiB + MiB / 2);
    EXPECT_EQ(table.numberOfParts(), 5);
    EXPECT_EQ(table.range(starts[2], size).end, taken);
    EXPECT_EQ(table.range(taken, size).end, 3 * MiB);
    EXPECT_EQ(table.range(starts[3], size).end, size);  // later parts keep their bounds
    int parts = 0;
    const PartSlots slots = table.snapshot(parts);
    EXPECT_TRUE(validPartTable(slots, parts, size));
    EXPECT_EQ(slots[3], (PartSlot{taken, 0, PartState::Downloading, 0}));
    // Idle workers go on splitting: the silent part again while it lacks
    // enough, then part 0 (50 KiB/s) while it has more than 1.5 s left.
    // Part 1 (300 KiB/s, about 1.4 s left) is never split, and the new
    // parts are not judged before they have been held 0.5 s.
    QList<qint64> splits;
    for (int w = 10; table.split(w, size, rules, taken, t2) == PartTable::Split::Taken; ++w)
        splits << taken;
    EXPECT_EQ(splits, (QList<qint64>{2 * MiB + 256 * 1024, 2 * MiB + 128 * 1024, 575488, 338944, 220672}));
    EXPECT_EQ(table.range(starts[1], size).end, 2 * MiB);
    EXPECT_EQ(table.split(20, size, rules, taken, t2), PartTable::Split::Later);
    EXPECT_TRUE(validPartTable(table.snapshot(parts), parts, size));
    EXPECT_EQ(table.numberOfParts(), 10);

    // Held parts that lack less than two new parts and the margin are never
    // split; while they are held, a race may still come.
    PartTable small;
    small.reset(definePartSizes(3 * MiB, 3));
    for (int w = 0; w < 3; ++w) {
        ASSERT_EQ(small.claim(5, w, starts[w], t0), PartTable::Claim::Taken);
        small.count(starts[w], MiB - 150 * 1024);
        // Their answers come at full speed.
        small.noteReceived(starts[w], w, starts[w] + MiB - 150 * 1024, 3 * MiB, t0 + std::chrono::milliseconds(1500));
    }
    EXPECT_EQ(small.split(9, 3 * MiB, rules, taken, t2), PartTable::Split::Later);
    for (int w = 0; w < 3; ++w)
        small.release(starts[w], w, 3 * MiB, false, true);
    EXPECT_EQ(small.split(9, 3 * MiB, rules, taken, t2), PartTable::Split::Never);
}

TEST(PartTable, APartTooSmallToSplitWhoseHolderCrawlsIsRaced)
{
    using Clock = PartTable::Clock;
    const Clock::time_point t0{};
    const auto at = [&](int ms) { return t0 + std::chrono::milliseconds(ms); };
    const qint64 size = 3 * MiB;
    PartTable table;
    table.reset(definePartSizes(size, 3));
    qint64 starts[3];
    for (int w = 0; w < 3; ++w)
        ASSERT_EQ(table.claim(5, w, starts[w], t0), PartTable::Claim::Taken);
    // Parts 0 and 1 arrive; part 2 has all but 40 KiB on disk, a little
    // more in its holder's buffer, and has brought nothing for 3 seconds.
    for (int w = 0; w < 2; ++w) {
        table.count(starts[w], MiB);
        ASSERT_EQ(table.release(starts[w], w, size, false, true), PartState::Complete);
    }
    table.count(starts[2], MiB - 40 * 1024);
    table.noteReceived(starts[2], 2, starts[2] + MiB - 30 * 1024, size, at(1000));
    qint64 taken = -1;
    // Half a second after it came at full speed, nothing is raced.
    EXPECT_EQ(table.split(7, size, SplitRules{}, taken, at(1500)), PartTable::Split::Later);
    ASSERT_EQ(table.split(7, size, SplitRules{}, taken, at(4000)), PartTable::Split::Raced);
    EXPECT_EQ(taken, starts[2]);
    const PartRange raced = table.range(starts[2], size);
    EXPECT_TRUE(raced.raced);
    EXPECT_EQ(raced.start + raced.downloaded, 3 * MiB - 40 * 1024);  // the racer asks from what is on disk
    // One racer per part.
    EXPECT_EQ(table.split(8, size, SplitRules{}, taken, at(4000)), PartTable::Split::Later);

    // The racer brings the rest: the part is complete, and the crawling
    // holder learns it from the next block it reports.
    table.count(starts[2], 40 * 1024);
    EXPECT_EQ(table.release(starts[2], 7, size, false, true), PartState::Complete);
    const PartTable::Reach reach = table.noteReceived(starts[2], 2, starts[2] + MiB - 29 * 1024, size, at(4100));
    EXPECT_GE(reach.frontier, reach.end);
    EXPECT_EQ(table.release(starts[2], 2, size, false, false), PartState::Complete);
    EXPECT_TRUE(table.allComplete(size));
    EXPECT_EQ(table.split(8, size, SplitRules{}, taken, at(5000)), PartTable::Split::Never);

    // A race whose racer fails leaves the part with its holder; the holder
    // failing then makes it an error with its try used.
    PartTable again;
    again.reset(definePartSizes(MiB, 1));
    qint64 only = -1;
    ASSERT_EQ(again.claim(5, 0, only, t0), PartTable::Claim::Taken);
    again.count(only, MiB - 10 * 1024);
    ASSERT_EQ(again.split(1, MiB, SplitRules{}, taken, at(3000)), PartTable::Split::Raced);
    EXPECT_EQ(again.release(only, 1, MiB, false, false), PartState::Downloading);
    EXPECT_FALSE(again.range(only, MiB).raced);
    EXPECT_EQ(again.release(only, 0, MiB, false, false), PartState::Error);
    int parts = 0;
    EXPECT_EQ(again.snapshot(parts)[0].tries, 0);
    // The holder failing first hands the part to the racer, which finishes it.
    ASSERT_EQ(again.claim(5, 0, only, at(3000)), PartTable::Claim::Taken);
    ASSERT_EQ(again.split(1, MiB, SplitRules{}, taken, at(6000)), PartTable::Split::Raced);
    EXPECT_EQ(again.release(only, 0, MiB, false, false), PartState::Downloading);
    again.count(only, 10 * 1024);
    EXPECT_EQ(again.release(only, 1, MiB, false, true), PartState::Complete);
}

TEST(PartTable, AFullTableMergesCompleteNeighboursToSplit)
{
    using Clock = PartTable::Clock;
    const Clock::time_point t0{};
    const qint64 size = 128 * MiB;  // 64 parts of 2 MiB
    PartTable table;
    table.reset(definePartSizes(size, 64));
    ASSERT_EQ(table.numberOfParts(), 64);
    qint64 start = 0;
    std::vector<qint64> held;
    for (int w = 0; w < 64; ++w) {
        ASSERT_EQ(table.claim(5, w, start, t0), PartTable::Claim::Taken);
        held.push_back(start);
    }
    // Parts 10 and 12 complete, 11 does not: no two complete neighbours yet.
    for (int w : {10, 12}) {
        table.count(held[std::size_t(w)], 2 * MiB);
        ASSERT_EQ(table.release(held[std::size_t(w)], w, size, false, true), PartState::Complete);
    }
    const auto t5 = t0 + std::chrono::seconds(5);
    qint64 taken = -1;
    EXPECT_EQ(table.split(99, size, SplitRules{}, taken, t5), PartTable::Split::Later);
    EXPECT_EQ(table.numberOfParts(), 64);
    table.count(held[11], 2 * MiB);
    ASSERT_EQ(table.release(held[11], 11, size, false, true), PartState::Complete);
    ASSERT_EQ(table.split(99, size, SplitRules{}, taken, t5), PartTable::Split::Taken);
    EXPECT_EQ(table.numberOfParts(), 64);  // one merge, one split
    int parts = 0;
    const PartSlots slots = table.snapshot(parts);
    EXPECT_TRUE(validPartTable(slots, parts, size));
    // Part 0 was split (nothing came from any part yet), so the merged part
    // of 10 and 11 moved one slot on.
    EXPECT_EQ(taken, MiB);
    EXPECT_EQ(slots[11], (PartSlot{20 * MiB, 4 * MiB, PartState::Complete, 0}));
    EXPECT_EQ(slots[12].start, 24 * MiB);
    EXPECT_EQ(table.downloaded(), 6 * MiB);
}

TEST(PartTable, ValidationOfStoredTables)
{
    const qint64 size = 4 * MiB;
    const PartSlots good = definePartSizes(size, 4).parts;
    struct Case {
        const char *what;
        std::function<void(PartSlots &, int &)> lie;
        bool valid;
    };
    const Case cases[] = {
        {"as laid out", [](PartSlots &, int &) {}, true},
        {"half done", [](PartSlots &p, int &) { p[1].downloaded = MiB / 2; }, true},
        {"complete with every byte", [](PartSlots &p, int &) { p[2] = {2 * MiB, MiB, PartState::Complete, 0}; }, true},
        {"first part not at 0", [](PartSlots &p, int &) { p[0].start = 10; }, false},
        {"parts out of order", [](PartSlots &p, int &) { std::swap(p[1].start, p[2].start); }, false},
        {"two parts at one start", [](PartSlots &p, int &) { p[2].start = p[1].start; }, false},
        {"last part past the end", [](PartSlots &p, int &) { p[3].start = size; }, false},
        {"count past its part", [](PartSlots &p, int &) { p[1].downloaded = MiB + 1; }, false},
        {"negative count", [](PartSlots &p, int &) { p[1].downloaded = -1; }, false},
        {"complete without its bytes", [](PartSlots &p, int &) { p[3].state = PartState::Complete; }, false},
        {"no parts", [](PartSlots &, int &n) { n = 0; }, false},
        {"more parts than slots", [](PartSlots &, int &n) { n = 65; }, false},
        {"fewer parts than laid out", [](PartSlots &, int &n) { n = 3; }, true},
    };
    for (const Case &c : cases) {
        PartSlots parts = good;
        int number = 4;
        c.lie(parts, number);
        EXPECT_EQ(validPartTable(parts, number, size), c.valid) << c.what;
    }
    EXPECT_TRUE(validPartTable(singlePart(0).parts, 1, 0));  // an empty file is one empty part
}

TEST(ResumeDecision, TableOfCases)
{
    ControlData stored;
    stored.etag = u"\"v1\""_s;
    stored.file_name = u"a.bin"_s;
    stored.file_size = 4 * MiB;
    const PartLayout layout = definePartSizes(4 * MiB, 4);
    stored.number_of_parts = layout.number_of_parts;
    stored.parts = layout.parts;
    stored.parts[0].downloaded = 1000;

    const ServerFacts same{4 * MiB, u"\"v1\""_s, true};
    const DiskFacts presized{true, 4 * MiB};
    struct Case {
        const char *what;
        std::function<void(std::optional<ControlData> &, ServerFacts &, DiskFacts &)> change;
        bool resume;
    };
    const Case cases[] = {
        {"all agree", [](auto &, auto &, auto &) {}, true},
        {"no control data", [](auto &s, auto &, auto &) { s.reset(); }, false},
        {"no byte ranges", [](auto &, auto &v, auto &) { v.ranges = false; }, false},
        {"server gives no size", [](auto &, auto &v, auto &) { v.file_size.reset(); }, false},
        {"size changed, same ETag", [](auto &, auto &v, auto &) { v.file_size = 4 * MiB + 1; }, false},
        {"ETag changed", [](auto &, auto &v, auto &) { v.etag = u"\"v2\""_s; }, false},
        {"ETag gone", [](auto &, auto &v, auto &) { v.etag.reset(); }, false},
        {"no ETags, same size",
         [](auto &s, auto &v, auto &) {
             s->etag.reset();
             v.etag.reset();
         },
         true},
        {"no ETags, size changed",
         [](auto &s, auto &v, auto &) {
             s->etag.reset();
             v.etag.reset();
             v.file_size = 5 * MiB;
         },
         false},
        {"old file without an ETag member", [](auto &s, auto &v, auto &) { s->has_etag_key = false; v.etag.reset(); },
         true},
        {"stored size unknown", [](auto &s, auto &, auto &) { s->file_size.reset(); }, false},
        {"partial file missing", [](auto &, auto &, auto &d) { d.exists = false; }, false},
        {"partial file truncated", [](auto &, auto &, auto &d) { d.size = MiB; }, false},
        {"partial file grown", [](auto &, auto &, auto &d) { d.size = 4 * MiB + 7; }, false},
        {"table lies", [](auto &s, auto &, auto &) { s->parts[1].downloaded = 2 * MiB; }, false},
    };
    for (const Case &c : cases) {
        std::optional<ControlData> control = stored;
        ServerFacts server = same;
        DiskFacts disk = presized;
        c.change(control, server, disk);
        const ResumeDecision decision = decideResume(control, server, disk);
        EXPECT_EQ(decision.resume, c.resume) << c.what;
        EXPECT_EQ(decision.reason.isEmpty(), c.resume) << c.what;
    }
}

}  // namespace
