#pragma once

#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"

namespace verdeo {

// Whether the plant has a photo that decodes as an image: the bytes are read and decoded once per
// photo version, so a list redrawn later only asks.
bool plantPhotoDecodes(const AppEnvironment& environment, const Plant& plant);

}  // namespace verdeo
