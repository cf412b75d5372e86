#pragma once

#include <memory>
#include <vector>

#include "app/growth/PlantIconView.hpp"
#include "app/model/Plant.hpp"
#include "platform/ui/RowViews.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The icons of one ring's plants, in the order given, all on a circle of `radius` around the
// centre they share with the rings.
struct PlantIcons {
  const std::vector<std::shared_ptr<Plant>>& plants;
  double radius = 0;
  // Kept by the rings' screen: an icon is the same view while its place on the ring is.
  const platform::ui::RowViews<PlantIconView>& icons;

  platform::ui::View body() const;
};

}  // namespace verdeo
