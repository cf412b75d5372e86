/*
 * Builds the detail card's four rows (species, location, acquisition date and last care date),
 * stacked with no spacing and separated by faint gray dividers. Both dates are formatted through
 * the calendar the caller passes in, so that calendar's zone decides which day and hour are shown.
 */
#include "app/plants/PlantDetailsSection.hpp"

#include <string>

#include "app/plants/PlantDetailRow.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;
using platform::DateFormatter;

View PlantDetailsSection::body() const {
  // A lambda so each gap between rows gets a divider of its own.
  auto divider = [] { return Divider().foregroundColor(Color::gray.opacity(0.3)); };
  return VStack({.spacing = 0},
                {
                    PlantDetailRow{"Species", plant.species()}.body(),
                    divider(),
                    PlantDetailRow{"Location", std::string(rawValue(plant.location()))}.body(),
                    divider(),
                    PlantDetailRow{"Date Acquired", DateFormatter::abbreviatedDate(calendar).format(
                                                        plant.dateAcquired())}
                        .body(),
                    divider(),
                    PlantDetailRow{
                        "Last Care Date",
                        DateFormatter::numericDateShortTime(calendar).format(plant.lastCareDate())}
                        .body(),
                })
      .padding(Edge::horizontal);
}

}  // namespace verdeo
