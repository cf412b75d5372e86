#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace artwork {

struct Pt {
  double x = 0;
  double y = 0;
};
inline Pt operator+(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}
inline Pt operator-(Pt a, Pt b) {
  return {a.x - b.x, a.y - b.y};
}
inline Pt operator*(Pt a, double k) {
  return {a.x * k, a.y * k};
}
Pt lerp(Pt a, Pt b, double t);

// A cubic curve; stems, strap leaves, fronds and vines are laid along these.
struct Curve {
  Pt a, b, c, d;
  Pt at(double t) const;
  Pt tangent(double t) const;      // of unit length
  double angleAt(double t) const;  // degrees clockwise from "up", as leaves are turned
};
// The usual stem: from `base` towards `tip`, bowed sideways by `bend` (a fraction of its length).
Curve arc(Pt base, Pt tip, double bend);

// SVG path data, numbers written with at most one decimal.
class D {
 public:
  D& M(Pt p);
  D& L(Pt p);
  D& C(Pt c1, Pt c2, Pt p);
  D& Q(Pt c, Pt p);
  D& Z();
  D& curve(const Curve& c);  // M to its start, then the cubic
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

std::string num(double v);
// "translate(x y) rotate(deg) scale(k)", leaving out what is the identity.
std::string place(Pt at, double degrees = 0, double scale = 1);
// Moves the point `from` of a drawing to `at`, scaling the drawing by `scale` around it.
std::string carry(Pt from, Pt at, double scale);

// One picture being drawn: elements in painting order, definitions, and nested groups.
class Sketch {
 public:
  Sketch(double width, double height);

  double width() const { return width_; }
  double height() const { return height_; }
  std::string newId(std::string_view stem);  // unique within the picture
  void def(std::string element);
  void add(std::string element);
  void open(std::string_view attributes);  // <g ...>
  void close();

  void fill(const D& d, std::string_view colour, std::string_view extra = {});
  void stroke(const D& d, std::string_view colour, double width, std::string_view extra = {});
  void circle(Pt c, double r, std::string_view colour, std::string_view extra = {});
  void ellipse(Pt c, double rx, double ry, std::string_view colour, std::string_view extra = {});
  void rect(Pt corner, double w, double h, double radius, std::string_view colour,
            std::string_view extra = {});
  // Gradients return "url(#id)" for use as a fill.
  std::string linear(Pt from, Pt to, const std::vector<std::pair<double, std::string>>& stops);
  std::string radial(Pt centre, double r, const std::vector<std::pair<double, std::string>>& stops);
  // Draws `inside` clipped to the path `d` (in the current coordinates).
  void clipped(const D& d, const std::function<void()>& inside);

  std::string svg(std::string_view title) const;

 private:
  double width_;
  double height_;
  int nextId_ = 0;
  int depth_ = 0;
  std::string defs_;
  std::string body_;
};

}  // namespace artwork
