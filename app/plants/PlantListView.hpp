#pragma once

#include <memory>
#include <vector>

#include "app/model/Plant.hpp"
#include "app/plants/PlantCard.hpp"
#include "app/plants/PlantsRoute.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/NavigationStack.hpp"
#include "platform/ui/RowViews.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The plants as cards, each a link to its detail page; the empty state when there are none.
struct PlantListView {
  const std::vector<std::shared_ptr<Plant>>& plants;
  const platform::ui::RowViews<PlantCard::Inputs>& cards;  // kept by the tab's screen
  platform::ui::Navigator<PlantsRoute> navigationPath;
  const AppEnvironment& environment;

  platform::ui::View body() const;
};

}  // namespace verdeo
