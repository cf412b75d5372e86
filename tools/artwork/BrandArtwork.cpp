// The app's own marks: the logo and home-screen icon, the onboarding picture, the laurel halves
// around the rating, and the expert's portrait.

#include <string>
#include <vector>

#include "tools/artwork/Artwork.hpp"
#include "tools/artwork/Botany.hpp"

namespace artwork {

namespace {

// Two leaves rising from one point into a V: the sprout of Verdeo. Drawn on a 120 grid, full
// bleed, since every place that shows it rounds its corners itself.
std::string mark(std::string_view title) {
  Sketch s(120, 120);
  s.rect({0, 0}, 120, 120, 0,
         s.linear({0, 0}, {120, 120}, {{0, "1A8A5C"}, {0.55, "0F4A30"}, {1, "0A130A"}}));
  s.circle({60, 54}, 46, s.radial({60, 50}, 46, {{0, "2FD696/0.28"}, {1, "2FD696/0"}}));
  const Pt base{60, 96};
  s.stroke(D().M(base).Q({60, 84}, {58, 74}), "D6FFAE", 4.5);
  leaf(s, {58, 76}, -40, 56, 30, {"1FC887", "17A56F", "0B5C3B"},
       {.shape = LeafShape::ovate, .veins = 3});
  leaf(s, {59, 78}, 38, 46, 25, {"D6FFAE", "B5E68A", "5E9A45"},
       {.shape = LeafShape::ovate, .veins = 2});
  s.ellipse({60, 98}, 14, 3, "000000", "opacity=\"0.25\"");
  return s.svg(title);
}

// A laurel branch, drawn white for tinting: the left half; the right is its mirror image.
std::string laurel(bool right) {
  Sketch s(16, 42);
  if (right) s.open("transform=\"translate(16 0) scale(-1 1)\"");
  const Curve branch{{13, 41}, {5, 34}, {3, 22}, {8, 4}};
  s.stroke(D().curve(branch), "FFFFFF", 1.3);
  const Tone white{"FFFFFF", "FFFFFF", "FFFFFF"};
  for (int i = 0; i < 6; ++i) {
    const double t = 0.12 + 0.15 * i;
    const double size = 7 - i * 0.5;
    leaf(s, branch.at(t), branch.angleAt(t) - 58, size, size * 0.45, white,
         {.shape = LeafShape::elliptic, .shaded = false, .midrib = false});
    if (i < 5)
      leaf(s, branch.at(t + 0.05), branch.angleAt(t) + 50, size * 0.85, size * 0.4, white,
           {.shape = LeafShape::elliptic, .shaded = false, .midrib = false});
  }
  leaf(s, branch.d, branch.angleAt(1), 5, 2.4, white,
       {.shape = LeafShape::elliptic, .shaded = false, .midrib = false});
  if (right) s.close();
  return s.svg(right ? "Laurel, right half" : "Laurel, left half");
}

// A row of house plants on a sunlit shelf, wide and low for the welcome page's banner.
std::string onboarding() {
  Sketch s(420, 120);
  s.rect({0, 0}, 420, 120, 0, s.linear({0, 0}, {0, 120}, {{0, "1A4A30"}, {1, "0C1A0E"}}));
  s.circle({330, 30}, 70, s.radial({330, 30}, 70, {{0, "F6CF4A/0.45"}, {1, "F6CF4A/0"}}));
  s.circle({330, 30}, 14, "F6DA7A");
  s.rect({0, 100}, 420, 20, 0, "2B2218");
  s.rect({0, 98}, 420, 5, 1, "4A3828");
  struct Spot {
    double x;
    const char* name;
    double scale;
  };
  for (const Spot& spot :
       {Spot{70, "snake", 0.5}, Spot{140, "fern", 0.5}, Spot{210, "monstera", 0.62},
        Spot{282, "orchid", 0.5}, Spot{352, "pilea", 0.5}}) {
    // Each plant's pot stands on the shelf: its pot bottom is at y 176 on the species grid.
    s.open("transform=\"" + carry({100, 176}, {spot.x, 100}, spot.scale) + "\"");
    drawSpecies(s, spot.name);
    s.close();
  }
  return s.svg("A row of potted house plants on a sunlit shelf");
}

// The expert: a friendly gardener in a sun hat, holding a sprig.
std::string expertAvatar() {
  Sketch s(80, 80);
  s.rect({0, 0}, 80, 80, 0, s.radial({40, 34}, 50, {{0, "2D6B47"}, {1, "143222"}}));
  s.fill(D().M({10, 80}).C({12, 60}, {24, 54}, {40, 54}).C({56, 54}, {68, 60}, {70, 80}).Z(),
         "2A7D4C");
  s.fill(D().M({30, 56}).L({40, 70}).L({50, 56}).Z(), "F1E7B8");
  s.rect({35, 44}, 10, 12, 3, "C98E66");
  s.ellipse({40, 36}, 12, 13, "E0A77C");
  s.fill(D().M({28, 34}).C({28, 24}, {52, 24}, {52, 34}).C({46, 30}, {34, 30}, {28, 34}).Z(),
         "5A3A26");
  s.ellipse({40, 25}, 22, 5, "D9B56A");
  s.fill(D().M({30, 25}).C({30, 12}, {50, 12}, {50, 25}).Z(), "E8C77C");
  s.rect({30, 21}, 20, 3, 1, "1FC887");
  s.circle({35.5, 37}, 1.3, "3A2A1E");
  s.circle({44.5, 37}, 1.3, "3A2A1E");
  s.stroke(D().M({36, 42}).Q({40, 45}, {44, 42}), "8A4A32", 1.2);
  leaf(s, {58, 74}, -20, 18, 9, tone::bright, {.shape = LeafShape::ovate});
  leaf(s, {58, 74}, 20, 14, 7, tone::leaf, {.shape = LeafShape::ovate});
  return s.svg("The plant expert");
}

}  // namespace

std::vector<Picture> brandPictures() {
  return {
      {"AppLogo", mark("Verdeo")}, {"AppIcon", mark("Verdeo")}, {"OnboardingImage", onboarding()},
      {"sx", laurel(false)},       {"dx", laurel(true)},        {"expert-avatar", expertAvatar()},
  };
}

}  // namespace artwork
