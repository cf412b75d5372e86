/*
 * Builds the layout containers as nodes. Stacks and grids share one helper that sends spacing, as
 * null when unset so the display uses its default, and the alignment's name. The grid adds a JSON
 * list of column descriptions, the scroll view sets its own flex, and lists and sections carry
 * style and header props.
 */
#include "platform/ui/Layout.hpp"

namespace platform::ui {
namespace {

View stack(NodeType type, const char* alignment, std::optional<double> spacing,
           std::vector<View> children) {
  View v = makeNode(type, std::move(children));
  Node& n = v.mutableNode();
  // Room is reserved for exactly the two props added below: spacing and alignment.
  n.props.reserve(2);
  // Unset spacing is sent as null rather than omitted.
  if (spacing)
    n.props.emplace_back(Prop::spacing, *spacing);
  else
    n.props.emplace_back(Prop::spacing, std::monostate{});
  n.props.emplace_back(Prop::alignment, std::string_view(alignment));
  return v;
}

}  // namespace

View VStack(std::vector<View> children) {
  // Empty options mean centre alignment and the platform's spacing.
  return VStack({}, std::move(children));
}
View VStack(VStackOptions o, std::vector<View> children) {
  return stack(NodeType::vstack, name(o.alignment), o.spacing, std::move(children));
}
View HStack(std::vector<View> children) {
  return HStack({}, std::move(children));
}
View HStack(HStackOptions o, std::vector<View> children) {
  return stack(NodeType::hstack, name(o.alignment), o.spacing, std::move(children));
}
View ZStack(std::vector<View> children) {
  return ZStack({}, std::move(children));
}
View ZStack(ZStackOptions o, std::vector<View> children) {
  // A ZStack carries no spacing, only an alignment.
  View v = makeNode(NodeType::zstack, std::move(children));
  v.mutableNode().props.emplace_back(Prop::alignment, std::string_view(name(o.alignment)));
  return v;
}
View LazyVStack(VStackOptions o, std::vector<View> children) {
  return stack(NodeType::lazyvstack, name(o.alignment), o.spacing, std::move(children));
}
View LazyHStack(HStackOptions o, std::vector<View> children) {
  return stack(NodeType::lazyhstack, name(o.alignment), o.spacing, std::move(children));
}

View LazyVGrid(std::vector<GridItem> columns, GridOptions o, std::vector<View> children) {
  // Built through the stack helper, so the options' spacing becomes the spacing between rows.
  // GridItem::flexible() becomes {"min":10,"max":"infinity","spacing":null}: an infinite maximum
  // goes out as a string, because a JSON number cannot hold infinity.
  View v = stack(NodeType::grid, name(o.alignment), o.spacing, std::move(children));
  Json list = Json::array();
  for (const GridItem& column : columns) {
    Json entry = {{"min", column.minimum}};
    entry["max"] = column.maximum == infinity ? Json("infinity") : Json(column.maximum);
    entry["spacing"] = column.spacing ? Json(*column.spacing) : Json();
    list.push_back(std::move(entry));
  }
  v.mutableNode().props.emplace_back(Prop::columns, std::move(list));
  return v;
}

View Spacer(std::optional<double> minLength) {
  View v = makeNode(NodeType::spacer);
  // Without a minimum length, the spacer carries no props.
  if (minLength) v.mutableNode().props.emplace_back(Prop::minLength, *minLength);
  return v;
}

View EmptyView() {
  // A default-constructed View; no node is made here.
  return View();
}

View ScrollView(View content) {
  return ScrollView({}, std::move(content));
}
View ScrollView(ScrollOptions o, View content) {
  View v = makeNode(NodeType::scroll, {std::move(content)});
  Node& n = v.mutableNode();
  n.props.emplace_back(Prop::axis,
                       std::string_view(o.axis == Axis::vertical ? "vertical" : "horizontal"));
  n.props.emplace_back(Prop::indicators, o.showsIndicators);
  // A vertical scroll area takes all the room it is offered; a horizontal one only the width.
  n.flex = o.axis == Axis::vertical ? Flex::hv : Flex::h;
  return v;
}

View List(ListOptions o, std::vector<View> sections) {
  View v = makeNode(NodeType::list, std::move(sections));
  Node& n = v.mutableNode();
  // Only plain maps to "plain"; any other style is sent as "insetGrouped".
  n.props.emplace_back(Prop::style,
                       std::string_view(o.style == ListStyle::plain ? "plain" : "insetGrouped"));
  if (o.hideBackground) n.props.emplace_back(Prop::hideBackground, true);
  // A top margin of zero or less sends no prop.
  if (o.topMargin > 0) n.props.emplace_back(Prop::top, o.topMargin);
  return v;
}

View Section(std::optional<std::string> header, std::vector<View> rows) {
  View v = makeNode(NodeType::section, std::move(rows));
  // A missing header is sent as null rather than left out.
  if (header)
    v.mutableNode().props.emplace_back(Prop::header, std::move(*header));
  else
    v.mutableNode().props.emplace_back(Prop::header, std::monostate{});
  return v;
}

}  // namespace platform::ui
