/*
 * Turns points, cubic curves and path commands into SVG text. D chains path commands, and num and
 * pt write every coordinate rounded to one decimal. A Sketch keeps two buffers: defs_ for
 * gradients and body_ for shapes and group tags, written in the order added, which is painting
 * order. Gradients and clips take ids from one counter per Sketch. open and close must pair up,
 * since close throws when nothing is open and svg throws while a group is still open.
 */
#include "tools/artwork/Sketch.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace artwork {

// Straight interpolation: t 0 gives a, t 1 gives b and t 0.5 the midpoint; t outside 0..1 runs
// past the ends.
Pt lerp(Pt a, Pt b, double t) {
  return a + (b - a) * t;
}

// Bernstein form: the weights u³, 3u²t, 3ut² and t³ sum to 1, so t 0 returns a and t 1 returns d,
// while b and c only pull the curve.
Pt Curve::at(double t) const {
  const double u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// The derivative of at(t), scaled to length 1. Where it vanishes, as at t 0 when b equals a, the
// chord from a to d gives the direction instead.
Pt Curve::tangent(double t) const {
  const double u = 1 - t;
  Pt v = (b - a) * (3 * u * u) + (c - b) * (6 * u * t) + (d - c) * (3 * t * t);
  double len = std::hypot(v.x, v.y);
  if (len < 1e-9) {
    v = d - a;
    len = std::hypot(v.x, v.y);
  }
  return v * (1 / len);
}

// With y pointing down, atan2(x, -y) is 0 for the tangent (0, -1) and 90 for (1, 0), so the result
// is degrees clockwise from up.
double Curve::angleAt(double t) const {
  const Pt v = tangent(t);
  return std::atan2(v.x, -v.y) * 180 / M_PI;
}

// side is along turned a quarter turn and scaled by bend, and both controls are shifted by it. For
// base (0, 0), tip (0, -100) and bend 0.1, side is (10, 0) and the controls are (10, -33) and (10,
// -70), bowing the curve towards +x; a negative bend bows it the other way.
Curve arc(Pt base, Pt tip, double bend) {
  const Pt along = tip - base;
  const Pt side{-along.y * bend, along.x * bend};
  return {base, base + along * 0.33 + side, base + along * 0.7 + side, tip};
}

// Rounds to one decimal and drops a zero fraction: 2.46 gives "2.5" and 3.04 gives "3". A value
// such as -0.04 rounds to -0, which is reset to 0 first.
std::string num(double v) {
  char buffer[32];
  double rounded = std::round(v * 10) / 10;
  if (rounded == 0) rounded = 0;  // no "-0"
  if (rounded == std::round(rounded))
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
  return buffer;
}

namespace {
std::string pt(Pt p) {
  return num(p.x) + " " + num(p.y);
}
}  // namespace

D& D::M(Pt p) {
  text_ += "M" + pt(p);
  return *this;
}
D& D::L(Pt p) {
  text_ += "L" + pt(p);
  return *this;
}
D& D::C(Pt c1, Pt c2, Pt p) {
  text_ += "C" + pt(c1) + " " + pt(c2) + " " + pt(p);
  return *this;
}
D& D::Q(Pt c, Pt p) {
  text_ += "Q" + pt(c) + " " + pt(p);
  return *this;
}
D& D::Z() {
  text_ += "Z";
  return *this;
}
D& D::curve(const Curve& c) {
  return M(c.a).C(c.b, c.c, c.d);
}

// Rotations within 0.05 degrees and scales within 0.001 of 1 are left out, so place({10, 20},
// 0.04, 1.0005) gives just "translate(10 20)". The scale is written with three significant digits.
std::string place(Pt at, double degrees, double scale) {
  std::string out = "translate(" + pt(at) + ")";
  if (std::abs(degrees) > 0.05) out += " rotate(" + num(degrees) + ")";
  if (std::abs(scale - 1) > 1e-3) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " scale(%.3g)", scale);
    out += buffer;
  }
  return out;
}

// SVG applies the rightmost transform first: shift by -from, scale, then shift to at. For from
// (100, 176), at (70, 100) and scale 0.5, (100, 176) lands on (70, 100) and (100, 76) on (70, 50).
std::string carry(Pt from, Pt at, double scale) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3g", scale);
  return "translate(" + pt(at) + ") scale(" + buffer + ") translate(" + pt(from * -1) + ")";
}

Sketch::Sketch(double width, double height) : width_(width), height_(height) {}

// Pre-increment makes the first id stem1. Gradients and clips share the counter, so their ids
// differ within one Sketch.
std::string Sketch::newId(std::string_view stem) {
  return std::string(stem) + std::to_string(++nextId_);
}

void Sketch::def(std::string element) {
  defs_ += element + "\n";
}
void Sketch::add(std::string element) {
  body_ += element + "\n";
}

void Sketch::open(std::string_view attributes) {
  ++depth_;
  body_ += "<g " + std::string(attributes) + ">\n";
}

// Only the count of open groups is checked, so a close with none open throws instead of writing an
// unmatched tag.
void Sketch::close() {
  if (depth_ == 0) throw std::logic_error("close without open");
  --depth_;
  body_ += "</g>\n";
}

namespace {
// Colours come without the leading "#"; gradient references and "none" pass through unchanged.
std::string paint(std::string_view colour) {
  if (colour.starts_with("url(") || colour == "none") return std::string(colour);
  return "#" + std::string(colour);
}
std::string tail(std::string_view extra) {
  return extra.empty() ? "/>" : " " + std::string(extra) + "/>";
}
}  // namespace

void Sketch::fill(const D& d, std::string_view colour, std::string_view extra) {
  add("<path d=\"" + d.str() + "\" fill=\"" + paint(colour) + "\"" + tail(extra));
}

void Sketch::stroke(const D& d, std::string_view colour, double width, std::string_view extra) {
  add("<path d=\"" + d.str() + "\" fill=\"none\" stroke=\"" + paint(colour) + "\" stroke-width=\"" +
      num(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + tail(extra));
}

void Sketch::circle(Pt c, double r, std::string_view colour, std::string_view extra) {
  add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) + "\" fill=\"" +
      paint(colour) + "\"" + tail(extra));
}

void Sketch::ellipse(Pt c, double rx, double ry, std::string_view colour, std::string_view extra) {
  add("<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"" + num(rx) + "\" ry=\"" +
      num(ry) + "\" fill=\"" + paint(colour) + "\"" + tail(extra));
}

void Sketch::rect(Pt corner, double w, double h, double radius, std::string_view colour,
                  std::string_view extra) {
  add("<rect x=\"" + num(corner.x) + "\" y=\"" + num(corner.y) + "\" width=\"" + num(w) +
      "\" height=\"" + num(h) + "\" rx=\"" + num(radius) + "\" fill=\"" + paint(colour) + "\"" +
      tail(extra));
}

namespace {
std::string stopList(const std::vector<std::pair<double, std::string>>& stops) {
  std::string out;
  for (const auto& [offset, colour] : stops) {
    // A colour may carry its opacity after a slash: "FFFFFF/0.4".
    const auto slash = colour.find('/');
    out += "<stop offset=\"" + num(offset) + "\" stop-color=\"#" + colour.substr(0, slash) + "\"";
    // Without a slash, substr(0, npos) keeps the whole colour and no stop-opacity is written.
    if (slash != std::string::npos) out += " stop-opacity=\"" + colour.substr(slash + 1) + "\"";
    out += "/>";
  }
  return out;
}
}  // namespace

std::string Sketch::linear(Pt from, Pt to,
                           const std::vector<std::pair<double, std::string>>& stops) {
  // userSpaceOnUse puts from and to in the coordinates of the shape that uses the gradient.
  const std::string id = newId("g");
  def("<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(from.x) +
      "\" y1=\"" + num(from.y) + "\" x2=\"" + num(to.x) + "\" y2=\"" + num(to.y) + "\">" +
      stopList(stops) + "</linearGradient>");
  return "url(#" + id + ")";
}

std::string Sketch::radial(Pt centre, double r,
                           const std::vector<std::pair<double, std::string>>& stops) {
  const std::string id = newId("g");
  def("<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(centre.x) +
      "\" cy=\"" + num(centre.y) + "\" r=\"" + num(r) + "\">" + stopList(stops) +
      "</radialGradient>");
  return "url(#" + id + ")";
}

// Adds the clipPath, opens a group that uses it, runs inside and closes the group. inside must
// leave its own groups balanced.
void Sketch::clipped(const D& d, const std::function<void()>& inside) {
  const std::string id = newId("c");
  // The clip is written where it is used, so it shares the coordinates of what it clips.
  add("<clipPath id=\"" + id + "\"><path d=\"" + d.str() + "\"/></clipPath>");
  open("clip-path=\"url(#" + id + ")\"");
  inside();
  close();
}

namespace {
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}
}  // namespace

// Refuses to render while a group is open. width and height equal the viewBox, and the defs block
// is written only when a gradient exists.
std::string Sketch::svg(std::string_view title) const {
  if (depth_ != 0) throw std::logic_error("a group is left open");
  const std::string w = num(width_);
  const std::string h = num(height_);
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h +
                    "\" width=\"" + w + "\" height=\"" + h + "\">\n<title>" + escaped(title) +
                    "</title>\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  return out + body_ + "</svg>\n";
}

}  // namespace artwork
