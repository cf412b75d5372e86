// The plants tab with 1,000 plants in a real store (a third each daily, weekly and monthly): the
// rings with 1,000 icons above 1,000 cards.
// - PlantsTabRedraw: a plant renamed, then one turn of the main queue: the live queries deliver,
//   and the redraw builds the body, writes the wire text and publishes it.
// - PlantsTabFilter: the frequency filter set to weekly and cleared again in turns (the pills'
//   and the rings' tap), each followed by a render (body, wire text and its delta, publish).
// - PlantsTabBodyAndWire: the body and its wire text alone, nothing having changed.
// - PlantsTabBody: the body alone (building the tree and letting it go).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/plants/PlantsView.hpp"
#include "app/testing/AppHarness.hpp"
#include "bench/SpreadPlants.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/TestHarness.hpp"

namespace {

using namespace verdeo;

struct PlantsTab {
  explicit PlantsTab(int plants) : app(dir.path()) {
    addSpreadPlants(app, plants);
    app.h.show([this] { return screen.body(); });
  }
  platform::testing::TempDirectory dir;
  AppHarness app;
  PlantsView screen{app.environment};
};

void PlantsTabRedraw(benchmark::State& state) {
  PlantsTab tab(int(state.range(0)));
  auto& h = tab.app.h;
  Plant& middle = *tab.screen.plants()[tab.screen.plants().size() / 2];
  const std::string name = middle.name();
  long revision = h.runtime().revision();
  bool renamed = false;
  for (auto _ : state) {
    state.PauseTiming();
    renamed = !renamed;
    middle.setName(renamed ? name + "b" : name);
    state.ResumeTiming();
    h.advance(0);
  }
  if (h.runtime().revision() - revision != state.iterations())
    state.SkipWithError("not every redraw was published");
  state.counters["tree_bytes"] = double(h.runtime().treeMessage().size());
}
BENCHMARK(PlantsTabRedraw)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(200);

void PlantsTabFilter(benchmark::State& state) {
  PlantsTab tab(int(state.range(0)));
  auto& h = tab.app.h;
  std::size_t delta = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tab.screen.selectedFrequency =
        tab.screen.selectedFrequency ? std::nullopt : std::optional(CareFrequency::weekly);
    state.ResumeTiming();
    h.render();
    delta = std::max(delta, h.runtime().rootDelta().size());
  }
  state.counters["tree_bytes"] = double(h.runtime().treeMessage().size());
  state.counters["largest_delta_bytes"] = double(delta);
}
BENCHMARK(PlantsTabFilter)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(100);

void PlantsTabBodyAndWire(benchmark::State& state) {
  PlantsTab tab(int(state.range(0)));
  for (auto _ : state) tab.app.h.runtime().render();
}
BENCHMARK(PlantsTabBodyAndWire)->Arg(1000)->Unit(benchmark::kMillisecond);

void PlantsTabBody(benchmark::State& state) {
  PlantsTab tab(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tab.screen.body());
}
BENCHMARK(PlantsTabBody)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
