/*
 * Turns a root view and the pushed pages into one navstack node. Each entry that is not a kept
 * placeholder is wrapped in a page node carrying the title, title mode, back button and toolbar
 * items taken from its content's page extras. A single pop handler on the stack checks the depth
 * the display asks for before passing it on.
 */
#include "platform/ui/NavigationStack.hpp"

namespace platform::ui {
namespace {

View page(View content, bool backButton) {
  // The page info is read before the content is moved into the node. Content without extras gets
  // no info, and so an empty title, large mode and no toolbar.
  std::shared_ptr<const PageInfo> info =
      content.node().extras ? content.node().extras->page : nullptr;
  View v = makeNode(NodeType::page, {std::move(content)});
  Node& n = v.mutableNode();
  // A missing info and an unset title both give the empty string, so every page node carries a
  // title prop.
  const std::string title = info && info->title ? *info->title : std::string();
  n.props.emplace_back(Prop::title, title);
  // Pages with a title show it large unless asked otherwise, as the platform's stacks do.
  const TitleDisplayMode mode = info ? info->mode : TitleDisplayMode::automatic;
  n.props.emplace_back(Prop::titleMode,
                       std::string_view(mode == TitleDisplayMode::inline_ ? "inline" : "large"));
  n.props.emplace_back(Prop::backButton, backButton);
  if (info && !info->leading.empty()) n.props.emplace_back(Prop::leading, info->leading);
  if (info && !info->trailing.empty()) n.props.emplace_back(Prop::trailing, info->trailing);
  if (info && info->search) n.props.emplace_back(Prop::search, std::vector<View>{*info->search});
  return v;
}

}  // namespace

View navigationStackNode(View root, std::vector<NavigationPage> pushed,
                         std::function<void(std::size_t depth)> pop) {
  std::vector<View> pages;
  pages.reserve(pushed.size() + 1);
  // A kept view is passed through as it is, without a page node, so it carries no page props; the
  // id added below still reaches it.
  auto shown = [](View content, bool backButton) {
    return content.type() == NodeType::kept ? std::move(content)
                                            : page(std::move(content), backButton);
  };
  pages.push_back(shown(std::move(root), false));
  for (NavigationPage& p : pushed)
    pages.push_back(shown(std::move(p.content), true).id("p" + std::to_string(p.serial)));
  View v = makeNode(NodeType::navstack, std::move(pages));
  // The handler copies this count, so a request is judged against the tree it was built with.
  const std::size_t depth = pushed.size();
  v.mutableNode().handlers.push_back({EventKind::pop, 0, [depth, pop](const Json& value) {
                                        if (!value.is_number_integer()) return false;
                                        const auto to = value.get<std::int64_t>();
                                        // Only a smaller depth is accepted. With 3 pushed pages, 0
                                        // to 2 reach pop, while 3 or -1 return false and the
                                        // runtime logs the event as a wrong value.
                                        if (to < 0 || std::size_t(to) >= depth) return false;
                                        pop(std::size_t(to));
                                        return true;
                                      }});
  return v;
}

}  // namespace platform::ui
