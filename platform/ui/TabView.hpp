#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/View.hpp"

namespace platform::ui {

struct Tab {
  std::string title{};
  std::string symbol{};
  std::function<View()> content{};
};

// A tab bar over one page per tab. Choosing the tab already shown changes nothing. Only the
// selected tab's content is built; the display keeps what it last drew of the others.
View TabView(Binding<int> selection, std::vector<Tab> tabs, Color accent);

}  // namespace platform::ui
