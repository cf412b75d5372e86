// The today screen with 1,000 plants in a real store (a third each daily, weekly and monthly, cared
// for at spread-out moments): building its tree, and a tap on "Done" with its step 0.1 s later,
// each followed by a redraw (the body, the wire text and the publish), so that time is both
// redraws together.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/care/ActivitiesView.hpp"
#include "app/testing/AppHarness.hpp"
#include "bench/SpreadPlants.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/TestHarness.hpp"

namespace {

using namespace verdeo;
using platform::ui::containing;
using platform::ui::kind;
using platform::ui::text;

struct TodayWithPlants {
  explicit TodayWithPlants(int plants) : app(dir.path()) {
    addSpreadPlants(app, plants);
    app.h.show([this] { return screen.body(); });
  }
  // The widget snapshot that every Done writes logs a line per plant; the figures are the output.
  platform::ScopedLogCapture quiet;
  platform::testing::TempDirectory dir;
  AppHarness app;
  ActivitiesView screen{app.environment};
};

void TodayScreenBody(benchmark::State& state) {
  TodayWithPlants today(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(today.screen.body());
  state.counters["due_rows"] = double(today.screen.duePlants().size());
}
BENCHMARK(TodayScreenBody)->Arg(1000)->Unit(benchmark::kMillisecond);

void TodayScreenDoneAndRedraws(benchmark::State& state) {
  TodayWithPlants today(int(state.range(0)));
  auto& h = today.app.h;
  state.counters["due_rows"] = double(today.screen.duePlants().size());
  for (auto _ : state) {
    state.PauseTiming();
    const platform::ui::NodeRef done = h.find(kind("button") && containing(text("Done")));
    if (!done) state.SkipWithError("nothing left to mark done");
    const std::string handler = done.json()["on"]["tap"];
    state.ResumeTiming();
    h.runtime().dispatch(handler);
    h.advance(0.1);
  }
  state.counters["tree_bytes"] = double(h.runtime().treeMessage().size());
}
BENCHMARK(TodayScreenDoneAndRedraws)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
