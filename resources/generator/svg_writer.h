#pragma once
// Small helpers for writing SVG text: numbers, path data for the shapes the
// drawings are made of, colours and whole documents.

#include <string>
#include <vector>

namespace zdm::art {

struct Point {
    double x;
    double y;
};

// A number as short as it can be written: 3, 2.5, 0.33.
std::string num(double value);

// Path data. Every drawing is laid out on its own grid (16 units for icons
// and widget pictures); angles are in degrees, clockwise from three o'clock
// as on the screen.
namespace path {
std::string line(double x1, double y1, double x2, double y2);
std::string poly(const std::vector<Point> &points, bool closed);
std::string rect(double x, double y, double width, double height, double radius = 0);
std::string circle(double cx, double cy, double r);
// An open arc drawn clockwise from `from` to `to`.
std::string arc(double cx, double cy, double r, double from, double to);
// A point on a circle.
Point polar(double cx, double cy, double r, double angle);
// A toothed wheel with a round hole: `teeth` teeth between the radii
// `inner` and `outer` (the teeth narrow towards their tips).
std::string gear(double cx, double cy, double outer, double inner, double hole, int teeth);
}  // namespace path

// "#rrggbb" colours.
struct Rgb {
    int r;
    int g;
    int b;
};
Rgb parseColor(const std::string &hex);
std::string hexColor(const Rgb &color);
// `from` moved towards `to` by `amount` (0: from, 1: to).
std::string mix(const std::string &from, const std::string &to, double amount);
// "rgba(r, g, b, a)" for style sheets.
std::string rgba(const std::string &hex, double alpha);

// One element of a drawing: path data and how it is painted. Empty colours
// mean "none".
struct Stroke {
    std::string d;
    std::string fill;
    std::string stroke;
    double width = 0;
    bool even_odd = false;
};
std::string pathElement(const Stroke &element);

// A whole document with a view box of `width` x `height` units. `opacity`
// below 1 draws everything as one group at that opacity. `defs` goes into a
// <defs> element when not empty.
std::string document(double width, double height, const std::string &body, double opacity = 1.0,
                     const std::string &defs = std::string());

}  // namespace zdm::art
