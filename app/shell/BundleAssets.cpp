/*
 * Resolves an asset name by trying picture extensions in fixed order, returning the first file
 * found; "leaf" with .svg and .png gives the .svg.
 */
#include "app/shell/BundleAssets.hpp"

#include <string>

namespace verdeo {

BundleAssets::BundleAssets(std::filesystem::path folder) : files_(std::move(folder)) {}

std::optional<platform::display::HttpReply> BundleAssets::read(std::string_view name) const {
  for (const char* extension : {".svg", ".png", ".jpg", ".jpeg", ".webp"})
    if (auto reply = files_.read(std::string(name) + extension)) return reply;
  return std::nullopt;
}

}  // namespace verdeo
