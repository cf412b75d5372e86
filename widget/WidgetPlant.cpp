/*
 * Converts widget plants to and from JSON. toJson writes the id, name, frequency raw value, last
 * care as reference seconds and an optional base64 image. decodeWidgetPlants reads an array of
 * such records back and rejects the whole snapshot if any record is malformed.
 */
#include "widget/WidgetPlant.hpp"

namespace verdeo::widget {

using platform::Json;

Json toJson(const WidgetPlant& plant) {
  Json json = {{"id", plant.id.string()},
               {"name", plant.name},
               {"careFrequency", rawValue(plant.careFrequency)},
               {"lastCareDate", plant.lastCareDate.referenceSeconds()}};
  if (plant.imageData) json["imageData"] = platform::base64Encode(*plant.imageData);
  return json;
}

namespace {

// The record needs a string id that parses as a UUID, a string name, a string frequency with a
// known raw value and a numeric last-care date; keys not read here are ignored.
std::optional<WidgetPlant> decodeRecord(const Json& record) {
  if (!record.is_object()) return std::nullopt;
  auto field = [&record](const char* key) -> const Json* {
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
  };
  const Json* id = field("id");
  const Json* name = field("name");
  const Json* frequency = field("careFrequency");
  const Json* lastCare = field("lastCareDate");
  if (!id || !id->is_string() || !name || !name->is_string() || !frequency ||
      !frequency->is_string() || !lastCare || !lastCare->is_number())
    return std::nullopt;
  auto uuid = platform::Uuid::parse(id->get_ref<const std::string&>());
  auto careFrequency = careFrequencyFromRawValue(frequency->get_ref<const std::string&>());
  if (!uuid || !careFrequency) return std::nullopt;
  WidgetPlant plant{*uuid, name->get<std::string>(), *careFrequency,
                    platform::Date::fromReferenceSeconds(lastCare->get<double>()), std::nullopt};
  // A missing or null imageData means no image; a non-string value or text that is not valid
  // base64 rejects the record.
  if (const Json* image = field("imageData"); image && !image->is_null()) {
    if (!image->is_string()) return std::nullopt;
    plant.imageData = platform::base64Decode(image->get_ref<const std::string&>());
    if (!plant.imageData) return std::nullopt;
  }
  return plant;
}

}  // namespace

std::optional<std::vector<WidgetPlant>> decodeWidgetPlants(std::span<const std::uint8_t> bytes) {
  // Without exceptions, bad input parses to a discarded value, which is not an array and so fails
  // the next check.
  Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_array()) return std::nullopt;
  std::vector<WidgetPlant> plants;
  plants.reserve(root.size());
  for (const Json& record : root) {
    auto plant = decodeRecord(record);
    if (!plant) return std::nullopt;
    plants.push_back(std::move(*plant));
  }
  return plants;
}

}  // namespace verdeo::widget
