#pragma once

#include <filesystem>

#include "app/reminders/NotificationManager.hpp"
#include "app/shell/base/AppEntryManager.hpp"
#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/photos/DecodeCheckCache.hpp"
#include "platform/photos/ThumbnailCache.hpp"
#include "platform/store/ModelContext.hpp"
#include "platform/ui/Environment.hpp"
#include "platform/widgetkit/WidgetCenter.hpp"

namespace verdeo {

// What the app entry hands every screen: the platform's environment and the app's services, all
// owned by the entry for the life of the process.
struct AppEnvironment : platform::ui::Environment {
  platform::store::ModelContext& modelContext;
  platform::NotificationCenter& notificationCenter;
  platform::UserDefaults& standardDefaults;
  const platform::Bundle& bundle;
  AppEntryManager& appEntryManager;
  // Whether a stored photo decodes, asked once per photo version.
  platform::photos::DecodeCheckCache& photoChecks;
  // Each plant's repeating care reminder.
  NotificationManager& notificationManager;
  // The device's data folder, from which the app group's shared defaults are opened.
  const std::filesystem::path& dataDirectory;
  // Reload requests for the home screen's widgets.
  platform::widgetkit::WidgetCenter& widgetCenter;
  // Square thumbnails of the growth photos, kept beside the store.
  platform::photos::ThumbnailCache& thumbnails;
};

}  // namespace verdeo
