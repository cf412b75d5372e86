/*
 * Turns the plant list into a lazily built column of tappable cards, or into the empty state when
 * the list is empty. Every card's countdown uses the same clock reading and calendar, taken once
 * for the whole pass. Each card's view comes from the screen's row store, keyed by the plant's id.
 */
#include "app/plants/PlantListView.hpp"

#include "app/model/CareSchedule.hpp"
#include "app/plants/EmptyView.hpp"
#include "app/plants/PlantCard.hpp"
#include "app/shell/base/PlantPhoto.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View PlantListView::body() const {
  // With no plants, neither the clock nor the calendar is read; the empty state sits 40 points
  // below the top.
  if (plants.empty()) return verdeo::EmptyView{}.body().padding(Edge::top, 40);
  const platform::Date now = environment.clock.now();
  const platform::Calendar& calendar = environment.calendar();
  return LazyVStack({.spacing = 12},
                    {ForEach(
                        plants, [](const auto& plant) { return plant->id().string(); },
                        [&](const std::shared_ptr<Plant>& plant) {
                          // A plant without a countdown shows 0 days.
                          const PlantCard card{*plant, countdown(*plant, now, calendar).value_or(0),
                                               plantPhotoDecodes(environment, *plant)};
                          // The row store is given the plant's id, the card's inputs and a builder
                          // for the link that pushes the plant's detail route.
                          return cards(plant->id().string(), card.inputs(), [&] {
                            return NavigationLink(card.body(), navigationPath,
                                                  PlantsRoute(PlantDetailRoute{plant}))
                                .buttonStyle(ButtonStyle::plain);
                          });
                        })})
      .padding(Edge::horizontal);
}

}  // namespace verdeo
