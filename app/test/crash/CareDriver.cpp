#include "app/test/crash/CareDriver.hpp"

#include <chrono>
#include <limits>
#include <regex>

namespace verdeo {

using platform::Json;
using platform::display::findAll;
using platform::display::findNode;
using platform::display::TreePath;
namespace ui = platform::ui;

namespace {

constexpr double kDaySeconds = 86400;
// The names this driver gives its plants.
const std::regex kPlantName(R"(P\d+)");

// The text of the first text node beneath `node` whose text is a plant name of this driver.
std::string plantNameIn(const Json& node) {
  for (const auto& found : findAll(node, ui::kind("text"))) {
    const Json& textNode = found.node();
    std::string text = textNode.contains("p") ? textNode["p"].value("text", "") : "";
    if (std::regex_match(text, kPlantName)) return text;
  }
  return {};
}

// The ForEach row a node belongs to: the nearest node above it whose own id segment is a key.
const Json* rowOf(const TreePath& path) {
  for (auto it = path.nodes.rbegin(); it != path.nodes.rend(); ++it) {
    const std::string id = (*it)->value("id", "");
    auto last = id.rfind('.');
    if (id.compare(last == std::string::npos ? 0 : last + 1, 1, "@") == 0) return *it;
  }
  return nullptr;
}

}  // namespace

double referenceNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() - 978307200.0;
}

CareDriver::CareDriver(boost::asio::io_context& io, const VerdeoProcess& app,
                       std::function<bool()> stopped)
    : io_(io), client_(io, app.port(), app.token()), stopped_(std::move(stopped)) {}

CareDriver::Outcome CareDriver::open() {
  if (auto connected = client_.connect(); !connected) {
    if (stopped_()) return Outcome::interrupted;
    return fail(connected.error().description);
  }
  return waitForNode(ui::kind("tabview"));
}

CareDriver::Outcome CareDriver::waitFor(const std::function<bool()>& condition,
                                        const std::string& what, double timeoutSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  for (;;) {
    if (stopped_()) return Outcome::interrupted;
    if (condition()) return Outcome::done;
    if (!client_.isOpen()) return fail("the display lost its connection waiting for " + what);
    if (std::chrono::steady_clock::now() > deadline) return fail("no " + what + " on the display");
    io_.run_one_for(std::chrono::milliseconds(20));
  }
}

CareDriver::Outcome CareDriver::waitForNode(const ui::Matcher& matcher) {
  return waitFor([&] { return bool(findNode(client_.root(), matcher)); }, matcher.description);
}

CareDriver::Outcome CareDriver::tap(const ui::Matcher& matcher) {
  std::optional<std::string> handler;
  auto found = waitFor(
      [&] {
        handler = findNode(client_.root(), matcher).handler("tap");
        return handler.has_value();
      },
      "enabled " + matcher.description);
  if (found != Outcome::done) return found;
  client_.sendEvent(*handler);
  return Outcome::done;
}

CareDriver::Outcome CareDriver::fail(std::string why) {
  failure_ = std::move(why);
  return Outcome::failed;
}

const Json& CareDriver::activities() const {
  auto tabs = findNode(client_.root(), ui::kind("tabview"));
  if (!tabs) return client_.root();
  return tabs.node()["c"][0];
}

#define VERDEO_STEP(step)                                \
  if (auto outcome = (step); outcome != Outcome::done) { \
    return outcome;                                      \
  }

CareDriver::Outcome CareDriver::addPlant(const std::string& name, CareChange& change) {
  const auto nameField = ui::placeholder("Plant Name (e.g. Kelly)");
  const auto next = ui::kind("button") && ui::containing(ui::text("Next"));
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Add Plant")));
  VERDEO_STEP(waitForNode(nameField));
  client_.sendEvent(*findNode(client_.root(), nameField).handler("change"), name);
  VERDEO_STEP(waitForNode(nameField && ui::Matcher{"value " + name, [name](const Json& n) {
                                                     return n.contains("p") &&
                                                            n["p"].value("value", "") == name;
                                                   }}));
  VERDEO_STEP(tap(next));
  VERDEO_STEP(waitForNode(ui::text("Tap to add a photo")));
  VERDEO_STEP(tap(next));
  VERDEO_STEP(waitForNode(ui::text("Care Frequency")));
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Daily")));
  VERDEO_STEP(tap(next));
  VERDEO_STEP(waitForNode(ui::text("Enable Daily Reminders")));
  VERDEO_STEP(tap(next));
  VERDEO_STEP(waitForNode(ui::text("Plant Summary")));

  change = CareChange{};
  change.name = name;
  change.sent = referenceNow();
  change.earliest = change.sent;
  change.latest = std::numeric_limits<double>::infinity();
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Save Plant")));
  // The sheet closes a tenth of a second after a save that worked; a failed one shows an alert.
  VERDEO_STEP(waitFor(
      [&] {
        return !findNode(client_.root(), ui::text("Plant Summary")) ||
               findNode(client_.root(), ui::kind("alert"));
      },
      "the editor closing"));
  if (auto alert = findNode(client_.root(), ui::kind("alert")))
    return fail("saving showed an alert: " + alert.node()["p"].dump());
  change.acknowledged = referenceNow();
  change.latest = *change.acknowledged;
  return Outcome::done;
}

CareDriver::Outcome CareDriver::markDone(std::mt19937& random, CareChange& change) {
  for (int step = 0; step < 90; ++step) {
    auto dones = findAll(activities(), ui::kind("button") && ui::label("Done"));
    if (dones.empty()) {
      const long before = client_.revision();
      VERDEO_STEP(tap(ui::kind("button") && ui::label("Next day")));
      ++dayOffset_;
      VERDEO_STEP(waitFor([&] { return client_.revision() > before; }, "the next day"));
      continue;
    }
    const TreePath& done =
        dones[std::uniform_int_distribution<std::size_t>(0, dones.size() - 1)(random)];
    const Json* row = rowOf(done);
    const std::string name = row ? plantNameIn(*row) : "";
    auto handler = done.handler("tap");
    if (name.empty() || !handler) return fail("a Done button outside a plant's row");

    change = CareChange{};
    change.kind = CareChange::Kind::markDone;
    change.name = name;
    change.sent = referenceNow();
    // The selected day at the moment of the care: the user's time zone is UTC, so a day is
    // 86,400 seconds.
    change.earliest = change.sent + dayOffset_ * kDaySeconds;
    change.latest = std::numeric_limits<double>::infinity();
    client_.sendEvent(*handler);
    // The care list is built afresh once the care is recorded: the button's handler goes.
    VERDEO_STEP(waitFor(
        [&] {
          return !findNode(client_.root(), ui::Matcher{"", [&](const Json& n) {
                                                         return n.contains("on") &&
                                                                n["on"].value("tap", "") ==
                                                                    *handler;
                                                       }});
        },
        "the care of " + name + " recorded"));
    change.acknowledged = referenceNow();
    change.latest = *change.acknowledged + dayOffset_ * kDaySeconds;
    return Outcome::done;
  }
  return fail("no plant due in the next 90 days");
}

}  // namespace verdeo
