#pragma once
// The icon table: every glyph once, as parts laid out on a 16-unit grid, and
// the themes that paint them. A part says what it is (a line, an outlined
// shape, a solid shape, or a mark drawn on top of a shape or a solid) and
// which tone it takes; each theme decides what that looks like.

#include <map>
#include <string>
#include <vector>

namespace zdm::art {

enum class Paint {
    Line,       // a stroke: arrows, ticks, crosses, rules
    Shape,      // a closed outline with a body: page, folder, bin, window
    Solid,      // a filled shape: play, pause, stop, badges
    Mark,       // a stroke drawn on a Shape's body
    MarkFill,   // a filled mark on a Shape's body
    KnockFill,  // a filled mark on a Solid
};

enum class Tone { Neutral, Green, Red, Amber, Blue, Violet, Folder };

struct Part {
    Paint paint;
    Tone tone;
    std::string d;
    double weight = 1.0;  // times the theme's stroke width
    bool even_odd = false;
};

struct Glyph {
    std::string name;
    std::vector<Part> parts;
};

// The 32 icons every theme holds, in the order of the contact sheet.
const std::vector<Glyph> &iconGlyphs();

// What a tone looks like in one theme.
struct ToneColors {
    std::string line;   // strokes
    std::string edge;   // outline of shapes
    std::string body;   // inside of shapes (empty: left open)
    std::string mark;   // marks on a body
    std::string solid;  // solids
    std::string knock;  // marks on a solid
};

struct IconTheme {
    std::string folder;  // resource folder name
    double stroke;       // stroke width in grid units
    std::map<Tone, ToneColors> tones;
};

const std::vector<IconTheme> &iconThemes();

// A glyph painted in a theme, as a whole SVG document.
std::string renderIcon(const Glyph &glyph, const IconTheme &theme);

}  // namespace zdm::art
