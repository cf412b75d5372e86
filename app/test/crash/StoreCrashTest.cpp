// verdeo-crash-test: kills verdeo with SIGKILL at random moments while a display makes changes
// through its screens, and checks after every kill that the store is sound and holds every change
// made more than a second before, and nothing that was never made.
//
//   verdeo-crash-test [--app PATH] [--kills N] [--seed S]
//
// PATH defaults to $VERDEO_APP. On a failure the data folder is kept and its place printed.

#include <sqlite3.h>

#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/test/crash/CareDriver.hpp"
#include "app/test/crash/ExpectedPlants.hpp"
#include "app/testing/VerdeoProcess.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace {

using namespace verdeo;

struct Options {
  std::filesystem::path app;
  int kills = 200;
  unsigned seed = std::random_device{}();
};

bool parse(int argc, char** argv, Options& options) {
  if (const char* app = std::getenv("VERDEO_APP")) options.app = app;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--app")
      options.app = argv[i + 1];
    else if (flag == "--kills")
      options.kills = std::stoi(argv[i + 1]);
    else if (flag == "--seed")
      options.seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    else
      return false;
  }
  return argc % 2 == 1 && !options.app.empty();
}

// The store after a kill, read as the next launch will find it: the integrity check's answer,
// and the plants.
struct StoreReading {
  std::string integrity;
  std::vector<StoredPlant> plants;
  std::vector<StoredPost> posts;
  std::string error;
};

StoreReading readStore(const std::filesystem::path& file) {
  StoreReading reading;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    reading.error = std::string("cannot open the store: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return reading;
  }
  auto query = [&](const char* sql, auto&& row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      reading.error = std::string(sql) + ": " + sqlite3_errmsg(db);
      return;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
  };
  auto text = [](sqlite3_stmt* statement, int column) {
    const auto* bytes = sqlite3_column_text(statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes)) : std::string();
  };
  query("PRAGMA integrity_check", [&](sqlite3_stmt* s) { reading.integrity += text(s, 0); });
  query("SELECT id, name, lastCareDate, notes FROM Plant", [&](sqlite3_stmt* s) {
    reading.plants.push_back({text(s, 0), text(s, 1), sqlite3_column_double(s, 2), text(s, 3)});
  });
  query("SELECT id, caption, plantName, imageData FROM GrowthPost", [&](sqlite3_stmt* s) {
    const auto* photo = static_cast<const unsigned char*>(sqlite3_column_blob(s, 3));
    const bool jpeg =
        photo && sqlite3_column_bytes(s, 3) > 2 && photo[0] == 0xFF && photo[1] == 0xD8;
    reading.posts.push_back({text(s, 0), text(s, 1), text(s, 2), jpeg});
  });
  sqlite3_close(db);
  return reading;
}

// A small photo of one random colour, as a camera would hand it over: real JPEG bytes.
std::string randomJpeg(std::mt19937& random) {
  platform::photos::Image image{{48, 36}, {}};
  std::uniform_int_distribution<int> channel(0, 255);
  const std::uint8_t colour[3] = {static_cast<std::uint8_t>(channel(random)),
                                  static_cast<std::uint8_t>(channel(random)),
                                  static_cast<std::uint8_t>(channel(random))};
  for (int i = 0; i < image.size.width * image.size.height; ++i)
    image.rgb.insert(image.rgb.end(), colour, colour + 3);
  auto bytes = platform::photos::encodeJpeg(image, 0.8);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Which change comes next: adds until there are a few plants, then every kind, each where it
// has something to act on.
CareChange::Kind nextKind(std::mt19937& random, std::size_t plants, std::size_t posts) {
  using Kind = CareChange::Kind;
  if (plants < 3) return Kind::add;
  std::discrete_distribution<int> weights({
      plants < 40 ? 25.0 : 0.0,  // add
      30,                        // mark done
      14,                        // edit
      plants > 3 ? 8.0 : 0.0,    // delete a plant
      14,                        // post
      posts > 0 ? 9.0 : 0.0,     // delete a post
  });
  return static_cast<Kind>(weights(random));
}

int fail(const platform::testing::TempDirectory& work, const std::string& why) {
  const auto kept = std::filesystem::temp_directory_path() /
                    ("verdeo-crash-failure-" + std::to_string(::getpid()));
  std::filesystem::copy(work.path(), kept, std::filesystem::copy_options::recursive);
  std::cerr << "verdeo-crash-test: " << why << "\nThe data folder is kept in " << kept << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: verdeo-crash-test [--app PATH] [--kills N] [--seed S]\n";
    return 2;
  }
  // A kill leaves the kernel's page cache to the next process, so how long the disk takes to flush
  // is no part of what is proved here; on a busy machine a flush alone can take seconds. Memory
  // backed folders keep the disk out of it.
  if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm"))
    ::setenv("TMPDIR", "/dev/shm", 1);
  platform::testing::TempDirectory work;
  const auto data = work.path() / "data";
  std::filesystem::create_directories(data / "app");
  std::ofstream(data / "app" / "defaults.json") << R"({"hasCompletedOnboarding": {"bool": true}})";

  std::mt19937 random(options.seed);
  ExpectedPlants expected;
  int nextName = 1;
  int nextCaption = 1;
  std::size_t made = 0, acknowledged = 0, required = 0, found = 0;
  std::map<CareChange::Kind, std::size_t> madeOfKind;
  const auto started = std::chrono::steady_clock::now();

  for (int round = 1; round <= options.kills; ++round) {
    auto app = VerdeoProcess::start(options.app, data, work.path() / "verdeo.out", {"TZ=UTC"});
    if (!app) return fail(work, app.error().description);

    boost::asio::io_context io;
    bool killed = false;
    bool endedEarly = false;
    double killedAt = 0;
    // Long enough for several changes to be older than a second, short enough for many rounds.
    const double delay = std::uniform_real_distribution<double>(0.2, 6.0)(random);
    boost::asio::steady_timer timer(io, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::duration<double>(delay)));
    timer.async_wait([&](const boost::system::error_code& error) {
      if (error) return;
      endedEarly = app->hasEnded();
      killedAt = referenceNow();
      app->kill();
      killed = true;
    });

    CareDriver driver(io, *app, [&] { return killed; });
    auto outcome = driver.open();
    std::size_t plants = expected.plantCount();
    std::size_t posts = expected.postCount();
    while (outcome == CareDriver::Outcome::done) {
      CareChange change;
      using Kind = CareChange::Kind;
      switch (nextKind(random, plants, posts)) {
        case Kind::add:
          outcome = driver.addPlant("P" + std::to_string(nextName++), change);
          break;
        case Kind::markDone:
          outcome = driver.markDone(random, change);
          break;
        case Kind::edit:
          outcome = driver.editPlant(random, "P" + std::to_string(nextName++),
                                     "N" + std::to_string(nextCaption++), change);
          break;
        case Kind::deletePlant:
          outcome = driver.deletePlant(random, change);
          break;
        case Kind::post:
          outcome =
              driver.post(random, "C" + std::to_string(nextCaption++), randomJpeg(random), change);
          break;
        case Kind::deletePost:
          outcome = driver.deletePost(random, change);
          break;
      }
      if (change.sent == 0) continue;
      ++made;
      ++madeOfKind[change.kind];
      if (change.acknowledged) ++acknowledged;
      if (change.kind == Kind::add) ++plants;
      if (change.kind == Kind::deletePlant) --plants;
      if (change.kind == Kind::post) ++posts;
      if (change.kind == Kind::deletePost) --posts;
      expected.record(std::move(change));
    }
    if (outcome == CareDriver::Outcome::failed) {
      const bool ended = app->hasEnded();
      app->kill();
      return fail(work, "round " + std::to_string(round) + ": " + driver.failure() +
                            (ended ? " (verdeo had ended: " + app->endedHow() + ")" : "") +
                            "\nverdeo wrote:\n" + app->output());
    }
    // The driver stops only once the kill timer has fired.
    if (endedEarly)
      return fail(work, "verdeo ended on its own before the kill (" + app->endedHow() + "):\n" +
                            app->output());

    const auto reading = readStore(data / "app" / "Verdeo.store");
    if (!reading.error.empty()) return fail(work, reading.error);
    if (reading.integrity != "ok")
      return fail(work,
                  "round " + std::to_string(round) + ": integrity check: " + reading.integrity);
    const auto verdict = expected.check(reading.plants, reading.posts, killedAt);
    if (!verdict.ok)
      return fail(work, "seed " + std::to_string(options.seed) + ", round " +
                            std::to_string(round) + ", killed after " + std::to_string(delay) +
                            " s at " + std::to_string(killedAt) + ": " + verdict.why);
    required += verdict.required;
    found += verdict.found;
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "verdeo-crash-test: seed " << options.seed << ", " << options.kills
            << " kills, each followed by an integrity check and a comparison of every row\n"
            << "  changes made: " << made << " (" << acknowledged
            << " seen on the display before the kill, " << made - acknowledged << " in flight)\n"
            << "  of which added " << madeOfKind[CareChange::Kind::add] << ", cared for "
            << madeOfKind[CareChange::Kind::markDone] << ", edited "
            << madeOfKind[CareChange::Kind::edit] << ", plants deleted "
            << madeOfKind[CareChange::Kind::deletePlant] << ", posted "
            << madeOfKind[CareChange::Kind::post] << ", posts deleted "
            << madeOfKind[CareChange::Kind::deletePost] << "\n"
            << "  changes that had to be on disk: " << required << "; found on disk: " << found
            << "\n"
            << "  plants at the end: " << expected.plantCount()
            << "; posts: " << expected.postCount() << "; time: " << seconds << " s\n";
  return 0;
}
