/*
 * Connects the notification center to the platform layer in both directions. The center's
 * authorization prompt is answered by the layer's permission question. The layer's settings page
 * reads the center's mayNotify and writes a new status when the person toggles it.
 */
#include "app/reminders/NotificationPermissionUI.hpp"

#include "platform/foundation/Log.hpp"

namespace verdeo {

void showNotificationPermissionOn(platform::ui::SystemLayer& layer,
                                  platform::UserNotificationCenter& center) {
  center.setAuthorizationPrompt(
      [&layer](auto answer) { layer.askNotificationPermission("Verdeo", std::move(answer)); });
  // Both closures capture the center by reference, so it must outlive the layer's use of them.
  layer.setAppSettings({"Verdeo", [&center] { return center.mayNotify(); },
                        [&center](bool allowed) {
                          using platform::AuthorizationStatus;
                          auto kept = center.setAuthorizationStatus(
                              allowed ? AuthorizationStatus::authorized
                                      : AuthorizationStatus::denied);
                          // A status that cannot be kept is only logged; nothing here reverts the
                          // toggle.
                          if (!kept)
                            platform::logLine("Cannot keep the notification permission: " +
                                              kept.error().description);
                        }});
}

}  // namespace verdeo
