#pragma once

#include <memory>
#include <vector>

#include "app/care/CareTaskRow.hpp"
#include "app/care/CustomCalendarView.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/store/LiveQuery.hpp"
#include "platform/ui/RowViews.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The read-only care calendar: a month grid marking the days with plants due, and the plants due
// on the selected day.
class CalendarView {
 public:
  CalendarView(const AppEnvironment& environment, platform::Date selectedDate);
  CalendarView(const CalendarView&) = delete;
  CalendarView& operator=(const CalendarView&) = delete;

  platform::ui::View body() const;

  // All plants in store order, kept current by the store.
  const std::vector<std::shared_ptr<Plant>>& plants() const { return plants_.results(); }
  platform::Date selectedDate;

  // The plants due on the selected day (month horizon 13), in store order.
  std::vector<std::shared_ptr<Plant>> duePlants() const;

 private:
  platform::ui::View legend(std::size_t dueCount) const;
  platform::ui::View selectedDaySection(const std::vector<std::shared_ptr<Plant>>& due) const;

  const AppEnvironment& env_;
  platform::store::LiveQuery<Plant> plants_;
  CustomCalendarView calendar_;
  platform::ui::RowViews<CareTaskRow::Inputs> rows_;
};

}  // namespace verdeo
