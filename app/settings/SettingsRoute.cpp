/*
 * Maps a settings route to the screen pushed for it; notificationSettings builds a
 * NotificationSettingsView over the shared environment.
 */
#include "app/settings/SettingsRoute.hpp"

#include "app/settings/NotificationSettingsView.hpp"

namespace verdeo {

platform::ui::AnyScreen settingsDestination(SettingsRoute route,
                                            const AppEnvironment& environment) {
  switch (route) {
    case SettingsRoute::notificationSettings:
      return platform::ui::AnyScreen::make<NotificationSettingsView>(environment);
  }
  return {};
}

}  // namespace verdeo
