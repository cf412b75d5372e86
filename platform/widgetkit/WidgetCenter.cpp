/*
 * Counts every request to reload all widget timelines and calls each registered listener, in
 * registration order, synchronously.
 */
#include "platform/widgetkit/WidgetCenter.hpp"

namespace platform::widgetkit {

void WidgetCenter::reloadAllTimelines() {
  ++reloadRequests_;
  for (const auto& listener : listeners_) listener();
}

void WidgetCenter::onReloadAllTimelines(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

}  // namespace platform::widgetkit
