// The five icon themes: two monochrome line themes (for light and for dark
// backgrounds) and three flat coloured ones.

#include "icons.h"
#include "svg_writer.h"

#include <functional>

namespace zdm::art {

namespace {

const Tone kTones[] = {Tone::Neutral, Tone::Green, Tone::Red, Tone::Amber, Tone::Blue, Tone::Violet, Tone::Folder};

// One ink for everything; bodies stay open and marks on solids take the
// paper colour.
IconTheme lineTheme(const std::string &folder, const std::string &ink, const std::string &paper)
{
    IconTheme theme{folder, 1.5, {}};
    for (Tone tone : kTones)
        theme.tones[tone] = {ink, ink, std::string(), ink, ink, paper};
    return theme;
}

// A flat theme: a grey for neutral parts, one colour for each coloured tone
// and the rule that turns such a colour into the tone's colours.
struct FlatTheme {
    std::string folder;
    ToneColors neutral;
    std::map<Tone, std::string> hues;
    std::function<ToneColors(Tone, const std::string &)> tone;
};

IconTheme flatTheme(const FlatTheme &flat)
{
    IconTheme theme{flat.folder, 1.6, {}};
    theme.tones[Tone::Neutral] = flat.neutral;
    for (const auto &[tone, hue] : flat.hues)
        theme.tones[tone] = flat.tone(tone, hue);
    return theme;
}

const std::string kWhite = "#ffffff";
const std::string kNight = "#1e2126";

const FlatTheme kFlatThemes[] = {
    // Saturated bodies with white marks, outlines a shade darker.
    {"Papirus",
     {"#535b67", "#535b67", "#e3e7ec", "#535b67", "#535b67", kWhite},
     {{Tone::Green, "#2fa650"}, {Tone::Red, "#e2403a"}, {Tone::Amber, "#f09c0a"},
      {Tone::Blue, "#2f7ee8"}, {Tone::Violet, "#8e44ad"}, {Tone::Folder, "#f2b632"}},
     [](Tone tone, const std::string &hue) {
         const std::string mark = tone == Tone::Folder ? mix(hue, "#000000", 0.3) : kWhite;
         return ToneColors{hue, mix(hue, "#000000", 0.22), hue, mark, hue, kWhite};
     }},
    // For dark backgrounds: bright strokes, bodies and solids with dark marks
    // on them, outlines a shade lighter.
    {"Papirus-Dark",
     {"#d3dae3", "#d3dae3", "#4b525c", "#e8ecf0", "#d3dae3", kNight},
     {{Tone::Green, "#5fd47f"}, {Tone::Red, "#ff6d66"}, {Tone::Amber, "#ffc247"},
      {Tone::Blue, "#6aa9ff"}, {Tone::Violet, "#c584e4"}, {Tone::Folder, "#f6c343"}},
     [](Tone, const std::string &hue) { return ToneColors{hue, mix(hue, kWhite, 0.3), hue, kNight, hue, kNight}; }},
    // Light and airy: pale bodies, strong coloured outlines and marks.
    {"Papirus-Light",
     {"#6b7380", "#6b7380", "#f3f5f7", "#6b7380", "#6b7380", kWhite},
     {{Tone::Green, "#26974a"}, {Tone::Red, "#d83a34"}, {Tone::Amber, "#d98a00"},
      {Tone::Blue, "#2470d8"}, {Tone::Violet, "#8a3fb0"}, {Tone::Folder, "#d99a0c"}},
     [](Tone, const std::string &hue) { return ToneColors{hue, hue, mix(hue, kWhite, 0.78), hue, hue, kWhite}; }},
};

}  // namespace

const std::vector<IconTheme> &iconThemes()
{
    static const std::vector<IconTheme> themes = {
        lineTheme("Breeze", "#232629", "#ffffff"),
        lineTheme("Breeze-Dark", "#eff0f1", "#232629"),
        flatTheme(kFlatThemes[0]),
        flatTheme(kFlatThemes[1]),
        flatTheme(kFlatThemes[2]),
    };
    return themes;
}

std::string renderIcon(const Glyph &glyph, const IconTheme &theme)
{
    std::string body;
    for (const Part &part : glyph.parts) {
        const ToneColors &c = theme.tones.at(part.tone);
        const double width = theme.stroke * part.weight;
        Stroke element{part.d, std::string(), std::string(), width, part.even_odd};
        switch (part.paint) {
        case Paint::Line: element.stroke = c.line; break;
        case Paint::Shape: element.fill = c.body; element.stroke = c.edge; break;
        case Paint::Solid: element.fill = element.stroke = c.solid; break;
        case Paint::Mark: element.stroke = c.mark; break;
        case Paint::MarkFill: element.fill = element.stroke = c.mark; break;
        case Paint::KnockFill: element.fill = element.stroke = c.knock; break;
        }
        body += pathElement(element);
    }
    return document(16, 16, body);
}

}  // namespace zdm::art
