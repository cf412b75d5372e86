#pragma once

#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The growth journal's 40-point picture of a plant: its photo filled and clipped to a circle, or
// without one (or one that does not decode) a "283723" circle with "leaf.fill" at 16 points. The
// photo comes as a thumbnail of the avatar's size; building the picture reads no photo.
platform::ui::View PlantAvatar(const Plant& plant, const AppEnvironment& environment);

}  // namespace verdeo
