#pragma once

#include <functional>
#include <vector>

namespace platform::widgetkit {

// The app's way to the home screen: asks for fresh timelines of every widget kind it ships. The
// home screen host listens; an app without a host (a test) just counts.
class WidgetCenter {
 public:
  void reloadAllTimelines();
  void onReloadAllTimelines(std::function<void()> listener);
  int reloadRequests() const { return reloadRequests_; }

 private:
  std::vector<std::function<void()>> listeners_;
  int reloadRequests_ = 0;
};

}  // namespace platform::widgetkit
