#pragma once

#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/AnyScreen.hpp"

namespace verdeo {

// The pages the settings screen pushes onto the stack that holds it.
enum class SettingsRoute { notificationSettings };

platform::ui::AnyScreen settingsDestination(SettingsRoute route, const AppEnvironment& environment);

}  // namespace verdeo
