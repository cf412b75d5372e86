#include "app/growth/PlantIcons.hpp"

#include "app/growth/PlantIconView.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View PlantIcons::body() const {
  std::vector<View> icons;
  icons.reserve(plants.size());
  const int total = int(plants.size());
  for (int i = 0; i < total; ++i)
    // Keyed by plant, so an icon glides to its new place when the ring's plants change.
    icons.push_back(
        this->icons(plants[std::size_t(i)]->id().string(), PlantIconView{i, total, radius}, [&] {
          return PlantIconView{i, total, radius}.body();
        }));
  return ZStack(std::move(icons));
}

}  // namespace verdeo
