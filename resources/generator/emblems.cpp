// The program's own pictures: the tray icon and the application icon. Both
// show a download arrow over a bar made of parts, the way the program
// fetches a file in segments.

#include "pictures.h"
#include "svg_writer.h"

namespace zdm::art {

using namespace path;

std::string trayIcon()
{
    const std::string white = "#ffffff";
    std::string body = pathElement({circle(8, 8, 7.5), "#2979ff", std::string(), 0});
    body += pathElement({line(8, 3.5, 8, 9) + poly({{5.25, 6.5}, {8, 9.25}, {10.75, 6.5}}, false), std::string(), white, 1.75});
    body += pathElement({rect(3.75, 11.25, 2.4, 1.75, 0.4) + rect(6.8, 11.25, 2.4, 1.75, 0.4), white, std::string(), 0});
    body += pathElement({rect(9.85, 11.25, 2.4, 1.75, 0.4), "#9cc0ff", std::string(), 0});
    return document(16, 16, body);
}

std::string applicationIcon()
{
    const std::string defs =
        "<linearGradient id=\"face\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        "<stop offset=\"0\" stop-color=\"#5c9dff\"/>\n<stop offset=\"1\" stop-color=\"#2458e0\"/>\n"
        "</linearGradient>\n";
    const std::string white = "#ffffff";
    std::string body = "<path d=\"" + rect(3, 3, 42, 42, 10) + "\" fill=\"url(#face)\"/>\n";
    body += pathElement({rect(3, 3, 42, 42, 10), std::string(), "#1d4cc4", 1});
    body += pathElement({line(24, 9.5, 24, 27.5) + poly({{15.5, 19.5}, {24, 28}, {32.5, 19.5}}, false), std::string(), white, 4.5});
    body += pathElement({rect(10, 33, 8.5, 4.5, 1.5) + rect(19.75, 33, 8.5, 4.5, 1.5), white, std::string(), 0});
    body += pathElement({rect(29.5, 33, 8.5, 4.5, 1.5), "#a9c8ff", std::string(), 0});
    return document(48, 48, body, 1.0, defs);
}

}  // namespace zdm::art
