#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/artwork/Sketch.hpp"

namespace artwork {

// One finished picture: the asset name the app asks for, and the SVG text of the file.
struct Picture {
  std::string name;
  std::string svg;
};

std::vector<Picture> speciesPictures();   // one per species illustration name
std::vector<Picture> learningPictures();  // the articles' and challenges' banners
std::vector<Picture> brandPictures();     // logo, app icon, onboarding, laurels, expert

// One species' plant, pot and all, on the 200 x 200 grid of the species pictures, for scenes
// that show plants (the onboarding, the banners).
void drawSpecies(Sketch& s, std::string_view name);

}  // namespace artwork
