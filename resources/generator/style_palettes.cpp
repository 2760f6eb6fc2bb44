// The colours of the two style sheets and the values their template uses.

#include "pictures.h"
#include "svg_writer.h"

namespace zdm::art {

const std::vector<SheetPalette> &sheetPalettes()
{
    static const std::vector<SheetPalette> palettes = {
        {"dark_style.qss", "dark fusion", "#ffffff", "#31363b", "#232629", "#4f5b62", "#448aff", "#83b9ff", "#000000"},
        {"light_style.qss", "light fusion", "#555555", "#e6e6e6", "#f5f5f5", "#ffffff", "#2979ff", "#75a7ff", "#3c3c3c"},
    };
    return palettes;
}

std::map<std::string, std::string> styleSheetValues(const SheetPalette &palette)
{
    const bool dark = palette.folder.starts_with("dark");
    // A surface a step away from the window, towards the text: headers,
    // tool bars, unselected tabs, scroll bar grooves.
    const std::string raised = mix(palette.window, palette.text, dark ? 0.08 : 0.06);
    return {
        {"FOLDER", palette.folder},
        {"TEXT", palette.text},
        {"TEXT_DISABLED", rgba(palette.text, 0.4)},
        {"WINDOW", palette.window},
        {"BASE", palette.base},
        {"ALTERNATE_BASE", mix(palette.base, palette.window, 0.5)},
        {"RAISED", raised},
        {"BORDER", palette.border},
        {"BORDER_DISABLED", rgba(palette.border, 0.4)},
        {"ACCENT", palette.accent},
        {"ACCENT_HOVER", mix(palette.accent, "#ffffff", 0.2)},
        {"ACCENT_PRESSED", mix(palette.accent, "#000000", 0.2)},
        {"ACCENT_DISABLED", rgba(palette.accent, 0.4)},
        {"ACCENT_SOFT", rgba(palette.accent, 0.2)},
        {"MUTED", mix(palette.text, palette.window, 0.5)},
        {"SELECTION_BACKGROUND", palette.selection_background},
        {"SELECTION_TEXT", palette.selection_text},
    };
}

}  // namespace zdm::art
