/*
 * Helpers for plant photos: a cached check that a photo decodes, and a thumbnail URL built at
 * three pixels a point.
 */
#include "app/shell/base/PlantPhoto.hpp"

#include <cmath>
#include <cstdint>
#include <span>

namespace verdeo {

bool plantPhotoDecodes(const AppEnvironment& environment, const Plant& plant) {
  if (!plant.hasImageData()) return false;
  return environment.photoChecks.decodes(plant.imageURL(), [&plant] {
    const auto& bytes = plant.imageData();
    return bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>();
  });
}

std::string thumbnailURL(const std::string& imageURL, double points) {
  // ceil rounds up, e.g. 40.2 points gives 120.6 and so "side=121", so the thumbnail is never
  // smaller than the drawn size.
  return imageURL + "&side=" + std::to_string(static_cast<int>(std::ceil(points * 3)));
}

}  // namespace verdeo
