/*
 * Builds a horizontally scrolling row of pills, "All" first and then one per entry of
 * kAllCareFrequencies in that order, each reading and writing the one selectedFrequency binding.
 */
#include "app/plants/FrequencyFilterView.hpp"

#include <string>
#include <vector>

#include "app/plants/FilterPill.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View FrequencyFilterView::body() const {
  // A pill is drawn selected when the binding's value equals its own frequency; std::nullopt
  // stands for "All".
  auto pill = [this](std::string title, std::optional<CareFrequency> frequency) {
    return FilterPill{std::move(title), selectedFrequency() == frequency,
                      [selection = selectedFrequency, &haptics = haptics, frequency] {
                        // The impact plays on every tap, including one on the pill already
                        // selected, before the value is set.
                        haptics.impact(ImpactStyle::light);
                        selection.set(frequency);
                      }}
        .body();
  };
  std::vector<View> pills{pill("All", std::nullopt)};
  for (CareFrequency frequency : kAllCareFrequencies)
    pills.push_back(pill(std::string(rawValue(frequency)), frequency));
  // As wide as the space given, so the row stands centred until it is wider than that.
  return ScrollView({.axis = Axis::horizontal, .showsIndicators = false},
                    HStack({.spacing = 8}, std::move(pills)).frame({.maxWidth = infinity}));
}

}  // namespace verdeo
