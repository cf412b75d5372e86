#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/foundation/StringHash.hpp"
#include "platform/ui/View.hpp"

namespace platform::ui {

namespace detail {
// Counts the trees the runtime has begun to build; views built outside one share the last count.
std::uint64_t currentBuild();
}  // namespace detail

// The views of a long list's rows, each kept by its key with the inputs it was built from, and
// built again only when those differ. A row that stayed as it was costs a lookup instead of a
// build, and, being the very same node as in the last tree, the writer sends its text again
// without walking it. `Inputs` holds everything the row shows (equality-comparable); what a row's
// handlers capture must be reachable from its key, as a record is from its id. A row is let go
// once it was not asked for in the last few trees that asked for any, so rows filtered out for a
// moment come back as they were.
template <class Inputs>
class RowViews {
 public:
  RowViews() = default;
  RowViews(const RowViews&) = delete;
  RowViews& operator=(const RowViews&) = delete;

  // The row with `key` built by `build()` from `inputs`, with `key` as its id; the view kept from
  // an earlier tree when it was built from equal inputs.
  template <class Build>
  View operator()(std::string_view key, const Inputs& inputs, Build&& build) const {
    const std::uint64_t tree = detail::currentBuild();
    if (tree != trees_[0]) {
      // trees_ holds the last trees that asked, newest first.
      std::move_backward(trees_.begin(), trees_.end() - 1, trees_.end());
      trees_[0] = tree;
      std::erase_if(rows_, [this](const auto& row) { return row.second.tree < trees_.back(); });
    }
    auto found = rows_.find(key);
    if (found != rows_.end() && found->second.inputs == inputs) {
      found->second.tree = tree;
      return found->second.view;
    }
    View view = std::forward<Build>(build)().id(std::string(key)).remembered();
    if (found != rows_.end())
      found->second = {inputs, view, tree};
    else
      rows_.emplace(std::string(key), Row{inputs, view, tree});
    return view;
  }

  std::size_t size() const { return rows_.size(); }

 private:
  struct Row {
    Inputs inputs;
    View view;
    std::uint64_t tree;
  };
  mutable std::unordered_map<std::string, Row, StringHash, std::equal_to<>> rows_;
  mutable std::array<std::uint64_t, 8> trees_{};
};

}  // namespace platform::ui
