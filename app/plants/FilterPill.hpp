#pragma once

#include <string>

#include "platform/ui/Binding.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One choice of the frequency filter: a capsule, filled green while selected.
struct FilterPill {
  std::string title;
  bool isSelected = false;
  platform::ui::Action action;

  platform::ui::View body() const;
};

}  // namespace verdeo
