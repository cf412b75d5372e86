#pragma once

#include "platform/foundation/Clock.hpp"
#include "platform/ui/View.hpp"
#include "widget/BackgroundView.hpp"
#include "widget/VerdeoWidgetProvider.hpp"

namespace verdeo::widget {

// The widget's face in both families: "Today", the date, up to three names and how many more,
// or the empty state; over the backdrop.
class VerdeoWidgetEntryView {
 public:
  // `clock` gives the date line: the day on which the view is drawn, not the entry's.
  VerdeoWidgetEntryView(VerdeoWidgetEntry entry, const platform::Clock& clock);

  VerdeoWidgetEntry entry;
  platform::ui::View body() const;

 private:
  platform::ui::View plantList() const;
  const platform::Clock& clock_;
  BackgroundView background_;
};

}  // namespace verdeo::widget
