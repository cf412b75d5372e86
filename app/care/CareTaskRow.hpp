#pragma once

#include <string>

#include "app/model/Plant.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One plant due on the calendar's selected day: its name and frequency. Read-only; a tap does
// nothing.
struct CareTaskRow {
  const Plant& plant;

  // Everything the row shows: a list keeps a row's view while these stay equal.
  struct Inputs {
    std::string name;
    CareFrequency frequency;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const { return {plant.name(), plant.careFrequency()}; }

  platform::ui::View body() const;
};

}  // namespace verdeo
