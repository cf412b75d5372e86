#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ui/display/StaticFiles.hpp"

namespace verdeo {

// The bundle's pictures by the asset names the screens use ("monstera", "AppLogo"): the file of
// that name with the first picture extension the folder has. A name without a file is not
// found, and the display leaves the picture's place empty.
class BundleAssets {
 public:
  explicit BundleAssets(std::filesystem::path folder);

  std::optional<platform::display::HttpReply> read(std::string_view name) const;

 private:
  platform::display::StaticFiles files_;
};

}  // namespace verdeo
