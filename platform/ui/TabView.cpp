/*
 * Builds a tab bar node with one page per tab; only the selected tab's content function is called,
 * and the other pages are keptView() placeholders. A select handler validates the index the
 * display sends and writes the binding only when it changes. For example, with two tabs the count
 * is 2, so an index of 2 or -1 is refused, and choosing the tab already shown leaves the binding
 * unset.
 */
#include "platform/ui/TabView.hpp"

namespace platform::ui {

View TabView(Binding<int> selection, std::vector<Tab> tabs, Color accent) {
  std::vector<View> pages;
  Json list = Json::array();
  const int selected = selection.get();
  for (Tab& tab : tabs) {
    list.push_back({{"title", tab.title}, {"symbol", tab.symbol}});
    // The page's index is read before the push, so it equals this tab's position. A selected tab
    // with no content function also gets a placeholder.
    pages.push_back(int(pages.size()) == selected && tab.content ? tab.content() : keptView());
  }
  const int count = int(pages.size());
  View v = makeNode(NodeType::tabview, std::move(pages));
  Node& n = v.mutableNode();
  n.props.emplace_back(Prop::selection, double(selected));
  n.props.emplace_back(Prop::accent, accent);
  n.props.emplace_back(Prop::tabs, std::move(list));
  n.handlers.push_back({EventKind::select, 0, [selection, count](const Json& value) {
                          // Returns false for a value that is not an integer or is out of range,
                          // leaving the selection as it was.
                          if (!value.is_number_integer()) return false;
                          const auto index = value.get<std::int64_t>();
                          if (index < 0 || index >= count) return false;
                          // Skipping an unchanged index keeps the binding's setter, and anything
                          // it does, from running when the shown tab is chosen again.
                          if (index != selection.get()) selection.set(int(index));
                          return true;
                        }});
  return v;
}

}  // namespace platform::ui
