/*
 * Builds the widget's entries from the shared snapshot. loadDuePlants reads the stored plants,
 * decodes them and keeps those isDueToday accepts, and each provider call pairs that list with the
 * clock's current instant. getTimeline also adds a reload instant from reloadInstant, the next
 * local midnight. placeholder reads nothing and lists no plants.
 */
#include "widget/VerdeoWidgetProvider.hpp"

#include "platform/defaults/UserDefaults.hpp"

namespace verdeo::widget {

using platform::Calendar;
using platform::Date;

// Only the plants are written; the entry's date is not part of this object.
platform::Json toJson(const VerdeoWidgetEntry& entry) {
  platform::Json plants = platform::Json::array();
  for (const WidgetPlant& plant : entry.plants) plants.push_back(toJson(plant));
  return {{"plants", std::move(plants)}};
}

bool isDueToday(const WidgetPlant& plant, const Calendar& calendar, Date startOfToday) {
  const Date last = calendar.startOfDay(plant.lastCareDate);
  switch (plant.careFrequency) {
    case CareFrequency::daily:
      // startOfToday is normalised again, so any instant of the day works; a last care today or
      // later is not due.
      return calendar.startOfDay(startOfToday) > last;
    case CareFrequency::weekly: {
      auto days = calendar.wholeDaysBetween(last, startOfToday);
      // A failed day count counts as not due, and 0 days means the plant was cared for today.
      return days && *days > 0 && *days % 7 == 0;
    }
    case CareFrequency::monthly: {
      Date anniversary = last;
      for (int k = 0; k < kMonthHorizon; ++k) {
        auto next = calendar.addingMonths(1, anniversary);
        // A month addition that fails ends the search as not due.
        if (!next) return false;
        anniversary = *next;
        if (calendar.isSameDay(startOfToday, anniversary)) return true;
      }
      return false;
    }
  }
  // Reached only for a frequency value outside the three cases.
  return false;
}

std::vector<WidgetPlant> loadDuePlants(const std::filesystem::path& dataDirectory, Date now,
                                       const Calendar& calendar) {
  auto defaults = platform::UserDefaults::suite(dataDirectory, kAppGroupIdentifier);
  if (!defaults) return {};
  auto data = defaults->dataForKey(kWidgetPlantsKey);
  if (!data) return {};
  auto plants = decodeWidgetPlants(*data);
  if (!plants) return {};
  const Date startOfToday = calendar.startOfDay(now);
  std::vector<WidgetPlant> due;
  for (WidgetPlant& plant : *plants)
    if (isDueToday(plant, calendar, startOfToday)) due.push_back(std::move(plant));
  return due;
}

Date reloadInstant(Date now, const Calendar& calendar) {
  // Adding a calendar day keeps the time of day, so its day is always tomorrow, however long
  // today is; adding 86,400 seconds is not (a 23-hour day would skip tomorrow's midnight).
  if (auto tomorrow = calendar.addingDays(1, now)) {
    const Date midnight = calendar.startOfDay(*tomorrow);
    // This guards against a midnight that is not after now; the fallback rounds the instant 24
    // hours on down to its day's start.
    if (midnight > now) return midnight;
  }
  return calendar.startOfDay(now.addingSeconds(86'400));
}

VerdeoWidgetEntry VerdeoWidgetProvider::placeholder(const Context& context) const {
  return {context.clock.now(), {}};
}

void VerdeoWidgetProvider::getSnapshot(
    const Context& context, const std::function<void(VerdeoWidgetEntry)>& completion) const {
  const Date now = context.clock.now();
  completion({now, loadDuePlants(context.dataDirectory, now, Calendar::current())});
}

void VerdeoWidgetProvider::getTimeline(
    const Context& context,
    const std::function<void(platform::widgetkit::Timeline<VerdeoWidgetEntry>)>& completion) const {
  const Date now = context.clock.now();
  const Calendar calendar = Calendar::current();
  completion(
      {{{now, loadDuePlants(context.dataDirectory, now, calendar)}}, reloadInstant(now, calendar)});
}

}  // namespace verdeo::widget
