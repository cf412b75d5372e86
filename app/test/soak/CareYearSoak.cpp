// verdeo-soak: a year of days on virtual time. Plants with reminders live in a real store and the
// device's notification centre; the today screen stays open all year. Every day it checks that
// each reminder fired exactly once at its wall time (through both DST changes of the zone), that
// the today list is what the literal care rule says, and that it agrees with the widget's list;
// it marks a few plants done through the screen, and watches the resident memory.
//
//   verdeo-soak [--days 365] [--plants 200] [--zone Europe/Rome] [--year 2026] [--from 01-01]
//
// Exits 1 when a check fails, after printing the first failures.

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/care/ActivitiesView.hpp"
#include "app/model/CareSchedule.hpp"
#include "app/model/PlantSaving.hpp"
#include "app/model/PlantStore.hpp"
#include "app/reminders/NotificationManager.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "widget/VerdeoWidgetProvider.hpp"

namespace {

using namespace verdeo;
using platform::Date;
namespace ui = platform::ui;

struct Options {
  int days = 365;
  int plants = 200;
  std::string zone = "Europe/Rome";
  int year = 2026;
  int month = 1;
  int day = 1;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--days")
      options.days = std::stoi(value);
    else if (flag == "--plants")
      options.plants = std::stoi(value);
    else if (flag == "--zone")
      options.zone = value;
    else if (flag == "--year")
      options.year = std::stoi(value);
    else if (flag == "--from" && value.size() == 5 && value[2] == '-')
      options.month = std::stoi(value.substr(0, 2)), options.day = std::stoi(value.substr(3));
    else
      return false;
  }
  return argc % 2 == 1 && options.days > 0 && options.plants > 0;
}

// The names the widget lists at `now`, from the shared snapshot the app writes, by the widget's
// own due rule.
std::optional<std::set<std::string>> widgetDueNames(AppHarness& app, Date now) {
  std::set<std::string> names;
  for (const auto& plant : widget::loadDuePlants(app.dataDirectory, now, app.environment.calendar()))
    names.insert(plant.name);
  return names;
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Reminder times of day, the DST hours among them: 02:30 is skipped in spring and repeated in
// autumn in Europe, 01:30 in North America.
constexpr std::pair<int, int> kTimes[] = {{9, 0}, {2, 30}, {1, 30}, {0, 0}, {23, 59}, {18, 45}};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr
        << "usage: verdeo-soak [--days N] [--plants N] [--zone ID] [--year Y] [--from MM-DD]\n";
    return 2;
  }
  platform::testing::ScopedTimeZone pinned(options.zone);
  platform::testing::TempDirectory dir;
  // Verdeo was allowed to notify long ago.
  std::filesystem::create_directories(dir.path() / "system");
  std::ofstream(dir.path() / "system" / "notifications.json")
      << R"({"authorization": "authorized", "pending": []})";
  AppHarness app(dir.path());
  auto& h = app.h;
  const platform::Calendar calendar = platform::Calendar::current();
  auto local = [&](int year, int month, int day, int hour, int minute) {
    return *calendar.firstValidDate(
        {.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = 0});
  };
  const Date firstDay = local(options.year, options.month, options.day, 0, 0);
  // A minute early, so that reminders at midnight fire on the first day too.
  h.clock().set(firstDay.addingSeconds(-60));

  // The plants, saved the way the editor saves them, reminders included.
  struct Reminder {
    CareFrequency frequency;
    int hour, minute;
  };
  std::map<std::string, Reminder> reminders;  // by notification identifier
  std::optional<platform::ScopedLogCapture> quiet(std::in_place);
  for (int i = 0; i < options.plants; ++i) {
    const auto [hour, minute] = kTimes[i % std::size(kTimes)];
    const CareFrequency frequency = kAllCareFrequencies[i % 3];
    PlantEdits edits;
    edits.name = "Plant " + std::to_string(i);
    edits.species = "Monstera";
    edits.dateAcquired = h.clock().now();
    edits.careFrequency = frequency;
    edits.notificationsEnabled = true;
    edits.notificationTime = local(options.year, options.month, options.day, hour, minute);
    const Date lastCare = *calendar.addingDays(-(i % 9), h.clock().now());
    auto saved = savePlant(app.context(), PlantSaveMode::add, nullptr, edits, lastCare,
                           app.notificationManager, app.center);
    if (!saved.ok()) {
      std::cerr << "verdeo-soak: cannot save a plant: " << saved.error->description << "\n";
      return 1;
    }
    reminders[NotificationManager::reminderIdentifier(*saved.plant)] = {frequency, hour, minute};
  }
  quiet.reset();
  std::map<std::string, std::vector<Date>> delivered;
  app.notifications.startDelivering([&](const platform::NotificationRequest& request) {
    delivered[request.identifier].push_back(h.clock().now());
  });
  h.advance(60);

  ActivitiesView screen(app.environment);
  h.show([&screen] { return screen.body(); });

  std::vector<std::string> failures;
  auto fail = [&](std::string why) {
    if (failures.size() < 20) failures.push_back(std::move(why));
  };
  std::size_t deliveries = 0, listsCompared = 0, widgetCompared = 0, caredFor = 0;
  std::vector<std::pair<int, long>> memory;
  std::vector<std::string> dstDays;

  for (int day = 0; day < options.days; ++day) {
    const Date dayStart = calendar.startOfDay(h.clock().now());
    const Date nextDay = calendar.startOfDay(*calendar.addingDays(1, dayStart));
    const auto c = calendar.components(dayStart);
    const std::string dayName =
        std::to_string(*c.year) + "-" + std::to_string(*c.month) + "-" + std::to_string(*c.day);
    if (nextDay.referenceSeconds() - dayStart.referenceSeconds() != 86400)
      dstDays.push_back(dayName);

    // Noon: the today list, against the literal rule and the widget.
    h.advance(local(*c.year, *c.month, *c.day, 12, 0).referenceSeconds() -
              h.clock().now().referenceSeconds());
    std::set<std::string> listed, expected;
    for (const auto& plant : screen.duePlants()) listed.insert(plant->name());
    const auto all = fetchAllPlants(app.context());
    for (const auto& plant : *all)
      if (isDueReference({plant->lastCareDate(), plant->careFrequency()}, h.clock().now(),
                         kListMonthHorizon, calendar))
        expected.insert(plant->name());
    ++listsCompared;
    if (listed != expected)
      fail(dayName + ": the today list has " + std::to_string(listed.size()) +
           " plants, the care rule " + std::to_string(expected.size()));
    if (auto widget = widgetDueNames(app, h.clock().now())) {
      ++widgetCompared;
      if (*widget != listed) fail(dayName + ": the widget and the today list differ");
    }
    // A few plants cared for through the screen, as a person would.
    for (int done = 0; done < 3 && h.tap(ui::kind("button") && ui::label("Done")); ++done) {
      h.advance(0.2);
      ++caredFor;
    }

    // On to midnight: every reminder of the day fires on the way.
    h.advance(nextDay.referenceSeconds() - h.clock().now().referenceSeconds());
    const int weekday = calendar.weekday(dayStart);
    for (const auto& [identifier, reminder] : reminders) {
      const bool due = reminder.frequency == CareFrequency::daily ||
                       (reminder.frequency == CareFrequency::weekly && weekday == 2) ||
                       (reminder.frequency == CareFrequency::monthly && *c.day == 1);
      const Date at = local(*c.year, *c.month, *c.day, reminder.hour, reminder.minute);
      std::vector<Date> today, later;
      for (Date moment : delivered[identifier])
        (moment < nextDay ? today : later).push_back(moment);
      deliveries += today.size();
      if (today.size() != (due ? 1u : 0u) || (due && today[0] != at))
        fail(dayName + ": " + identifier + " at " + std::to_string(reminder.hour) + ":" +
             std::to_string(reminder.minute) + " fired " + std::to_string(today.size()) + " times" +
             (today.empty() ? "" : ", first at " + std::to_string(today[0].referenceSeconds())));
      delivered[identifier] = later;
    }
    if (day == 0 || day == 29 || day == options.days / 2 || day == options.days - 1)
      memory.emplace_back(day + 1, residentKiB());
  }

  std::cout << "verdeo-soak: " << options.days << " days in " << options.zone << " from "
            << options.year << "-" << options.month << "-" << options.day << ", " << options.plants
            << " plants with reminders\n"
            << "  reminders delivered and checked: " << deliveries << "; days of 23 or 25 hours:";
  for (const auto& d : dstDays) std::cout << " " << d;
  std::cout << "\n  today lists checked against the care rule: " << listsCompared
            << "; against the widget: " << widgetCompared
            << (widgetCompared ? "" : " (no widget due list yet)")
            << "; plants cared for: " << caredFor << "\n  resident memory (MiB) by day:";
  for (const auto& [day, kib] : memory) std::cout << " day " << day << " " << kib / 1024.0;
  std::cout << "\n";
  for (const auto& failure : failures) std::cerr << "verdeo-soak: " << failure << "\n";
  return failures.empty() ? 0 : 1;
}
