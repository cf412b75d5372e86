#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/widgetkit/WidgetFamily.hpp"

namespace platform::display {
class DisplayServer;
}

namespace platform::widgetkit {

// The widget an app ships, and what the home screen shows of the app and of the widget in its
// gallery.
struct HostedWidget {
  std::filesystem::path extension;
  std::string kind;
  std::string appName{};
  std::string appIconAsset{};  // a bundle asset's name, served at /asset/<name>
  std::string displayName{};
  std::string description{};
  std::vector<WidgetFamily> families = {WidgetFamily::systemSmall, WidgetFamily::systemMedium};
};

// The home screen: shows an app's widget in each family and the gallery's placeholder. It runs
// the extension once per request (placeholder once, then a timeline per family), asks again at
// the instant each timeline names and at once when the app asks to reload all timelines. An
// answer that does not come in time, a crash or output that is no timeline keeps the last good
// entry. Everything runs on the io_context; the children's output is read asynchronously.
class HomeScreenHost {
 public:
  HomeScreenHost(boost::asio::io_context& io, const Clock& clock,
                 std::filesystem::path dataDirectory, HostedWidget widget,
                 std::chrono::milliseconds answerLimit = std::chrono::seconds(5));
  ~HomeScreenHost();
  HomeScreenHost(const HomeScreenHost&) = delete;
  HomeScreenHost& operator=(const HomeScreenHost&) = delete;

  void start();
  void reloadAllTimelines();

  // {"kind", "appName", "appIcon", "displayName", "description", "revision",
  //  "placeholder": entry or null, "widgets": [{"family", "width", "height", "entry": entry or
  //  null}]}
  Json state() const;
  // Called after every change of state().
  void onChange(std::function<void()> listener) { listener_ = std::move(listener); }

  // Serves the home screen at /home on `server`: the page, /widgetkit/state, and a message
  // {"type": "widgets", "state": ...} to every display whenever the state changes.
  void attach(display::DisplayServer& server);

 private:
  struct Slot {
    WidgetFamily family;
    Json entry;  // null until the first good answer
    bool running = false;
    bool pending = false;
    std::unique_ptr<boost::asio::steady_timer> timer;
  };
  void requestTimeline(Slot& slot);
  void timelineAnswered(Slot& slot, const std::optional<std::string>& output);
  void scheduleReload(Slot& slot, Date after);
  void changed();

  boost::asio::io_context& io_;
  const Clock& clock_;
  std::filesystem::path dataDirectory_;
  HostedWidget widget_;
  std::chrono::milliseconds answerLimit_;
  Json placeholder_;
  std::vector<Slot> slots_;
  int revision_ = 0;
  std::function<void()> listener_;
  // Answers of children that finish after the host is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::widgetkit
