#pragma once

#include <string>

#include "platform/ui/Color.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One care attribute on the detail page: its symbol on a tinted disc, what it is, and its value.
struct CareIndicator {
  std::string title;
  std::string value;
  std::string icon;
  platform::ui::Color color;

  platform::ui::View body() const;
};

}  // namespace verdeo
