/*
 * Lays the plants tab over its backdrop as a scrolling column of the rings, the frequency pills
 * and the card list, 24 points apart. The pills write the shared frequency binding, and the list
 * gets plants that are already filtered.
 */
#include "app/plants/PlantViewContent.hpp"

#include "app/plants/FrequencyFilterView.hpp"
#include "app/plants/PlantListView.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View PlantViewContent::body() const {
  return ZStack({
      background.body(),
      ScrollView(
          {.showsIndicators = true},
          VStack({.spacing = 24},
                 {
                     rings.body().padding(Edge::top, 20),
                     FrequencyFilterView{selectedFrequency, environment.haptics}.body().padding(),
                     PlantListView{plants, cards, navigationPath, environment}.body(),
                 })),
  });
}

}  // namespace verdeo
