/*
 * Owns the plants tab's state and wires it together: the navigation stack, the live name-ordered
 * query, the shared frequency filter and the add-plant sheet. Each build of the list page filters
 * the query's results. It then hands them, with the kept backdrop, rings and row store, to the
 * content view. Showing the list subscribes to the refresh notice. A refresh empties the path and
 * restores it a tenth of a second later, so the pushed pages are built again.
 */
#include "app/plants/PlantsView.hpp"

#include "app/growth/GrowthFeedView.hpp"
#include "app/model/PlantSaving.hpp"
#include "app/model/PlantStore.hpp"
#include "app/plants/PlantDetailView.hpp"
#include "app/plants/PlantViewContent.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

// The route builder captures the environment by reference, so the environment must outlive this
// view.
PlantsView::PlantsView(const AppEnvironment& environment)
    : navigationPath(
          environment.runtime,
          [&environment](const PlantsRoute& route, const Navigator<PlantsRoute>& navigator) {
            // A detail route carries its plant; the only other route is the growth feed.
            if (const auto* detail = std::get_if<PlantDetailRoute>(&route))
              return AnyScreen::make<PlantDetailView>(environment, detail->plant, navigator);
            return AnyScreen::make<GrowthFeedView>(environment);
          }),
      env_(environment),
      plants_(queryPlantsByName(environment.modelContext)),
      background_(environment),
      rings_(environment, binding(selectedFrequency)),
      addPlant_(environment.runtime),
      scope_(environment.mainQueue) {}

std::vector<std::shared_ptr<Plant>> PlantsView::filteredPlants() const {
  // With no filter, every plant is returned as a copy in store order.
  if (!selectedFrequency) return plants();
  std::vector<std::shared_ptr<Plant>> filtered;
  for (const auto& plant : plants())
    if (plant->careFrequency() == *selectedFrequency) filtered.push_back(plant);
  return filtered;
}

void PlantsView::addPlant() {
  env_.haptics.impact(ImpactStyle::light);
  // Clearing the selection before presenting is what opens the editor in add mode.
  selectedPlant = nullptr;
  addPlant_.present(env_, selectedPlant, navigationPath.path(), addPlant_.dismissAction());
}

void PlantsView::appear() {
  // A subscription for every showing, each kept while the screen lives.
  scope_.observe(env_.notificationCenter, kRefreshPlantList, [this] { refreshPlantList(); });
}

void PlantsView::refreshPlantList() {
  // One post runs this once per subscription. Only the first run takes the path away: a later
  // one would remember the emptied path and, restoring last, lose the pages for good.
  if (pathToRestore_) return;
  pathToRestore_ = navigationPath.routes();
  navigationPath.removeAll();
  // The restore is scheduled on the screen's scope 0.1 seconds later; emptying and then refilling
  // the path rebuilds each page rather than reusing it.
  scope_.after(0.1, [this] {
    // The saved path is moved out and cleared before it is restored, so the next refresh starts a
    // new cycle.
    std::vector<PlantsRoute> routes = std::move(*pathToRestore_);
    pathToRestore_.reset();
    navigationPath.setRoutes(std::move(routes));
  });
}

View PlantsView::body() const {
  return navigationPath.view([this] { return list(); });
}

View PlantsView::list() const {
  // The filtered copy lives only for this build, and the content view holds it by reference.
  const auto plants = filteredPlants();
  return PlantViewContent{
      plants, binding(selectedFrequency), navigationPath.navigator(), background_, rings_, cards_,
      env_}
      .body()
      .toolbar({
          ToolbarItem::leading(
              NavigationLink(HStack({.spacing = 8},
                                    {
                                        Symbol("photo.on.rectangle.angled")
                                            .font(Font::system(16, FontWeight::bold))
                                            .foregroundColor(Color::white),
                                        Text("Growth Feed")
                                            .font(Font::system(14, FontWeight::semibold))
                                            .foregroundColor(Color::white),
                                    }),
                             navigationPath.navigator(), PlantsRoute(GrowthFeedRoute{}))),
          ToolbarItem::trailing(Button(Symbol("plus")
                                           .font(Font::system(16, FontWeight::bold))
                                           .foregroundColor(Color::white),
                                       action(this, &PlantsView::addPlant))
                                    .accessibilityLabel("Add Plant")),
      })
      .sheet(addPlant_)
      .onAppear(action(this, &PlantsView::appear));
}

}  // namespace verdeo
