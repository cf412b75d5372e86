#pragma once

#include <string>

#include "app/model/GrowthPost.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// A photo of the feed's strip: the post's photo filling a 100-point square with continuous
// corners of 20; without one, the square is "0A130A" with "leaf.fill" at 20 points.
struct SquarePhotoView {
  const GrowthPost& post;
  const AppEnvironment& environment;
  platform::ui::View body() const;
};

// A cell of the full feed's grid: a square as wide as its cell, the photo filling it with
// continuous corners of 20; without one, "161E13" with "leaf.fill" at 16 points.
struct SquareGridPhotoView {
  const GrowthPost& post;
  const AppEnvironment& environment;
  platform::ui::View body() const;
};

}  // namespace verdeo
