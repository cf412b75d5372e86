/*
 * Converts widget families to and from their command-line names and gives each its size in points;
 * any family other than systemMedium is treated as systemSmall.
 */
#include "platform/widgetkit/WidgetFamily.hpp"

namespace platform::widgetkit {

std::string_view name(WidgetFamily family) {
  return family == WidgetFamily::systemMedium ? "systemMedium" : "systemSmall";
}

std::optional<WidgetFamily> widgetFamilyNamed(std::string_view text) {
  if (text == "systemSmall") return WidgetFamily::systemSmall;
  if (text == "systemMedium") return WidgetFamily::systemMedium;
  return std::nullopt;
}

WidgetSize size(WidgetFamily family) {
  return family == WidgetFamily::systemMedium ? WidgetSize{364, 170} : WidgetSize{170, 170};
}

}  // namespace platform::widgetkit
