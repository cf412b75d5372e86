/*
 * Describes how a plant is stored and gives typed access to its fields. entityDescription builds
 * one static schema of thirteen attributes with a factory for the store. create fills a new record
 * through the public setters. The four enumeration fields are stored as string attributes: each
 * setter writes the case's raw text, and each getter parses it back through readEnumeration with
 * that type's parser and full case list.
 */
#include "app/model/Plant.hpp"

#include "app/model/StoredEnumeration.hpp"

namespace verdeo {

using platform::store::AttributeType;

const platform::store::Entity& Plant::entityDescription() {
  // Built once on first call and shared by every plant. The attribute order here matches the
  // Attribute enum, whose values are passed to the value accessors.
  static const platform::store::Entity entity{"Plant",
                                              {
                                                  {"id", AttributeType::uuid},
                                                  {"name", AttributeType::string},
                                                  {"species", AttributeType::string},
                                                  {"dateAcquired", AttributeType::date},
                                                  {"lastCareDate", AttributeType::date},
                                                  {"careFrequency", AttributeType::string},
                                                  {"lightNeeds", AttributeType::string},
                                                  {"waterNeeds", AttributeType::string},
                                                  {"notes", AttributeType::string},
                                                  {"imageData", AttributeType::bytes},
                                                  {"location", AttributeType::string},
                                                  {"notificationsEnabled", AttributeType::boolean},
                                                  {"notificationTime", AttributeType::date},
                                              },
                                              [] { return std::shared_ptr<Record>(new Plant()); }};
  return entity;
}

Plant::Plant() : Record(entityDescription()) {}

// The id is written with setValue directly because there is no public id setter. Every other field
// goes through its setter, so the enumerations are converted to their raw text exactly as a later
// edit would convert them.
std::shared_ptr<Plant> Plant::create(Fields fields) {
  std::shared_ptr<Plant> plant(new Plant());
  plant->setValue(kId, fields.id);
  plant->setName(std::move(fields.name));
  plant->setSpecies(std::move(fields.species));
  plant->setDateAcquired(fields.dateAcquired);
  plant->setLastCareDate(fields.lastCareDate);
  plant->setCareFrequency(fields.careFrequency);
  plant->setLightNeeds(fields.lightNeeds);
  plant->setWaterNeeds(fields.waterNeeds);
  plant->setNotes(std::move(fields.notes));
  plant->setImageData(std::move(fields.imageData));
  plant->setLocation(fields.location);
  plant->setNotificationsEnabled(fields.notificationsEnabled);
  plant->setNotificationTime(fields.notificationTime);
  return plant;
}

CareFrequency Plant::careFrequency() const {
  // The parser and the list of every case are handed to readEnumeration, which decides what an
  // unparsable stored text becomes.
  return readEnumeration<CareFrequency>(*this, kCareFrequency, careFrequencyFromRawValue,
                                        kAllCareFrequencies);
}
LightNeeds Plant::lightNeeds() const {
  return readEnumeration<LightNeeds>(*this, kLightNeeds, lightNeedsFromRawValue, kAllLightNeeds);
}
WaterNeeds Plant::waterNeeds() const {
  return readEnumeration<WaterNeeds>(*this, kWaterNeeds, waterNeedsFromRawValue, kAllWaterNeeds);
}
Location Plant::location() const {
  return readEnumeration<Location>(*this, kLocation, locationFromRawValue, kAllLocations);
}

void Plant::setCareFrequency(CareFrequency frequency) {
  // The attribute is declared as a string, so the raw value is copied into a std::string before it
  // is stored.
  setValue(kCareFrequency, std::string(rawValue(frequency)));
}
void Plant::setLightNeeds(LightNeeds needs) {
  setValue(kLightNeeds, std::string(rawValue(needs)));
}
void Plant::setWaterNeeds(WaterNeeds needs) {
  setValue(kWaterNeeds, std::string(rawValue(needs)));
}
void Plant::setLocation(Location location) {
  setValue(kLocation, std::string(rawValue(location)));
}

std::string Plant::imageURL() const {
  // Uses the same scheme as the growth post URL, with "Plant" as the entity segment. A plant with
  // version 2 gives "/store/Plant/<id>/imageData?v=2".
  return "/store/Plant/" + id().string() + "/imageData?v=" + std::to_string(bytesVersion());
}

std::string Plant::photoKey() const {
  return "Plant-" + id().string();
}

}  // namespace verdeo
