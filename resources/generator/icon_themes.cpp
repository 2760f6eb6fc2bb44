// The five icon themes: two monochrome line themes (for light and for dark
// backgrounds) and three flat coloured ones.

#include "icons.h"
#include "svg_writer.h"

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

struct Hue {
    Tone tone;
    std::string color;
};

// Saturated bodies with white marks, outlines a shade darker.
IconTheme flatTheme()
{
    const Hue hues[] = {{Tone::Green, "#2fa650"}, {Tone::Red, "#e2403a"}, {Tone::Amber, "#f09c0a"},
                        {Tone::Blue, "#2f7ee8"},  {Tone::Violet, "#8e44ad"}, {Tone::Folder, "#f2b632"}};
    IconTheme theme{"Papirus", 1.6, {}};
    theme.tones[Tone::Neutral] = {"#535b67", "#535b67", "#e3e7ec", "#535b67", "#535b67", "#ffffff"};
    for (const Hue &hue : hues) {
        const std::string edge = mix(hue.color, "#000000", 0.22);
        theme.tones[hue.tone] = {hue.color, edge, hue.color, "#ffffff", hue.color, "#ffffff"};
    }
    theme.tones[Tone::Folder].mark = mix("#f2b632", "#000000", 0.3);
    return theme;
}

// For dark backgrounds: bright strokes, bodies and solids with dark marks on
// them, outlines a shade lighter.
IconTheme flatDarkTheme()
{
    const Hue hues[] = {{Tone::Green, "#5fd47f"}, {Tone::Red, "#ff6d66"}, {Tone::Amber, "#ffc247"},
                        {Tone::Blue, "#6aa9ff"},  {Tone::Violet, "#c584e4"}, {Tone::Folder, "#f6c343"}};
    const std::string night = "#1e2126";
    IconTheme theme{"Papirus-Dark", 1.6, {}};
    theme.tones[Tone::Neutral] = {"#d3dae3", "#d3dae3", "#4b525c", "#e8ecf0", "#d3dae3", night};
    for (const Hue &hue : hues) {
        const std::string edge = mix(hue.color, "#ffffff", 0.3);
        theme.tones[hue.tone] = {hue.color, edge, hue.color, night, hue.color, night};
    }
    return theme;
}

// Light and airy: pale bodies, strong coloured outlines and marks.
IconTheme flatLightTheme()
{
    const Hue hues[] = {{Tone::Green, "#26974a"}, {Tone::Red, "#d83a34"}, {Tone::Amber, "#d98a00"},
                        {Tone::Blue, "#2470d8"},  {Tone::Violet, "#8a3fb0"}, {Tone::Folder, "#d99a0c"}};
    IconTheme theme{"Papirus-Light", 1.6, {}};
    theme.tones[Tone::Neutral] = {"#6b7380", "#6b7380", "#f3f5f7", "#6b7380", "#6b7380", "#ffffff"};
    for (const Hue &hue : hues) {
        const std::string body = mix(hue.color, "#ffffff", 0.78);
        theme.tones[hue.tone] = {hue.color, hue.color, body, hue.color, hue.color, "#ffffff"};
    }
    return theme;
}

}  // namespace

const std::vector<IconTheme> &iconThemes()
{
    static const std::vector<IconTheme> themes = {
        lineTheme("Breeze", "#232629", "#ffffff"),
        lineTheme("Breeze-Dark", "#eff0f1", "#232629"),
        flatTheme(),
        flatDarkTheme(),
        flatLightTheme(),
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
