// The care calendar with 1,000 plants in a real store (a third each daily, weekly and monthly,
// cared for at spread-out moments): a redraw (the body with the due-day map behind its markers,
// the wire text and the publish), and paging a month with the redraw that follows. Beside them,
// the share of the due-day map, and what a redraw would cost with the literal map instead.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "app/care/ActivitiesView.hpp"
#include "app/care/CalendarView.hpp"
#include "app/model/CareSchedule.hpp"
#include "app/testing/AppHarness.hpp"
#include "bench/SpreadPlants.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/TestHarness.hpp"

namespace {

using namespace verdeo;
using platform::ui::label;

struct CalendarWithPlants {
  explicit CalendarWithPlants(int plants) : app(dir.path()) {
    const platform::Date now = app.h.clock().now();
    addSpreadPlants(app, plants);
    screen = std::make_unique<CalendarView>(app.environment, now);
    app.h.show([this] { return screen->body(); });
  }
  std::string handler(const char* name) { return app.h.find(label(name)).json()["on"]["tap"]; }
  // Milliseconds per run of each due-day map over these plants.
  std::pair<double, double> mapMilliseconds() {
    std::vector<CareItem> items;
    for (const auto& plant : screen->plants())
      items.push_back({plant->lastCareDate(), plant->careFrequency()});
    const auto& calendar = app.environment.calendar();
    const platform::Date now = app.h.clock().now();
    auto time = [](auto run, int times) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < times; ++i) benchmark::DoNotOptimize(run());
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count() /
             times;
    };
    return {time([&] { return dueDayMap(items, now, calendar); }, 20),
            time([&] { return dueDayMapReference(items, now, calendar); }, 1)};
  }

  platform::testing::TempDirectory dir;
  AppHarness app;
  std::unique_ptr<CalendarView> screen;
};

void reportMaps(benchmark::State& state, CalendarWithPlants& calendar, double perRunMs) {
  const auto [fast, literal] = calendar.mapMilliseconds();
  state.counters["map_ms"] = fast;
  state.counters["literal_map_ms"] = literal;
  state.counters["literal_redraw_ms"] = perRunMs - fast + literal;
  state.counters["x_faster_than_literal"] = (perRunMs - fast + literal) / perRunMs;
  state.counters["tree_bytes"] = double(calendar.app.h.runtime().treeMessage().size());
  state.counters["day_rows"] = double(calendar.screen->duePlants().size());
}

void CalendarScreenRedraw(benchmark::State& state) {
  CalendarWithPlants calendar(int(state.range(0)));
  auto& runtime = calendar.app.h.runtime();
  const auto start = std::chrono::steady_clock::now();
  // A fresh build and write every time: the same tree is built and compared, as after any event.
  for (auto _ : state) runtime.render();
  const double perRun =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      double(state.iterations());
  reportMaps(state, calendar, perRun);
}
BENCHMARK(CalendarScreenRedraw)->Arg(1000)->Unit(benchmark::kMillisecond);

void CalendarPageMonth(benchmark::State& state) {
  CalendarWithPlants calendar(int(state.range(0)));
  auto& runtime = calendar.app.h.runtime();
  const std::array handlers{calendar.handler("Next month"), calendar.handler("Previous month")};
  std::size_t step = 0;
  const auto start = std::chrono::steady_clock::now();
  // Forward and back, so every page has the markers of the months near today.
  for (auto _ : state) {
    runtime.dispatch(handlers[step++ % 2]);
    runtime.render();
  }
  const double perRun =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      double(state.iterations());
  reportMaps(state, calendar, perRun);
}
BENCHMARK(CalendarPageMonth)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same paging as the app does it: the calendar pushed from the today screen, whose page stays
// beneath it in the navigation stack and is built and written with every tree.
void CalendarPageMonthOverToday(benchmark::State& state) {
  CalendarWithPlants calendar(int(state.range(0)));
  auto& h = calendar.app.h;
  ActivitiesView today(calendar.app.environment);
  h.show([&] { return today.body(); });
  if (!h.tap(label("Calendar"))) state.SkipWithError("no calendar link");
  const std::array handlers{calendar.handler("Next month"), calendar.handler("Previous month")};
  std::size_t step = 0;
  for (auto _ : state) {
    h.runtime().dispatch(handlers[step++ % 2]);
    h.runtime().render();
  }
  state.counters["tree_bytes"] = double(h.runtime().treeMessage().size());
}
BENCHMARK(CalendarPageMonthOverToday)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
