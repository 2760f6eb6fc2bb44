// The glyph table: the 32 icons, each drawn once on a 16-unit grid. Straight
// strokes sit on half units so that they land on whole pixels at 16 px.

#include "icons.h"
#include "svg_writer.h"

#include <utility>

namespace zdm::art {

namespace {

using namespace path;

// Builders for Part in its field order paint, tone, d, weight, even_odd. renderIcon multiplies
// weight by the theme's stroke width, so weight 1.3 under the 1.5 line themes gives 1.95.
Part stroke(Tone tone, std::string d, double weight = 1.0) { return {Paint::Line, tone, std::move(d), weight}; }
// A body filled in the tone's body colour and outlined in its edge colour. even_odd is handed to
// the path element so that enclosed subpaths stay unfilled under the even-odd rule.
Part shape(Tone tone, std::string d, bool even_odd = false)
{
    return {Paint::Shape, tone, std::move(d), 1.0, even_odd};
}
// Fill and outline both take the tone's solid colour; weight is not set here.
Part solid(Tone tone, std::string d) { return {Paint::Solid, tone, std::move(d)}; }
// Mark strokes in the tone's mark colour, MarkFill also fills with it, and KnockFill fills and
// strokes in the knock colour.
Part mark(Tone tone, std::string d, double weight = 1.0) { return {Paint::Mark, tone, std::move(d), weight}; }
Part markFill(Tone tone, std::string d, double weight = 1.0) { return {Paint::MarkFill, tone, std::move(d), weight}; }
Part knockFill(Tone tone, std::string d, double weight = 1.0)
{
    return {Paint::KnockFill, tone, std::move(d), weight};
}

// A list of rows: the selected downloads or a queue. With a sign in the
// lower right corner the two lower rows stop short of it.
std::vector<Part> rows(bool sign)
{
    // With a sign, the middle and bottom rows end at x 6, clear of the corner sign centred at (12,
    // 11.75). The sign's widest part, the Minus circle of radius 3.6, reaches left only to x 8.4.
    // The top row at y 3.5 lies above every sign and keeps its full width.
    const double short_end = sign ? 6 : 14.5;
    return {stroke(Tone::Neutral, line(1.5, 3.5, 14.5, 3.5) + line(1.5, 7.5, short_end, 7.5) +
                                      line(1.5, 11.5, short_end, 11.5))};
}

// The six corner marks used by multi_remove and the queue glyphs.
enum class Sign { Plus, Minus, Cross, Play, Stop, Pause };

// What is done to the list, drawn large in the lower right corner.
std::vector<Part> corner(Tone tone, Sign sign)
{
    // Shared centre: Plus spans 9 to 15 across and 8.75 to 14.75 down, inside the 16-unit grid.
    const double cx = 12;
    const double cy = 11.75;
    switch (sign) {
    case Sign::Plus:
        return {stroke(tone, line(cx - 3, cy, cx + 3, cy) + line(cx, cy - 3, cx, cy + 3), 1.3)};
    case Sign::Minus:
        return {stroke(tone, circle(cx, cy, 3.6) + line(cx - 1.6, cy, cx + 1.6, cy), 0.85)};
    case Sign::Cross:
        return {stroke(tone, line(cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5) + line(cx + 2.5, cy - 2.5, cx - 2.5, cy + 2.5), 1.2)};
    case Sign::Play:
        return {solid(tone, poly({{cx - 2.25, cy - 3}, {cx + 2.75, cy}, {cx - 2.25, cy + 3}}, true))};
    case Sign::Stop:
        return {solid(tone, rect(cx - 2.25, cy - 2.25, 4.5, 4.5, 0.5))};
    case Sign::Pause:
        // Pause uses fixed bars at x 10 and 14, which is cx - 2 and cx + 2, from y 9 to 14.5.
        return {stroke(tone, line(10, 9, 10, 14.5) + line(14, 9, 14, 14.5), 1.35)};
    }
    // Reached only for a value outside the six enumerators, giving no parts.
    return {};
}

// Parts of second follow those of first, and renderIcon emits them in order, so the corner sign is
// drawn after the rows and over them.
std::vector<Part> join(std::vector<Part> first, const std::vector<Part> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A circle open at the upper right and the arrow head on its end.
std::pair<std::string, std::string> refreshArrow()
{
    // The arc runs from -10 to 280, leaving a gap of 70 in the same angle units between its ends.
    const double from = -10;
    const double to = 280;
    const Point end = polar(8, 8, 5.5, to);
    // ahead and side are directions taken at radius 1 about the origin: ahead at the closing angle
    // plus 90, side at the closing angle itself.
    const Point ahead = polar(0, 0, 1, to + 90);
    const Point side = polar(0, 0, 1, to);
    // The tip lies 2.4 along ahead from the arc's end. outer and inner lie 2.2 to either side
    // along side and 0.6 back, so the head is a triangle 4.4 wide and 3.0 long, measured in those
    // directions.
    const Point tip = {end.x + ahead.x * 2.4, end.y + ahead.y * 2.4};
    const Point outer = {end.x + side.x * 2.2 - ahead.x * 0.6, end.y + side.y * 2.2 - ahead.y * 0.6};
    const Point inner = {end.x - side.x * 2.2 - ahead.x * 0.6, end.y - side.y * 2.2 - ahead.y * 0.6};
    // Returned as two paths because the refresh glyph strokes the arc but fills the head.
    return {arc(8, 8, 5.5, from, to), poly({tip, outer, inner}, true)};
}

std::vector<Glyph> buildGlyphs()
{
    // Computed once per build so that the refresh entry can use both paths.
    const auto [refresh_arc, refresh_head] = refreshArrow();

    // Each entry is a name and its parts, drawn in list order. The queue glyphs and multi_remove
    // reuse rows and corner, while multi_trash draws its own short rows, ending at x 4.5, to leave
    // room for the can from x 6.25 to 15.25.
    return {
        {"add", {stroke(Tone::Green, line(8, 2.5, 8, 13.5) + line(2.5, 8, 13.5, 8), 1.3)}},
        {"play", {solid(Tone::Green, poly({{4.5, 2.75}, {13, 8}, {4.5, 13.25}}, true))}},
        {"pause", {solid(Tone::Amber, rect(3.75, 2.75, 2.5, 10.5, 0.5)), solid(Tone::Amber, rect(9.75, 2.75, 2.5, 10.5, 0.5))}},
        {"stop", {solid(Tone::Red, rect(3.25, 3.25, 9.5, 9.5, 1))}},
        {"stop_all",
         {stroke(Tone::Red, "M5 4V2.5a1 1 0 0 1 1-1h7.5a1 1 0 0 1 1 1V10a1 1 0 0 1-1 1H12.5"),
          solid(Tone::Red, rect(1.75, 6.25, 7.5, 7.5, 1))}},
        {"remove", {stroke(Tone::Red, line(3.5, 3.5, 12.5, 12.5) + line(12.5, 3.5, 3.5, 12.5), 1.3)}},
        {"trash",
         {shape(Tone::Red, poly({{3.5, 4.5}, {4.5, 14.5}, {11.5, 14.5}, {12.5, 4.5}}, true)),
          stroke(Tone::Red, line(2, 3.5, 14, 3.5)), stroke(Tone::Red, poly({{6, 3.5}, {6, 1.5}, {10, 1.5}, {10, 3.5}}, false)),
          mark(Tone::Red, line(6.5, 7, 6.75, 12) + line(9.5, 7, 9.25, 12))}},
        {"ok", {stroke(Tone::Green, poly({{2.5, 8.5}, {6.25, 12.25}, {13.5, 4}}, false), 1.3)}},
        {"up", {stroke(Tone::Blue, line(8, 13.5, 8, 3) + poly({{3.5, 7.5}, {8, 3}, {12.5, 7.5}}, false), 1.2)}},
        {"down", {stroke(Tone::Blue, line(8, 2.5, 8, 13) + poly({{3.5, 8.5}, {8, 13}, {12.5, 8.5}}, false), 1.2)}},
        {"multi_up",
         {stroke(Tone::Blue, poly({{3, 8}, {8, 3}, {13, 8}}, false) + poly({{3, 13}, {8, 8}, {13, 13}}, false), 1.2)}},
        {"multi_down",
         {stroke(Tone::Blue, poly({{3, 3}, {8, 8}, {13, 3}}, false) + poly({{3, 8}, {8, 13}, {13, 8}}, false), 1.2)}},
        {"multi_remove", join(rows(true), corner(Tone::Red, Sign::Cross))},
        {"multi_trash",
         {stroke(Tone::Neutral, line(1.5, 3.5, 4.5, 3.5) + line(1.5, 7.5, 4.5, 7.5) + line(1.5, 11.5, 4.5, 11.5)),
          shape(Tone::Red, poly({{7.25, 5}, {8, 14.5}, {13.5, 14.5}, {14.25, 5}}, true)),
          stroke(Tone::Red, line(6.25, 3.75, 15.25, 3.75)), stroke(Tone::Red, poly({{9.25, 3.75}, {9.25, 1.75}, {12.25, 1.75}, {12.25, 3.75}}, false)),
          mark(Tone::Red, line(9.75, 7.5, 9.9, 12) + line(11.75, 7.5, 11.6, 12))}},
        {"add_queue", join(rows(true), corner(Tone::Green, Sign::Plus))},
        {"remove_queue", join(rows(true), corner(Tone::Red, Sign::Minus))},
        {"start_queue", join(rows(true), corner(Tone::Green, Sign::Play))},
        {"pause_queue", join(rows(true), corner(Tone::Amber, Sign::Pause))},
        {"stop_queue", join(rows(true), corner(Tone::Red, Sign::Stop))},
        {"file",
         {shape(Tone::Blue, poly({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}, true)),
          mark(Tone::Blue, poly({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}, false)),
          mark(Tone::Blue, line(5.5, 8, 10.5, 8) + line(5.5, 11, 10.5, 11))}},
        {"folder",
         {shape(Tone::Folder, "M1.5 3.5a1 1 0 0 1 1-1H6l1.5 1.5h6a1 1 0 0 1 1 1v7.5a1 1 0 0 1-1 1h-11a1 1 0 0 1-1-1Z"),
          mark(Tone::Folder, line(1.5, 6.5, 14.5, 6.5))}},
        {"clipboard",
         {shape(Tone::Amber, rect(2.5, 2.5, 11, 12, 1.5)), solid(Tone::Neutral, rect(5.5, 1.5, 5, 2.5, 0.8)),
          mark(Tone::Amber, line(5.5, 7.5, 10.5, 7.5) + line(5.5, 10.5, 10.5, 10.5))}},
        {"select_all",
         {stroke(Tone::Neutral, rect(1.5, 1.5, 13, 13, 1.5), 0.9),
          stroke(Tone::Blue, poly({{4.5, 8.25}, {7, 10.75}, {11.5, 5.5}}, false), 1.2)}},
        {"window",
         {shape(Tone::Blue, rect(1.5, 2.5, 13, 11, 1.5)), mark(Tone::Blue, line(1.5, 5.5, 14.5, 5.5)),
          mark(Tone::Blue, rect(4, 8.5, 8, 2.5, 0.5), 0.7), markFill(Tone::Blue, rect(4, 8.5, 4.5, 2.5, 0.5), 0.7)}},
        {"minimize",
         {stroke(Tone::Blue, line(8, 2, 8, 9) + poly({{4.5, 5.5}, {8, 9}, {11.5, 5.5}}, false), 1.2),
          stroke(Tone::Neutral, line(2.5, 13, 13.5, 13), 1.3)}},
        {"menu", {stroke(Tone::Neutral, line(2.5, 4, 13.5, 4) + line(2.5, 8, 13.5, 8) + line(2.5, 12, 13.5, 12), 1.2)}},
        {"setting", {shape(Tone::Neutral, gear(8, 8, 7, 5.2, 2.2, 8), true)}},
        {"preferences",
         {stroke(Tone::Neutral, line(1.5, 4, 14.5, 4) + line(1.5, 8, 14.5, 8) + line(1.5, 12, 14.5, 12)),
          solid(Tone::Blue, circle(5, 4, 1.25)), solid(Tone::Blue, circle(11, 8, 1.25)), solid(Tone::Blue, circle(7, 12, 1.25))}},
        {"refresh", {stroke(Tone::Blue, refresh_arc, 1.1), solid(Tone::Blue, refresh_head)}},
        {"about",
         {shape(Tone::Blue, circle(8, 8, 6.5)), markFill(Tone::Blue, circle(8, 4.75, 0.4)),
          mark(Tone::Blue, line(8, 7.25, 8, 11.5), 1.1)}},
        {"video_finder",
         {solid(Tone::Violet, rect(1.75, 3.25, 12.5, 9.5, 2)),
          knockFill(Tone::Violet, poly({{6.5, 5.5}, {10.75, 8}, {6.5, 10.5}}, true), 0.5)}},
        {"exit", {stroke(Tone::Red, arc(8, 8.75, 5.75, -45, 225) + line(8, 1.75, 8, 8), 1.2)}},
    };
}

}  // namespace

// The vector is built by buildGlyphs on the first call, and the language makes that first
// initialisation happen once, even across threads. Every later call returns the same object, so
// the reference stays valid until the program ends.
const std::vector<Glyph> &iconGlyphs()
{
    static const std::vector<Glyph> glyphs = buildGlyphs();
    return glyphs;
}

}  // namespace zdm::art
