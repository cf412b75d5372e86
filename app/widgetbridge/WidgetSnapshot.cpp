/*
 * Writes every plant as a widget record into the app group's shared defaults and then asks the
 * widget center to reload. Each failing step logs and returns early, so a reload follows only a
 * successful save.
 */
#include "app/widgetbridge/WidgetSnapshot.hpp"

#include <vector>

#include "app/model/Plant.hpp"
#include "app/widgetbridge/WidgetPlant.hpp"
#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Log.hpp"

namespace verdeo {

void writeWidgetSnapshot(std::span<const std::shared_ptr<Plant>> plants,
                         const std::filesystem::path& dataDirectory,
                         platform::widgetkit::WidgetCenter& widgetCenter) {
  platform::logLine("Updating widget data with " + std::to_string(plants.size()) + " plants");
  // A UTC formatter makes the log lines independent of the local zone; for example, 762520542.25
  // seconds prints as "2025-03-01 11:15:42 +0000".
  const platform::DateFormatter utc = platform::DateFormatter::standardUtc();
  std::vector<WidgetPlant> records;
  records.reserve(plants.size());
  // Each plant is logged before the domain is opened or anything is encoded, so its line appears
  // even when a later step fails.
  for (const auto& plant : plants) {
    records.push_back(WidgetPlant::from(*plant));
    platform::logLine("Syncing plant: " + plant->name() +
                      ", Last care: " + utc.format(plant->lastCareDate()) +
                      ", Freq: " + std::string(rawValue(plant->careFrequency())));
  }

  auto shared = platform::UserDefaults::suite(dataDirectory, kAppGroupIdentifier);
  if (!shared) {
    platform::logLine("Failed to access shared UserDefaults");
    return;
  }
  auto encoded = encodeWidgetPlants(records);
  if (!encoded) {
    platform::logLine("Error encoding widget plants: " + encoded.error().description);
    return;
  }
  // A write that fails keeps the old snapshot; saying it was saved would hide that.
  if (auto saved = shared->set(kWidgetPlantsKey, platform::Bytes(encoded->begin(), encoded->end()));
      !saved) {
    platform::logLine("Error saving widget plants: " + saved.error().description);
    return;
  }
  platform::logLine("Successfully encoded and saved " + std::to_string(records.size()) +
                    " plants to UserDefaults");
  // The reload is reached only after a save that succeeded.
  widgetCenter.reloadAllTimelines();
  platform::logLine("Widget timelines reloaded");
}

}  // namespace verdeo
