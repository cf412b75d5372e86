#pragma once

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

  platform::ui::View body() const;
};

}  // namespace verdeo
