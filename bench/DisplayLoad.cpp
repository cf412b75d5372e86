// verdeo-display-load: the display server under load. Several displays are connected at once
// while taps on "Next day" arrive at a steady rate, each from the next display in turn; every
// display must end on the day that many taps lead to (no tap lost, none applied twice), with the
// trees arriving in order. Prints the main queue's turn times (measured inside verdeo) and its
// resident memory over the run.
//
//   verdeo-display-load [--app PATH] [--displays 8] [--rate 20] [--seconds 60]
//
// PATH defaults to $VERDEO_APP, then build/release/app/verdeo. Exits 1 when a check fails.

#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/testing/VerdeoProcess.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/display/client/DisplayClient.hpp"

namespace {

using namespace std::chrono;
using platform::display::DisplayClient;
using platform::display::findNode;
namespace ui = platform::ui;

struct Options {
  std::filesystem::path app = "build/release/app/verdeo";
  int displays = 8;
  double rate = 20;
  double seconds = 60;
};

bool parse(int argc, char** argv, Options& options) {
  if (const char* app = std::getenv("VERDEO_APP")) options.app = app;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--app")
      options.app = value;
    else if (flag == "--displays")
      options.displays = std::stoi(value);
    else if (flag == "--rate")
      options.rate = std::stod(value);
    else if (flag == "--seconds")
      options.seconds = std::stod(value);
    else
      return false;
  }
  return argc % 2 == 1 && options.displays > 0 && options.rate > 0;
}

// The day navigator's date line `days` after today, as verdeo writes it in the same time zone and
// locale.
std::string dateLine(int days) {
  const platform::Calendar& calendar = platform::Calendar::current();
  const auto day = calendar.addingDays(days, platform::SystemClock().now());
  return platform::DateFormatter::sharedPattern("EEEE, MMMM d", calendar).format(*day);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: verdeo-display-load [--app PATH] [--displays N] [--rate TAPS_PER_SECOND]"
                 " [--seconds S]\n";
    return 2;
  }
  // verdeo and this program must name days alike.
  ::setenv("TZ", "UTC", 1);
  platform::testing::TempDirectory work;
  const auto data = work.path() / "data";
  std::filesystem::create_directories(data / "app");
  // The defaults file marks onboarding as completed before verdeo starts.
  std::ofstream(data / "app" / "defaults.json") << R"({"hasCompletedOnboarding": {"bool": true}})";
  // VERDEO_TURN_TIMES=1 makes verdeo write the "Main queue turns" line that is searched for in its
  // output after it is terminated.
  auto app = verdeo::VerdeoProcess::start(options.app, data, work.path() / "verdeo.out",
                                          {"TZ=UTC", "VERDEO_TURN_TIMES=1"}, {"--sample-data"});
  if (!app) {
    std::cerr << "verdeo-display-load: " << app.error().description << "\n";
    return 1;
  }

  boost::asio::io_context io;
  std::vector<std::unique_ptr<DisplayClient>> displays;
  // Each display starts at -1, so its first tree with a revision of 0 or more counts as in order.
  std::vector<long> lastRevision(options.displays, -1);
  std::size_t outOfOrder = 0;
  for (int i = 0; i < options.displays; ++i) {
    auto& display =
        displays.emplace_back(std::make_unique<DisplayClient>(io, app->port(), app->token()));
    if (auto connected = display->connect(); !connected) {
      std::cerr << "verdeo-display-load: " << connected.error().description << "\n";
      return 1;
    }
    // i is captured by value so each handler records into its own slot. lastRevision and
    // outOfOrder are captured by reference and outlive every client, which are destroyed at
    // displays.clear().
    display->onMessage([&, i](const platform::Json& message) {
      if (message.value("type", "") != "tree") return;
      const long revision = message.value("rev", -1L);
      // A revision equal to the last one also counts as out of order, so a tree delivered twice is
      // caught.
      if (revision <= lastRevision[i]) ++outOfOrder;
      lastRevision[i] = revision;
    });
  }
  // The io context is run in slices of at most 10 ms until done holds or the deadline passes. The
  // final done() is returned, so a condition met right at the deadline still counts.
  auto runUntil = [&](const std::function<bool()>& done, double seconds) {
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    while (!done() && steady_clock::now() < deadline) io.run_one_for(milliseconds(10));
    return done();
  };
  const auto nextDay = ui::kind("button") && ui::label("Next day");
  if (!runUntil(
          [&] {
            for (const auto& d : displays)
              if (!findNode(d->root(), nextDay)) return false;
            return true;
          },
          60)) {
    std::cerr << "verdeo-display-load: not every display showed the day navigator\n";
    return 1;
  }

  // For example, 20 taps a second for 60 seconds gives 1,200 taps, 50 ms apart.
  const int taps = static_cast<int>(options.rate * options.seconds);
  const auto interval = duration_cast<steady_clock::duration>(duration<double>(1.0 / options.rate));
  int sent = 0;
  int withoutHandler = 0;
  std::vector<long> memory;  // KiB, once a second
  const auto start = steady_clock::now();
  boost::asio::steady_timer tapTimer(io);
  std::function<void()> tap = [&] {
    if (sent == taps) return;
    // Taps go round the displays in turn: with 8 displays, tap 9 (sent = 8) goes to display 0 and
    // tap 10 to display 1.
    auto& display = *displays[sent % displays.size()];
    // The handler is looked up in each display's current tree on every tap. A tap that finds no
    // button still counts as sent but moves no day, and the expected date below subtracts it.
    if (auto handler = findNode(display.root(), nextDay).handler("tap"))
      display.sendEvent(*handler);
    else
      ++withoutHandler;
    ++sent;
    // Paced from the start, so a slow turn here does not slow the taps that follow.
    tapTimer.expires_at(start + interval * sent);
    tapTimer.async_wait([&](const boost::system::error_code& error) {
      if (!error) tap();
    });
  };
  boost::asio::steady_timer memoryTimer(io);
  // The count of samples taken sets the next deadline: the first is taken at once, and sample n+1
  // is due n seconds after start.
  std::function<void()> sample = [&] {
    memory.push_back(app->residentKiB());
    memoryTimer.expires_at(start + seconds(memory.size()));
    memoryTimer.async_wait([&](const boost::system::error_code& error) {
      if (!error) sample();
    });
  };
  sample();
  tap();
  // The bound leaves ten times the planned duration plus a minute, for example 660 s for a 60 s
  // run.
  runUntil([&] { return sent == taps; }, options.seconds * 10 + 60);
  const double tapping = duration<double>(steady_clock::now() - start).count();
  // Cancelling delivers an error to the pending wait, so sample stops. The tap timer needs no
  // cancel, because tap stops re-arming once sent reaches taps.
  memoryTimer.cancel();

  // Every tap that reached a handler moves the shared day forward by one. With 1,200 taps and 3
  // without a button, all displays should read the date 1,197 days after today.
  const std::string expected = dateLine(taps - withoutHandler);
  const bool allThere = runUntil(
      [&] {
        for (const auto& d : displays)
          if (!findNode(d->root(), ui::text(expected))) return false;
        return true;
      },
      60);
  std::size_t trees = 0;
  // Trees are counted before displays.clear() destroys the clients that hold the counts.
  for (const auto& d : displays) trees += d->treesReceived();
  displays.clear();
  const int status = app->terminate();
  std::smatch turns;
  const std::string output = app->output();
  // The match takes the "Main queue turns:" line and the single line after it.
  std::regex_search(output, turns, std::regex("Main queue turns: [^\n]*\n[^\n]*"));

  std::cout << "verdeo-display-load: " << options.displays << " displays, " << sent << " taps in "
            << tapping << " s (" << sent / tapping << " a second)\n"
            << "  every display on \"" << expected << "\" (" << taps
            << " days on): " << (allThere ? "yes" : "NO")
            << "; taps without a button: " << withoutHandler
            << "; trees out of order: " << outOfOrder << "; trees received: " << trees << "\n"
            << "  " << (turns.empty() ? "no turn times printed" : turns.str()) << "\n"
            << "  resident memory (MiB) at 1 s, half way, the end, highest: ";
  long highest = 0;
  for (long kib : memory) highest = std::max(highest, kib);
  // With 61 samples the figures printed are samples 1, 30 and 60. With a single sample, index 1
  // falls back to index 0.
  if (!memory.empty())
    std::cout << memory[std::min<std::size_t>(1, memory.size() - 1)] / 1024.0 << ", "
              << memory[memory.size() / 2] / 1024.0 << ", " << memory.back() / 1024.0 << ", "
              << highest / 1024.0;
  std::cout << "\n";
  // The number of trees received is only printed; it plays no part in the result.
  const bool ok = allThere && withoutHandler == 0 && outOfOrder == 0 && status == 0;
  if (!ok) std::cerr << "verdeo-display-load: FAILED (verdeo exited with " << status << ")\n";
  return ok ? 0 : 1;
}
