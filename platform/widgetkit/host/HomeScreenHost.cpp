/*
 * Hosts one app widget on the home screen by running its extension as child processes and keeping
 * the last good answer for each family. start asks once for the placeholder, then for every
 * family's timeline. firstEntry checks each answer, the entry is stored in its Slot, and a timer
 * asks again at the instant the answer's policy names. Each accepted answer calls changed, which
 * notifies the one listener that attach installs to broadcast state. Every callback checks the
 * shared alive_ flag first, so answers and timers that arrive after destruction do nothing.
 */
#include "platform/widgetkit/host/HomeScreenHost.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/display/DisplayServer.hpp"
#include "platform/widgetkit/host/ExtensionProcess.hpp"

namespace platform::widgetkit {
namespace {

// The first entry of a well-formed answer; null for anything else.
Json firstEntry(const std::optional<std::string>& output, bool wantsPolicy, Json* policyAfter) {
  if (!output) return nullptr;
  // Parsing with exceptions off gives a discarded value on bad text, which fails the object check
  // below, so output such as a crash message becomes null.
  Json answer = Json::parse(*output, nullptr, false);
  if (!answer.is_object()) return nullptr;
  auto entries = answer.find("entries");
  if (entries == answer.end() || !entries->is_array() || entries->empty()) return nullptr;
  const Json& entry = entries->front();
  if (!entry.is_object() || !entry.contains("date") || !entry["date"].is_number() ||
      !entry.contains("view") || !entry["view"].is_object())
    return nullptr;
  // Timeline answers must also carry policy.after as a number; the placeholder request passes
  // false and never reads policy.
  if (wantsPolicy) {
    auto policy = answer.find("policy");
    if (policy == answer.end() || !policy->is_object() || !policy->contains("after") ||
        !(*policy)["after"].is_number())
      return nullptr;
    *policyAfter = (*policy)["after"];
  }
  return entry;
}

// A wall-clock instant can move under a sleeping timer (the clock is set, the machine sleeps),
// so long waits are cut into pieces and the instant is checked again after each.
constexpr double kLongestWaitSeconds = 60;
// An extension whose reload instant has already passed is not asked again at once, over and over:
// the home screen waits at least this long after each answer.
constexpr double kShortestWaitSeconds = 1;

}  // namespace

HomeScreenHost::HomeScreenHost(boost::asio::io_context& io, const Clock& clock,
                               std::filesystem::path dataDirectory, HostedWidget widget,
                               std::chrono::milliseconds answerLimit)
    : io_(io),
      clock_(clock),
      dataDirectory_(std::move(dataDirectory)),
      widget_(std::move(widget)),
      answerLimit_(answerLimit) {
  // One slot per listed family, in list order; state() reports widgets in this same order.
  for (WidgetFamily family : widget_.families)
    slots_.push_back(Slot{.family = family, .entry = nullptr, .timer = nullptr});
}

// Each callback holds its own copy of alive_, so clearing it here makes any later answer or timer
// return without touching this object.
HomeScreenHost::~HomeScreenHost() {
  *alive_ = false;
}

void HomeScreenHost::start() {
  runExtensionProcess(io_, widget_.extension,
                      {"--data-dir", dataDirectory_.string(), "placeholder"}, answerLimit_,
                      [this, alive = alive_](std::optional<std::string> output) {
                        if (!*alive) return;
                        Json ignored;
                        // A rejected placeholder leaves placeholder_ as it was, null if none ever
                        // came; it is asked only once.
                        if (Json entry = firstEntry(output, false, &ignored); !entry.is_null()) {
                          placeholder_ = std::move(entry);
                          changed();
                        }
                      });
  reloadAllTimelines();
}

void HomeScreenHost::reloadAllTimelines() {
  for (Slot& slot : slots_) requestTimeline(slot);
}

void HomeScreenHost::requestTimeline(Slot& slot) {
  // One child per family at a time; a request made meanwhile runs once the child has answered,
  // so the newest snapshot is always read.
  if (slot.running) {
    // The running child's answer restarts the request, so any number of requests made meanwhile
    // collapse into one.
    slot.pending = true;
    return;
  }
  slot.running = true;
  slot.pending = false;
  runExtensionProcess(io_, widget_.extension,
                      {"--data-dir", dataDirectory_.string(), "timeline", "--family",
                       std::string(name(slot.family))},
                      answerLimit_,
                      [this, alive = alive_, &slot](std::optional<std::string> output) {
                        if (*alive) timelineAnswered(slot, output);
                      });
}

void HomeScreenHost::timelineAnswered(Slot& slot, const std::optional<std::string>& output) {
  // Cleared before the pending check below so that requestTimeline can start a new child.
  slot.running = false;
  Json after;
  // On a rejected answer the old entry stays and no reload is scheduled, so this family is asked
  // again only through reloadAllTimelines or an earlier timer.
  if (Json entry = firstEntry(output, true, &after); !entry.is_null()) {
    slot.entry = std::move(entry);
    const Date soonest = clock_.now().addingSeconds(kShortestWaitSeconds);
    // The instant is never sooner than a second from now: after = 0 gives now + 1 s, while an
    // instant 1.5 s ahead is used as is.
    scheduleReload(slot, std::max(Date::fromReferenceSeconds(after.get<double>()), soonest));
    changed();
  }
  if (slot.pending) requestTimeline(slot);
}

void HomeScreenHost::scheduleReload(Slot& slot, Date after) {
  // setting a new expiry on the reused timer cancels its earlier wait, whose handler then gets an
  // error and returns.
  if (!slot.timer) slot.timer = std::make_unique<boost::asio::steady_timer>(io_);
  // Negative waits become 0 and long ones 60 s; for after = 1e12 the timer wakes every minute,
  // rechecks and waits again.
  const double wait = std::clamp(after.secondsSince(clock_.now()), 0.0, kLongestWaitSeconds);
  // Rounded up, so 1.2344 s waits 1235 ms and the timer does not wake just short of the instant.
  slot.timer->expires_after(std::chrono::milliseconds(static_cast<long>(std::ceil(wait * 1000))));
  slot.timer->async_wait([this, alive = alive_, &slot, after](boost::system::error_code error) {
    if (error || !*alive) return;
    if (clock_.now() >= after)
      requestTimeline(slot);
    else
      scheduleReload(slot, after);
  });
}

void HomeScreenHost::changed() {
  ++revision_;
  if (listener_) listener_();
}

Json HomeScreenHost::state() const {
  Json widgets = Json::array();
  for (const Slot& slot : slots_) {
    const WidgetSize box = size(slot.family);
    widgets.push_back({{"family", name(slot.family)},
                       {"width", box.width},
                       {"height", box.height},
                       {"entry", slot.entry}});
  }
  return {{"kind", widget_.kind},
          {"appName", widget_.appName},
          {"appIcon", widget_.appIconAsset},
          {"displayName", widget_.displayName},
          {"description", widget_.description},
          {"revision", revision_},
          {"placeholder", placeholder_},
          {"widgets", std::move(widgets)}};
}

void HomeScreenHost::attach(display::DisplayServer& server) {
  server.addRoute(
      "/widgetkit/state",
      [this](const display::RouteRequest& request) -> std::optional<display::HttpReply> {
        if (request.method != "GET" || !request.path.empty()) return std::nullopt;
        // The replace handler substitutes invalid UTF-8 from extension output instead of throwing.
        return display::HttpReply{state().dump(-1, ' ', false, Json::error_handler_t::replace),
                                  "application/json"};
      });
  // onChange keeps a single listener, so this replaces any set earlier.
  onChange([this, &server] { server.broadcast({{"type", "widgets"}, {"state", state()}}); });
}

}  // namespace platform::widgetkit
