#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include "app/model/CareFrequency.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/foundation/Uuid.hpp"

namespace verdeo {

class Plant;

// The group the app shares with its widget, and the key of the snapshot in that group's domain.
inline constexpr std::string_view kAppGroupIdentifier = "group.app.verdeo";
inline constexpr std::string_view kWidgetPlantsKey = "widgetPlants";

// One plant as the widget sees it. The widget keeps its own copy of this record; the JSON form is
// what the two share: the field names as keys, the id in its 36-character upper-case form, the
// date as seconds since 2001-01-01 UTC with fraction, and no "imageData" key while it is empty.
struct WidgetPlant {
  platform::Uuid id;
  std::string name;
  CareFrequency careFrequency;
  platform::Date lastCareDate;
  std::optional<platform::Bytes> imageData;

  // The plant's record with no image: photos never leave the app.
  static WidgetPlant from(const Plant& plant);
};

nlohmann::ordered_json toJson(const WidgetPlant& plant);
// The UTF-8 bytes of the JSON array, compact; fails on a name that is not valid UTF-8.
platform::Result<std::string> encodeWidgetPlants(std::span<const WidgetPlant> plants);

}  // namespace verdeo
