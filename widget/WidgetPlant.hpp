#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Uuid.hpp"
#include "widget/CareFrequency.hpp"

namespace verdeo::widget {

// The group both programs belong to, and the key under which the app leaves its snapshot.
inline constexpr std::string_view kAppGroupIdentifier = "group.app.verdeo";
inline constexpr std::string_view kWidgetPlantsKey = "widgetPlants";

// One plant of the app's snapshot, as the widget reads it. JSON keys are the field names; the
// date is seconds since 2001-01-01 UTC, the bytes base64 and left out when absent.
struct WidgetPlant {
  platform::Uuid id;
  std::string name;
  CareFrequency careFrequency;
  platform::Date lastCareDate;
  std::optional<platform::Bytes> imageData;
};

platform::Json toJson(const WidgetPlant& plant);
// The whole array or nothing: a value that is no array, a record with a missing or mistyped field,
// an id that is no UUID, an unknown frequency text or bad base64 rejects the snapshot.
std::optional<std::vector<WidgetPlant>> decodeWidgetPlants(std::span<const std::uint8_t> bytes);

}  // namespace verdeo::widget
