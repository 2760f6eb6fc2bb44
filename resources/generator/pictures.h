#pragma once
// The two colour schemes of the style sheets and the widget pictures drawn
// in their colours: check boxes, radio buttons, arrows, branch marks,
// handles, grips and close marks.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zdm::art {

// The main colours of one style sheet.
struct SheetPalette {
    std::string sheet;   // file name of the style sheet
    std::string folder;  // resource folder of its pictures
    std::string text;
    std::string window;
    std::string base;    // inputs and views
    std::string border;  // borders and secondary
    std::string accent;  // buttons, focus, progress
    std::string selection_background;
    std::string selection_text;
};

const std::vector<SheetPalette> &sheetPalettes();

// The values the style sheet template refers to as @NAME@.
std::map<std::string, std::string> styleSheetValues(const SheetPalette &palette);

// "primary" (normal), "active" (hover and focus), "disabled".
inline const std::vector<std::string> kPictureStates = {"primary", "active", "disabled"};

// The colours a picture is drawn with, worked out from the palette, the
// state and whether the picture sits on a selection ("_invert" pictures).
struct PictureInk {
    std::string ink;        // outlines and arrows
    std::string accent;     // checked and chosen marks
    std::string on_accent;  // marks drawn on the accent
    std::string base;       // inside of boxes
    std::string muted;      // tree lines, grips and handles
};

PictureInk pictureInk(const SheetPalette &palette, const std::string &state, bool invert);

struct Picture {
    std::string name;
    std::function<std::string(const PictureInk &)> draw;  // the body on a 16-unit grid
};

// The 37 pictures each state folder holds.
const std::vector<Picture> &widgetPictures();

std::string renderPicture(const Picture &picture, const SheetPalette &palette, const std::string &state);

// The tray icon and the application icon.
std::string trayIcon();
std::string applicationIcon();

}  // namespace zdm::art
