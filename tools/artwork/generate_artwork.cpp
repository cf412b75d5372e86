// Writes every picture of the app as an SVG file into the folder given as the only argument,
// then a stamp file, so that the build knows the set is complete.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "tools/artwork/Artwork.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: verdeo_artwork <output folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::set<std::string> written;
  for (const auto& group :
       {artwork::speciesPictures(), artwork::learningPictures(), artwork::brandPictures()}) {
    for (const auto& picture : group) {
      if (!written.insert(picture.name).second) {
        std::cerr << "verdeo_artwork: two pictures named " << picture.name << "\n";
        return 1;
      }
      std::ofstream out(folder / (picture.name + ".svg"), std::ios::binary);
      out << picture.svg;
      if (!out) {
        std::cerr << "verdeo_artwork: cannot write " << picture.name << "\n";
        return 1;
      }
    }
  }
  std::ofstream(folder / ".artwork-stamp") << written.size() << " pictures\n";
  return 0;
}
