#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/growth/GrowthRingsView.hpp"
#include "app/model/CareFrequency.hpp"
#include "app/model/Plant.hpp"
#include "app/plants/EditPlantView.hpp"
#include "app/plants/PlantCard.hpp"
#include "app/plants/PlantsRoute.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "app/shell/base/BackgroundView.hpp"
#include "platform/store/LiveQuery.hpp"
#include "platform/ui/NavigationStack.hpp"
#include "platform/ui/RowViews.hpp"
#include "platform/ui/ScreenScope.hpp"
#include "platform/ui/ScreenSlot.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The plants tab: every plant by name under the growth rings, narrowed by a frequency filter that
// the rings and the pills share; a card opens the plant's page, the plus the editor.
class PlantsView {
 public:
  explicit PlantsView(const AppEnvironment& environment);
  PlantsView(const PlantsView&) = delete;
  PlantsView& operator=(const PlantsView&) = delete;

  platform::ui::View body() const;

  // All plants by name, kept current by the store.
  const std::vector<std::shared_ptr<Plant>>& plants() const { return plants_.results(); }
  // The plants of the selected frequency (all without one), in name order.
  std::vector<std::shared_ptr<Plant>> filteredPlants() const;

  platform::ui::NavigationStack<PlantsRoute> navigationPath;
  // The plant the editor opens for; the plus always leaves it none (add mode).
  std::shared_ptr<Plant> selectedPlant;
  std::optional<CareFrequency> selectedFrequency;
  bool showingAddPlant() const { return addPlant_.isPresented(); }
  EditPlantView* editor() const { return addPlant_.get(); }

  void addPlant();

 private:
  // The list page at the root of the stack.
  platform::ui::View list() const;
  void appear();
  void refreshPlantList();

  const AppEnvironment& env_;
  platform::store::LiveQuery<Plant> plants_;
  BackgroundView background_;
  GrowthRingsView rings_;
  platform::ui::RowViews<PlantCard::Inputs> cards_;
  platform::ui::ScreenSlot<EditPlantView> addPlant_;
  // The path taken away by a refresh, until it is put back.
  std::optional<std::vector<PlantsRoute>> pathToRestore_;
  platform::ui::ScreenScope scope_;
};

}  // namespace verdeo
