#pragma once

#include <string>

#include "platform/ui/View.hpp"

namespace verdeo {

// A fact of the detail page: its label on the leading side, its value on the trailing one.
struct PlantDetailRow {
  std::string label;
  std::string value;

  platform::ui::View body() const;
};

}  // namespace verdeo
