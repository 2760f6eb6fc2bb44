/*
 * Writes SVG text from numbers, shapes and colours. Every path function builds path data through
 * num, so all coordinates come out with at most two decimals. The colour helpers parse and print
 * "#rrggbb" strings, and mix and rgba are built on them. pathElement and document wrap path data
 * and colours into elements and a whole file.
 */
#include "svg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace zdm::art {

// Rounds to two decimals and then drops trailing zeros and a trailing point, so 2.50 gives "2.5"
// and 10.00 gives "10". The stripping always stops at the point because "%.2f" always writes one.
std::string num(double value)
{
    // Anything that would round to zero returns "0", so a tiny negative value never comes out as
    // "-0".
    if (std::abs(value) < 0.005)
        return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

namespace path {

std::string line(double x1, double y1, double x2, double y2)
{
    return "M" + num(x1) + " " + num(y1) + "L" + num(x2) + " " + num(y2);
}

std::string poly(const std::vector<Point> &points, bool closed)
{
    std::string d;
    for (std::size_t i = 0; i < points.size(); ++i)
        d += (i == 0 ? "M" : "L") + num(points[i].x) + " " + num(points[i].y);
    return closed ? d + "Z" : d;
}

std::string rect(double x, double y, double width, double height, double radius)
{
    // The radius is clamped to half the smaller side, so a large radius gives a pill or a circle.
    // A radius of zero or less gives a plain four-point closed polygon.
    const double r = std::min({radius, width / 2, height / 2});
    if (r <= 0)
        return poly({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, true);
    // Each corner is a relative quarter arc with sweep flag 1, turning clockwise on screen and
    // moving by plus or minus r on both axes. The H and V commands draw the straight sides between
    // the corners.
    const std::string corner = "a" + num(r) + " " + num(r) + " 0 0 1 ";
    return "M" + num(x + r) + " " + num(y) + "H" + num(x + width - r) + corner + num(r) + " " + num(r) + "V" +
           num(y + height - r) + corner + num(-r) + " " + num(r) + "H" + num(x + r) + corner + num(-r) + " " +
           num(-r) + "V" + num(y + r) + corner + num(r) + " " + num(-r) + "Z";
}

std::string circle(double cx, double cy, double r)
{
    // The circle is drawn as two half arcs: from the leftmost point 2r to the right, then 2r back.
    // A single arc that ends where it starts would draw nothing.
    const std::string half = "a" + num(r) + " " + num(r) + " 0 1 0 ";
    return "M" + num(cx - r) + " " + num(cy) + half + num(2 * r) + " 0" + half + num(-2 * r) + " 0Z";
}

Point polar(double cx, double cy, double r, double angle)
{
    // The y axis points down, so a positive angle turns clockwise on screen; 90 degrees is six
    // o'clock.
    const double radians = angle * std::numbers::pi / 180.0;
    return {cx + r * std::cos(radians), cy + r * std::sin(radians)};
}

std::string arc(double cx, double cy, double r, double from, double to)
{
    // `to` is moved forward by whole turns until it lies after `from`, so arc(..., 300, 30) runs
    // from 300 to 390 degrees, a 90-degree span.
    while (to <= from)
        to += 360;
    const Point start = polar(cx, cy, r, from);
    const Point end = polar(cx, cy, r, to);
    // The large-arc flag is set for spans over 180 degrees; the sweep flag is always 1, which
    // draws clockwise.
    const bool large = to - from > 180;
    return "M" + num(start.x) + " " + num(start.y) + "A" + num(r) + " " + num(r) + " 0 " + (large ? "1" : "0") +
           " 1 " + num(end.x) + " " + num(end.y);
}

std::string gear(double cx, double cy, double outer, double inner, double hole, int teeth)
{
    if (teeth < 3)
        throw std::invalid_argument("a gear needs at least three teeth");
    std::vector<Point> points;
    const double step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        // The first tooth is centred at -90 degrees (twelve o'clock). With 8 teeth the step is 45
        // degrees, the roots lie 14.4 degrees to each side of the centre and the tips 7.65
        // degrees.
        const double middle = -90 + i * step;
        // Root, flank up, tip, flank down: the tip is narrower than the root.
        points.push_back(polar(cx, cy, inner, middle - step * 0.32));
        points.push_back(polar(cx, cy, outer, middle - step * 0.17));
        points.push_back(polar(cx, cy, outer, middle + step * 0.17));
        points.push_back(polar(cx, cy, inner, middle + step * 0.32));
    }
    // The hole is appended to the same path data as a second subpath.
    return poly(points, true) + circle(cx, cy, hole);
}

}  // namespace path

Rgb parseColor(const std::string &hex)
{
    if (hex.size() != 7 || hex[0] != '#')
        throw std::invalid_argument("not a #rrggbb colour: " + hex);
    const auto part = [&](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return {part(1), part(3), part(5)};
}

std::string hexColor(const Rgb &color)
{
    char buffer[8];
    // Eight bytes hold "#rrggbb" and its terminator when each channel is in 0..255.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", color.r, color.g, color.b);
    return buffer;
}

std::string mix(const std::string &from, const std::string &to, double amount)
{
    const Rgb a = parseColor(from);
    const Rgb b = parseColor(to);
    // Blends each channel linearly and rounds: mix("#000000", "#ffffff", 0.2) gives 51 on each
    // channel, "#333333".
    const auto blend = [amount](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * amount)); };
    return hexColor({blend(a.r, b.r), blend(a.g, b.g), blend(a.b, b.b)});
}

std::string rgba(const std::string &hex, double alpha)
{
    const Rgb c = parseColor(hex);
    return "rgba(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           num(alpha) + ")";
}

std::string pathElement(const Stroke &element)
{
    // An empty fill is written as "none", because SVG fills with black by default.
    std::string text = "<path d=\"" + element.d + "\" fill=\"" + (element.fill.empty() ? "none" : element.fill) + "\"";
    if (element.even_odd)
        text += " fill-rule=\"evenodd\"";
    // Stroke attributes are written only when there is both a colour and a positive width. Caps
    // and joins are always round.
    if (!element.stroke.empty() && element.width > 0) {
        text += " stroke=\"" + element.stroke + "\" stroke-width=\"" + num(element.width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }
    return text + "/>\n";
}

std::string document(double width, double height, const std::string &body, double opacity, const std::string &defs)
{
    // The width and height equal the view box, so one grid unit is one pixel at natural size.
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
                       num(width) + "\" height=\"" + num(height) + "\" viewBox=\"0 0 " + num(width) + " " +
                       num(height) + "\">\n";
    if (!defs.empty())
        text += "<defs>\n" + defs + "</defs>\n";
    if (opacity < 1.0)
        text += "<g opacity=\"" + num(opacity) + "\">\n" + body + "</g>\n";
    else
        text += body;
    return text + "</svg>\n";
}

}  // namespace zdm::art
