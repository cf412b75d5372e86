// Feeds arbitrary bytes to the expert catalogue decoder: whatever "plants.json" holds, decoding
// ends in a catalogue or an error, never a crash, a hang or a sanitizer report.
#include <variant>

#include "app/expert/PlantExpertCatalogue.hpp"
#include "fuzz/FuzzTarget.hpp"

VERDEO_FUZZ_TARGET(plant_expert_catalogue) {
  auto result = verdeo::decodePlantExpertCatalogue(fuzz::text(data, size));
  if (auto* plants = std::get_if<std::vector<verdeo::PlantExpertInfo>>(&result))
    for (const auto& plant : *plants) (void)plant.difficulty();
  return 0;
}
