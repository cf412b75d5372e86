// The growth feed over a journal of years: 500 plants and 20,000 posts of real JPEG photos of
// about 1 MB each. The journal is built once into a reusable data folder (VERDEO_GROWTH_JOURNAL,
// by default build/growth-journal beside the build folders) and the time it took is printed;
// later runs reuse it. Measured: the posts' first load, opening the feed (its two live queries),
// building its tree (body() alone, and the runtime's whole render to the wire text), and regrouping
// after a change. Opening the feed reads no photo: the store's count of bytes reads is printed with
// each figure. The display's side (thumbnails made and served while scrolling, resident memory) is
// measured by bench/growth-feed-scroll.mjs on the same folder.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/growth/GrowthFeedView.hpp"
#include "app/model/PlantStore.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/ui/NavigationStack.hpp"

namespace {

constexpr int kPlants = 500;
constexpr int kPosts = 20'000;
constexpr int kDistinctPhotos = 16;
constexpr int kPostsPerSave = 250;

std::filesystem::path journalFolder() {
  if (const char* set = std::getenv("VERDEO_GROWTH_JOURNAL")) return set;
  return std::filesystem::path(VERDEO_SOURCE_DIR) / "build" / "growth-journal";
}

// A camera-like photo: a gradient under fine noise, which JPEG cannot squeeze, 1 MB or so at 0.8.
platform::store::Bytes cameraPhoto(int seed) {
  platform::photos::Image image;
  image.size = {2000, 1500};
  image.rgb.resize(2000 * 1500 * 3);
  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> noise(-40, 40);
  for (int y = 0; y < 1500; ++y)
    for (int x = 0; x < 2000; ++x) {
      std::uint8_t* p = image.rgb.data() + (static_cast<std::size_t>(y) * 2000 + x) * 3;
      p[0] = static_cast<std::uint8_t>(std::clamp(x * 255 / 2000 + noise(random), 0, 255));
      p[1] = static_cast<std::uint8_t>(std::clamp(120 + seed * 7 + noise(random), 0, 255));
      p[2] = static_cast<std::uint8_t>(std::clamp(y * 255 / 1500 + noise(random), 0, 255));
    }
  return platform::photos::encodeJpeg(image, 0.8).value();
}

// Builds the journal unless a finished one is there ("complete" is written last).
void ensureJournal() {
  const std::filesystem::path folder = journalFolder();
  if (std::filesystem::exists(folder / "complete")) return;
  std::filesystem::remove_all(folder);
  const auto started = std::chrono::steady_clock::now();
  std::vector<platform::store::Bytes> photos;
  std::size_t photoBytes = 0;
  for (int i = 0; i < kDistinctPhotos; ++i) {
    photos.push_back(cameraPhoto(i));
    photoBytes += photos.back().size();
  }
  std::fprintf(stderr, "Building the growth journal in %s: photos of %.2f MB on average\n",
               folder.c_str(), photoBytes / 1e6 / kDistinctPhotos);

  platform::ManualClock clock(platform::Date::fromUnixSeconds(1'600'000'000));
  platform::VirtualMainQueue queue(clock);
  std::vector<std::pair<platform::Uuid, std::string>> plants;
  {
    auto store = verdeo::openPlantStore(folder / "app" / "Verdeo.store", queue).value();
    for (int i = 0; i < kPlants; ++i) {
      auto plant = verdeo::Plant::create(
          {platform::Uuid::random(), "Plant " + std::to_string(1000 + i), "Monstera", clock.now(),
           clock.now(), verdeo::CareFrequency::weekly, verdeo::LightNeeds::full,
           verdeo::WaterNeeds::moderate, "", std::nullopt, verdeo::Location::office, false,
           clock.now()});
      plants.emplace_back(plant->id(), plant->name());
      store->mainContext().insert(plant);
    }
    (void)store->mainContext().save();
  }
  // Five years of photos, one every two hours or so; a fresh store for every batch, so that the
  // photos saved are let go.
  for (int done = 0; done < kPosts;) {
    auto store = verdeo::openPlantStore(folder / "app" / "Verdeo.store", queue).value();
    for (int i = 0; i < kPostsPerSave && done < kPosts; ++i, ++done) {
      clock.advance(7890);
      const auto& [id, name] = plants[static_cast<std::size_t>(done * 7919 % kPlants)];
      store->mainContext().insert(
          verdeo::GrowthPost::create(id, photos[static_cast<std::size_t>(done % kDistinctPhotos)],
                                     "Day " + std::to_string(done), name, clock));
    }
    if (auto saved = store->mainContext().save(); !saved) {
      std::fprintf(stderr, "Could not build the journal: %s\n", saved.error().description.c_str());
      std::exit(1);
    }
  }
  (void)platform::replaceFileAtomically(folder / "app" / "defaults.json",
                                        R"({"hasCompletedOnboarding":{"bool":true}})");
  (void)platform::replaceFileAtomically(folder / "complete", "");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fprintf(stderr, "Built %d plants and %d posts in %.0f s (%.1f GB on disk)\n", kPlants,
               kPosts, seconds, std::filesystem::file_size(folder / "app" / "Verdeo.store") / 1e9);
}

struct Journal {
  Journal() : app((ensureJournal(), journalFolder())) {}
  verdeo::AppHarness app;
};

// The first load of the 20,000 posts in a process, as the feed's first opening does it: from the
// store's index of everything but the photos, whatever the photos' size. The store's pages read
// for it are printed (4 KB each).
void GrowthPostsFirstLoad(benchmark::State& state) {
  ensureJournal();
  platform::ManualClock clock(platform::Date::fromUnixSeconds(1'600'000'000));
  platform::VirtualMainQueue queue(clock);
  std::int64_t pages = 0;
  std::size_t posts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = verdeo::openPlantStore(journalFolder() / "app" / "Verdeo.store", queue).value();
    const auto before = store->pagesRead();
    state.ResumeTiming();
    posts = store->mainContext().count<verdeo::GrowthPost>().value();
    pages = store->pagesRead() - before;
  }
  state.counters["posts"] = static_cast<double>(posts);
  state.counters["pages read"] = static_cast<double>(pages);
}
BENCHMARK(GrowthPostsFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

void GrowthFeedOpen(benchmark::State& state) {
  Journal journal;
  for (auto _ : state) {
    verdeo::GrowthFeedView feed(journal.app.environment);
    benchmark::DoNotOptimize(feed.sections().size());
  }
  state.counters["photo reads"] = static_cast<double>(journal.app.context().bytesLoadCount());
}
BENCHMARK(GrowthFeedOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void GrowthFeedBody(benchmark::State& state) {
  Journal journal;
  verdeo::GrowthFeedView feed(journal.app.environment);
  for (auto _ : state) benchmark::DoNotOptimize(feed.body());
  state.counters["cards"] = static_cast<double>(feed.sections().size());
  state.counters["photo reads"] = static_cast<double>(journal.app.context().bytesLoadCount());
}
BENCHMARK(GrowthFeedBody)->Unit(benchmark::kMillisecond);

// The whole redraw the runtime does: the tree, the handlers, and the wire text for the display.
void GrowthFeedRender(benchmark::State& state) {
  Journal journal;
  verdeo::GrowthFeedView feed(journal.app.environment);
  auto& h = journal.app.h;
  h.show([&] { return platform::ui::navigationStackNode(feed.body(), {}, [](std::size_t) {}); });
  for (auto _ : state) h.runtime().render();
  state.counters["wire KB"] = static_cast<double>(h.runtime().rootJson().size()) / 1024;
}
BENCHMARK(GrowthFeedRender)->Unit(benchmark::kMillisecond);

// A new post: the store re-delivers 20,001 posts and the feed deals them out again.
void GrowthFeedRegroup(benchmark::State& state) {
  Journal journal;
  verdeo::GrowthFeedView feed(journal.app.environment);
  auto& context = journal.app.context();
  auto& h = journal.app.h;
  auto plant = feed.plants().front();
  for (auto _ : state) {
    auto post = verdeo::GrowthPost::create(plant->id(), std::nullopt, "", plant->name(), h.clock());
    context.insert(post);
    h.queue().runUntilIdle();
    state.PauseTiming();
    context.remove(post);
    h.queue().runUntilIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(GrowthFeedRegroup)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
