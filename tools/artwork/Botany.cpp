/*
 * Builds the plant parts of the artwork out of Sketch calls. A leaf outline starts from a unit
 * half-shape per LeafShape. It is scaled to half-width and length, traced up the right side and
 * mirrored back down the left. leaf places that outline with a transform, cuts holes through a
 * mask and adds shading, marks, veins and a midrib clipped to it. ribbon turns a curve and a width
 * profile into a filled band for strapLeaf, while frond and blossom compose many leaves and pot
 * returns where stems begin.
 */
#include "tools/artwork/Botany.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

namespace {

// The right half of an outline: a start on the midrib, then cubic pieces to the tip at (0, -1).
// x runs in half-widths, y in lengths (up is negative).
struct Piece {
  Pt c1, c2, p;
};
struct Half {
  Pt start;
  std::vector<Piece> pieces;
};

// Every half ends at (0, -1); heart and arrow start up the midrib (y -0.12, -0.2), making the
// notch, and arrow's first piece reaches y 0.1, below the stalk end, for the lobes.
Half halfOf(LeafShape shape) {
  switch (shape) {
    case LeafShape::ovate:
      return {{0, 0}, {{{1.25, -0.08}, {1.05, -0.7}, {0, -1}}}};
    case LeafShape::elliptic:
      return {{0, 0}, {{{1.33, -0.2}, {1.2, -0.8}, {0, -1}}}};
    case LeafShape::lance:
      return {{0, 0}, {{{1.3, -0.18}, {0.6, -0.7}, {0, -1}}}};
    case LeafShape::heart:
      return {{0, -0.12},
              {{{0.45, 0.06}, {1.0, -0.1}, {1.0, -0.38}}, {{1.0, -0.64}, {0.42, -0.84}, {0, -1}}}};
    case LeafShape::round:
      return {{0, 0}, {{{1.33, 0.02}, {1.33, -1.0}, {0, -1}}}};
    case LeafShape::paddle:
      return {
          {0, 0},
          {{{0.42, -0.1}, {0.5, -0.42}, {0.78, -0.58}}, {{1.12, -0.78}, {0.8, -1.02}, {0, -1}}}};
    case LeafShape::arrow:
      return {{0, -0.2},
              {{{0.3, -0.08}, {0.7, 0.16}, {0.98, 0.1}}, {{1.02, -0.22}, {0.62, -0.66}, {0, -1}}}};
    case LeafShape::blade:
      return {
          {0, 0},
          {{{1.05, -0.02}, {1.0, -0.55}, {0.92, -0.78}}, {{0.75, -0.94}, {0.25, -0.98}, {0, -1}}}};
  }
  // With an empty half the outline is only a move to (0, 0) and a close.
  return {};
}

// E.g. length 10, width 4 (half 2): control point (1.25, -0.08) becomes (2.5, -0.8).
Pt scaled(Pt p, double length, double half) {
  return {p.x * half, p.y * length};
}
Pt mirrored(Pt p) {
  return {-p.x, p.y};
}

}  // namespace

namespace {
// Up the right side of a leaf, from its stalk end to its tip.
D rightSide(const Half& half, double length, double h) {
  D d;
  d.M(scaled(half.start, length, h));
  for (const Piece& piece : half.pieces)
    d.C(scaled(piece.c1, length, h), scaled(piece.c2, length, h), scaled(piece.p, length, h));
  return d;
}
}  // namespace

D leafOutline(LeafShape shape, double length, double width) {
  const Half half = halfOf(shape);
  const double h = width / 2;
  D d = rightSide(half, length, h);
  // Back down the left side: the same pieces mirrored and reversed.
  for (std::size_t i = half.pieces.size(); i-- > 0;) {
    const Pt end = i == 0 ? half.start : half.pieces[i - 1].p;
    const Piece& piece = half.pieces[i];
    d.C(scaled(mirrored(piece.c2), length, h), scaled(mirrored(piece.c1), length, h),
        scaled(mirrored(end), length, h));
  }
  return d.Z();
}

namespace {
D rightHalf(LeafShape shape, double length, double width) {
  // Closing straight from the tip to the start bounds the right half by the midrib; leaf paints it
  // as the shaded half.
  return rightSide(halfOf(shape), length, width / 2).Z();
}
}  // namespace

// y points down, so 0 degrees gives (0, -1) and 90 gives (1, 0).
Pt heading(double degrees) {
  const double r = degrees * M_PI / 180;
  return {std::sin(r), -std::cos(r)};
}

void leaf(Sketch& s, Pt base, double angle, double length, double width, const Tone& tone,
          const LeafStyle& style) {
  s.open("transform=\"" + place(base, angle) + "\"");
  const D outline = leafOutline(style.shape, length, width);
  // White shows the leaf and the cuts' black hides it; the mask box spans -width..width across and
  // -1.2 to 0.3 lengths along.
  if (style.cuts) {
    const std::string id = s.newId("m");
    s.add("<mask id=\"" + id + "\" maskUnits=\"userSpaceOnUse\" x=\"" + num(-width) + "\" y=\"" +
          num(-length * 1.2) + "\" width=\"" + num(2 * width) + "\" height=\"" + num(length * 1.5) +
          "\">");
    s.fill(outline, "FFFFFF");
    style.cuts(s, length, width);
    s.add("</mask>");
    s.open("mask=\"url(#" + id + ")\"");
  }
  s.fill(outline, tone.fill);
  // Midrib and veins start at the half's start, so for heart they begin at the notch.
  const double startY = halfOf(style.shape).start.y * length;
  if (style.shaded || style.marks || style.veins > 0) {
    s.clipped(outline, [&] {
      if (style.shaded) s.fill(rightHalf(style.shape, length, width), tone.shade);
      if (style.marks) style.marks(s, length, width);
      for (int i = 1; i <= style.veins; ++i) {
        // Example: veins 2, length 10, start 0 places the two pairs at y -4.08 and -6.96; the last
        // pair always stays below 84% of the span.
        const double y = startY - (length + startY) * (0.12 + 0.72 * i / (style.veins + 0.5));
        const double reach = width * 0.55;
        for (int side : {-1, 1})
          s.stroke(D().M({0, y}).Q({side * reach * 0.45, y - length * 0.04},
                                   {side * reach, y - length * 0.16}),
                   tone.vein, std::max(0.6, width * 0.022), "opacity=\"0.7\"");
      }
    });
  }
  if (style.midrib)
    s.stroke(D().M({0, startY}).L({0, -length * 0.9}), tone.vein, std::max(0.7, width * 0.035),
             "opacity=\"0.85\"");
  // The mask group, opened inside the transform group, must close first.
  if (style.cuts) s.close();
  s.close();
}

void ribbon(Sketch& s, const Curve& c, const std::function<double(double)>& width,
            std::string_view colour, int side, std::string_view extra) {
  constexpr int steps = 18;
  std::vector<Pt> left, right;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const Pt p = c.at(t);
    const Pt v = c.tangent(t);
    const Pt normal{-v.y, v.x};  // to the right of travel
    const double w = width(t) / 2;
    // A side not drawn stays on the curve, so side +1 gives the band between the curve and its
    // right edge.
    right.push_back(side >= 0 ? p + normal * w : p);
    left.push_back(side <= 0 ? p - normal * w : p);
  }
  D d;
  d.M(right.front());
  for (std::size_t i = 1; i < right.size(); ++i) d.L(right[i]);
  // The left edge is added in reverse so the outline goes out along one edge and back along the
  // other.
  for (std::size_t i = left.size(); i-- > 0;) d.L(left[i]);
  s.fill(d.Z(), colour, extra);
}

std::function<double(double)> taper(double base, double tip) {
  return [base, tip](double t) { return base + (tip - base) * t; };
}

std::function<double(double)> strap(double widest) {
  return [widest](double t) {
    // Example widest 10: t = 0 gives 5.5, t = 0.3 about 8.2, t = 1 gives 0; max keeps t past 1
    // from a negative base.
    const double swell = 0.55 + 0.45 * std::min(1.0, t / 0.3);
    return widest * swell * std::pow(std::max(0.0, 1 - t), 0.55);
  };
}

void strapLeaf(Sketch& s, const Curve& c, double widest, const Tone& tone, bool midrib) {
  ribbon(s, c, strap(widest), tone.fill);
  ribbon(s, c, strap(widest), tone.shade, 1);
  if (midrib)
    ribbon(
        s, c, [widest](double t) { return widest * 0.09 * (1 - t); }, tone.vein, 0,
        "opacity=\"0.8\"");
}

void stem(Sketch& s, const Curve& c, double width, std::string_view colour) {
  s.stroke(D().curve(c), colour, width);
}

void frond(Sketch& s, const Curve& rachis, double leaflet, int pairs, const Tone& tone,
           double spread, double widthRatio) {
  stem(s, rachis, std::max(1.0, leaflet * 0.12), tone.shade);
  for (int i = 0; i < pairs; ++i) {
    // With pairs 4 the leaflets sit at t 0.08, 0.305, 0.53 and 0.755.
    const double t = 0.08 + 0.9 * i / pairs;
    const Pt p = rachis.at(t);
    const double along = rachis.angleAt(t);
    // Leaflets shrink toward 28% at the tip and those below t 0.15 are cut further: leaflet 20 at
    // t 0.08 gives about 16.5.
    const double size = leaflet * (1 - 0.72 * t) * (t < 0.15 ? 0.75 + t * 1.6 : 1);
    LeafStyle style{.shape = LeafShape::lance, .shaded = false, .midrib = size > 9};
    // The left leaflet is painted wholly in the shade colour, the right in the normal tone.
    leaf(s, p, along - spread, size, size * widthRatio, {tone.shade, tone.shade, tone.vein}, style);
    leaf(s, p, along + spread, size, size * widthRatio, tone, style);
  }
  // A short end leaflet, 0.3 of leaflet long, points along the rachis direction at t = 1.
  leaf(s, rachis.d, rachis.angleAt(1), leaflet * 0.3, leaflet * 0.3 * widthRatio, tone,
       {.shape = LeafShape::lance, .shaded = false, .midrib = false});
}

void blossom(Sketch& s, Pt c, double r, std::string_view petal, std::string_view centre, int count,
             double turn) {
  for (int i = 0; i < count; ++i) {
    const double a = turn + 360.0 * i / count;
    s.open("transform=\"" + place(c, a) + "\"");
    s.fill(leafOutline(LeafShape::round, r, r * 0.9), petal);
    s.close();
  }
  // Drawn after the petals so it covers their bases.
  s.circle(c, r * 0.28, centre);
}

void backdrop(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.rect({0, 0}, w, h, 0, "111A0F");
  s.rect({0, 0}, w, h, 0,
         s.radial({w / 2, h * 0.44}, w * 0.62, {{0, "25402A"}, {0.55, "1A2D1C"}, {1, "111A0F/0"}}));
}

Pt pot(Sketch& s, double cx, double rimY, double topWidth, double height) {
  const double top = topWidth / 2;
  // With defaults (width 64, height 40, rimY 136): top 32, bottom about 23.7, rim 9.6, floor 176.
  const double bottom = top * 0.74;
  const double rim = height * 0.24;
  const double floor = rimY + height;
  s.ellipse({cx, floor + 1}, top * 1.15, 4.5, "000000", "opacity=\"0.28\"");
  // The body starts below the rim band; its bottom corners are rounded with quadratics 3 units in.
  const D body = D().M({cx - top + 2, rimY + rim})
                     .L({cx + top - 2, rimY + rim})
                     .L({cx + bottom, floor - 3})
                     .Q({cx + bottom, floor}, {cx + bottom - 3, floor})
                     .L({cx - bottom + 3, floor})
                     .Q({cx - bottom, floor}, {cx - bottom, floor - 3})
                     .Z();
  s.fill(body, colour::clay);
  s.clipped(body, [&] {
    s.fill(D().M({cx + top * 0.25, rimY})
               .L({cx + top + 4, rimY})
               .L({cx + top, floor + 2})
               .L({cx + bottom * 0.2, floor + 2})
               .Z(),
           colour::clayShade);
    s.rect({cx - top, rimY + rim}, topWidth, 3, 0, "000000", "opacity=\"0.18\"");
  });
  // The rim overhangs the body by 2 units each side, with a lighter overlay on its right part.
  s.rect({cx - top - 2, rimY}, topWidth + 4, rim, rim * 0.3, colour::clayRim);
  s.rect({cx + top * 0.25, rimY}, top * 0.75 + 2, rim, rim * 0.3, colour::clay, "opacity=\"0.55\"");
  s.ellipse({cx, rimY + 0.8}, top - 1, 2.6, colour::soil);
  // One unit below the rim top, on the soil; with defaults (100, 137).
  return {cx, rimY + 1};
}

}  // namespace artwork
