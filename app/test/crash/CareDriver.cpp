/*
 * Drives a running app's display over its client connection, as a user would, making random plant
 * changes and recording when each was sent and acknowledged. Every action waits on the display
 * tree through waitFor, which pumps the io_context in 20 ms turns. The wait ends when a condition
 * holds, the stop callback asks, the connection closes or a deadline passes; a failure stores its
 * message and returns Outcome::failed. Steps chain through VERDEO_STEP, which returns the first
 * outcome that is not done. dayOffset_ counts how many days the activities tab has been moved past
 * today.
 */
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

// Seconds in a day, used to shift a care time by the days the activities tab was advanced.
constexpr double kDaySeconds = 86400;
// The names this driver gives its plants, and the captions of its posts.
const std::regex kPlantName(R"(P\d+)");
const std::regex kCaption(R"(C\d+)");

ui::Matcher textMatching(const std::regex& pattern) {
  // The pattern is captured by reference, so it must outlive the matcher; the global patterns do.
  return {"text of this driver", [&pattern](const Json& n) {
            // A node matches when its "t" is "text" and its "p" object holds matching text.
            // Missing keys read as empty strings and do not match.
            return n.value("t", "") == "text" && n.contains("p") && n["p"].is_object() &&
                   std::regex_match(n["p"].value("text", ""), pattern);
          }};
}

ui::Matcher withValue(const std::string& value) {
  return {"value " + value, [value](const Json& n) {
            return n.contains("p") && n["p"].is_object() && n["p"].value("value", "") == value;
          }};
}

ui::Matcher labelStarting(const std::string& prefix) {
  return {"label " + prefix + "...", [prefix](const Json& n) {
            return n.contains("p") && n["p"].is_object() &&
                   n["p"].value("label", "").starts_with(prefix);
          }};
}

template <class T>
const T& pick(std::mt19937& random, const std::vector<T>& from) {
  // Precondition: `from` is not empty. The draw is uniform over its indices.
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// The text of the first text node beneath `node` whose text is a plant name of this driver.
std::string plantNameIn(const Json& node) {
  auto found = findNode(node, textMatching(kPlantName));
  // Gives an empty string when no such text exists; callers treat an empty name as a failure.
  return found ? found.node()["p"].value("text", "") : "";
}

// The ForEach row a node belongs to: the nearest node above it whose own id segment is a key.
const Json* rowOf(const TreePath& path) {
  // Walks from the deepest node upward. A node is a row when the last dot-separated segment of its
  // id starts with '@': "list.@P3" is one, "list.row" is not, and an empty id never is.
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
  // Wall-clock seconds less a fixed offset, as a double. Every change's sent and acknowledged
  // times are stamped with it.
  return duration<double>(system_clock::now().time_since_epoch()).count() - 978307200.0;
}

CareDriver::CareDriver(boost::asio::io_context& io, const VerdeoProcess& app,
                       std::function<bool()> stopped)
    : io_(io), client_(io, app.port(), app.token()), stopped_(std::move(stopped)) {}

CareDriver::Outcome CareDriver::open() {
  // A connection that fails because stopping was asked is reported as interrupted, not as a
  // failure.
  if (auto connected = client_.connect(); !connected) {
    if (stopped_()) return Outcome::interrupted;
    return fail(connected.error().description);
  }
  // The app counts as open once its tab view is drawn.
  return waitForNode(ui::kind("tabview"));
}

CareDriver::Outcome CareDriver::waitFor(const std::function<bool()>& condition,
                                        const std::string& what, double timeoutSeconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // The order matters. A stop wins over success, and success over a closed connection. The
  // deadline is checked last, so a condition met just at the deadline still counts as done.
  for (;;) {
    if (stopped_()) return Outcome::interrupted;
    if (condition()) return Outcome::done;
    if (!client_.isOpen())
      return fail("the display lost its connection (" + client_.closedBy() + ") waiting for " +
                  what);
    if (std::chrono::steady_clock::now() > deadline) return fail("no " + what + " on the display");
    // Runs at most one handler for up to 20 ms, so display updates arrive between checks.
    io_.run_one_for(std::chrono::milliseconds(20));
  }
}

CareDriver::Outcome CareDriver::waitForNode(const ui::Matcher& matcher, Area where) {
  // The area is looked up again on each check, because the tree is read afresh every turn.
  return waitFor([&] { return bool(findNode(area(where), matcher)); }, matcher.description);
}

CareDriver::Outcome CareDriver::waitWithout(const ui::Matcher& matcher, Area where) {
  return waitFor([&] { return !findNode(area(where), matcher); }, "end of " + matcher.description);
}

CareDriver::Outcome CareDriver::tap(const ui::Matcher& matcher, Area where) {
  // The handler is taken at the moment the condition first holds. A matching node without a tap
  // handler counts as not yet enabled.
  std::optional<std::string> handler;
  auto found = waitFor(
      [&] {
        handler = findNode(area(where), matcher).handler("tap");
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

const Json& CareDriver::area(Area where) const {
  auto tabs = findNode(client_.root(), ui::kind("tabview"));
  // With no tab view yet, every area falls back to the whole tree.
  if (where == Area::app || !tabs) return client_.root();
  // The tab view's first child is the activities tab and its second the plants tab.
  return tabs.node()["c"][where == Area::activities ? 0 : 1];
}

// Runs a step and returns its outcome from the enclosing function unless it is done.
#define VERDEO_STEP(step)                                \
  if (auto outcome = (step); outcome != Outcome::done) { \
    return outcome;                                      \
  }

CareDriver::Outcome CareDriver::selectTab(int index) {
  const auto tabs = ui::kind("tabview");
  VERDEO_STEP(waitForNode(tabs));
  // Reads the selection from the tab view's properties. The -1 used when it is absent never equals
  // a tab index.
  auto selected = [&] {
    const Json& node = findNode(client_.root(), tabs).node();
    return node.contains("p") && node["p"].value("selection", -1) == index;
  };
  // Already on the tab: nothing is sent, and dayOffset_ keeps its value.
  if (selected()) return Outcome::done;
  client_.sendEvent(*findNode(client_.root(), tabs).handler("select"), index);
  VERDEO_STEP(waitFor(selected, "tab " + std::to_string(index)));
  if (index != 0) return Outcome::done;
  // Coming back, the activities tab shows today again, a turn after it is drawn; until then its
  // rows are of the day left.
  dayOffset_ = 0;
  return waitForNode(ui::text("Today"), Area::activities);
}

CareDriver::Outcome CareDriver::showPlants() {
  VERDEO_STEP(selectTab(1));
  const auto stack = ui::kind("navstack");
  auto atRoot = [&] {
    auto found = findNode(area(Area::plants), stack);
    // The plant list is showing when the navigation stack has exactly one child.
    return found && found.node()["c"].size() == 1;
  };
  // One pop event with 0 is sent, and the wait below confirms that the stack is back to a single
  // page.
  if (!atRoot()) client_.sendEvent(*findNode(area(Area::plants), stack).handler("pop"), 0);
  return waitFor(atRoot, "the plant list");
}

CareDriver::Outcome CareDriver::showGrowthFeed() {
  VERDEO_STEP(showPlants());
  VERDEO_STEP(tap(ui::kind("button") && ui::containing(ui::text("Growth Feed")), Area::plants));
  return waitFor(
      [&] {
        const Json& stack = findNode(area(Area::plants), ui::kind("navstack")).node();
        // The feed is open when a second page is pushed and holds an "Add photo of ..." button.
        return stack["c"].size() == 2 && findNode(stack["c"][1], labelStarting("Add photo of "));
      },
      "the growth feed");
}

CareDriver::Outcome CareDriver::openRandomPlant(std::mt19937& random, std::string& name) {
  VERDEO_STEP(showPlants());
  VERDEO_STEP(waitForNode(textMatching(kPlantName), Area::plants));
  // The wait above ensures at least one plant name is present for pick.
  const TreePath row = pick(random, findAll(area(Area::plants), textMatching(kPlantName)));
  name = row.node()["p"].value("text", "");
  auto handler = row.handler("tap");
  if (!handler) return fail(name + "'s row cannot be tapped");
  client_.sendEvent(*handler);
  // The plant's page is recognised by its "More" menu.
  return waitForNode(ui::kind("menu") && ui::label("More"), Area::plants);
}

CareDriver::Outcome CareDriver::walkEditor(const std::string& name, const std::string* notes,
                                           Area where) {
  const auto nameField = ui::placeholder("Plant Name (e.g. Kelly)");
  const auto next = ui::kind("button") && ui::containing(ui::text("Next"));
  VERDEO_STEP(waitForNode(nameField, where));
  // The whole name goes in one change event. The wait that follows makes sure the field shows it
  // before moving on.
  client_.sendEvent(*findNode(area(where), nameField).handler("change"), name);
  VERDEO_STEP(waitForNode(nameField && withValue(name), where));
  VERDEO_STEP(tap(next, where));
  VERDEO_STEP(waitForNode(ui::text("Tap to add a photo"), where));
  VERDEO_STEP(tap(next, where));
  VERDEO_STEP(waitForNode(ui::text("Care Frequency"), where));
  // A new plant is daily, so that it is soon due; an edit keeps the frequency.
  if (!notes) VERDEO_STEP(tap(ui::kind("button") && ui::label("Daily"), where));
  VERDEO_STEP(tap(next, where));
  // The reminders page is recognised by text containing " Reminders", with its leading space.
  VERDEO_STEP(waitForNode(ui::textContaining(" Reminders"), where));
  VERDEO_STEP(tap(next, where));
  VERDEO_STEP(waitForNode(ui::text("Plant Summary"), where));
  // Notes are set only in an edit, on the summary page.
  if (notes) {
    const auto editor = ui::kind("texteditor");
    VERDEO_STEP(waitForNode(editor, where));
    client_.sendEvent(*findNode(area(where), editor).handler("change"), *notes);
    VERDEO_STEP(waitForNode(editor && withValue(*notes), where));
  }
  return Outcome::done;
}

CareDriver::Outcome CareDriver::editorClosed(Area where) {
  // The sheet closes a tenth of a second after a save that worked; a failed one shows an alert.
  VERDEO_STEP(waitFor(
      [&] {
        // Ends when the summary page is gone or an alert appears. The alert is looked for in the
        // whole tree, not just the area.
        return !findNode(area(where), ui::text("Plant Summary")) ||
               findNode(client_.root(), ui::kind("alert"));
      },
      "the editor closing"));
  if (auto alert = findNode(client_.root(), ui::kind("alert")))
    return fail("saving showed an alert: " + alert.node()["p"].dump());
  // A save also has the plants tab put back, a tenth of a second later, the pages it showed
  // when the save was made: a page pushed meanwhile would go, and a tap on it with it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  // The condition ignores the display, so this only pumps events for 250 ms. It still ends early
  // when stopping is asked or the connection closes.
  return waitFor([&] { return std::chrono::steady_clock::now() > until; }, "a quiet moment");
}

CareDriver::Outcome CareDriver::answerAlert(const std::string& title, const std::string& button,
                                            Area where) {
  const auto alert = ui::kind("alert") && ui::label(title);
  VERDEO_STEP(waitForNode(alert, where));
  for (const Json& candidate : findNode(area(where), alert).node()["p"]["buttons"])
    if (candidate.value("label", "") == button && candidate["handler"].is_string()) {
      client_.sendEvent(candidate["handler"].get<std::string>());
      return Outcome::done;
    }
  return fail("no " + button + " in the alert " + title);
}

CareDriver::Outcome CareDriver::addPlant(const std::string& name, CareChange& change) {
  VERDEO_STEP(selectTab(0));
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Add Plant"), Area::activities));
  VERDEO_STEP(walkEditor(name, nullptr, Area::activities));

  // Resetting clears every field left by an earlier change.
  change = CareChange{};
  change.name = name;
  change.sent = referenceNow();
  // For a new plant, earliest is the moment before the save tap, and latest stays infinite until
  // the save is acknowledged.
  change.earliest = change.sent;
  change.latest = std::numeric_limits<double>::infinity();
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Save Plant"), Area::activities));
  VERDEO_STEP(editorClosed(Area::activities));
  change.acknowledged = referenceNow();
  change.latest = *change.acknowledged;
  return Outcome::done;
}

CareDriver::Outcome CareDriver::editPlant(std::mt19937& random, const std::string& newName,
                                          const std::string& notes, CareChange& change) {
  std::string name;
  VERDEO_STEP(openRandomPlant(random, name));
  VERDEO_STEP(tap(ui::kind("button") && ui::containing(ui::text("Edit")), Area::plants));
  // Waits until the editor shows the plant's current name, so the new name is typed into a loaded
  // form.
  VERDEO_STEP(
      waitForNode(ui::placeholder("Plant Name (e.g. Kelly)") && withValue(name), Area::plants));
  VERDEO_STEP(walkEditor(newName, &notes, Area::plants));

  change = CareChange{};
  // An edit records no earliest or latest, only sent and acknowledged.
  change.kind = CareChange::Kind::edit;
  change.name = name;
  change.newName = newName;
  change.notes = notes;
  change.sent = referenceNow();
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Save Plant"), Area::plants));
  VERDEO_STEP(editorClosed(Area::plants));
  change.acknowledged = referenceNow();
  return Outcome::done;
}

CareDriver::Outcome CareDriver::deletePlant(std::mt19937& random, CareChange& change) {
  std::string name;
  VERDEO_STEP(openRandomPlant(random, name));
  VERDEO_STEP(tap(ui::kind("button") && ui::containing(ui::text("Delete")), Area::plants));

  change = CareChange{};
  change.kind = CareChange::Kind::deletePlant;
  change.name = name;
  change.sent = referenceNow();
  VERDEO_STEP(answerAlert("Delete Plant", "Delete", Area::plants));
  // The page closes and the list loses the row.
  VERDEO_STEP(waitWithout(ui::text(name), Area::plants));
  change.acknowledged = referenceNow();
  return Outcome::done;
}

CareDriver::Outcome CareDriver::post(std::mt19937& random, const std::string& caption,
                                     const std::string& jpeg, CareChange& change) {
  VERDEO_STEP(showGrowthFeed());
  const std::string addPrefix = "Add photo of ";
  // showGrowthFeed has already seen at least one such button, so pick has something to choose.
  const TreePath add = pick(random, findAll(area(Area::plants), labelStarting(addPrefix)));
  // The plant's name is the label after the prefix, e.g. "Add photo of P4" gives "P4".
  const std::string name = add.node()["p"].value("label", "").substr(addPrefix.size());
  client_.sendEvent(*add.handler("tap"));
  const auto captionField = ui::placeholder("How's your plant doing?");
  VERDEO_STEP(waitForNode(captionField, Area::plants));

  // What the picker does with a chosen file: up it goes, then the picker's event names it.
  auto uploaded = client_.post("/picked/", jpeg);
  // An upload that fails because stopping was asked counts as interrupted.
  if (!uploaded) return stopped_() ? Outcome::interrupted : fail(uploaded.error().description);
  // Parsed without exceptions. A reply that is not JSON becomes a discarded value and fails the
  // object check below.
  const Json answer = Json::parse(*uploaded, nullptr, false);
  if (!answer.is_object() || !answer.contains("file") || !answer["file"].is_string())
    return fail("the picker's upload answered " + *uploaded);
  const auto picker = ui::kind("photopicker");
  VERDEO_STEP(waitForNode(picker, Area::plants));
  // The picker is given the file name exactly as the upload's answer gave it.
  client_.sendEvent(*findNode(area(Area::plants), picker).handler("change"),
                    Json{{"file", answer["file"]}});
  VERDEO_STEP(waitForNode(ui::label("Selected photo"), Area::plants));
  client_.sendEvent(*findNode(area(Area::plants), captionField).handler("change"), caption);
  VERDEO_STEP(waitForNode(captionField && withValue(caption), Area::plants));

  change = CareChange{};
  change.kind = CareChange::Kind::post;
  change.name = name;
  change.caption = caption;
  change.sent = referenceNow();
  VERDEO_STEP(tap(ui::kind("button") && ui::label("Post"), Area::plants));
  // The sheet closes once the post is stored, half a second after the tap.
  VERDEO_STEP(waitWithout(captionField, Area::plants));
  change.acknowledged = referenceNow();
  return Outcome::done;
}

CareDriver::Outcome CareDriver::deletePost(std::mt19937& random, CareChange& change) {
  VERDEO_STEP(showGrowthFeed());
  const auto photo = ui::kind("button") && ui::containing(ui::label("Photo"));
  const auto tiles = findAll(area(Area::plants), photo);
  // With no photos in the feed nothing is deleted, and `change` is left unfilled.
  if (tiles.empty()) return Outcome::done;
  client_.sendEvent(*pick(random, tiles).handler("tap"));
  // The plant's photos open as a sheet, and a photo's page as a sheet above that.
  const auto feed =
      ui::kind("sheet") && ui::containing(ui::kind("button") && ui::label("Add Photo"));
  VERDEO_STEP(waitForNode(feed, Area::plants));
  // Cells are searched inside the sheet only, not among the feed's tiles behind it.
  const auto cells = findAll(findNode(area(Area::plants), feed).node(), photo);
  if (cells.empty()) return fail("the plant's photos show none");
  client_.sendEvent(*pick(random, cells).handler("tap"));
  const auto deleteButton = ui::kind("button") && ui::label("Delete Photo");
  VERDEO_STEP(waitForNode(deleteButton, Area::plants));
  // The photo's page is the sheet presented last, so the last in the tree's order.
  const auto sheets = findAll(area(Area::plants), ui::kind("sheet"));
  // The caption identifies the deleted post in the recorded change.
  const TreePath caption = findNode(sheets.back().node(), textMatching(kCaption));
  if (!caption) return fail("a photo's page without a caption of this driver");

  change = CareChange{};
  change.kind = CareChange::Kind::deletePost;
  change.caption = caption.node()["p"].value("text", "");
  VERDEO_STEP(tap(deleteButton, Area::plants));
  // sent is taken after the Delete tap but before the alert's confirmation.
  change.sent = referenceNow();
  VERDEO_STEP(answerAlert("Delete Photo", "Delete", Area::plants));
  // The photo's page closes only once the deletion is stored.
  VERDEO_STEP(waitWithout(deleteButton, Area::plants));
  change.acknowledged = referenceNow();
  // Closing the plant's photos sheet returns the plants tab to the feed for the next action.
  VERDEO_STEP(tap(ui::kind("button") && ui::containing(ui::text("Done")), Area::plants));
  return waitWithout(feed, Area::plants);
}

CareDriver::Outcome CareDriver::markDone(std::mt19937& random, CareChange& change) {
  VERDEO_STEP(selectTab(0));
  // Up to 90 turns. Each turn either advances the activities tab by a day or records one care and
  // returns.
  for (int step = 0; step < 90; ++step) {
    auto dones = findAll(area(Area::activities), ui::kind("button") && ui::label("Done"));
    if (dones.empty()) {
      // The revision read before the tap lets the wait notice the redrawn day rather than the tree
      // already shown.
      const long before = client_.revision();
      VERDEO_STEP(tap(ui::kind("button") && ui::label("Next day"), Area::activities));
      ++dayOffset_;
      VERDEO_STEP(waitFor([&] { return client_.revision() > before; }, "the next day"));
      continue;
    }
    const TreePath& done = pick(random, dones);
    const Json* row = rowOf(done);
    // The ForEach row above the button names the plant whose care this is.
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
          // Waits until no node anywhere carries this tap handler, meaning the row was rebuilt.
          return !findNode(client_.root(), ui::Matcher{"", [&](const Json& n) {
                                                         return n.contains("on") &&
                                                                n["on"].value("tap", "") ==
                                                                    *handler;
                                                       }});
        },
        "the care of " + name + " recorded"));
    change.acknowledged = referenceNow();
    // latest is shifted by the same number of days as earliest, so the window runs from sent to
    // acknowledged on the selected day.
    change.latest = *change.acknowledged + dayOffset_ * kDaySeconds;
    return Outcome::done;
  }
  // Reached only when all 90 turns found no Done button and each moved on a day.
  return fail("no plant due in the next 90 days");
}

}  // namespace verdeo
