#pragma once

#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/ScreenScope.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One row that leads to the platform's settings page for Verdeo, where the person allows or
// denies notifications. It neither asks for the permission nor shows it.
class NotificationSettingsView {
 public:
  explicit NotificationSettingsView(const AppEnvironment& environment);
  NotificationSettingsView(const NotificationSettingsView&) = delete;
  NotificationSettingsView& operator=(const NotificationSettingsView&) = delete;

  platform::ui::View body() const;

 private:
  void openPermissions();

  const AppEnvironment& env_;
  platform::ui::ScreenScope scope_;
};

}  // namespace verdeo
