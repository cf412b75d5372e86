#pragma once

#include <cstdint>
#include <string>

#include "app/model/Plant.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// A plant in the list: picture, name, species and frequency, and the days left until its next
// care.
struct PlantCard {
  const Plant& plant;
  // Whole days until the next care, truncated toward zero (negative once it has passed).
  int countdown = 0;
  // Whether the plant's photo decodes; otherwise a leaf stands in for it.
  bool pictureDecodes = false;

  // Everything the card shows: a list keeps a card's view while these stay equal.
  struct Inputs {
    std::string name, species;
    CareFrequency frequency;
    std::uint64_t photoVersion;
    int countdown;
    bool pictureDecodes;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const {
    return {plant.name(),         plant.species(), plant.careFrequency(),
            plant.bytesVersion(), countdown,       pictureDecodes};
  }

  platform::ui::View body() const;
};

}  // namespace verdeo
