#pragma once

#include "platform/ui/View.hpp"

namespace verdeo {

// What the plant list shows when it has no plant to list (none at all, or none of the filter's
// frequency). Adding goes through the toolbar's plus.
struct EmptyView {
  platform::ui::View body() const;
};

}  // namespace verdeo
