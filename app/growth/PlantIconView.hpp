#pragma once

#include "platform/ui/View.hpp"

namespace verdeo {

// One plant on a ring: a dark disc with a leaf, placed on the ring's centre line at an equal
// share of the full turn, clockwise from the 3 o'clock position.
struct PlantIconView {
  int index = 0;        // the plant's place in its ring's list, from 0
  int totalPlants = 0;  // how many plants the ring holds
  double radius = 0;    // of the ring's centre line, in points

  bool operator==(const PlantIconView&) const = default;

  platform::ui::View body() const;
};

}  // namespace verdeo
