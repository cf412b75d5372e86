#pragma once

#include <optional>
#include <string_view>

namespace platform::widgetkit {

// The sizes a widget can be placed in on the home screen.
enum class WidgetFamily { systemSmall, systemMedium };

std::string_view name(WidgetFamily family);
// Exactly "systemSmall" or "systemMedium".
std::optional<WidgetFamily> widgetFamilyNamed(std::string_view text);

struct WidgetSize {
  double width, height;
};
// The host's size of each family, in points.
WidgetSize size(WidgetFamily family);

}  // namespace platform::widgetkit
