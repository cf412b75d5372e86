// The banners of the articles and challenges. Each is square, with its subject in the middle,
// so that it fills both the tall cards of the today screen and the wide page headers, and keeps
// its lower part calm for the title written over it.

#include <cmath>
#include <string>
#include <vector>

#include "tools/artwork/Artwork.hpp"
#include "tools/artwork/Botany.hpp"

namespace artwork {

namespace {

// sky and table fill the whole square of this size.
constexpr double kSize = 300;

// A vertical gradient running from top at y 0 to bottom at y kSize.
void sky(Sketch& s, std::string_view top, std::string_view bottom) {
  s.rect({0, 0}, kSize, kSize, 0,
         s.linear({0, 0}, {0, kSize}, {{0, std::string(top)}, {1, std::string(bottom)}}));
}

// A species drawing standing with its pot bottom on `at`.
void plant(Sketch& s, std::string_view name, Pt at, double scale) {
  // carry moves the drawing's point (100, 176) to at and scales about it. With scale 0.62, a part
  // 100 units above that point ends up 62 above at.
  s.open("transform=\"" + carry({100, 176}, at, scale) + "\"");
  drawSpecies(s, name);
  s.close();
}

// The front runs from y to the bottom edge. The 8-unit top strip is drawn after it, so the edge
// lies over the front.
void table(Sketch& s, double y, std::string_view top = "4A3626",
           std::string_view front = "35271B") {
  s.rect({0, y}, kSize, kSize - y, 0, front);
  s.rect({0, y}, kSize, 8, 0, top);
}

std::string lightGuide() {
  Sketch s(kSize, kSize);
  sky(s, "1B3B2A", "0E1A10");
  // A window, and the light that falls from it across the room.
  s.rect({70, 28}, 160, 150, 6, "3F3226");
  // The glass sits 10 units inside the frame. The two frame-coloured bars drawn next split it into
  // four panes.
  s.rect({80, 38}, 140, 130, 2, s.linear({80, 38}, {220, 168}, {{0, "FBE7A0"}, {1, "F2B94B"}}));
  s.rect({146, 38}, 8, 130, 0, "3F3226");
  s.rect({80, 98}, 140, 7, 0, "3F3226");
  s.circle({186, 70}, 16, "FFF6CF", "opacity=\"0.9\"");
  // Two translucent trapezoids widen from the sill at y 168 to the bottom edge. The narrower one
  // lies over the wider, so the light is strongest down the middle.
  s.fill(D().M({80, 168}).L({220, 168}).L({290, 300}).L({10, 300}).Z(), "F6CF4A",
         "opacity=\"0.12\"");
  s.fill(D().M({110, 168}).L({190, 168}).L({230, 300}).L({70, 300}).Z(), "F6CF4A",
         "opacity=\"0.1\"");
  // The table comes before the sill shelf and plant, so both sit in front of it.
  table(s, 206);
  s.rect({62, 174}, 176, 8, 2, "5A4632");
  plant(s, "monstera", {150, 216}, 0.62);
  return s.svg("Understanding light 101");
}

std::string wateringGuide() {
  Sketch s(kSize, kSize);
  sky(s, "163A33", "0C1A14");
  table(s, 222);
  plant(s, "fern", {190, 230}, 0.7);
  // The watering can, tipped, and its drops.
  s.open("transform=\"rotate(24 96 100)\"");
  s.fill(D().M({56, 82}).L({126, 82}).L({120, 142}).L({62, 142}).Z(), "5FA8B8");
  // The right half of the body is drawn again in a darker fill over the whole body.
  s.fill(D().M({96, 82}).L({126, 82}).L({120, 142}).L({96, 142}).Z(), "4C8FA0");
  s.stroke(D().M({66, 84}).C({66, 50}, {116, 50}, {116, 84}), "4C8FA0", 6);
  s.fill(D().M({124, 124}).L({176, 84}).L({182, 92}).L({126, 136}).Z(), "5FA8B8");
  // The rose has its own rotation, applied inside the group's rotation.
  s.ellipse({180, 88}, 7, 10, "4C8FA0", "transform=\"rotate(-50 180 88)\"");
  s.close();
  // The drops come after the group closes, so they use unrotated banner coordinates. Each is a
  // teardrop: from 6 above (x, y), two quadratics bulge 4 to each side and meet 2 below.
  for (auto [x, y] : std::vector<std::pair<double, double>>{
           {186, 142}, {196, 156}, {178, 160}, {190, 174}, {204, 170}, {184, 184}, {198, 190}})
    s.fill(D().M({x, y - 6}).Q({x + 4, y}, {x, y + 2}).Q({x - 4, y}, {x, y - 6}).Z(), "8FD3F0");
  return s.svg("Proper watering 101");
}

std::string soilGuide() {
  Sketch s(kSize, kSize);
  sky(s, "2A2A1C", "120F0A");
  // A pot cut open: drainage stones, mix, roots.
  const D body = D().M({70, 120}).L({230, 120}).L({210, 262}).L({90, 262}).Z();
  s.fill(body, colour::clay);
  // Everything inside is clipped to the pot body, so the layers can be plain rectangles that
  // overflow its slanted sides.
  s.clipped(body, [&] {
    s.rect({60, 132}, 180, 140, 0, "4A3524");
    s.rect({60, 226}, 180, 40, 0, "8E938A");
    // Two rows of eight stones. i / 8 picks the row and shifts it 9 right and 14 down: for i 9, x
    // is 84 + 18 + 9 = 111 and y is 250. Every third stone takes the darker fill.
    for (int i = 0; i < 16; ++i)
      s.ellipse({84 + (i % 8) * 18.0 + (i / 8) * 9, 236 + (i / 8) * 14.0}, 8, 6,
                i % 3 ? "A9ADA3" : "7C8078");
    // Fixed multipliers with fmod scatter 40 specks the same way on every run. For i 5, x is 76 +
    // 35 = 111 and y is 140 + 13 = 153.
    for (int i = 0; i < 40; ++i)
      s.circle({76 + std::fmod(i * 37.0, 150), 140 + std::fmod(i * 53.0, 84)}, 1.6 + (i % 3) * 0.6,
               i % 4 ? "6B4E36" : "D9CFA6", "opacity=\"0.8\"");
    // Five roots run from (150, 136); each control and end point turns with a.
    for (double a : {-40.0, -18.0, 0.0, 20.0, 42.0})
      s.stroke(
          D().M({150, 136})
              .Q(Pt{150, 170} + heading(a * 2) * 20, Pt{150, 136} + heading(180 - a * 1.4) * 80),
          "EFE3C4", 2.2, "opacity=\"0.85\"");
  });
  // The side edges and rim come after the clipped group, so they cover where its layers meet the
  // slanted sides.
  s.stroke(D().M({70, 120}).L({90, 262}), colour::clayShade, 6);
  s.stroke(D().M({230, 120}).L({210, 262}), colour::clayShade, 6);
  s.rect({62, 112}, 176, 16, 4, colour::clayRim);
  plant(s, "basil", {150, 196}, 0.7);
  return s.svg("Soil and drainage basics");
}

std::string fertilizingGuide() {
  Sketch s(kSize, kSize);
  sky(s, "233A1A", "0F180C");
  table(s, 226);
  plant(s, "avocado", {120, 236}, 0.78);
  // A scoop sprinkling granules, and sparkles of growth.
  s.open("transform=\"rotate(-28 216 96)\"");
  s.rect({196, 80}, 46, 30, 8, "D9CFA6");
  s.rect({238, 90}, 34, 10, 4, "8A5B3C");
  s.close();
  // Granules fall 7 apart in y and drift 1.5 left per step, with a jitter of fmod(13 i, 30). For i
  // 3, x is 180 + 9 - 4.5 = 184.5 at y 145. The fill cycles by i % 3.
  for (int i = 0; i < 14; ++i)
    s.circle({180 + std::fmod(i * 13.0, 30) - i * 1.5, 124 + i * 7.0}, 2.6,
             i % 3 == 0   ? "F39A2B"
             : i % 3 == 1 ? "8FD3F0"
                          : "F1E7B8");
  // Each sparkle is a four-pointed star. Quadratics join points 10 units out, each using the
  // centre as its control, so the sides curve inwards.
  for (Pt c : {Pt{64, 80}, Pt{236, 176}, Pt{92, 44}})
    for (double a : {0.0, 90.0})
      s.fill(D().M(c + heading(a) * 10)
                 .Q(c, c + heading(a + 90) * 10)
                 .Q(c, c + heading(a + 180) * 10)
                 .Q(c, c + heading(a + 270) * 10)
                 .Q(c, c + heading(a) * 10)
                 .Z(),
             "F6DA7A");
  return s.svg("Fertilizing fundamentals");
}

std::string preventionGuide() {
  Sketch s(kSize, kSize);
  sky(s, "1E3A22", "0C170D");
  // One leaf, 250 long, fills most of the banner behind the insects.
  leaf(s, {120, 270}, 28, 250, 150, tone::leaf, {.shape = LeafShape::ovate, .veins = 5});
  // A ladybird at work, and the aphids it hunts.
  const Pt bug{196, 118};
  // The shell is turned 30 degrees about its own centre, and the dark line through bug splits it
  // in two.
  s.ellipse(bug, 18, 15, colour::red, "transform=\"rotate(30 196 118)\"");
  s.stroke(D().M(bug + Pt{-9, -14}).L(bug + Pt{9, 14}), "2A1A14", 1.6);
  for (Pt d : {Pt{-6, -4}, Pt{8, -6}, Pt{-8, 8}, Pt{6, 8}}) s.circle(bug + d, 3, "2A1A14");
  s.circle(bug + Pt{-12, -12}, 7, "2A1A14");
  for (Pt a : {Pt{120, 170}, Pt{132, 180}, Pt{112, 186}, Pt{140, 164}})
    s.ellipse(a, 3.2, 2.4, "C8E68A");
  // The magnifier over the aphids.
  s.circle({126, 176}, 34, "FFFFFF", "opacity=\"0.14\"");
  // The same circle again, with fill none and a stroke given in extra, rims the translucent lens.
  s.circle({126, 176}, 34, "none", "stroke=\"#E9E4D2\" stroke-width=\"7\"");
  s.stroke(D().M({150, 200}).L({182, 232}), "8A5B3C", 12);
  return s.svg("Pest prevention and management");
}

std::string repottingGuide() {
  Sketch s(kSize, kSize);
  sky(s, "2A331E", "10150C");
  table(s, 236);
  // The old small pot, the new bigger one, and the plant between them with its root ball.
  s.open("transform=\"" + carry({100, 176}, {66, 244}, 0.55) + "\"");
  pot(s);
  s.close();
  s.open("transform=\"" + carry({100, 176}, {222, 246}, 0.95) + "\"");
  pot(s);
  s.close();
  const Pt ball{148, 170};
  s.ellipse(ball, 26, 20, "4A3524");
  // a runs from -60 to 60 in steps of 20, giving seven roots that hang from just above the ball's
  // centre.
  for (double a = -60; a <= 60; a += 20)
    s.stroke(
        D().M(ball + Pt{0, -8}).Q(ball + heading(180 + a) * 16, ball + heading(180 + a * 1.2) * 30),
        "EFE3C4", 1.8);
  // Carried by (100, 137), 39 above the pot bottom in the species drawing, so that point lands 14
  // above the ball's centre.
  s.open("transform=\"" + carry({100, 137}, ball + Pt{0, -14}, 0.7) + "\"");
  drawSpecies(s, "pilea");
  s.close();
  // The trowel's handle and blade are drawn in a group rotated -35 degrees about (80, 150).
  s.open("transform=\"rotate(-35 80 150)\"");
  s.rect({74, 120}, 12, 40, 4, "8A5B3C");
  s.fill(D().M({70, 160}).L({90, 160}).L({86, 196}).Q({80, 204}, {74, 196}).Z(), "A9ADA3");
  s.close();
  return s.svg("Repotting and root health");
}

std::string herbHaven() {
  Sketch s(kSize, kSize);
  sky(s, "1D3326", "0E1810");
  // Kitchen tiles, and the windowsill with three herbs.
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 8; ++col)
      s.rect({col * 40.0 + 2, row * 26.0 + 2}, 36, 22, 2, "FFFFFF", "opacity=\"0.05\"");
  table(s, 214, "6B5236", "3A2B1D");
  plant(s, "rosemary", {70, 222}, 0.6);
  plant(s, "basil", {150, 222}, 0.66);
  plant(s, "spider", {232, 222}, 0.58);
  return s.svg("Ultimate kitchen herb haven");
}

std::string vegetableGarden() {
  Sketch s(kSize, kSize);
  sky(s, "244A3A", "13261A");
  s.circle({236, 60}, 22, "F6DA7A", "opacity=\"0.9\"");
  // A raised bed of boards, with lettuce, carrots and a staked tomato.
  s.rect({0, 200}, kSize, 100, 0, "3A291C");
  const Pt tomato{84, 204};
  // The stake runs from y 210, below the bed's top edge, up to y 70 beside the vine.
  s.stroke(D().M({84, 210}).L({84, 70}), "A98C5B", 3);
  const Curve vine{tomato, {74, 160}, {96, 120}, {84, 78}};
  stem(s, vine, 2.4, colour::stem);
  // t steps by 0.14 from 0.1, giving seven heights up to 0.94, with a leaf turned 70 degrees to
  // each side.
  for (double t = 0.1; t < 1; t += 0.14)
    for (int side : {-1, 1})
      leaf(s, vine.at(t), side * 70, 22, 12, tone::leaf, {.shape = LeafShape::lance, .veins = 2});
  for (Pt c : {Pt{70, 110}, Pt{98, 134}, Pt{72, 160}, Pt{100, 92}}) {
    s.circle(c, 9, colour::red);
    s.circle(c + Pt{-3, -3}, 2.4, "F59B8F");
    s.fill(D().M(c + Pt{-4, -8}).L(c + Pt{0, -11}).L(c + Pt{4, -8}).Z(), colour::stem);
  }
  // Two lettuces, each a fan of nine round leaves turned from -80 to 80 degrees about one point.
  for (double x : {150.0, 196.0}) {
    for (double a = -80; a <= 80; a += 20)
      leaf(s, {x, 204}, a, 30, 22, tone::bright, {.shape = LeafShape::round, .veins = 2});
  }
  for (double x : {236.0, 258.0, 280.0}) {
    // Each root is a triangle pointing down from y 206 to 232, with three strap leaves fanned
    // above it.
    s.fill(D().M({x - 6, 206}).L({x + 6, 206}).L({x, 232}).Z(), colour::orange);
    for (double a : {-20.0, 0.0, 20.0})
      strapLeaf(s, arc({x, 206}, Pt{x, 206} + heading(a) * 30, 0.05), 5, tone::bright, false);
  }
  // The boards are drawn last, over the bases of the stake, vine, lettuces and carrot tops.
  s.rect({0, 200}, kSize, 16, 0, "8A5B3C");
  s.rect({0, 214}, kSize, 4, 0, "684228");
  return s.svg("Organic fresh harvest table");
}

std::string propagationWorkshop() {
  Sketch s(kSize, kSize);
  sky(s, "1C3A36", "0C1918");
  table(s, 224);
  // Three glass jars of water, each with a cutting putting out roots.
  for (auto [x, h] : std::vector<std::pair<double, double>>{{74, 80}, {150, 100}, {226, 76}}) {
    // top is 228 - h, so every jar stands on y 228. For x 150 and h 100, the water fills from y
    // 158 and the cutting rises from y 168 to 88.
    const double top = 228 - h;
    s.rect({x - 26, top}, 52, h, 8, "BFE7F0", "opacity=\"0.25\"");
    s.rect({x - 24, top + h * 0.3}, 48, h * 0.7 - 2, 7, "8FD3F0", "opacity=\"0.35\"");
    // A third pass with fill none and a stroke outlines the glass over the water.
    s.rect({x - 26, top}, 52, h, 8, "none",
           "stroke=\"#DDF4F8\" stroke-width=\"2\" opacity=\"0.7\"");
    for (double a : {-30.0, -10.0, 12.0, 28.0})
      s.stroke(D().M({x, top + h * 0.35})
                   .Q(Pt{x, top + h * 0.6} + heading(180 + a) * 6,
                      Pt{x, top + h * 0.35} + heading(180 + a) * (h * 0.55)),
               "EFE3C4", 1.6);
    const Curve cutting{{x, top + h * 0.4}, {x - 4, top + 10}, {x + 6, top - 20}, {x, top - 40}};
    stem(s, cutting, 2.2, colour::stem);
    leaf(s, cutting.at(0.6), -58, 30, 24, tone::leaf, {.shape = LeafShape::heart, .veins = 2});
    leaf(s, cutting.d, 20, 34, 28, tone::bright, {.shape = LeafShape::heart, .veins = 2});
  }
  return s.svg("Propagation mastery workshop");
}

std::string seasonalWellness() {
  Sketch s(kSize, kSize);
  sky(s, "1B2E24", "0C140F");
  // The year as four quarters around the plant: spring, summer, autumn, winter.
  const Pt c{150, 140};
  const std::vector<std::string> tints{"EE84AB", "F6CF4A", "F39A2B", "9FC6E8"};
  for (int q = 0; q < 4; ++q) {
    // at() measures angles with y pointing down, so -90 is straight up and angles grow clockwise.
    // q 0 spans from up to right, q 1 from right to down, and so on.
    const double a0 = -90 + q * 90.0, a1 = a0 + 90;
    const auto at = [&](double a, double r) {
      return c + Pt{std::cos(a * M_PI / 180) * r, std::sin(a * M_PI / 180) * r};
    };
    // A wedge from the centre out to radius 118. Its rim is a cubic whose controls sit at radius
    // 124, 30 degrees in from each end, so it bulges slightly. For q 0 the ends are (150, 22) and
    // (268, 140).
    s.fill(D().M(c).L(at(a0, 118)).C(at(a0 + 30, 124), at(a1 - 30, 124), at(a1, 118)).Z(), tints[q],
           "opacity=\"0.22\"");
  }
  // One emblem sits in each quarter, in the tints' order: blossom top right, sun lower right, leaf
  // lower left, snowflake top left.
  blossom(s, {226, 64}, 11, colour::pink, colour::yellow);
  s.circle({236, 216}, 14, colour::yellow);
  // Eight rays at 45-degree steps, each running from radius 19 to 25, just outside the sun's
  // radius of 14.
  for (double a = 0; a < 360; a += 45)
    s.stroke(D().M(Pt{236, 216} + heading(a) * 19).L(Pt{236, 216} + heading(a) * 25),
             colour::yellow, 3);
  leaf(s, {64, 226}, -130, 30, 18, {colour::orange, "D97A16", "FFD08A"},
       {.shape = LeafShape::ovate, .veins = 3});
  // Three lines through (70, 66), at 0, 60 and 120 degrees and each 30 long, make a six-armed
  // star.
  for (double a = 0; a < 180; a += 60)
    s.stroke(D().M(Pt{70, 66} + heading(a) * 15).L(Pt{70, 66} + heading(a + 180) * 15), "DDEEFF",
             3);
  // A translucent disc drawn over the wedges' centres, under the plant.
  s.circle(c, 78, "0F1E14", "opacity=\"0.6\"");
  // The pot bottom lands at (150, 206), 66 below the centre.
  plant(s, "peacelily", c + Pt{0, 66}, 0.7);
  return s.svg("Seasonal plant wellness routine");
}

}  // namespace

std::vector<Picture> learningPictures() {
  return {
      {"light-guide01", lightGuide()},
      {"watering-guide01", wateringGuide()},
      {"soil-guide01", soilGuide()},
      {"fertilizing-guide01", fertilizingGuide()},
      {"prevention-guide01", preventionGuide()},
      {"repotting-guide01", repottingGuide()},
      {"herb-haven01", herbHaven()},
      {"vegetable-garden01", vegetableGarden()},
      {"propogation-workshop01", propagationWorkshop()},
      {"seasonal-wellness01", seasonalWellness()},
  };
}

}  // namespace artwork
