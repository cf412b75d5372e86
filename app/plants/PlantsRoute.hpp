#pragma once

#include <memory>
#include <variant>

#include "app/model/Plant.hpp"

namespace verdeo {

// The plant's detail page.
struct PlantDetailRoute {
  std::shared_ptr<Plant> plant;
  friend bool operator==(const PlantDetailRoute&, const PlantDetailRoute&) = default;
};
// The growth feed, from the toolbar.
struct GrowthFeedRoute {
  friend bool operator==(const GrowthFeedRoute&, const GrowthFeedRoute&) = default;
};
// Every page the plants tab pushes.
using PlantsRoute = std::variant<PlantDetailRoute, GrowthFeedRoute>;

}  // namespace verdeo
