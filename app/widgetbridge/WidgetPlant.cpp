/*
 * Turns a plant into the record the widget reads and encodes a list of records as the JSON array
 * the app shares with the widget.
 */
#include "app/widgetbridge/WidgetPlant.hpp"

#include "app/model/Plant.hpp"

namespace verdeo {

WidgetPlant WidgetPlant::from(const Plant& plant) {
  return {plant.id(), plant.name(), plant.careFrequency(), plant.lastCareDate(), std::nullopt};
}

nlohmann::ordered_json toJson(const WidgetPlant& plant) {
  // `ordered_json` keeps insertion order, so the keys come out as id, name, careFrequency,
  // lastCareDate.
  nlohmann::ordered_json json = {{"id", plant.id.string()},
                                 {"name", plant.name},
                                 {"careFrequency", rawValue(plant.careFrequency)},
                                 {"lastCareDate", plant.lastCareDate.referenceSeconds()}};
  if (plant.imageData) json["imageData"] = platform::base64Encode(*plant.imageData);
  return json;
}

platform::Result<std::string> encodeWidgetPlants(std::span<const WidgetPlant> plants) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const WidgetPlant& plant : plants) array.push_back(toJson(plant));
  // Only `dump` throws here; nlohmann rejects invalid UTF-8 in a string, and that error becomes
  // the result.
  try {
    return array.dump();
  } catch (const nlohmann::ordered_json::exception& error) {
    return platform::Error{error.what()};
  }
}

}  // namespace verdeo
