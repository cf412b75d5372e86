#pragma once

#include "platform/notifications/UserNotificationCenter.hpp"
#include "platform/ui/SystemLayer.hpp"

namespace verdeo {

// Puts the device's notification permission for Verdeo on the platform's own layer: the question
// asked while it is undecided, and the settings page where the person allows or denies it later.
void showNotificationPermissionOn(platform::ui::SystemLayer& layer,
                                  platform::UserNotificationCenter& center);

}  // namespace verdeo
