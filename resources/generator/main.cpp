// Writes the program's pictures and style sheets into a folder, with the
// resource list that the resource compiler builds into the program:
//
//   zdm_resource_generator <output folder> <application id> <style sheet part>...
//
// Icons: one folder per theme, every glyph of the table in each. Widget
// pictures: "<scheme> fusion/<state>/<name>.svg". Style sheets: the parts of
// the template one after the other, each @NAME@ replaced by the scheme's
// value. The tray icon and the
// application icon ("<application id>.svg") sit at the top.

#include "icons.h"
#include "pictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace zdm::art;

namespace {

class Output {
public:
    explicit Output(fs::path folder) : folder_(std::move(folder)) {}

    void write(const std::string &resource_path, const std::string &content)
    {
        const fs::path file = folder_ / resource_path;
        fs::create_directories(file.parent_path());
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << content;
        if (!stream.flush())
            throw std::runtime_error("cannot write " + file.string());
        entries_.push_back(resource_path);
    }

    // The resource list: every file under its own path, relative to the folder.
    void writeResourceList(const std::string &name)
    {
        std::string text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        for (const std::string &entry : entries_)
            text += "  <file>" + entry + "</file>\n";
        text += "</qresource>\n</RCC>\n";
        std::ofstream stream(folder_ / name, std::ios::binary | std::ios::trunc);
        stream << text;
        if (!stream.flush())
            throw std::runtime_error("cannot write " + name);
    }

private:
    fs::path folder_;
    std::vector<std::string> entries_;
};

std::string readFile(const fs::path &file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string fillTemplate(std::string text, const std::map<std::string, std::string> &values)
{
    for (const auto &[name, value] : values) {
        const std::string key = "@" + name + "@";
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    if (const std::size_t left = text.find('@'); left != std::string::npos)
        throw std::runtime_error("style sheet template: unknown value at " + text.substr(left, 30));
    return text;
}

void writeResources(const fs::path &folder, const std::string &application_id, const std::vector<fs::path> &sheet_parts)
{
    Output out(folder);
    for (const IconTheme &theme : iconThemes()) {
        for (const Glyph &glyph : iconGlyphs())
            out.write(theme.folder + "/" + glyph.name + ".svg", renderIcon(glyph, theme));
    }
    std::string sheet_template;
    for (const fs::path &part : sheet_parts)
        sheet_template += (sheet_template.empty() ? "" : "\n") + readFile(part);
    for (const SheetPalette &palette : sheetPalettes()) {
        for (const std::string &state : kPictureStates) {
            for (const Picture &picture : widgetPictures())
                out.write(palette.folder + "/" + state + "/" + picture.name + ".svg", renderPicture(picture, palette, state));
        }
        out.write(palette.sheet, fillTemplate(sheet_template, styleSheetValues(palette)));
    }
    out.write("zelvaronix-tray.svg", trayIcon());
    out.write(application_id + ".svg", applicationIcon());
    out.writeResourceList("generated.qrc");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::cerr << "usage: zdm_resource_generator <output folder> <application id> <style sheet part>...\n";
        return 2;
    }
    try {
        writeResources(argv[1], argv[2], std::vector<fs::path>(argv + 3, argv + argc));
    } catch (const std::exception &error) {
        std::cerr << "zdm_resource_generator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
