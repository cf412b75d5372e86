/*
 * Assembles the widget's configuration: the provider supplies entries, and each one is drawn by a
 * new entry view, offered in the small and medium families.
 */
#include "widget/VerdeoWidget.hpp"

#include "widget/VerdeoWidgetEntryView.hpp"

namespace verdeo::widget {

using platform::widgetkit::WidgetFamily;

platform::widgetkit::StaticConfiguration<VerdeoWidgetEntry> VerdeoWidget::body(
    const VerdeoWidgetProvider& provider, const platform::Clock& clock) const {
  return {
      .kind = kind,
      .provider = provider,
      .content =
          [&clock](const VerdeoWidgetEntry& entry) {
            // The clock is captured by reference, so it must outlive the returned configuration.
            return VerdeoWidgetEntryView(entry, clock).body();
          },
      .configurationDisplayName = "Verdeo Tasks",
      .description = "See plants that need care today",
      .supportedFamilies = {WidgetFamily::systemSmall, WidgetFamily::systemMedium},
  };
}

}  // namespace verdeo::widget
