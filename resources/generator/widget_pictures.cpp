// The widget pictures of the style sheets, drawn on a 16-unit grid.

#include "pictures.h"
#include "svg_writer.h"

namespace zdm::art {

namespace {

using namespace path;

// Stroke only: the empty fill becomes "none".
std::string outline(const std::string &d, const std::string &color, double width)
{
    return pathElement({d, std::string(), color, width});
}

// Fill only: a width of 0 writes no stroke attributes.
std::string fill(const std::string &d, const std::string &color)
{
    return pathElement({d, color, std::string(), 0});
}

// All the dots go into one path element with a single fill.
std::string dots(const std::vector<Point> &centres, const std::string &color, double r = 1)
{
    std::string d;
    for (const Point &p : centres)
        d += circle(p.x, p.y, r);
    return fill(d, color);
}

// The tick and the dash are shared by the check boxes and the check lists. The box lies 2 units
// inside the grid, so its 1.5-wide edge stays on the picture.
const std::string kTick = poly({{4.75, 8.25}, {7, 10.5}, {11.25, 5.75}}, false);
const std::string kDash = path::line(5, 8, 11, 8);
const std::string kBox = rect(2, 2, 12, 12, 2);

// An empty sign gives an unchecked box: base body with an ink edge. Any sign fills the box with
// the accent and strokes the sign in on_accent.
std::string box(const PictureInk &c, const std::string &sign)
{
    if (sign.empty())
        return pathElement({kBox, c.base, c.ink, 1.5});
    return pathElement({kBox, c.accent, c.accent, 1.5}) + outline(sign, c.on_accent, 1.75);
}

// A checked radio button keeps the base body but takes an accent ring and a solid accent dot of
// radius 3.
std::string radio(const PictureInk &c, bool checked)
{
    if (!checked)
        return pathElement({circle(8, 8, 6), c.base, c.ink, 1.5});
    return pathElement({circle(8, 8, 6), c.base, c.accent, 1.5}) + fill(circle(8, 8, 3), c.accent);
}

using Draw = std::function<std::string(const PictureInk &)>;

// The points are captured by value, so the returned drawer owns them after this call returns.
Draw chevron(std::vector<Point> points)
{
    return [points](const PictureInk &c) { return outline(poly(points, false), c.ink, 1.75); };
}

Draw triangle(std::vector<Point> points)
{
    return [points](const PictureInk &c) { return pathElement({poly(points, true), c.ink, c.ink, 1}); };
}

std::vector<Picture> buildPictures()
{
    // Draws both diagonals of the square from (from, from) to (to, to): 4..12 for "close" and
    // 5..11 for "tab_close".
    const auto cross = [](double from, double to, double width) {
        return [=](const PictureInk &c) {
            return outline(path::line(from, from, to, to) + path::line(to, from, from, to), c.ink, width);
        };
    };
    // Each "_invert" entry draws exactly like its plain twin. The two differ only in the ink that
    // renderPicture picks from the name. This list gives the order the files are written in.
    return {
        {"base", [](const PictureInk &c) { return pathElement({kBox, c.base, c.muted, 1.5}); }},
        {"branch-closed", chevron({{6.5, 4.5}, {10, 8}, {6.5, 11.5}})},
        {"branch-end", [](const PictureInk &c) { return outline(path::line(8, 0, 8, 8) + path::line(8, 8, 16, 8), c.muted, 1); }},
        {"branch-more", [](const PictureInk &c) { return outline(path::line(8, 0, 8, 16) + path::line(8, 8, 16, 8), c.muted, 1); }},
        {"branch-open", chevron({{4.5, 6.5}, {8, 10}, {11.5, 6.5}})},
        {"checkbox_checked", [](const PictureInk &c) { return box(c, kTick); }},
        {"checkbox_checked_invert", [](const PictureInk &c) { return box(c, kTick); }},
        {"checkbox_indeterminate", [](const PictureInk &c) { return box(c, kDash); }},
        {"checkbox_indeterminate_invert", [](const PictureInk &c) { return box(c, kDash); }},
        {"checkbox_unchecked", [](const PictureInk &c) { return box(c, std::string()); }},
        {"checkbox_unchecked_invert", [](const PictureInk &c) { return box(c, std::string()); }},
        {"checklist", [](const PictureInk &c) { return outline(kTick, c.accent, 2); }},
        {"checklist_indeterminate", [](const PictureInk &c) { return outline(kDash, c.accent, 2); }},
        {"checklist_indeterminate_invert", [](const PictureInk &c) { return outline(kDash, c.accent, 2); }},
        {"checklist_invert", [](const PictureInk &c) { return outline(kTick, c.accent, 2); }},
        {"close", cross(4, 12, 1.75)},
        {"downarrow", chevron({{4, 6}, {8, 10}, {12, 6}})},
        {"downarrow2", triangle({{4.5, 6}, {11.5, 6}, {8, 10.5}})},
        {"float",
         [](const PictureInk &c) {
             // The back window is an open path with arc corners that stops short of the front
             // window. The front window is drawn over it as a rounded rectangle.
             return outline("M5.5 4.5V3a1 1 0 0 1 1-1H13a1 1 0 0 1 1 1v6.5a1 1 0 0 1-1 1h-1.5", c.ink, 1.5) +
                    outline(rect(2, 5.5, 8.5, 8.5, 1), c.ink, 1.5);
         }},
        {"leftarrow", chevron({{10, 4}, {6, 8}, {10, 12}})},
        {"leftarrow2", triangle({{10, 4.5}, {10, 11.5}, {5.5, 8}})},
        {"radiobutton_checked", [](const PictureInk &c) { return radio(c, true); }},
        {"radiobutton_checked_invert", [](const PictureInk &c) { return radio(c, true); }},
        {"radiobutton_unchecked", [](const PictureInk &c) { return radio(c, false); }},
        {"radiobutton_unchecked_invert", [](const PictureInk &c) { return radio(c, false); }},
        {"rightarrow", chevron({{6, 4}, {10, 8}, {6, 12}})},
        {"rightarrow2", triangle({{6, 4.5}, {6, 11.5}, {10.5, 8}})},
        {"sizegrip", [](const PictureInk &c) { return dots({{13, 13}, {13, 9}, {9, 13}, {13, 5}, {9, 9}, {5, 13}}, c.muted); }},
        {"slider", [](const PictureInk &c) { return pathElement({circle(8, 8, 6), c.accent, c.on_accent, 1.5}); }},
        {"splitter-horizontal", [](const PictureInk &c) { return dots({{8, 4}, {8, 8}, {8, 12}}, c.muted); }},
        {"splitter-vertical", [](const PictureInk &c) { return dots({{4, 8}, {8, 8}, {12, 8}}, c.muted); }},
        {"tab_close", cross(5, 11, 1.5)},
        {"toolbar-handle-horizontal",
         [](const PictureInk &c) { return dots({{6, 3}, {10, 3}, {6, 6.33}, {10, 6.33}, {6, 9.67}, {10, 9.67}, {6, 13}, {10, 13}}, c.muted, 0.9); }},
        {"toolbar-handle-vertical",
         [](const PictureInk &c) { return dots({{3, 6}, {3, 10}, {6.33, 6}, {6.33, 10}, {9.67, 6}, {9.67, 10}, {13, 6}, {13, 10}}, c.muted, 0.9); }},
        {"uparrow", chevron({{4, 10}, {8, 6}, {12, 10}})},
        {"uparrow2", triangle({{4.5, 10}, {11.5, 10}, {8, 5.5}})},
        {"vline", [](const PictureInk &c) { return outline(path::line(8, 0, 8, 16), c.muted, 1); }},
    };
}

}  // namespace

const std::vector<Picture> &widgetPictures()
{
    // Built once, on the first call.
    static const std::vector<Picture> pictures = buildPictures();
    return pictures;
}

PictureInk pictureInk(const SheetPalette &palette, const std::string &state, bool invert)
{
    // Default ink: text outlines, accent marks, white on the accent, base bodies, and muted lines
    // halfway between text and window.
    PictureInk ink{palette.text, palette.accent, "#ffffff", palette.base, mix(palette.text, palette.window, 0.5)};
    std::string ground = palette.window;
    if (invert) {
        // A picture on a selection is drawn in selection colours only. Selection text is used for
        // ink, accent and muted; the selection background is used for on_accent and base. The
        // disabled mix below then blends towards the selection background.
        ink = {palette.selection_text, palette.selection_text, palette.selection_background, palette.selection_background,
               palette.selection_text};
        ground = palette.selection_background;
    } else if (state == "active") {
        // Only plain pictures react to "active", turning ink and muted into the accent.
        ink.ink = ink.muted = palette.accent;
    }
    // Applies after either branch and leaves base unchanged. For example, dark text "#ffffff" over
    // window "#31363b" becomes "#838689".
    if (state == "disabled") {
        // 40 % of the colour over what the picture sits on, as solid colours:
        // a see-through stroke would darken where it crosses a fill.
        for (std::string *colour : {&ink.ink, &ink.accent, &ink.on_accent, &ink.muted})
            *colour = mix(*colour, ground, 0.6);
    }
    return ink;
}

std::string renderPicture(const Picture &picture, const SheetPalette &palette, const std::string &state)
{
    // Inversion is chosen by the name alone.
    const bool invert = picture.name.ends_with("_invert");
    const PictureInk ink = pictureInk(palette, state, invert);
    // Always a 16 by 16 document at full opacity.
    return document(16, 16, picture.draw(ink));
}

}  // namespace zdm::art
