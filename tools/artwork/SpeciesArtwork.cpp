// The species illustrations: each plant drawn in a terracotta pot on the dark backdrop, with
// what tells it apart at a glance made large (split leaves, upright blades, flower spikes...).

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tools/artwork/Artwork.hpp"
#include "tools/artwork/Botany.hpp"

namespace artwork {

namespace {

using Draw = std::function<void(Sketch&)>;

// Cream streaks of a variegated leaf, in leaf coordinates.
void streaks(Sketch& s, double l, double w, std::string_view c = colour::cream) {
  // Two curved streaks, one each side of the midline. The first is longer, wider (0.09 w) and more
  // opaque than the second (0.06 w). Both scale with l and w, so they fit any leaf size.
  s.stroke(D().M({-w * 0.05, -l * 0.15}).Q({-w * 0.32, -l * 0.45}, {-w * 0.12, -l * 0.78}), c,
           w * 0.09, "opacity=\"0.85\"");
  s.stroke(D().M({w * 0.1, -l * 0.25}).Q({w * 0.3, -l * 0.5}, {w * 0.2, -l * 0.7}), c, w * 0.06,
           "opacity=\"0.7\"");
}

// Heart leaves along a vine, alternating sides, smaller towards its end.
void vineLeaves(Sketch& s, const Curve& vine, int count, double size, const Tone& tone,
                const LeafStyle& style, double from = 0.12) {
  // The vine is stroked before its leaves, so the leaves lie over it.
  stem(s, vine, 1.6, colour::stem);
  for (int i = 0; i < count; ++i) {
    // Leaves are spaced evenly from t = from to t = 1; count 6 with from 0.12 gives steps of
    // 0.176. max keeps the divisor at 1 when count is 1, which puts that single leaf at from.
    const double t = from + (1 - from) * i / std::max(1, count - 1);
    // Leaf 0 goes to the -1 side, and the sides alternate after that.
    const double side = i % 2 ? 1 : -1;
    // Leaves shrink with t, down to 0.65 of size at the vine's end. Size 24 at t 1 gives a leaf
    // 15.6 long and 12.8 wide.
    const double k = 1 - 0.35 * t;
    leaf(s, vine.at(t), vine.angleAt(t) + side * 62, size * k, size * 0.82 * k, tone, style);
  }
}

void pothos(Sketch& s) {
  // pot draws the pot and returns the point the crown leaves are measured from.
  const Pt base = pot(s, 100, 118, 62, 38);
  const LeafStyle style{.shape = LeafShape::heart,
                        .marks = [](Sketch& k, double l, double w) { streaks(k, l, w); }};
  // The two vines leave at (84, 120) and (116, 120) and trail down past the pot to y 178 and 186.
  vineLeaves(s, {{84, 120}, {58, 116}, {40, 142}, {46, 178}}, 6, 24, tone::leaf, style);
  vineLeaves(s, {{116, 120}, {146, 118}, {160, 150}, {150, 186}}, 6, 24, tone::leaf, style);
  // Each crown leaf sits 0.55 l along heading(a) and leans at 0.8 a. The pair (-58, 40) gives
  // reach 22, angle -46.4, length 31.2 and width 27.2.
  for (auto [a, l] : std::vector<std::pair<double, double>>{
           {-58, 40}, {52, 40}, {-22, 48}, {18, 50}, {-2, 36}, {-80, 30}, {78, 32}})
    leaf(s, base + heading(a) * (l * 0.55), a * 0.8, l * 0.78, l * 0.68, tone::leaf, style);
}

void monstera(Sketch& s) {
  const Pt base = pot(s);
  const LeafStyle style{
      .shape = LeafShape::heart, .veins = 0, .cuts = [](Sketch& k, double l, double w) {
        // Four slits per side, at y from -0.2 l up to -0.71 l in steps of 0.17 l. Each is a
        // triangle from near the midline (0.14 w) out to 0.75 w, opening between 0.08 l and 0.16 l
        // above y.
        for (int side : {-1, 1})
          for (int i = 0; i < 4; ++i) {
            const double y = -l * (0.2 + 0.17 * i);
            k.fill(D().M({side * w * 0.14, y})
                       .L({side * w * 0.75, y - l * 0.16})
                       .L({side * w * 0.75, y - l * 0.08})
                       .Z(),
                   "000000");
            // Only the middle two rows also get an oval hole near the midline.
            if (i > 0 && i < 3)
              k.ellipse({side * w * 0.2, y + l * 0.06}, w * 0.035, l * 0.03, "000000");
          }
      }};
  // angle turns both the stalk and the leaf, reach is the stalk's length, and size is the leaf's
  // length; the width is 0.95 of size.
  struct LeafPlace {
    double angle, reach, size;
  };
  for (const LeafPlace& f : {LeafPlace{-62, 52, 50}, LeafPlace{60, 50, 52}, LeafPlace{-24, 70, 56},
                             LeafPlace{22, 66, 58}, LeafPlace{-2, 48, 46}}) {
    const Pt at = base + heading(f.angle) * f.reach;
    // The stalk bows by 0.08 against the sign of the leaf's angle.
    stem(s, arc(base, at, f.angle > 0 ? -0.08 : 0.08), 2.4, colour::stem);
    // The leaf starts 6 units back down its stalk, so its base overlaps the stalk's end. It turns
    // 1.15 times the stalk's angle, so the outer leaves splay.
    leaf(s, at + heading(f.angle) * -6, f.angle * 1.15, f.size, f.size * 0.95, tone::deep, style);
  }
}

void orchid(Sketch& s) {
  const Pt base = pot(s, 100, 140, 58, 36);
  // The spike on its cane, arching to the right.
  s.stroke(D().M({96, 140}).L({94, 52}), "A98C5B", 1.6);
  const Curve spike{{100, 140}, {94, 70}, {104, 24}, {160, 40}};
  stem(s, spike, 2.2, "4E7A3E");
  // Four base leaves, each nudged 2 units towards the side its angle points to.
  for (auto [a, l] :
       std::vector<std::pair<double, double>>{{-74, 46}, {70, 50}, {-100, 36}, {98, 40}})
    leaf(s, base + Pt{a > 0 ? 2.0 : -2.0, 2}, a, l, l * 0.42, tone::deep,
         {.shape = LeafShape::elliptic});
  // The draw order gives the layers: sepals at 0, 130 and 230 degrees at the back, then two round
  // petals at ±72 with smaller tinted centres, then the lip turned 180 to hang down, and the
  // centre dot last.
  auto flower = [&](Pt c, double r) {
    // Sepals, then the two broad petals, then the lip.
    for (double a : {0.0, 130.0, 230.0}) {
      s.open("transform=\"" + place(c, a) + "\"");
      s.fill(leafOutline(LeafShape::elliptic, r * 1.05, r * 0.62), "F7E9F0");
      s.close();
    }
    for (double a : {-72.0, 72.0}) {
      s.open("transform=\"" + place(c, a) + "\"");
      s.fill(leafOutline(LeafShape::round, r * 1.1, r * 1.15), colour::white);
      s.fill(leafOutline(LeafShape::round, r * 0.6, r * 0.5), "F4B8D0", "opacity=\"0.8\"");
      s.close();
    }
    s.open("transform=\"" + place(c + Pt{0, r * 0.1}, 180) + "\"");
    s.fill(leafOutline(LeafShape::ovate, r * 0.72, r * 0.58), colour::magenta);
    s.close();
    s.circle(c + Pt{0, -r * 0.12}, r * 0.16, colour::yellow);
  };
  // Three flowers along the spike, each hung 10 below its point on the curve.
  for (auto [t, r] : std::vector<std::pair<double, double>>{{0.42, 17}, {0.62, 19}, {0.82, 17}})
    flower(spike.at(t) + Pt{0, 10}, r);
  // A bud near the end of the spike, and a smaller one at its tip.
  s.ellipse(spike.at(0.93) + Pt{0, 5}, 5, 4, "E7C8D8");
  s.ellipse(spike.at(1.0) + Pt{1, 3}, 3.5, 3, "B9D69A");
}

void snakePlant(Sketch& s) {
  const Pt base = pot(s, 100, 140, 66, 38);
  const LeafStyle style{.shape = LeafShape::blade,
                        .shaded = true,
                        .midrib = false,
                        .marks = [](Sketch& k, double l, double w) {
                          // Bands every 0.085 l, from -0.08 l for as long as y stays inside the
                          // leaf: about twelve of them.
                          for (double y = -l * 0.08; y > -l; y -= l * 0.085) {
                            D band;
                            band.M({-w, y});
                            // Each band runs from -w to w in four quadratic waves, each 0.5 w
                            // wide, peaking 0.03 l above y.
                            for (double x = -w; x < w; x += w * 0.5)
                              band.Q({x + w * 0.25, y - l * 0.03}, {x + w * 0.5, y});
                            k.stroke(band, "5E9B5A", w * 0.12, "opacity=\"0.8\"");
                          }
                          // The outline is stroked last at 0.22 w, which edges the blade over the
                          // bands.
                          k.stroke(leafOutline(LeafShape::blade, l, w), "D9D36A", w * 0.22);
                        }};
  // dx shifts the blade's base sideways (scaled by 0.6 where it is used), angle turns it, and
  // length and width size it.
  struct Blade {
    double dx, angle, length, width;
  };
  for (const Blade& b :
       {Blade{-20, -16, 80, 19}, Blade{18, 14, 84, 19}, Blade{-8, -5, 104, 22}, Blade{8, 6, 96, 21},
        Blade{-26, -28, 58, 16}, Blade{26, 26, 62, 16}, Blade{0, 1, 70, 18}})
    leaf(s, base + Pt{b.dx * 0.6, 4}, b.angle, b.length, b.width, tone::dark, style);
}

void basil(Sketch& s) {
  const Pt base = pot(s, 100, 140, 64, 38);
  const LeafStyle style{.shape = LeafShape::ovate, .veins = 3};
  for (double a : {-26.0, 0.0, 24.0}) {
    // Three stems, each 92 long. bend a × 0.002 is -0.052 for the left stem, 0 for the middle and
    // 0.048 for the right.
    const Curve c = arc(base, base + heading(a) * 92, a * 0.002);
    stem(s, c, 2.2, "5C9B3C");
    // Four leaf pairs at t 0.3 to 0.9. The leaves shrink from 30 to 16.5 long, and their spread
    // off a narrows from 62 to 44 degrees.
    for (int i = 0; i < 4; ++i) {
      const double t = 0.3 + 0.2 * i;
      const double size = 30 - 4.5 * i;
      for (int side : {-1, 1})
        leaf(s, c.at(t), a + side * (62 - 6 * i), size, size * 0.74, tone::bright, style);
    }
    // A small tip leaf with the default style.
    leaf(s, c.d, a, 14, 10, tone::bright, {});
  }
}

void fern(Sketch& s) {
  const Pt base = pot(s, 100, 140, 62, 36);
  // Ten fronds, listed outside in, so the inner fronds are painted over the outer ones.
  for (double a : {-104.0, 100.0, -78.0, 76.0, -52.0, 54.0, -28.0, 30.0, -6.0, 10.0}) {
    // Outer fronds are shorter, and their tips drop by (|a| / 100)² × 30. For a -104 that is a
    // length of 67.6 and a drop of 32.4; for -6 the drop is about 0.1.
    const double length = 78 - std::abs(a) * 0.1;
    const Pt tip = base + heading(a) * length + Pt{0, std::pow(std::abs(a) / 100, 2) * 30};
    // The first control takes the more upright direction 0.55 a, so each frond rises before it
    // bends out.
    const Curve rachis{base, base + heading(a * 0.55) * (length * 0.45),
                       base + heading(a) * (length * 0.85), tip};
    // Fronds with |a| over 60 take the darker tone.
    frond(s, rachis, 17, 15, std::abs(a) > 60 ? tone::deep : tone::leaf, 62, 0.34);
  }
}

void spiderPlant(Sketch& s) {
  const Pt base = pot(s, 100, 132, 60, 38);
  // Runners with plantlets, behind the leaves.
  for (int side : {-1, 1}) {
    // Each runner arches 62 out to its side and ends 20 below base; side mirrors it.
    const Curve runner{base, base + Pt{side * 36.0, -34}, base + Pt{side * 62.0, -14},
                       base + Pt{side * 58.0, 20}};
    stem(s, runner, 1.4, "C9D7A0");
    // A baby plant at the runner's end: a little fan of striped leaves.
    for (double a : {-60.0, -25.0, 10.0, 45.0}) {
      // Four leaflets, each 17 long, fan from the runner's end, their angles shifted 10 degrees
      // against side.
      const Curve leaflet = arc(runner.d, runner.d + heading(a - side * 10) * 17, 0.12);
      strapLeaf(s, leaflet, 6, tone::leaf, false);
      // The cream stripe narrows from 1.8 at the leaflet's base to 0 at its tip.
      ribbon(
          s, leaflet, [](double t) { return 1.8 * (1 - t); }, colour::cream);
    }
  }
  // Thirteen main leaves at a from -96 to 96 in steps of 16, drawn after the runners so they cover
  // them.
  for (double a = -96; a <= 96; a += 16) {
    const double length = 70 - std::abs(a) * 0.15;
    // The tip lies at 1.1 a and drops by 0.35 |a|, so the outer leaves arch down. For a -96 the
    // length is 55.6 and the drop 33.6.
    const Pt tip = base + heading(a * 1.1) * length + Pt{0, std::abs(a) * 0.35};
    const Curve c{base, base + heading(a * 0.3) * (length * 0.5),
                  base + heading(a * 0.9) * (length * 0.9), tip};
    strapLeaf(s, c, 8, tone::leaf, false);
    ribbon(
        s, c, [](double t) { return 2.6 * (1 - t); }, colour::cream);
  }
}

void peaceLily(Sketch& s) {
  const Pt base = pot(s);
  // Six leaves on short stalks 30 long, each turned 1.1 a.
  for (double a : {-70.0, 68.0, -44.0, 42.0, -18.0, 16.0}) {
    const Pt at = base + heading(a) * 30;
    stem(s, arc(base, at, 0.05), 2, colour::stem);
    leaf(s, at, a * 1.1, 50, 22, tone::dark, {.shape = LeafShape::elliptic, .veins = 4});
  }
  // Three flowers; h is the stalk length, so the tallest rises 96 from base.
  for (auto [a, h] : std::vector<std::pair<double, double>>{{-12, 96}, {14, 86}, {-2, 66}}) {
    const Pt top = base + heading(a) * h;
    stem(s, arc(base, top, 0.03), 2, "4F8E4A");
    // The spathe is a leaf shape whose base sits 6 below the stalk's top, covering it.
    leaf(s, top + Pt{0, 6}, a, 34, 22, {colour::white, "DCD9CC", "C9C5B3"},
         {.shape = LeafShape::ovate});
    // A narrow elliptic shape is turned with the stalk and set 1 below its top.
    s.open("transform=\"" + place(top + Pt{0, 1}, a) + "\"");
    s.fill(leafOutline(LeafShape::elliptic, 14, 5), "E8DC9A");
    s.close();
  }
}

// Upright, thick stalks, swollen at the base, with waxy leaflets in pairs that catch the light.
void zz(Sketch& s) {
  const Pt base = pot(s);
  // A translucent highlight oval on the left half of each leaflet.
  const LeafStyle waxy{
      .shape = LeafShape::elliptic, .marks = [](Sketch& k, double l, double w) {
        k.ellipse({-w * 0.18, -l * 0.55}, w * 0.1, l * 0.22, "FFFFFF", "opacity=\"0.35\"");
      }};
  for (double a : {-40.0, 36.0, -14.0, 12.0}) {
    // Stalks shorten as they lean: 78 long for a -40, 92 for 12.
    const double length = 98 - std::abs(a) * 0.5;
    const Curve c = arc(base, base + heading(a) * length, a > 0 ? -0.03 : 0.03);
    ribbon(s, c, taper(7, 2.4), "2E6B3C");
    // Four leaflet pairs at t 0.36, 0.53, 0.70 and 0.87, set 38 degrees off the stalk. They shrink
    // from 24 by 14 to 18 by 11.
    for (int i = 0; i < 4; ++i) {
      const double t = 0.36 + 0.17 * i;
      for (int side : {-1, 1})
        leaf(s, c.at(t), c.angleAt(t) + side * 38, 24 - i * 2, 14 - i, tone::glossy, waxy);
    }
    // A final leaflet on the stalk's end, pointing along it.
    leaf(s, c.d, c.angleAt(1), 18, 11, tone::glossy, waxy);
  }
}

void philodendron(Sketch& s) {
  const Pt base = pot(s);
  // A moss pole, climbed by heart leaves.
  s.rect({94, 34}, 12, 104, 6, "6B5236");
  s.rect({94, 34}, 5, 104, 3, "7E6343");
  const Curve vine{base, {84, 100}, {116, 70}, {100, 36}};
  stem(s, vine, 1.8, colour::stem);
  const LeafStyle style{.shape = LeafShape::heart, .veins = 2};
  // Seven leaves at t 0.1 to 0.94, alternating sides and leaning less as they climb, from 68 to 38
  // degrees. The top one (i 6) takes the lime tone.
  for (int i = 0; i < 7; ++i) {
    const double t = 0.1 + 0.14 * i;
    const double side = i % 2 ? 1 : -1;
    const double size = 34 - i * 1.6;
    leaf(s, vine.at(t), side * (68 - i * 5), size, size * 0.78, i == 6 ? tone::lime : tone::leaf,
         style);
  }
  // Two nearly level leaves at the base, one on each side.
  leaf(s, base + Pt{-6, 0}, -96, 30, 24, tone::leaf, style);
  leaf(s, base + Pt{6, 0}, 98, 28, 22, tone::leaf, style);
}

void dracaena(Sketch& s) {
  const Pt base = pot(s);
  struct Cane {
    double x, top;
  };
  // x is the cane's offset from base, and top is its height above base.
  const std::vector<Cane> canes{{-10, 70}, {9, 92}, {0, 112}};
  // All the canes are drawn before any crown, so no cane covers another cane's leaves.
  for (const Cane& cane : canes) {
    s.rect({base.x + cane.x - 4, base.y - cane.top}, 8, cane.top, 3, "7A5B3E");
    // Rings every 9 units, from 8 below the cane's top to 4 above base.
    for (double y = base.y - cane.top + 8; y < base.y - 4; y += 9)
      s.rect({base.x + cane.x - 4, y}, 8, 1.6, 0.8, "5E452E");
  }
  for (const Cane& cane : canes) {
    const Pt crown{base.x + cane.x, base.y - cane.top};
    // Nine leaves per crown, at a from -120 to 120 in steps of 30. Each is 44 - 0.1 |a| long and
    // droops 0.2 |a|, so a 120 gives 32 long and 24 down.
    for (double a = -120; a <= 120; a += 30) {
      const double length = 44 - std::abs(a) * 0.1;
      const Pt tip = crown + heading(a) * length + Pt{0, std::abs(a) * 0.2};
      const Curve c = {crown, crown + heading(a * 0.6) * (length * 0.5),
                       crown + heading(a) * (length * 0.9), tip};
      strapLeaf(s, c, 9, tone::deep, false);
      // A paler stripe, narrowing from 3 to 0, at 85 percent opacity.
      ribbon(
          s, c, [](double t) { return 3.0 * (1 - t); }, "B7D86A", 0, "opacity=\"0.85\"");
    }
  }
}

void ficus(Sketch& s) {
  const Pt base = pot(s);
  // The trunk and two branches are drawn first, under the crown.
  s.stroke(D().M(base).C({100, 110}, {96, 90}, {100, 70}), colour::wood, 5);
  s.stroke(D().M({99, 92}).Q({86, 84}, {76, 70}), colour::wood, 3);
  s.stroke(D().M({100, 86}).Q({114, 80}, {124, 66}), colour::wood, 3);
  // A full round crown: a shaded mass, then leaves over it from the rim inwards.
  s.ellipse({100, 60}, 44, 36, tone::dark.shade);
  int i = 0;
  // Rings run from the rim inwards, with about r / 3.2 leaves each: 15 on the 46 ring, 2 on the 6
  // ring. max keeps the step at most 360, so every ring gets a leaf.
  for (double r : {46.0, 36.0, 26.0, 16.0, 6.0})
    for (double a = 0; a < 360; a += 360 / std::max(1.0, r / 3.2)) {
      // y is squashed to 0.8 of r, which makes the crown an ellipse.
      const Pt at =
          Pt{100, 60} + Pt{std::cos(a * M_PI / 180) * r, std::sin(a * M_PI / 180) * r * 0.8};
      // i runs across all the rings, so the angle offset and tone cycle with period 3: one leaf in
      // three takes the lighter tone.
      ++i;
      leaf(s, at, a + 90 + (i % 3) * 20, 19, 11, i % 3 ? tone::deep : tone::leaf,
           {.shape = LeafShape::elliptic});
    }
}

void aloe(Sketch& s) {
  const Pt base = pot(s, 100, 140, 66, 36);
  for (double a : {-82.0, 80.0, -60.0, 58.0, -38.0, 36.0, -16.0, 14.0, -2.0}) {
    // Nine leaves, 86 - 0.35 |a| long: 57.3 for a -82 and 85.3 for a -2. Their bases spread by
    // 0.12 a across the pot.
    const double length = 86 - std::abs(a) * 0.35;
    const Curve c = arc(base + Pt{a * 0.12, 0}, base + heading(a) * length, a > 0 ? -0.06 : 0.06);
    // Each leaf is drawn twice on the same curve: first with the fill, then with the shade and 1.
    ribbon(s, c, taper(15, 0), tone::sage.fill);
    ribbon(s, c, taper(15, 0), tone::sage.shade, 1);
    // Pale flecks and the teeth along the edges.
    for (double t = 0.2; t < 0.8; t += 0.15)
      s.circle(c.at(t) + Pt{1, 0}, 1.1, "D8EBDD", "opacity=\"0.8\"");
    for (double t = 0.15; t < 0.85; t += 0.12)
      for (int side : {-1, 1}) {
        // The tangent turned a quarter turn, (-v.y, v.x), points across the leaf. The teeth sit
        // 7.5 (1 - t) to each side, closing in towards the tip: 6.4 at t 0.15, 1.9 at t 0.75.
        const Pt v = c.tangent(t);
        const Pt edge = c.at(t) + Pt{-v.y, v.x} * (side * 7.5 * (1 - t));
        s.circle(edge, 1, "E5EFD0");
      }
  }
}

void calathea(Sketch& s) {
  const Pt base = pot(s);
  const LeafStyle style{
      .shape = LeafShape::elliptic, .shaded = false, .marks = [](Sketch& k, double l, double w) {
        // Seven pairs of feather marks from -0.12 l to -0.78 l. Each is a closed pair of
        // quadratics swept up and out to 0.42 w.
        for (int i = 0; i < 7; ++i) {
          const double y = -l * (0.12 + 0.11 * i);
          for (int side : {-1, 1})
            k.fill(D().M({0, y})
                       .Q({side * w * 0.3, y - l * 0.02}, {side * w * 0.42, y - l * 0.1})
                       .Q({side * w * 0.25, y - l * 0.06}, {0, y - l * 0.05})
                       .Z(),
                   "A6DB8E");
        }
        // A dark rim stroked over the outline at 0.12 w.
        k.stroke(leafOutline(LeafShape::elliptic, l, w), "1D4D33", w * 0.12);
      }};
  for (auto [a, h] : std::vector<std::pair<double, double>>{
           {-50, 40}, {48, 42}, {-24, 62}, {22, 60}, {-4, 54}, {-70, 24}, {70, 26}}) {
    // h is both the stalk's reach along heading(a) and where the leaf's base sits.
    const Pt at = base + heading(a) * h;
    stem(s, arc(base, at, 0.04), 2, "6D4A68");
    leaf(s, at, a * 0.8, 46, 24, {"3E8A55", "2F7045", "DDEFC0"}, style);
  }
}

void jade(Sketch& s) {
  const Pt base = pot(s);
  const auto trunk = colour::wood;
  // A thick trunk up to (98, 92), drawn under the branches.
  s.stroke(D().M(base).C({102, 118}, {96, 104}, {98, 92}), trunk, 8);
  struct Branch {
    Pt from, to;
  };
  const std::vector<Branch> branches{{{98, 98}, {66, 70}},
                                     {{98, 96}, {132, 66}},
                                     {{98, 94}, {100, 54}},
                                     {{84, 84}, {60, 92}},
                                     {{114, 84}, {140, 92}}};
  for (const Branch& b : branches)
    s.stroke(D().M(b.from).Q(lerp(b.from, b.to, 0.5) + Pt{0, -8}, b.to), trunk, 4.5);
  const Tone pad{"6BB876", "559E61", "B8E6BF"};
  // Fleshy pads in pairs near each branch end, red-rimmed, pointing along the branch.
  for (const Branch& b : branches) {
    // The branch direction in Curve::angleAt's convention, degrees clockwise from up. From (98,
    // 98) to (66, 70) it is atan2(-32, 28), about -48.8.
    const double along = std::atan2(b.to.x - b.from.x, b.from.y - b.to.y) * 180 / M_PI;
    // Pads at t 0.55 and 0.6 are turned ±58 off the branch, larger ones at 0.85 and 0.9 are turned
    // ±40, and the largest (size 20) sits on the branch end.
    for (auto [t, a, size] : std::vector<std::tuple<double, double, double>>{
             {0.55, -58, 15}, {0.6, 58, 15}, {0.85, -40, 18}, {0.9, 40, 18}, {1.0, 0, 20}}) {
      const Pt at = lerp(b.from, b.to, t);
      leaf(s, at, along + a, size, size * 0.72, pad, {.shape = LeafShape::round, .midrib = false});
      // The rim is stroked in a group at the pad's point and angle, using the same round shape and
      // sizes as the pad.
      s.open("transform=\"" + place(at, along + a) + "\"");
      s.stroke(leafOutline(LeafShape::round, size, size * 0.72), "C0504D", 1.2, "opacity=\"0.55\"");
      s.close();
    }
  }
}

void fiddleLeaf(Sketch& s) {
  const Pt base = pot(s);
  s.stroke(D().M(base).C({98, 110}, {102, 80}, {100, 40}), colour::wood, 4);
  const LeafStyle style{.shape = LeafShape::paddle, .veins = 4};
  int i = 0;
  // Leaves are set up the trunk at x 100, alternating sides and leaning less as they rise, from
  // -70 at y 112 to -4 at y 46.
  for (auto [y, a, l] : std::vector<std::tuple<double, double, double>>{{112, -70, 40},
                                                                        {104, 68, 42},
                                                                        {88, -48, 44},
                                                                        {80, 46, 44},
                                                                        {66, -24, 40},
                                                                        {58, 26, 40},
                                                                        {46, -4, 36}}) {
    // i++ % 2 gives the first leaf tone::leaf, and the tones alternate after that.
    leaf(s, {100, y}, a, l, l * 0.7, i++ % 2 ? tone::deep : tone::leaf, style);
  }
}

// An ivy leaf: five pointed lobes.
D ivyOutline(double size) {
  // A 20-unit template scaled by k, with the base at the origin and the tip at (0, -size). Lobe
  // points sit at ±12 k and ±10 k across. Size 26 gives k 1.3.
  const double k = size / 20;
  return D()
      .M({0, 0})
      .C({4 * k, 2 * k}, {10 * k, 2 * k}, {12 * k, -3 * k})
      .C({9 * k, -6 * k}, {8 * k, -7 * k}, {10 * k, -12 * k})
      .C({6 * k, -12 * k}, {4 * k, -13 * k}, {0, -20 * k})
      .C({-4 * k, -13 * k}, {-6 * k, -12 * k}, {-10 * k, -12 * k})
      .C({-8 * k, -7 * k}, {-9 * k, -6 * k}, {-12 * k, -3 * k})
      .C({-10 * k, 2 * k}, {-4 * k, 2 * k}, {0, 0})
      .Z();
}

void ivyLeaf(Sketch& s, Pt at, double angle, double size, const Tone& tone, bool veins = true) {
  // Everything is drawn in one group placed at at and turned by angle, so the outline, its clip
  // and the veins share one frame.
  s.open("transform=\"" + place(at, angle) + "\"");
  const D outline = ivyOutline(size);
  s.fill(outline, tone.fill);
  // The shade rectangle covers x from 0 to size, so clipping it to the outline shades the right
  // half.
  s.clipped(outline, [&] { s.rect({0, -size}, size, size * 1.2, 0, tone.shade); });
  // Five veins start just above the base, at 0, ±58 and ±105 degrees. The middle one is 0.8 size
  // long and the rest 0.5 size. Their width never drops below 0.6.
  if (veins)
    for (double a : {0.0, -58.0, 58.0, -105.0, 105.0})
      s.stroke(D().M({0, -size * 0.05})
                   .L(heading(a) * (size * (a == 0 ? 0.8 : 0.5)) + Pt{0, -size * 0.05}),
               tone.vein, std::max(0.6, size * 0.04), "opacity=\"0.9\"");
  s.close();
}

void englishIvy(Sketch& s) {
  const Pt base = pot(s, 100, 118, 62, 38);
  const Tone ivy = {"2F7E4B", "25683C", "CFE8C8"};
  // Three vines: left, right, and a shorter one down the middle.
  const std::vector<Curve> vines{{{86, 120}, {56, 112}, {40, 146}, {50, 182}},
                                 {{114, 120}, {146, 114}, {162, 148}, {148, 184}},
                                 {{96, 120}, {80, 132}, {78, 160}, {86, 178}}};
  for (const Curve& v : vines) {
    stem(s, v, 1.4, "5B4A32");
    // Six leaves per vine at t 0.1 to 0.95, alternating 70 degrees off the vine and shrinking from
    // 26 to 18.
    for (int i = 0; i < 6; ++i) {
      const double t = 0.1 + 0.17 * i;
      ivyLeaf(s, v.at(t), v.angleAt(t) + (i % 2 ? 70 : -70), 26 - i * 1.6, ivy);
    }
  }
  // Five crown leaves, 22 out from base, each turned to its own direction.
  for (double a : {-60.0, -30.0, 0.0, 30.0, 60.0}) ivyLeaf(s, base + heading(a) * 22, a, 28, ivy);
}

void stringOfPearls(Sketch& s) {
  // The pot sits at y 78, near the top, so the strands have room to hang below it.
  const Pt base = pot(s, 100, 78, 60, 34);
  // The hanger.
  s.stroke(D().M({72, 82}).L({100, 14}).L({128, 82}), "C8B58F", 1.2, "opacity=\"0.7\"");
  for (double x : {-26.0, -16.0, -6.0, 4.0, 14.0, 24.0}) {
    // Strand lengths vary through fmod: x -26 gives 90 + 2 = 92, x -16 gives 112, and x 4 gives
    // 118.
    const double length = 90 + std::fmod(std::abs(x) * 7, 30);
    // Each strand bulges out to 1.8 x near the pot, then falls to end at 1.2 x + 4, length below
    // base.
    const Curve strand{base + Pt{x, 0}, base + Pt{x * 1.8, 10}, base + Pt{x * 1.5, length * 0.6},
                       base + Pt{x * 1.2 + 4, length}};
    stem(s, strand, 1, "6A8E4E");
    // Pearls every 0.07 in t from 0.06, fourteen per strand, each with a small highlight up and to
    // the left.
    for (double t = 0.06; t <= 1.0; t += 0.07) {
      const Pt p = strand.at(t);
      s.circle(p, 3.6, "6EBF6A");
      s.circle(p + Pt{-1, -1}, 1.4, "C6F2B0", "opacity=\"0.9\"");
    }
  }
}

void pilea(Sketch& s) {
  const Pt base = pot(s);
  // The central stalk rises from base to (100, 92), while the petioles leave from (100, 98), below
  // its top.
  s.stroke(D().M(base).L({100, 92}), "6A8C4A", 4);
  for (auto [a, l, r] : std::vector<std::tuple<double, double, double>>{{-80, 50, 17},
                                                                        {78, 50, 17},
                                                                        {-52, 56, 18},
                                                                        {50, 58, 18},
                                                                        {-24, 58, 17},
                                                                        {26, 56, 17},
                                                                        {-4, 44, 15},
                                                                        {-100, 34, 13},
                                                                        {100, 36, 13}}) {
    const Pt from{100, 98};
    const Pt to = from + heading(a) * l;
    // Each petiole bows 8 above its midpoint.
    s.stroke(D().M(from).Q(lerp(from, to, 0.5) + Pt{0, -8}, to), "7FAF55", 1.6);
    s.circle(to, r, "5DBF63");
    // A half-disc on the coin's lower side, closed along its diameter, then a dot at its centre.
    s.fill(D().M(to + Pt{-r, 0}).C(to + Pt{-r, r * 1.3}, to + Pt{r, r * 1.3}, to + Pt{r, 0}).Z(),
           "48A552");
    s.circle(to + Pt{0, 1}, 1.6, "B8E6A0");
  }
}

void africanViolet(Sketch& s) {
  const Pt base = pot(s, 100, 138, 64, 36);
  const Tone fuzzy{"3F7A4A", "33653D", "7FB48A"};
  // The outer rosette: eight leaves, each 40 by 32, at a from -100 to 96 in steps of 28.
  for (double a = -100; a <= 100; a += 28)
    leaf(s, base + Pt{0, -4}, a, 40, 32, fuzzy, {.shape = LeafShape::round, .veins = 2});
  // The inner ring: five smaller leaves at -80 to 80 in steps of 40, set 4 higher and drawn over
  // the outer ring.
  for (double a = -80; a <= 80; a += 40)
    leaf(s, base + Pt{0, -8}, a, 30, 24, fuzzy, {.shape = LeafShape::round, .veins = 1});
  // Six blossoms over the leaves; x is the offset from 100.
  for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{
           {-22, 100, 11}, {0, 90, 12}, {22, 100, 11}, {-10, 110, 10}, {12, 112, 10}, {0, 104, 9}})
    blossom(s, {100 + x, y}, r, colour::violet, colour::yellow);
}

void airPlant(Sketch& s) {
  // No pot: a stone to sit on.
  s.ellipse({100, 166}, 46, 6, "000000", "opacity=\"0.3\"");
  s.fill(D().M({58, 164}).C({56, 140}, {144, 136}, {142, 164}).Z(), colour::stone);
  s.fill(D().M({100, 140}).C({130, 140}, {144, 150}, {142, 164}).L({100, 164}).Z(), "7A7F77");
  const Pt base{100, 142};
  // Fifteen leaves at a from -110 to 110 in steps of 15. The end point turns to 1.25 a, so the
  // outer leaves curl further.
  for (double a = -110; a <= 110; a += 15) {
    const double length = 70 - std::abs(a) * 0.12;
    const Curve c{base, base + heading(a * 0.5) * (length * 0.4),
                  base + heading(a) * (length * 0.8), base + heading(a * 1.25) * length};
    // Each leaf is drawn with the first fill, then again with the second fill and 1.
    ribbon(s, c, taper(8, 0), "9DC3A8");
    ribbon(s, c, taper(8, 0), "84AE92", 1);
  }
  // Five short inner leaves, 30 long, drawn over the others.
  for (double a = -30; a <= 30; a += 15) {
    const Curve c = arc(base, base + heading(a) * 30, 0.1);
    ribbon(s, c, taper(6, 0), "D96C9A");
  }
  // The flower is a lance shape set 40 above base and turned 6 degrees.
  s.open("transform=\"" + place(base + Pt{2, -40}, 6) + "\"");
  s.fill(leafOutline(LeafShape::lance, 20, 6), colour::violet);
  s.close();
}

void croton(Sketch& s) {
  const Pt base = pot(s);
  // Four tones, cycled by i % 4 so that neighbouring leaves differ.
  const std::vector<Tone> tones{{"2E7D45", "24663A", "F6CF4A"},
                                {"D2502E", "B43F24", "F6CF4A"},
                                {"E7A52B", "CC8C1E", "F4E08A"},
                                {"8E2F2F", "722424", "F39A2B"}};
  const LeafStyle style{
      .shape = LeafShape::elliptic, .veins = 4, .marks = [](Sketch& k, double l, double w) {
        k.circle({-w * 0.22, -l * 0.4}, w * 0.1, colour::yellow, "opacity=\"0.8\"");
        k.circle({w * 0.18, -l * 0.62}, w * 0.08, colour::yellow, "opacity=\"0.7\"");
      }};
  int i = 0;
  // Nine leaves, each starting h × 0.5 from base and turned 0.9 a.
  for (auto [a, h] : std::vector<std::pair<double, double>>{{-75, 30},
                                                            {74, 30},
                                                            {-50, 46},
                                                            {50, 48},
                                                            {-26, 58},
                                                            {24, 60},
                                                            {-2, 52},
                                                            {-8, 30},
                                                            {12, 34}})
    leaf(s, base + heading(a) * (h * 0.5), a * 0.9, 44, 20, tones[i++ % tones.size()], style);
}

void alocasia(Sketch& s) {
  const Pt base = pot(s);
  const LeafStyle style{
      .shape = LeafShape::arrow,
      .shaded = false,
      .midrib = false,
      .marks = [](Sketch& k, double l, double w) {
        // The marks: a pale midrib, four pairs of side veins from -0.3 l to -0.75 l that reach h
        // to each side with ends shifted by i × 2 units, two basal veins curving down to 0.08 l
        // below the base, then a pale outline stroke.
        const double h = w / 2;
        k.stroke(D().M({0, -l * 0.2}).L({0, -l * 0.95}), "E6F0E4", w * 0.06);
        for (int i = 0; i < 4; ++i) {
          const double y = -l * (0.3 + 0.15 * i);
          for (int side : {-1, 1})
            k.stroke(D().M({0, y}).Q({side * h * 0.5, y}, {side * h, y - l * 0.1 + i * 2}),
                     "E6F0E4", w * 0.022);
        }
        for (int side : {-1, 1})
          k.stroke(D().M({0, -l * 0.2}).Q({side * h * 0.5, -l * 0.05}, {side * h, l * 0.08}),
                   "E6F0E4", w * 0.022);
        k.stroke(leafOutline(LeafShape::arrow, l, w), "D8E8D4", w * 0.03);
      }};
  for (auto [a, h, l] : std::vector<std::tuple<double, double, double>>{
           {-58, 58, 42}, {56, 60, 44}, {-16, 82, 48}, {22, 72, 46}}) {
    // Stalks reach along 0.6 a, but the leaf turns 1.2 a, so each leaf leans further than its
    // stalk.
    const Pt at = base + heading(a * 0.6) * h;
    stem(s, arc(base, at, 0.05), 2.4, "4E6B4A");
    // The leaf's base is pulled 8 back down its direction, so it overlaps the stalk's end; its
    // length is 1.15 l.
    leaf(s, at + heading(a) * -8, a * 1.2, l * 1.15, l * 0.95, {"2A5A3E", "1F4A32", "D8E8D4"},
         style);
  }
}

void hoya(Sketch& s) {
  const Pt base = pot(s, 100, 134, 62, 40);
  // A wire hoop, wound with the vine.
  s.stroke(D().M({76, 136}).C({50, 60}, {150, 60}, {124, 136}), "A89A7E", 2);
  // Two vines climb the hoop's sides and meet at (100, 48).
  const Curve left{{80, 134}, {58, 100}, {64, 60}, {100, 48}};
  const Curve right{{120, 134}, {142, 100}, {136, 60}, {100, 48}};
  const Tone waxy{"3D8B50", "2F7242", "A9DDB0"};
  for (const Curve& c : {left, right}) {
    stem(s, c, 1.6, "6B5A3A");
    // Six leaves per vine at t 0.1 to 0.9, alternating 65 degrees off the vine.
    for (int i = 0; i < 6; ++i) {
      const double t = 0.1 + 0.16 * i;
      leaf(s, c.at(t), c.angleAt(t) + (i % 2 ? 65 : -65), 18, 10, waxy,
           {.shape = LeafShape::elliptic, .marks = [](Sketch& k, double l, double w) {
              k.circle({-w * 0.2, -l * 0.4}, 0.8, "DDEFD8");
              k.circle({w * 0.15, -l * 0.6}, 0.7, "DDEFD8");
            }});
    }
  }
  (void)base;
  // Balls of waxy star flowers.
  for (Pt c : {Pt{68, 76}, Pt{132, 84}, Pt{100, 42}}) {
    // Nine small flowers at 40-degree steps around an ellipse 8 by 6 about c, each turned by its
    // a, then one flower at the centre over them.
    for (int i = 0; i < 9; ++i) {
      const double a = i * 40.0;
      const Pt p = c + Pt{std::cos(a * M_PI / 180) * 8, std::sin(a * M_PI / 180) * 6};
      blossom(s, p, 4.2, "F4C6D6", colour::red, 5, a);
    }
    blossom(s, c, 4.2, "F4C6D6", colour::red, 5);
  }
}

void rosemary(Sketch& s) {
  const Pt base = pot(s);
  // Six sprigs, each 92 - 0.6 |a| long: 71.6 for a -34 and 89.6 for -4.
  for (double a : {-34.0, -18.0, -4.0, 10.0, 24.0, 38.0}) {
    const double length = 92 - std::abs(a) * 0.6;
    const Curve c = arc(base, base + heading(a) * length, a * 0.002);
    stem(s, c, 2, "7A6244");
    // Needle pairs every 0.055 in t from 0.18, shortening as 12 - 4 t, from 11.3 to 8.2.
    for (double t = 0.18; t < 0.98; t += 0.055)
      for (int side : {-1, 1})
        leaf(s, c.at(t), c.angleAt(t) + side * 42, 12 - t * 4, 2.6, {"5E8C72", "4E7A62", "A7C7B2"},
             {.shape = LeafShape::lance, .shaded = false, .midrib = false});
    // Two small flowers per sprig, on opposite sides.
    s.circle(c.at(0.72) + Pt{3, 0}, 2.2, "9DB7EC");
    s.circle(c.at(0.5) + Pt{-3, 0}, 2, "9DB7EC");
  }
}

void ginsengFicus(Sketch& s) {
  // A shallow bonsai dish and the swollen roots above it.
  s.ellipse({100, 168}, 60, 5, "000000", "opacity=\"0.3\"");
  // The dish, its right half in shade, then the rim and the soil line over them.
  s.fill(D().M({46, 148}).L({154, 148}).L({146, 166}).L({54, 166}).Z(), colour::clay);
  s.fill(D().M({100, 148}).L({154, 148}).L({146, 166}).L({100, 166}).Z(), colour::clayShade);
  s.rect({42, 144}, 116, 7, 2, colour::clayRim);
  s.ellipse({100, 145}, 54, 2.5, colour::soil);
  // The swollen trunk narrows from a wide base to x 92..108 at y 92. The next fill shades its
  // right part, and a stroke lights its left.
  s.fill(D().M({70, 146})
             .C({60, 120}, {84, 100}, {92, 92})
             .L({108, 92})
             .C({118, 100}, {142, 120}, {130, 146})
             .Z(),
         "A57A56");
  s.fill(D().M({100, 92}).L({108, 92}).C({118, 100}, {142, 120}, {130, 146}).L({100, 146}).Z(),
         "8C6446");
  s.stroke(D().M({84, 140}).Q({90, 120}, {100, 110}), "C29A72", 2, "opacity=\"0.6\"");
  s.stroke(D().M({96, 94}).Q({80, 80}, {70, 74}), "8C6446", 5);
  s.stroke(D().M({104, 94}).Q({122, 80}, {134, 76}), "8C6446", 5);
  // Cloud-like pads of small leaves, each over a shaded mass, as bonsai are pruned.
  int i = 0;
  // Three pads. Each gets a shaded ellipse and rings of 9, 6 and 3 leaves at r 22, 14 and 6,
  // squashed to 0.55 in y.
  for (Pt c : {Pt{68, 66}, Pt{134, 68}, Pt{100, 50}}) {
    s.ellipse(c + Pt{0, 2}, 26, 14, tone::dark.shade);
    for (double r : {22.0, 14.0, 6.0})
      for (double a = 0; a < 360; a += 360 / std::max(1.0, r / 2.6)) {
        const Pt at = c + Pt{std::cos(a * M_PI / 180) * r, std::sin(a * M_PI / 180) * r * 0.55};
        // i runs across all the pads, so the tone and angle offset keep cycling.
        ++i;
        leaf(s, at, a + 90 + (i % 3) * 25, 12, 7.5, i % 3 ? tone::deep : tone::leaf,
             {.shape = LeafShape::elliptic, .midrib = false});
      }
  }
  // Roots gripping the soil at the foot of the swollen trunk.
  for (double x : {-26.0, -14.0, 16.0, 28.0})
    s.stroke(D().M({100 + x * 0.7, 140}).Q({100 + x * 1.1, 142}, {100 + x * 1.4, 146}), "8C6446",
             3);
}

void avocado(Sketch& s) {
  const Pt base = pot(s);
  // The pit, left of base, with a small highlight ellipse.
  s.ellipse(base + Pt{-6, -2}, 9, 7, "7A5234");
  s.ellipse(base + Pt{-8, -4}, 4, 3, "9A6C48");
  // The stem starts at the pit and curves up to (100, 40).
  s.stroke(D().M(base + Pt{-4, -6}).C({100, 110}, {100, 80}, {100, 40}), "6F8A3E", 3);
  const LeafStyle style{.shape = LeafShape::lance, .veins = 5};
  // Eight leaves up the stem, alternating sides and turning from nearly level (-100) to nearly
  // upright (14). Each is 0.36 as wide as it is long.
  for (auto [y, a, l] : std::vector<std::tuple<double, double, double>>{{104, -100, 48},
                                                                        {98, 104, 50},
                                                                        {82, -72, 52},
                                                                        {74, 76, 52},
                                                                        {60, -44, 46},
                                                                        {52, 46, 46},
                                                                        {42, -12, 36},
                                                                        {40, 14, 34}})
    leaf(s, {100, y}, a, l, l * 0.36, tone::leaf, style);
}

// A palm frond: leaflets hanging from an arching midrib.
void palmFrond(Sketch& s, const Curve& c, double leaflet, int pairs, const Tone& tone,
               double width) {
  // The midrib is stroked in the tone's shade.
  stem(s, c, 1.6, tone.shade);
  for (int i = 0; i < pairs; ++i) {
    // Leaflet pairs start at t 0.15 and are spaced 0.83 / pairs apart, so the last pair falls
    // short of the tip: at 0.897 for 10 pairs.
    const double t = 0.15 + 0.83 * i / pairs;
    // Leaflets shrink towards the tip, down to 0.45 of leaflet at t 1.
    const double size = leaflet * (1 - 0.55 * t);
    for (int side : {-1, 1}) {
      const Pt p = c.at(t);
      // Each leaflet goes out 52 degrees off the frond, drops size × 0.35 and bows by side ×
      // -0.08. The right side takes the fill, the left the shade.
      const Curve l =
          arc(p, p + heading(c.angleAt(t) + side * 52) * size + Pt{0, size * 0.35}, side * -0.08);
      ribbon(s, l, strap(width), side > 0 ? tone.fill : tone.shade);
    }
  }
}

void parlorPalm(Sketch& s) {
  const Pt base = pot(s);
  for (double a : {-70.0, 68.0, -40.0, 42.0, -14.0, 12.0}) {
    // Six fronds, 88 - 0.2 |a| long, with tips dropping 0.25 |a|: 74 long and 17.5 down for a -70.
    const double length = 88 - std::abs(a) * 0.2;
    const Pt tip = base + heading(a) * length + Pt{0, std::abs(a) * 0.25};
    palmFrond(s, {base, base + heading(a * 0.4) * 40, base + heading(a) * (length * 0.8), tip}, 26,
              10, tone::bright, 4.2);
  }
}

void cyclamen(Sketch& s) {
  const Pt base = pot(s, 100, 140, 62, 36);
  const LeafStyle style{.shape = LeafShape::heart,
                        .shaded = false,
                        .midrib = false,
                        .marks = [](Sketch& k, double l, double w) {
                          // Two nested hearts: a translucent zone at 0.7 of the leaf, then a
                          // centre at 0.45.
                          k.fill(leafOutline(LeafShape::heart, l * 0.7, w * 0.62), "9CC2A4",
                                 "opacity=\"0.7\"");
                          k.fill(leafOutline(LeafShape::heart, l * 0.45, w * 0.35), "2D5E3E");
                        }};
  // Six leaves in a low fan, 14 out from base.
  for (double a : {-92.0, 90.0, -62.0, 60.0, -30.0, 30.0})
    leaf(s, base + heading(a) * 14, a, 32, 30, tone::dark, style);
  // Four flowers; x is the offset from 100 and top is the flower's y.
  for (auto [x, top] :
       std::vector<std::pair<double, double>>{{-26, 56}, {-8, 42}, {12, 48}, {30, 62}}) {
    const Pt flower{100 + x, top};
    // The stalk is a quadratic from base to 8 below the flower point.
    s.stroke(D().M(base).Q({100 + x * 0.8, top + 40}, flower + Pt{0, 8}), "6B3F52", 1.8);
    // Swept-back petals, pointing up like a shuttlecock.
    for (double a : {-28.0, -10.0, 8.0, 26.0}) {
      s.open("transform=\"" + place(flower + Pt{0, 8}, a) + "\"");
      // The two petals with negative angles take colour::magenta, and the other two take the
      // second fill.
      s.fill(leafOutline(LeafShape::lance, 26, 10), a < 0 ? colour::magenta : "D9559A");
      s.close();
    }
    // An ellipse where the petals meet.
    s.ellipse(flower + Pt{0, 8}, 4, 3, "8A2B58");
  }
}

void flamingoLily(Sketch& s) {
  const Pt base = pot(s);
  // The leaves come first, so the spathes lie over them.
  for (auto [a, h] :
       std::vector<std::pair<double, double>>{{-60, 34}, {58, 36}, {-28, 54}, {30, 50}}) {
    const Pt at = base + heading(a) * h;
    stem(s, arc(base, at, 0.05), 2, colour::stem);
    leaf(s, at, a * 1.1, 40, 30, tone::deep, {.shape = LeafShape::heart, .veins = 2});
  }
  for (auto [a, h] : std::vector<std::pair<double, double>>{{-12, 84}, {18, 70}}) {
    const Pt at = base + heading(a) * h;
    stem(s, arc(base, at, 0.03), 2, "4F8E4A");
    // Each spathe is a heart turned 15 degrees past its stalk, with its base 8 below the stalk's
    // top.
    leaf(s, at + Pt{0, 8}, a + 15, 32, 30, {colour::red, "B52D32", "F07A7E"},
         {.shape = LeafShape::heart, .veins = 3});
    // The spadix is a thick curve rising from the stalk's top.
    s.stroke(D().M(at + Pt{0, -2}).Q(at + Pt{2, -12}, at + Pt{-4, -20}), colour::yellow, 4);
  }
}

void meyerLemon(Sketch& s) {
  const Pt base = pot(s);
  s.stroke(D().M(base).C({100, 116}, {98, 100}, {100, 88}), colour::wood, 4.5);
  s.stroke(D().M({100, 96}).Q({86, 88}, {78, 76}), colour::wood, 2.5);
  s.stroke(D().M({100, 92}).Q({116, 86}, {124, 74}), colour::wood, 2.5);
  int i = 0;
  // Three rings with about r / 4.6 leaves each: 10, 7 and 4, squashed to 0.72 in y.
  for (double r : {44.0, 30.0, 16.0})
    for (double a = 0; a < 360; a += 360 / (r / 4.6)) {
      const Pt at =
          Pt{100, 62} + Pt{std::cos(a * M_PI / 180) * r, std::sin(a * M_PI / 180) * r * 0.72};
      ++i;
      leaf(s, at, a + 90 + (i % 3) * 20, 20, 11, i % 3 ? tone::deep : tone::leaf,
           {.shape = LeafShape::elliptic});
    }
  // Five lemons, each a fruit ellipse, a smaller lower-right ellipse and a highlight.
  for (Pt c : {Pt{72, 78}, Pt{124, 56}, Pt{94, 46}, Pt{130, 86}, Pt{84, 62}}) {
    s.ellipse(c, 8, 6.6, colour::yellow);
    s.ellipse(c + Pt{3, 2}, 5, 4, colour::gold, "opacity=\"0.8\"");
    s.circle(c + Pt{-3, -2}, 1.6, "FFF3B0");
  }
  blossom(s, {112, 38}, 4, colour::white, colour::yellow);
}

void monkeyMask(Sketch& s) {
  const Pt base = pot(s, 100, 120, 62, 38);
  const LeafStyle style{
      .shape = LeafShape::ovate, .veins = 0, .cuts = [](Sketch& k, double l, double w) {
        // Three holes per side, at y -0.28 l, -0.48 l and -0.68 l. Each oval is turned ∓25 degrees
        // about its own centre, so the two sides mirror each other across the midline.
        for (int side : {-1, 1})
          for (int i = 0; i < 3; ++i)
            k.ellipse({side * w * 0.22, -l * (0.28 + 0.2 * i)}, w * 0.1, l * 0.07, "000000",
                      "transform=\"rotate(" + num(side * -25) + " " + num(side * w * 0.22) + " " +
                          num(-l * (0.28 + 0.2 * i)) + ")\"");
      }};
  // Two trailing vines of five leaves each, with size 28 rather than pothos's 24.
  vineLeaves(s, {{84, 122}, {56, 118}, {40, 146}, {48, 184}}, 5, 28, tone::leaf, style);
  vineLeaves(s, {{116, 122}, {146, 118}, {162, 148}, {150, 186}}, 5, 28, tone::leaf, style);
  // Four crown leaves, narrower than the vine leaves at 0.55 l.
  for (auto [a, l] :
       std::vector<std::pair<double, double>>{{-50, 42}, {48, 42}, {-16, 50}, {18, 48}})
    leaf(s, base + heading(a) * (l * 0.5), a * 0.8, l * 0.85, l * 0.55, tone::leaf, style);
}

void kentiaPalm(Sketch& s) {
  const Pt base = pot(s, 100, 140, 62, 36);
  for (double a : {-64.0, 62.0, -36.0, 38.0, -10.0, 14.0}) {
    // Six fronds, 104 - 0.3 |a| long, with tips dropping 0.55 |a|: 84.8 long and 35.2 down for a
    // -64.
    const double length = 104 - std::abs(a) * 0.3;
    const Pt tip = base + heading(a) * length + Pt{0, std::abs(a) * 0.55};
    // The first control sits 60 out at 0.3 a, so each frond rises before it arches.
    const Curve c{base, base + heading(a * 0.3) * 60, base + heading(a) * (length * 0.85), tip};
    // The bare stalk follows c only to t 0.35, with c.b repeated as both controls.
    stem(s, {c.a, c.b, c.b, c.at(0.35)}, 2, "4C6B3C");
    // The leaflets start at t 0.3, overlapping the stalk's end, and their midrib's first control
    // is raised 10.
    palmFrond(s, {c.at(0.3), c.b + Pt{0, -10}, c.c, c.d}, 30, 11, tone::deep, 5);
  }
}

// Small pointed leaves hanging from drooping branches.
// A dome of small pointed leaves that hang from arching twigs, a few of them edged in cream.
void weepingFig(Sketch& s) {
  const Pt base = pot(s);
  // Two trunk strokes that cross, then the shaded dome behind the leaves.
  s.stroke(D().M(base).C({96, 110}, {104, 84}, {100, 58}), colour::wood, 4.5);
  s.stroke(D().M(base + Pt{2, 0}).C({106, 112}, {94, 90}, {100, 64}), "7A4E33", 3);
  s.fill(D().M({48, 104}).C({40, 40}, {160, 40}, {152, 104}).Q({100, 84}, {48, 104}).Z(),
         tone::dark.shade);
  const Tone glossy{"4E9E4F", "3D853F", "A9DBA0"};
  const LeafStyle plain{.shape = LeafShape::lance, .midrib = false};
  const LeafStyle edged{
      .shape = LeafShape::lance, .midrib = false, .marks = [](Sketch& k, double l, double w) {
        k.stroke(leafOutline(LeafShape::lance, l, w), colour::cream, w * 0.3);
      }};
  int i = 0;
  // A grid of candidate points: rows at y 46 to 102 every 8, columns at x 50 to 149 every 9.
  for (double y = 46; y <= 106; y += 8)
    for (double x = 50; x <= 150; x += 9) {
      // Inside the dome, whose sides reach lower than its middle.
      const double dx = (x - 100) / 52;
      // A point is kept if it lies below the top arc and above the bottom curve. The top is 60 -
      // 18√(1 - dx²): 42 at x 100, about 55 at x 50. The bottom is 96 + 10 dx²: 96 in the middle,
      // about 105 at the sides. max keeps the square root's argument from going negative.
      if (y < 60 - 18 * std::sqrt(std::max(0.0, 1 - dx * dx)) || y > 96 + 10 * dx * dx) continue;
      ++i;
      // The sway and sideways jitter come from sin of i, so the pattern repeats on every run. The
      // base angle of 180 points the leaves down.
      const double sway = std::sin(i * 2.3) * 30;
      // Every fifth kept point gets the cream-edged style.
      leaf(s, {x + std::sin(i * 1.7) * 3, y}, 180 + sway + dx * 20, 13, 6, glossy,
           i % 5 == 0 ? edged : plain);
    }
}

void rubberTree(Sketch& s) {
  const Pt base = pot(s);
  s.stroke(D().M(base).C({98, 110}, {102, 80}, {100, 46}), "6B4A3C", 4.5);
  const LeafStyle style{.shape = LeafShape::elliptic, .veins = 0};
  // Six leaves alternating up the trunk, each 0.55 as wide as it is long.
  for (auto [y, a, l] : std::vector<std::tuple<double, double, double>>{
           {116, -74, 44}, {108, 72, 46}, {94, -54, 46}, {86, 52, 46}, {72, -30, 42}, {64, 32, 40}})
    leaf(s, {100, y}, a, l, l * 0.55, tone::burgundy, style);
  // The red sheath of the next leaf.
  s.open("transform=\"" + place({100, 48}, 4) + "\"");
  s.fill(leafOutline(LeafShape::lance, 22, 6), "D04A4F");
  s.close();
}

void prayerPlant(Sketch& s) {
  const Pt base = pot(s, 100, 138, 64, 38);
  const LeafStyle style{
      .shape = LeafShape::elliptic,
      .shaded = false,
      .midrib = false,
      .marks = [](Sketch& k, double l, double w) {
        // The marks: a pale feather up the midline, then five red side veins per side from -0.15 l
        // to -0.75 l, a dark blotch after each of the first four, and a red midrib over all of
        // them.
        k.fill(D().M({0, 0}).Q({w * 0.12, -l * 0.5}, {0, -l}).Q({-w * 0.12, -l * 0.5}, {0, 0}).Z(),
               "C6E08E", "opacity=\"0.75\"");
        for (int side : {-1, 1})
          for (int i = 0; i < 5; ++i) {
            const double y = -l * (0.15 + 0.15 * i);
            k.stroke(
                D().M({0, y}).Q({side * w * 0.25, y - l * 0.02}, {side * w * 0.5, y - l * 0.12}),
                "E0483F", w * 0.05);
            if (i < 4) k.ellipse({side * w * 0.3, y - l * 0.07}, w * 0.09, l * 0.035, "1E3F22");
          }
        k.stroke(D().M({0, 0}).L({0, -l}), "E0483F", w * 0.06);
      }};
  // Each leaf starts h from base along heading(a) and turns 1.05 a.
  for (auto [a, h] : std::vector<std::pair<double, double>>{
           {-96, 14}, {94, 16}, {-68, 24}, {66, 26}, {-40, 30}, {38, 34}, {-12, 34}, {14, 30}})
    leaf(s, base + heading(a) * h, a * 1.05, 38, 22, {"4E9A5A", "3F8350", "C6E08E"}, style);
}

void chineseEvergreen(Sketch& s) {
  const Pt base = pot(s);
  const LeafStyle style{
      .shape = LeafShape::lance, .shaded = false, .marks = [](Sketch& k, double l, double w) {
        // Four pale patches per side, from -0.18 l to -0.72 l. Each is a closed pair of quadratics
        // swept out to 0.5 w.
        for (int side : {-1, 1})
          for (int i = 0; i < 4; ++i) {
            const double y = -l * (0.18 + 0.18 * i);
            k.fill(D().M({side * w * 0.06, y})
                       .Q({side * w * 0.5, y - l * 0.02}, {side * w * 0.4, y - l * 0.12})
                       .Q({side * w * 0.2, y - l * 0.1}, {side * w * 0.06, y - l * 0.08})
                       .Z(),
                   "C5D9CB", "opacity=\"0.9\"");
          }
      }};
  for (auto [a, h] : std::vector<std::pair<double, double>>{
           {-76, 20}, {74, 22}, {-50, 34}, {48, 36}, {-24, 42}, {22, 44}, {-2, 40}}) {
    // Stalks reach along 0.6 a while the leaf turns the full a, so the leaves splay wider than
    // their stalks.
    const Pt at = base + heading(a * 0.6) * h;
    stem(s, arc(base, at, 0.04), 2.2, "C77D8E");
    leaf(s, at, a, 48, 20, {"3A7E52", "2E6843", "D9A1B0"}, style);
  }
}

void birdOfParadise(Sketch& s) {
  const Pt base = pot(s);
  const LeafStyle style{.shape = LeafShape::elliptic, .veins = 6};
  for (auto [a, h, l] : std::vector<std::tuple<double, double, double>>{
           {-44, 50, 46}, {40, 56, 46}, {-14, 64, 42}, {18, 72, 40}}) {
    // Four leaves on long stalks along 0.7 a, each 0.42 as wide as it is long.
    const Pt at = base + heading(a * 0.7) * h;
    stem(s, arc(base, at, 0.02), 2.6, "5E8A4E");
    leaf(s, at, a * 1.1, l, l * 0.42, tone::deep, style);
  }
  // The flower, drawn large since it is what the plant is known by: a long green-grey beak held
  // sideways, a fan of orange crests standing on it, and a blue tongue.
  const Pt at{78, 70};
  // The flower stalk ends just past where the beak starts.
  stem(s, {base, {96, 118}, {86, 90}, at + Pt{4, 4}}, 3.2, "5E8A4E");
  // The beak points left to (30, 76). The second fill covers its lower part.
  s.fill(D().M(at + Pt{6, 4}).Q({60, 66}, {30, 76}).Q({58, 84}, at + Pt{8, 10}).Z(), "4F7B69");
  s.fill(D().M(at + Pt{6, 7}).Q({58, 78}, {30, 76}).Q({58, 84}, at + Pt{8, 10}).Z(), "3E6657");
  // Four crests fanned from -34 to 18 degrees, standing on the beak.
  for (auto [dx, a, l] : std::vector<std::tuple<double, double, double>>{
           {-14, -34, 34}, {-8, -16, 38}, {-2, 2, 34}, {4, 18, 28}})
    leaf(s, at + Pt{dx, 2}, a, l, 10, {colour::orange, "E07B16", "FFD08A"},
         {.shape = LeafShape::lance, .midrib = false});
  // The tongue is a single lance leaf turned -58.
  leaf(s, at + Pt{-16, 4}, -58, 26, 8, {colour::blue, "3560B8", "A6C0F2"},
       {.shape = LeafShape::lance, .shaded = false, .midrib = false});
}

void umbrellaTree(Sketch& s) {
  const Pt base = pot(s);
  s.stroke(D().M(base).C({98, 110}, {102, 90}, {100, 74}), "6E7A3E", 3.5);
  const Tone glossy{"3C9655", "2E7D44", "B4E3A8"};
  // from is where each stalk leaves the trunk, a is its direction, and l is its length out to the
  // hub.
  for (auto [from, a, l] : std::vector<std::tuple<Pt, double, double>>{{{100, 112}, -62, 44},
                                                                       {{100, 104}, 60, 44},
                                                                       {{100, 90}, -20, 48},
                                                                       {{100, 84}, 24, 46},
                                                                       {{100, 76}, 0, 30}}) {
    const Pt hub = from + heading(a) * l;
    s.stroke(D().M(from).Q(lerp(from, hub, 0.5) + Pt{0, -6}, hub), "7A8E48", 1.6);
    // Seven leaflets spread evenly over 220 degrees about a, from a - 110 to a + 110, 36.7 apart.
    for (int i = 0; i < 7; ++i)
      leaf(s, hub, a - 110 + 220.0 * i / 6, 22, 9, glossy, {.shape = LeafShape::elliptic});
    // A dot over the hub, where the leaflets meet.
    s.circle(hub, 1.8, "7A8E48");
  }
}

// A three-lobed leaf of a climbing vine.
D threeLobes(double size) {
  // A 20-unit template scaled by k, with the tip at (0, -21 k), just past size, and side lobes at
  // ±13 k.
  const double k = size / 20;
  return D()
      .M({0, 0})
      .C({6 * k, 0}, {14 * k, -4 * k}, {13 * k, -10 * k})
      .C({9 * k, -10 * k}, {7 * k, -11 * k}, {5 * k, -13 * k})
      .C({5 * k, -16 * k}, {3 * k, -18 * k}, {0, -21 * k})
      .C({-3 * k, -18 * k}, {-5 * k, -16 * k}, {-5 * k, -13 * k})
      .C({-7 * k, -11 * k}, {-9 * k, -10 * k}, {-13 * k, -10 * k})
      .C({-14 * k, -4 * k}, {-6 * k, 0}, {0, 0})
      .Z();
}

void bostonIvy(Sketch& s) {
  // A brick wall behind, climbed by autumn-coloured three-lobed leaves.
  s.clipped(D().M({30, 20}).L({170, 20}).L({170, 134}).L({30, 134}).Z(), [&] {
    // Odd rows shift by 15, half a brick, and starting at col -1 fills the left end of the shifted
    // rows.
    for (int row = 0; row < 10; ++row)
      for (int col = -1; col < 6; ++col)
        s.rect({30 + col * 30.0 + (row % 2) * 15, 20 + row * 12.0}, 28, 10, 1.5, "5A3A2E",
               "opacity=\"0.75\"");
  });
  const Pt base = pot(s);
  const std::vector<Tone> tones{{"C8452F", "A53724", "F0A08A"},
                                {"E08A2A", "C4721C", "F8D08A"},
                                {"4E8E3E", "3E7531", "A8D69A"},
                                {"A32F3A", "85242E", "E48A92"}};
  // Three vines from base: out to the left, up the middle and out to the right.
  const std::vector<Curve> vines{{base, {80, 110}, {60, 80}, {50, 34}},
                                 {base, {104, 100}, {96, 60}, {104, 26}},
                                 {base, {124, 110}, {146, 84}, {152, 36}}};
  int i = 0;
  for (const Curve& v : vines) {
    stem(s, v, 1.4, "6B4A32");
    // Leaves at t 0.12 to 0.87, every 0.15.
    for (double t = 0.12; t < 1.0; t += 0.15) {
      // i counts across all the vines. It picks the tone, and after the increment it also picks
      // the side.
      const Tone& c = tones[i++ % tones.size()];
      // Each leaf is drawn in a group at its point, turned 55 degrees off the vine.
      s.open("transform=\"" + place(v.at(t), v.angleAt(t) + (i % 2 ? 55 : -55)) + "\"");
      const D outline = threeLobes(22 - t * 6);
      s.fill(outline, c.fill);
      // The rectangle clipped to the outline shades the right half.
      s.clipped(outline, [&] { s.rect({0, -24}, 20, 26, 0, c.shade); });
      s.stroke(D().M({0, 0}).L({0, -17}), c.vein, 0.8);
      s.close();
    }
  }
}

void tradescantia(Sketch& s) {
  const Pt base = pot(s, 100, 118, 62, 38);
  const LeafStyle style{.shape = LeafShape::ovate,
                        .shaded = false,
                        .midrib = false,
                        .marks = [](Sketch& k, double l, double w) {
                          // The marks: two pale stripes, one each side of the midline, then the
                          // outline stroked at 0.14 w as an edge band.
                          for (int side : {-1, 1})
                            k.fill(
                                D().M({side * w * 0.12, -l * 0.08})
                                    .Q({side * w * 0.5, -l * 0.4}, {side * w * 0.08, -l * 0.9})
                                    .Q({side * w * 0.28, -l * 0.45}, {side * w * 0.12, -l * 0.08})
                                    .Z(),
                                "E4F0F4");
                          k.stroke(leafOutline(LeafShape::ovate, l, w), "6A2E7A", w * 0.14);
                        }};
  const Tone zebrina{"4A6E5E", "3D5C50", "B9C9D2"};
  // Three vines: left, right, and a shorter middle one hanging in front.
  for (const Curve& v : {Curve{{84, 120}, {58, 116}, {42, 146}, {48, 182}},
                         Curve{{116, 120}, {144, 118}, {160, 150}, {152, 184}},
                         Curve{{100, 120}, {92, 140}, {94, 160}, {100, 178}}}) {
    stem(s, v, 1.8, "7A3A86");
    for (int i = 0; i < 5; ++i) {
      // Five leaves per vine at t 0.12 to 0.92, alternating 58 degrees off it. Their length drops
      // by 1 per leaf while the width stays 15.
      const double t = 0.12 + 0.2 * i;
      leaf(s, v.at(t), v.angleAt(t) + (i % 2 ? 58 : -58), 26 - i, 15, zebrina, style);
    }
  }
  // Five crown leaves fanned from -64 to 64, only 8 out from base.
  for (double a : {-64.0, -32.0, 0.0, 32.0, 64.0})
    leaf(s, base + heading(a) * 8, a, 38, 21, zebrina, style);
}

// Thick, stiff, deeply quilted oval leaves held out from a moss pole.
void monsteraPeru(Sketch& s) {
  const Pt base = pot(s);
  // The pole, drawn behind the vine.
  s.rect({95, 30}, 10, 108, 5, "6B5236");
  const LeafStyle style{.shape = LeafShape::elliptic,
                        .shaded = true,
                        .midrib = true,
                        .marks = [](Sketch& k, double l, double w) {
                          // Each vein sunk in a groove with a lit ridge beside it.
                          for (int i = 0; i < 6; ++i) {
                            const double y = -l * (0.1 + 0.13 * i);
                            for (int side : {-1, 1}) {
                              // The groove is stroked dark, then drawn again thinner and shifted
                              // up by 0.035 l, so the lit ridge sits just above it. add writes
                              // these group tags directly.
                              const D groove = D().M({0, y}).Q({side * w * 0.3, y - l * 0.05},
                                                               {side * w * 0.6, y - l * 0.17});
                              k.stroke(groove, "164A2C", w * 0.09);
                              k.add("<g transform=\"translate(0 " + num(-l * 0.035) + ")\">");
                              k.stroke(groove, "7FCB95", w * 0.03, "opacity=\"0.7\"");
                              k.add("</g>");
                            }
                          }
                        }};
  const Curve vine{base, {84, 104}, {116, 70}, {100, 34}};
  stem(s, vine, 2, colour::stem);
  // Six leaves at t 0.08 to 0.93, alternating and leaning less as they climb, from 72 to 37
  // degrees, and shrinking from 38 to 28.
  for (int i = 0; i < 6; ++i) {
    const double t = 0.08 + 0.17 * i;
    const double side = i % 2 ? 1 : -1;
    const double length = 38 - i * 2;
    leaf(s, vine.at(t), side * (72 - i * 7), length, length * 0.66, {"3A8A55", "2E7246", "8FD0A6"},
         style);
  }
}

void stringOfHearts(Sketch& s) {
  const Pt base = pot(s, 100, 78, 60, 34);
  // The hanger runs from the pot's sides up to a point at (100, 14).
  s.stroke(D().M({72, 82}).L({100, 14}).L({128, 82}), "C8B58F", 1.2, "opacity=\"0.7\"");
  const LeafStyle style{.shape = LeafShape::heart,
                        .shaded = false,
                        .midrib = false,
                        .marks = [](Sketch& k, double l, double w) {
                          // A translucent heart at 0.6 of each leaf.
                          k.fill(leafOutline(LeafShape::heart, l * 0.6, w * 0.5), "B9D6C0",
                                 "opacity=\"0.8\"");
                        }};
  for (double x : {-24.0, -10.0, 4.0, 18.0, 28.0}) {
    // Strand lengths vary through fmod: x -24 gives 92 + 20 = 112, and x -10 gives 92 + 6 = 98.
    const double length = 92 + std::fmod(std::abs(x) * 9, 28);
    const Curve strand{base + Pt{x, 0}, base + Pt{x * 1.8, 12}, base + Pt{x * 1.4, length * 0.6},
                       base + Pt{x * 1.1 + 3, length}};
    stem(s, strand, 1, "8E4F7C");
    // Leaf pairs every 0.13 from t 0.1. Adding 180 to the strand's direction, which points down,
    // turns the leaves upwards, 55 degrees to each side.
    for (double t = 0.1; t <= 1.0; t += 0.13)
      for (int side : {-1, 1})
        leaf(s, strand.at(t), strand.angleAt(t) + 180 + side * 55, 11, 11,
             {"3F8A55", "327146", "B9CDBE"}, style);
  }
}

void ponytailPalm(Sketch& s) {
  pot(s);
  // The swollen trunk, then a fountain of thin leaves from its top.
  s.fill(D().M({78, 138})
             .C({70, 110}, {94, 100}, {96, 76})
             .L({104, 76})
             .C({106, 100}, {130, 110}, {122, 138})
             .Z(),
         "8D6A4C");
  // The right part of the trunk in a second fill.
  s.fill(D().M({100, 76}).L({104, 76}).C({106, 100}, {130, 110}, {122, 138}).L({100, 138}).Z(),
         "75573D");
  // Bark rings every 8 from y 88 to 128. Each spans (y - 70) × 0.4 to each side: 7.2 at y 88 and
  // 23.2 at y 128.
  for (double y = 88; y < 136; y += 8)
    s.stroke(D().M({100 - (y - 70) * 0.4, y}).Q({100, y + 3}, {100 + (y - 70) * 0.4, y}), "6A4E36",
             1, "opacity=\"0.7\"");
  const Pt top{100, 78};
  // Twenty-one leaves at a from -120 to 120 in steps of 12, each ending 26 below its heading point
  // so it droops. |a| % 24 is 0 for every second leaf, which alternates the fill.
  for (double a = -120; a <= 120; a += 12) {
    const double length = 62 - std::abs(a) * 0.08;
    const Curve c{top, top + heading(a * 0.4) * 30, top + heading(a) * (length * 0.8),
                  top + heading(a * 1.2) * length + Pt{0, 26}};
    ribbon(s, c, taper(3.4, 0.6), std::abs(int(a)) % 24 ? "4E9A56" : "3D8246");
  }
}

void rexBegonia(Sketch& s) {
  const Pt base = pot(s, 100, 138, 64, 38);
  const LeafStyle style{.shape = LeafShape::heart,
                        .shaded = false,
                        .midrib = false,
                        .marks = [](Sketch& k, double l, double w) {
                          // Three nested hearts at 0.86, 0.62 and 0.38 of the leaf, then three
                          // veins at -50, 0 and 50 from just above the base.
                          k.fill(leafOutline(LeafShape::heart, l * 0.86, w * 0.84), "C9CFD6");
                          k.fill(leafOutline(LeafShape::heart, l * 0.62, w * 0.58), "8A3A5C");
                          k.fill(leafOutline(LeafShape::heart, l * 0.38, w * 0.34), "4A1E36");
                          for (double a : {-50.0, 0.0, 50.0})
                            k.stroke(
                                D().M({0, -l * 0.1}).L(heading(a) * (l * 0.8) + Pt{0, -l * 0.1}),
                                "5E2240", w * 0.04);
                        }};
  const Tone edge{"5E2240", "4A1A33", "C9CFD6"};
  // Four leaves close to base, each turned 1.1 a + 8.
  for (auto [a, h, l] : std::vector<std::tuple<double, double, double>>{
           {-72, 8, 54}, {70, 10, 54}, {-30, 12, 60}, {30, 12, 58}})
    leaf(s, base + heading(a) * h, a * 1.1 + 8, l, l * 0.85, edge, style);
}

void nervePlant(Sketch& s) {
  const Pt base = pot(s, 100, 138, 64, 38);
  const LeafStyle style{
      .shape = LeafShape::ovate,
      .shaded = false,
      .midrib = false,
      .marks = [](Sketch& k, double l, double w) {
        // A vein network: the midrib, four pairs of side veins, and a short cross vein on each of
        // them.
        const auto vein = "FF8FB8";
        k.stroke(D().M({0, 0}).L({0, -l}), vein, w * 0.07);
        for (int i = 0; i < 4; ++i) {
          const double y = -l * (0.16 + 0.18 * i);
          for (int side : {-1, 1}) {
            k.stroke(
                D().M({0, y}).Q({side * w * 0.3, y - l * 0.04}, {side * w * 0.6, y - l * 0.16}),
                vein, w * 0.045);
            k.stroke(D().M({side * w * 0.24, y - l * 0.04}).L({side * w * 0.3, y - l * 0.18}), vein,
                     w * 0.03);
          }
        }
      }};
  const Tone fittonia{"3A8450", "2F7043", "F19AB6"};
  // Three layers: nine leaves at -100 to 100 every 25, then five set higher at -60 to 60 every 30,
  // then three at the centre on top.
  for (double a = -100; a <= 100; a += 25)
    leaf(s, base + heading(a) * 12, a, 40, 30, fittonia, style);
  for (double a = -60; a <= 60; a += 30)
    leaf(s, base + heading(a) * 26 + Pt{0, -8}, a, 36, 27, fittonia, style);
  for (double a : {-24.0, 24.0, 0.0}) leaf(s, base + Pt{0, -4}, a, 40, 28, fittonia, style);
}

void staghornFern(Sketch& s) {
  // Mounted on a wooden board rather than potted.
  s.rect({48, 40}, 104, 120, 10, "7A5436");
  s.rect({48, 40}, 104, 120, 10, "none", "stroke=\"#5E3F27\" stroke-width=\"3\"");
  // Grain lines every 18, starting at y 56.
  for (double y = 56; y < 160; y += 18)
    s.stroke(D().M({56, y}).Q({100, y + 4}, {144, y}), "6B4830", 1.2, "opacity=\"0.6\"");
  // The hanging wire above the board.
  s.stroke(D().M({100, 40}).L({100, 22}), "C8B58F", 1.4);
  const Pt heart{100, 112};
  // Antler fronds: forking bands.
  const Tone antler{"7FAE7A", "6A9866", "C9E2C0"};
  // Five antlers. a turns each one, and l places the fork at 0.6 l and sets its two tines to 0.5
  // l.
  for (auto [a, l] : std::vector<std::pair<double, double>>{
           {-50, 54}, {40, 60}, {-100, 46}, {110, 50}, {180, 50}}) {
    const Pt fork = heart + heading(a) * (l * 0.6);
    // The band from heart to fork narrows from 14 to 10. The two tines are turned -24 and 22 off
    // the antler, each drawn with the fill and then the shade.
    ribbon(s, arc(heart, fork, 0.05), taper(14, 10), antler.fill);
    for (double b : {-24.0, 22.0}) {
      const Pt end = fork + heading(a + b) * (l * 0.5);
      ribbon(s, arc(fork, end, 0.1), taper(10, 2), antler.fill);
      ribbon(s, arc(fork, end, 0.1), taper(10, 2), antler.shade, 1);
    }
  }
  // The round shield frond over the mount.
  s.ellipse(heart, 26, 22, "9C8A4E");
  s.ellipse(heart + Pt{4, 2}, 20, 17, "B5A35E");
  for (double a = -60; a <= 60; a += 30)
    s.stroke(D().M(heart + Pt{0, 16}).L(heart + heading(a) * 18), "7E6E3A", 1.2);
}

void parlorIvy(Sketch& s) {
  const Pt base = pot(s, 100, 124, 62, 38);
  const Tone bright{"76C25A", "5DA846", "D4F0B8"};
  // Two vines out of the pot's sides.
  const std::vector<Curve> vines{{{86, 126}, {50, 118}, {38, 150}, {48, 182}},
                                 {{114, 126}, {150, 118}, {164, 150}, {150, 184}}};
  for (const Curve& v : vines) {
    stem(s, v, 1.4, colour::stem);
    for (int i = 0; i < 5; ++i) {
      const double t = 0.12 + 0.2 * i;
      ivyLeaf(s, v.at(t), v.angleAt(t) + (i % 2 ? 70 : -70), 22 - i, bright);
    }
  }
  // Five crown leaves, 18 out from base.
  for (double a : {-62.0, -30.0, 0.0, 30.0, 62.0})
    ivyLeaf(s, base + heading(a) * 18, a, 28, bright);
  // Clusters of small yellow flowers.
  for (Pt c : {Pt{78, 70}, Pt{118, 62}, Pt{100, 54}})
    for (int i = 0; i < 7; ++i) {
      // Seven flowers at 51-degree steps around an ellipse 6 by 5, each a disc with a smaller
      // centre.
      const double a = i * 51.0;
      s.circle(c + Pt{std::cos(a * M_PI / 180) * 6, std::sin(a * M_PI / 180) * 5}, 3.2,
               colour::yellow);
      s.circle(c + Pt{std::cos(a * M_PI / 180) * 6, std::sin(a * M_PI / 180) * 5}, 1.2,
               colour::gold);
    }
}

void zebraPlant(Sketch& s) {
  const Pt base = pot(s);
  const LeafStyle style{.shape = LeafShape::elliptic,
                        .shaded = true,
                        .midrib = false,
                        .marks = [](Sketch& k, double l, double w) {
                          // The marks: a white midrib, then seven pairs of white side veins from
                          // -0.1 l to -0.82 l.
                          k.stroke(D().M({0, 0}).L({0, -l}), colour::white, w * 0.07);
                          for (int i = 0; i < 7; ++i) {
                            const double y = -l * (0.1 + 0.12 * i);
                            for (int side : {-1, 1})
                              k.stroke(D().M({0, y}).Q({side * w * 0.3, y - l * 0.04},
                                                       {side * w * 0.55, y - l * 0.12}),
                                       colour::white, w * 0.045);
                          }
                        }};
  // Each leaf starts 0.6 h out from base along heading(a).
  for (auto [a, h] : std::vector<std::pair<double, double>>{
           {-80, 20}, {78, 22}, {-48, 32}, {46, 34}, {-18, 40}, {18, 40}})
    leaf(s, base + heading(a) * (h * 0.6), a, 44, 24, tone::dark, style);
  // The golden bract spike.
  const Pt top{100, 40};
  // The spike's stalk runs from base up to y 80.
  s.stroke(D().M(base).L(top + Pt{0, 40}), "3E5E3A", 3);
  // Six chevron bracts from y 80 up to 45, narrowing from 14 to 6 each side and alternating
  // colour::yellow and colour::gold.
  for (int i = 0; i < 6; ++i) {
    const double y = top.y + 40 - i * 7;
    const double w = 14 - i * 1.6;
    s.fill(D().M({100 - w, y}).Q({100, y + 6}, {100 + w, y}).L({100, y - 8}).Z(),
           i % 2 ? colour::yellow : colour::gold);
  }
}

void goldfishPlant(Sketch& s) {
  const Pt base = pot(s, 100, 132, 62, 40);
  const Tone glossy{"2F6E43", "255A37", "7FC09A"};
  // Five vines from base: two low to the sides and three rising.
  for (const Curve& v :
       {Curve{base, {80, 110}, {52, 96}, {36, 120}}, Curve{base, {120, 110}, {150, 96}, {164, 122}},
        Curve{base, {90, 100}, {84, 70}, {72, 44}}, Curve{base, {110, 100}, {118, 70}, {130, 46}},
        Curve{base, {100, 100}, {100, 70}, {100, 36}}}) {
    stem(s, v, 1.6, "5A4A32");
    // Leaf pairs every 0.14 from t 0.14, set 55 degrees off the vine.
    for (double t = 0.14; t < 1.0; t += 0.14)
      for (int side : {-1, 1})
        leaf(s, v.at(t), v.angleAt(t) + side * 55, 12, 8, glossy, {.shape = LeafShape::elliptic});
    // Orange pouched flowers with a small open mouth.
    for (double t : {0.45, 0.85}) {
      const Pt p = v.at(t) + Pt{4, 2};
      // rotate(angle - 90) about p turns the ellipse's long x axis, which lies 90 degrees from up,
      // to the vine's direction.
      s.ellipse(
          p, 7, 5, colour::orange,
          "transform=\"rotate(" + num(v.angleAt(t) - 90) + " " + num(p.x) + " " + num(p.y) + ")\"");
      s.circle(p + Pt{-2, -1.5}, 1.6, "FFC46B");
      // The mouth dot sits 6 along heading(angleAt(t)) from the flower's centre.
      s.circle(p + heading(v.angleAt(t)) * 6, 1.4, "B3541A");
    }
  }
}

void castIronPlant(Sketch& s) {
  const Pt base = pot(s);
  // Seven leaves. The bend sign is opposite to the sign of a, and the middle leaf at a 0 is
  // straight.
  for (auto [a, l, bend] : std::vector<std::tuple<double, double, double>>{{-40, 96, 0.12},
                                                                           {36, 98, -0.12},
                                                                           {-18, 108, 0.06},
                                                                           {16, 104, -0.05},
                                                                           {-58, 80, 0.16},
                                                                           {56, 82, -0.16},
                                                                           {0, 90, 0}}) {
    const Curve c = arc(base, base + heading(a) * l, bend);
    ribbon(
        s, c,
        [](double t) {
          // The width profile: a stalk widening from 2.5 at t 0 to 5.3 at t 0.35, then a blade of
          // 23 × sin((t - 0.25) / 0.75 × π)^0.7. That gives 12.3 at t 0.35, 23 at t 0.625 and 0 at
          // the tip.
          return t < 0.35 ? 2.5 + t * 8 : 23 * std::pow(std::sin((t - 0.25) / 0.75 * M_PI), 0.7);
        },
        tone::dark.fill);
    // A second pass with the same profile uses the shade and 1, then a thin midrib ribbon goes
    // over both.
    ribbon(
        s, c,
        [](double t) {
          return t < 0.35 ? 2.5 + t * 8 : 23 * std::pow(std::sin((t - 0.25) / 0.75 * M_PI), 0.7);
        },
        tone::dark.shade, 1);
    ribbon(s, c, taper(1.2, 0.3), tone::dark.vein, 0, "opacity=\"0.8\"");
  }
}

void purpleShamrock(Sketch& s) {
  const Pt base = pot(s, 100, 138, 64, 38);
  // Three triangular leaflets on each thin stalk, like a butterfly.
  auto trifoliate = [&](Pt at, double size) {
    // Three leaflets turned -120, 0 and 120 about at.
    for (double a : {-120.0, 0.0, 120.0}) {
      s.open("transform=\"" + place(at, a) + "\"");
      // Each wing has straight sides out to ±0.62 size and is closed by a quadratic arching to 1.2
      // size. The part right of the midline is then filled in shade, and a translucent triangle
      // goes on top.
      const D wing = D().M({0, 0})
                         .L({-size * 0.62, -size * 0.9})
                         .Q({0, -size * 1.2}, {size * 0.62, -size * 0.9})
                         .Z();
      s.fill(wing, tone::purple.fill);
      s.fill(D().M({0, 0})
                 .L({0, -size * 1.05})
                 .Q({size * 0.4, -size * 1.08}, {size * 0.62, -size * 0.9})
                 .Z(),
             tone::purple.shade);
      s.fill(D().M({0, -size * 0.1}).L({-size * 0.3, -size * 0.7}).L({size * 0.3, -size * 0.7}).Z(),
             "B06AC8", "opacity=\"0.6\"");
      s.close();
    }
  };
  // Eight stalks. The leaflets sit at base + heading(a) × l, and size scales them.
  for (auto [a, l, size] : std::vector<std::tuple<double, double, double>>{{-60, 58, 15},
                                                                           {58, 60, 15},
                                                                           {-32, 74, 16},
                                                                           {30, 72, 16},
                                                                           {-4, 82, 15},
                                                                           {-84, 40, 13},
                                                                           {84, 42, 13},
                                                                           {12, 56, 13}}) {
    const Pt at = base + heading(a) * l;
    // Stalks bow 8 above their midpoint.
    s.stroke(D().M(base).Q(lerp(base, at, 0.5) + Pt{0, -8}, at), "6B4A6E", 1.4);
    trifoliate(at, size);
  }
  // Two flowers on thin stalks, drawn last, over the leaves.
  for (Pt c : {Pt{80, 52}, Pt{120, 48}}) {
    s.stroke(D().M(base).Q({100, 90}, c), "8B6A86", 1.1);
    blossom(s, c, 5, "F7D6E6", "F3E38A");
  }
}

using Entry = std::pair<const char*, std::pair<const char*, Draw>>;

const std::vector<Entry>& entries() {
  // Built once, on the first call. Each entry holds the lookup name, the title written into the
  // SVG and the draw function, and this order is the order speciesPictures returns.
  static const std::vector<Entry> all{
      {"verdeo", {"Verdeo", pothos}},
      {"monstera", {"Monstera", monstera}},
      {"orchid", {"Orchid", orchid}},
      {"snake", {"Snake Plant", snakePlant}},
      {"basil", {"Basil", basil}},
      {"fern", {"Fern", fern}},
      {"spider", {"Spider Plant", spiderPlant}},
      {"peacelily", {"Peace Lily", peaceLily}},
      {"zz", {"ZZ Plant", zz}},
      {"philodendron", {"Philodendron", philodendron}},
      {"dracaena", {"Dracaena", dracaena}},
      {"ficus", {"Ficus", ficus}},
      {"aloe", {"Aloe Vera", aloe}},
      {"calathea", {"Calathea", calathea}},
      {"jade", {"Jade Plant", jade}},
      {"fiddleleaf", {"Fiddle Leaf Fig", fiddleLeaf}},
      {"ivy", {"English Ivy", englishIvy}},
      {"pearls", {"String of Pearls", stringOfPearls}},
      {"pilea", {"Chinese Money Plant", pilea}},
      {"africanviolet", {"African Violet", africanViolet}},
      {"airplant", {"Air Plant", airPlant}},
      {"croton", {"Croton", croton}},
      {"alocasia", {"Alocasia Polly", alocasia}},
      {"hoya", {"Hoya", hoya}},
      {"rosemary", {"Rosemary", rosemary}},
      {"ginsengficus", {"Ginseng Ficus", ginsengFicus}},
      {"avocado", {"Avocado", avocado}},
      {"parlorpalm", {"Parlor Palm", parlorPalm}},
      {"cyclamen", {"Cyclamen", cyclamen}},
      {"flamingolily", {"Flamingo Lily", flamingoLily}},
      {"lemon", {"Meyer Lemon", meyerLemon}},
      {"monkeymask", {"Monkey Mask", monkeyMask}},
      {"kentiapalm", {"Kentia Palm", kentiaPalm}},
      {"weepingfig", {"Weeping Fig", weepingFig}},
      {"ficusrubber", {"Rubber Tree", rubberTree}},
      {"prayerplant", {"Prayer Plant", prayerPlant}},
      {"chineseevergreen", {"Chinese Evergreen", chineseEvergreen}},
      {"birdofparadise", {"Bird of Paradise", birdOfParadise}},
      {"umbrellatree", {"Umbrella Tree", umbrellaTree}},
      {"bostonivy", {"Boston Ivy", bostonIvy}},
      {"tradescantia", {"Tradescantia", tradescantia}},
      {"monsteraperu", {"Monstera Peru", monsteraPeru}},
      {"ceropegiawoodii", {"String of Hearts", stringOfHearts}},
      {"ponytailpalm", {"Ponytail Palm", ponytailPalm}},
      {"rexbegonia", {"Rex Begonia", rexBegonia}},
      {"nerveplant", {"Nerve Plant", nervePlant}},
      {"staghornfern", {"Staghorn Fern", staghornFern}},
      {"parlorivy", {"Parlor Ivy", parlorIvy}},
      {"zebraplant", {"Zebra Plant", zebraPlant}},
      {"goldfishplant", {"Goldfish Plant", goldfishPlant}},
      {"castironplant", {"Cast Iron Plant", castIronPlant}},
      {"purpleshamrock", {"Purple Shamrock", purpleShamrock}},
  };
  return all;
}

}  // namespace

void drawSpecies(Sketch& s, std::string_view name) {
  // A linear search by name; if two entries shared a name, only the first could be found.
  for (const auto& [entryName, entry] : entries())
    if (entryName == name) return entry.second(s);
  // An unknown name throws invalid_argument, so a banner or brand picture that names an absent
  // species fails instead of drawing nothing.
  throw std::invalid_argument("no species drawing named " + std::string(name));
}

std::vector<Picture> speciesPictures() {
  std::vector<Picture> out;
  for (const auto& [name, entry] : entries()) {
    // Each picture is 200 by 200, the grid the draw functions use.
    Sketch s(200, 200);
    backdrop(s);
    // The plant a little larger than drawn, so that it fills the circle it is shown in.
    s.open("transform=\"translate(100 100) scale(1.15) translate(-100 -100)\"");
    entry.second(s);
    s.close();
    // The entry's lookup name becomes the picture's name, and its title becomes the SVG title.
    out.push_back({name, s.svg(entry.first)});
  }
  return out;
}

}  // namespace artwork
