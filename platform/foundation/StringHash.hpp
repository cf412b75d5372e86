#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform {

// Hashes strings by view, so that a map keyed by std::string (with std::equal_to<>) is searched
// with a string_view without copying it.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

}  // namespace platform
