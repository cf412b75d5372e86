#pragma once

#include <string>

#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"

namespace verdeo {

// Whether the plant has a photo that decodes as an image: the bytes are read and decoded once per
// photo version, so a list redrawn later only asks.
bool plantPhotoDecodes(const AppEnvironment& environment, const Plant& plant);

// Where the display fetches the stored photo at `imageURL` as a square thumbnail `points` wide,
// at three pixels a point; a list never sends a full photo.
std::string thumbnailURL(const std::string& imageURL, double points);

// Whether a stored photo (a plant's or a post's) is drawn as a thumbnail: the record has one, and
// making its thumbnail did not find that it does not decode. Reads no photo.
template <class Record>
bool thumbnailShows(const AppEnvironment& environment, const Record& record) {
  return record.hasImageData() && !environment.thumbnails.isKnownBroken(record.photoKey());
}

}  // namespace verdeo
