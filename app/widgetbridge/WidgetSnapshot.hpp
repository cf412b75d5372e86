#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/widgetkit/WidgetCenter.hpp"

namespace verdeo {

class Plant;

// Replaces the widget's snapshot with every plant given, in that order, under "widgetPlants" in
// the app group's shared defaults of `dataDirectory`, then asks the home screen to reload every
// widget. Writes its progress to the log; a domain that cannot be opened, an encoding or a write
// that fails leaves the previous snapshot and requests no reload.
void writeWidgetSnapshot(std::span<const std::shared_ptr<Plant>> plants,
                         const std::filesystem::path& dataDirectory,
                         platform::widgetkit::WidgetCenter& widgetCenter);

}  // namespace verdeo
