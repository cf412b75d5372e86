#pragma once

#include <string>

#include "platform/foundation/Clock.hpp"
#include "platform/widgetkit/WidgetExtension.hpp"
#include "widget/VerdeoWidgetProvider.hpp"

namespace verdeo::widget {

// The home-screen widget listing the plants that need care today.
struct VerdeoWidget {
  std::string kind = "VerdeoWidget";

  platform::widgetkit::StaticConfiguration<VerdeoWidgetEntry> body(
      const VerdeoWidgetProvider& provider, const platform::Clock& clock) const;
};

// The extension's entry point: its one widget.
struct VerdeoWidgetBundle {
  VerdeoWidget body;
};

}  // namespace verdeo::widget
