#pragma once

#include <filesystem>
#include <vector>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/widgetkit/WidgetExtension.hpp"
#include "widget/WidgetPlant.hpp"

namespace verdeo::widget {

// One timeline entry: the instant it is for and the plants due that day, in snapshot order.
struct VerdeoWidgetEntry {
  platform::Date date;
  std::vector<WidgetPlant> plants;
};
platform::Json toJson(const VerdeoWidgetEntry& entry);

// How many monthly anniversaries of the last care the due rule looks at.
inline constexpr int kMonthHorizon = 13;

// Whether a plant needs care on the day that begins at `startOfToday`, with L the start of its
// last-care day: daily when today is a later day than L; weekly when the whole days from L to
// today are a positive multiple of 7; monthly when today is the day of one of the first 13
// monthly steps from L, each step a month after the previous one (so a 31st drifts to the 28th).
bool isDueToday(const WidgetPlant& plant, const platform::Calendar& calendar,
                platform::Date startOfToday);

// The plants of the shared snapshot due today, in snapshot order; empty when the shared domain,
// the value or its decoding fails.
std::vector<WidgetPlant> loadDuePlants(const std::filesystem::path& dataDirectory,
                                       platform::Date now, const platform::Calendar& calendar);

// When the host should ask again: the first moment of the next calendar day. Taken by calendar
// addition, so a 23- or 25-hour day still gives the coming midnight.
platform::Date reloadInstant(platform::Date now, const platform::Calendar& calendar);

class VerdeoWidgetProvider final : public platform::widgetkit::TimelineProvider<VerdeoWidgetEntry> {
 public:
  using Context = platform::widgetkit::TimelineProviderContext;

  VerdeoWidgetEntry placeholder(const Context& context) const override;
  void getSnapshot(const Context& context,
                   const std::function<void(VerdeoWidgetEntry)>& completion) const override;
  void getTimeline(const Context& context,
                   const std::function<void(platform::widgetkit::Timeline<VerdeoWidgetEntry>)>&
                       completion) const override;
};

}  // namespace verdeo::widget
