#pragma once

#include <memory>
#include <vector>

#include "app/model/Plant.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The icons of one ring's plants, in the order given, all on a circle of `radius` around the
// centre they share with the rings.
struct PlantIcons {
  const std::vector<std::shared_ptr<Plant>>& plants;
  double radius = 0;

  platform::ui::View body() const;
};

}  // namespace verdeo
