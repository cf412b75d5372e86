/*
 * Builds immutable view trees: each `View` holds a shared `Node` whose type, props, style,
 * handlers and optional extras describe one element, and every modifier either edits that node in
 * place (copying it first if anything else still holds it) or wraps it in a new parent node.
 * `makeNode` is the one place children are attached: it flattens fragment children, records which
 * caller slot each flattened child came from, and works out how the new node stretches from its
 * children. Page details (title, toolbar, search field) and the dismiss flag are carried up
 * through each wrapper, so they stay on the outermost node. The `detail` functions keep a
 * per-thread depth and a count of outermost builds, so code elsewhere can tell whether a view body
 * is being built.
 */
#include "platform/ui/View.hpp"

#include <algorithm>
#include <cctype>

#include "platform/foundation/Log.hpp"

namespace platform::ui {

namespace detail {
namespace {
// Depth of nested `beginBuilding` calls on this thread; above zero means a view body is being
// built. Each `beginBuilding` must be paired with an `endBuilding`, or every later build on the
// thread counts as nested.
thread_local int buildingDepth = 0;
// Counts outermost builds only: nested begins leave it alone, so every view built inside one outer
// build sees the same number.
thread_local std::uint64_t builds = 0;
}  // namespace
bool isBuildingView() {
  return buildingDepth > 0;
}
std::uint64_t currentBuild() {
  return builds;
}
void reportWriteWhileBuilding() {
  logLine("Ignored a binding write made while a view was being built");
}
void beginBuilding() {
  // Only the step from depth 0 to 1 starts a new build. Begin, begin, end, end raises `builds` by
  // one, not two.
  if (buildingDepth++ == 0) ++builds;
}
void endBuilding() {
  --buildingDepth;
}
}  // namespace detail

const char* name(NodeType type) {
  // Indexed by the numeric value of `NodeType`, so the entries must stay in the enum's declaration
  // order and count. A value past the end reads outside the array.
  static constexpr const char* names[] = {
      "vstack",     "hstack",     "zstack",      "lazyvstack",  "lazyhstack", "grid",
      "spacer",     "empty",      "text",        "symbol",      "image",      "color",
      "gradient",   "shape",      "particles",   "divider",     "progress",   "scroll",
      "list",       "section",    "padding",     "frame",       "background", "overlay",
      "clip",       "opacity",    "offset",      "safearea",    "button",     "toggle",
      "textfield",  "texteditor", "searchfield", "datepicker",  "picker",     "menu",
      "link",       "tabview",    "navstack",    "page",        "sheet",      "alert",
      "transition", "animated",   "presenting",  "photopicker", "kept",       "fragment"};
  return names[std::size_t(type)];
}

const char* name(Prop prop) {
  // Same rule as the node names: indexed by `Prop`'s numeric value, so the order must match the
  // enum exactly.
  static constexpr const char* names[] = {"text",
                                          "name",
                                          "src",
                                          "resizable",
                                          "contentMode",
                                          "template",
                                          "color",
                                          "gradient",
                                          "shape",
                                          "radius",
                                          "corners",
                                          "continuous",
                                          "fill",
                                          "stroke",
                                          "layers",
                                          "animateTime",
                                          "style",
                                          "size",
                                          "value",
                                          "axis",
                                          "indicators",
                                          "hideBackground",
                                          "header",
                                          "top",
                                          "leading",
                                          "bottom",
                                          "trailing",
                                          "width",
                                          "height",
                                          "minWidth",
                                          "maxWidth",
                                          "minHeight",
                                          "maxHeight",
                                          "heightFraction",
                                          "aspectRatio",
                                          "alignment",
                                          "spacing",
                                          "columns",
                                          "minLength",
                                          "x",
                                          "y",
                                          "edges",
                                          "role",
                                          "disabled",
                                          "label",
                                          "isOn",
                                          "placeholder",
                                          "multiline",
                                          "minLines",
                                          "maxLines",
                                          "autocorrect",
                                          "mode",
                                          "title",
                                          "labelHidden",
                                          "options",
                                          "selection",
                                          "url",
                                          "accent",
                                          "tabs",
                                          "titleMode",
                                          "backButton",
                                          "search",
                                          "dismissDisabled",
                                          "message",
                                          "buttons",
                                          "kind",
                                          "animation",
                                          "property",
                                          "from",
                                          "to"};
  return names[std::size_t(prop)];
}

const char* name(EventKind kind) {
  switch (kind) {
    case EventKind::tap:
      return "tap";
    case EventKind::change:
      return "change";
    case EventKind::submit:
      return "submit";
    case EventKind::dismiss:
      return "dismiss";
    case EventKind::pop:
      return "pop";
    case EventKind::select:
      return "select";
    case EventKind::button:
      return "button";
  }
  // Reached only for a value outside the listed enumerators, which is named "tap".
  return "tap";
}

// Linear search over the small prop list; returns null when the prop was never set, so callers
// must check before dereferencing.
const PropValue* Node::prop(Prop p) const {
  for (const auto& [key, value] : props)
    if (key == p) return &value;
  return nullptr;
}

// Replaces an existing entry so a prop appears at most once. Code that appends to `props` directly
// instead can leave duplicates, and `prop` then returns the first one.
void Node::set(Prop p, PropValue value) {
  for (auto& [key, existing] : props)
    if (key == p) {
      existing = std::move(value);
      return;
    }
  props.emplace_back(p, std::move(value));
}

// Copy-on-write for extras: a copied `Node` shares its extras pointer with the original, so a
// shared block is cloned before the caller writes to it. Without this, adding `onAppear` to a copy
// would also change the original view.
NodeExtras& Node::mutableExtras() {
  if (!extras)
    extras = std::make_shared<NodeExtras>();
  else if (extras.use_count() > 1)
    extras = std::make_shared<NodeExtras>(*extras);
  return *extras;
}

namespace {

// How a child's flexibility counts for the container: a spacer or divider stretches along the
// stack's own axis (spacer) or across it (divider), never both.
Flex childFlex(NodeType container, const View& child) {
  // Example: a spacer inside a vstack gives `Flex::v` and inside an hstack `Flex::h`; in any other
  // container it gives both. A divider inside an hstack is a vertical line, so it stretches
  // vertically, and everywhere else it stretches horizontally.
  const NodeType t = child.type();
  const bool vertical = container == NodeType::vstack || container == NodeType::lazyvstack;
  const bool horizontal = container == NodeType::hstack || container == NodeType::lazyhstack;
  if (t == NodeType::spacer) return vertical ? Flex::v : horizontal ? Flex::h : Flex::hv;
  if (t == NodeType::divider) return horizontal ? Flex::v : Flex::h;
  return child.flex();
}

std::shared_ptr<Node> emptyNode() {
  // One shared empty node for all default-constructed views. Because this static always holds a
  // reference, `use_count` is at least 2, so `mutableNode` on a default `View` always clones it
  // and never edits this one.
  static const std::shared_ptr<Node> node = [] {
    auto n = std::make_shared<Node>();
    n->type = NodeType::empty;
    return n;
  }();
  return node;
}

}  // namespace

// Leaf kinds that fill whatever they are given return a fixed value. Background, overlay and
// presenting size to their first child, the content, so a large background does not make small
// content stretch. Every other container is the union of its children's flex, and a grid always
// stretches horizontally.
Flex containerFlex(NodeType type, const std::vector<View>& children) {
  switch (type) {
    case NodeType::spacer:
    case NodeType::color:
    case NodeType::gradient:
    case NodeType::shape:
    case NodeType::particles:
    case NodeType::list:
    case NodeType::texteditor:
    case NodeType::tabview:
    case NodeType::navstack:
    case NodeType::page:
    case NodeType::kept:
      return Flex::hv;
    case NodeType::divider:
    case NodeType::textfield:
    case NodeType::searchfield:
    case NodeType::toggle:
      return Flex::h;
    case NodeType::background:
    case NodeType::overlay:
    case NodeType::presenting:
      return children.empty() ? Flex::none : children.front().flex();
    default:
      break;
  }
  // Example: a vstack holding a text (none) and a spacer (v) comes out as `Flex::v`; an hstack
  // holding a text field (h) and a spacer (h) comes out as `Flex::h`.
  Flex flex = type == NodeType::grid ? Flex::h : Flex::none;
  for (const View& child : children) flex = flex | childFlex(type, child);
  return flex;
}

// A `kept` node has no children and stretches both ways, according to `containerFlex`.
View keptView() {
  return makeNode(NodeType::kept);
}

View makeNode(NodeType type, std::vector<View> children) {
  auto node = std::make_shared<Node>();
  node->type = type;
  // Fragments are spliced into the parent instead of staying nodes of their own. The scan comes
  // first so that the common case, with no fragment, keeps the vector as it is and allocates no
  // extras.
  const bool hasFragment = std::any_of(children.begin(), children.end(), [](const View& v) {
    return v.type() == NodeType::fragment;
  });
  if (hasFragment) {
    std::vector<View> flat;
    std::vector<std::uint32_t> slots;
    // `slots[i]` is the caller's index for flattened child `i`. Example: children [A, fragment{B,
    // C}, D] become [A, B, C, D] with slots [0, 1, 1, 2]. Slots exist only when a fragment was
    // present.
    for (std::uint32_t slot = 0; slot < children.size(); ++slot) {
      View& child = children[slot];
      if (child.type() == NodeType::fragment) {
        for (const View& row : child.node().children) {
          flat.push_back(row);
          slots.push_back(slot);
        }
      } else {
        flat.push_back(std::move(child));
        slots.push_back(slot);
      }
    }
    children = std::move(flat);
    node->mutableExtras().slots = std::move(slots);
  }
  node->children = std::move(children);
  // Flex is computed after flattening, so the rows inside a fragment count toward the container
  // just as direct children do.
  node->flex = containerFlex(type, node->children);
  return View(std::move(node));
}

// The default view is the shared empty node, so building one allocates nothing.
View::View() : node_(emptyNode()) {}

View::View(Color color) : View(colorView(color)) {}

NodeType View::type() const {
  return node_->type;
}
Flex View::flex() const {
  return node_->flex;
}
const std::string& View::key() const {
  return node_->key;
}

// Copy-on-write: a node held by anyone else is cloned before editing, so modifiers on one copy of
// a `View` never show through another. The clone drops `remembered`, so a mark set on the shared
// original is not carried into the edited copy.
Node& View::mutableNode() {
  if (node_.use_count() > 1) {
    node_ = std::make_shared<Node>(*node_);
    node_->remembered = false;
  }
  return *node_;
}

View View::remembered() && {
  // Set after `mutableNode`, because the clone it may make clears the flag.
  mutableNode().remembered = true;
  return std::move(*this);
}

View View::wrap(NodeType type) && {
  // Page info and the dismiss flag are read before `*this` is moved into the child list. They are
  // then copied to the wrapper so that lookups on the outermost node still find a title or toolbar
  // set deeper down.
  std::shared_ptr<const PageInfo> page = node_->extras ? node_->extras->page : nullptr;
  const bool dismissDisabled = node_->extras && node_->extras->dismissDisabled;
  std::vector<View> child;
  child.reserve(1);
  child.push_back(std::move(*this));
  View wrapper = makeNode(type, std::move(child));
  if (page || dismissDisabled) {
    NodeExtras& extras = wrapper.mutableNode().mutableExtras();
    extras.page = std::move(page);
    extras.dismissDisabled = dismissDisabled;
  }
  return wrapper;
}

View View::padding(double length) && {
  return std::move(*this).padding(Edge::all, length);
}

View View::padding(Edge edges, double length) && {
  EdgeInsets insets;
  if (contains(edges, Edge::top)) insets.top = length;
  if (contains(edges, Edge::leading)) insets.leading = length;
  if (contains(edges, Edge::bottom)) insets.bottom = length;
  if (contains(edges, Edge::trailing)) insets.trailing = length;
  return std::move(*this).padding(insets);
}

View View::padding(EdgeInsets insets) && {
  // Padding around a padding that nothing else refers to is one padding of the summed insets:
  // `.padding(.horizontal, 16).padding(.vertical, 12)` is a single node.
  Node& inner = *node_;
  // Merges only when no one else holds the inner node and it has no key, handlers, style or
  // extras, so nothing can observe the change or tell the two forms apart. Its four props are in
  // the order top, leading, bottom, trailing, as written at the end of this method, which is why
  // index `i` lines up with `add[i]`. Example: horizontal 16 then vertical 12 gives top 12,
  // leading 16, bottom 12, trailing 16.
  if (inner.type == NodeType::padding && node_.use_count() == 1 && inner.key.empty() &&
      inner.handlers.empty() && inner.style.empty() && !inner.extras && inner.props.size() == 4) {
    const double add[4] = {insets.top, insets.leading, insets.bottom, insets.trailing};
    for (int i = 0; i < 4; ++i)
      if (auto* length = std::get_if<double>(&inner.props[std::size_t(i)].second))
        *length += add[i];
    return std::move(*this);
  }
  // Otherwise a new padding node is made. All four edges are always stored, with zeros included,
  // so that a later padding can merge into it.
  View v = std::move(*this).wrap(NodeType::padding);
  Node& n = v.mutableNode();
  n.props.reserve(4);
  n.props.emplace_back(Prop::top, insets.top);
  n.props.emplace_back(Prop::leading, insets.leading);
  n.props.emplace_back(Prop::bottom, insets.bottom);
  n.props.emplace_back(Prop::trailing, insets.trailing);
  return v;
}

View View::frame(const Frame& f) && {
  // Flex starts from the wrapped content. A fixed size removes the matching axis, and an infinite
  // maximum then adds it back, because the additions come after the removals. Example: width 100
  // with maxWidth infinity still stretches horizontally.
  Flex flex = node_->flex;
  if (f.width) flex = without(flex, Flex::h);
  if (f.height || f.heightFraction) flex = without(flex, Flex::v);
  if (f.maxWidth && *f.maxWidth == infinity) flex = flex | Flex::h;
  if (f.maxHeight && *f.maxHeight == infinity) flex = flex | Flex::v;
  View v = std::move(*this).wrap(NodeType::frame);
  Node& n = v.mutableNode();
  // Only the bounds the caller set become props; an unset bound leaves no entry.
  auto put = [&](Prop p, const std::optional<double>& value) {
    if (value) n.props.emplace_back(p, *value);
  };
  put(Prop::width, f.width);
  put(Prop::height, f.height);
  put(Prop::minWidth, f.minWidth);
  put(Prop::maxWidth, f.maxWidth);
  put(Prop::minHeight, f.minHeight);
  put(Prop::maxHeight, f.maxHeight);
  put(Prop::heightFraction, f.heightFraction);
  // Center is the default and is left out, so only other alignments are written.
  if (f.alignment != Alignment::center)
    n.props.emplace_back(Prop::alignment, std::string_view(name(f.alignment)));
  n.flex = flex;
  return v;
}

View View::aspectRatio(double ratio, ContentMode mode) && {
  View v = std::move(*this).wrap(NodeType::frame);
  Node& n = v.mutableNode();
  n.props.emplace_back(Prop::aspectRatio, ratio);
  n.props.emplace_back(Prop::contentMode,
                       std::string_view(mode == ContentMode::fill ? "fill" : "fit"));
  // A view that takes the width it is offered takes its height from that width, so it no longer
  // asks for all the height there is (a square grid cell in a scroll view keeps its height).
  if ((n.flex & Flex::h) == Flex::h) n.flex = without(n.flex, Flex::v);
  return v;
}

View View::background(Color color) && {
  return std::move(*this).background(colorView(color), Alignment::center);
}

View View::background(const Gradient& gradient) && {
  return std::move(*this).background(gradientView(gradient), Alignment::center);
}

// Background and overlay nodes list the content first and the decoration second. `containerFlex`
// depends on that order, since it takes the flex of the first child.
View View::background(View view, Alignment alignment) && {
  std::shared_ptr<const PageInfo> page = node_->extras ? node_->extras->page : nullptr;
  View v = makeNode(NodeType::background, {std::move(*this), std::move(view)});
  if (alignment != Alignment::center)
    v.mutableNode().props.emplace_back(Prop::alignment, std::string_view(name(alignment)));
  if (page) v.mutableNode().mutableExtras().page = std::move(page);
  return v;
}

View View::overlay(View view, Alignment alignment) && {
  std::shared_ptr<const PageInfo> page = node_->extras ? node_->extras->page : nullptr;
  View v = makeNode(NodeType::overlay, {std::move(*this), std::move(view)});
  if (alignment != Alignment::center)
    v.mutableNode().props.emplace_back(Prop::alignment, std::string_view(name(alignment)));
  if (page) v.mutableNode().mutableExtras().page = std::move(page);
  return v;
}

// The radius is written only for the kinds that use one. For per-corner shapes the selected
// corners are listed in the fixed order top-left, top-right, bottom-left, bottom-right, whatever
// order the mask was built in.
void putShapeProps(Node& n, const Shape& shape) {
  n.props.emplace_back(Prop::shape, std::string_view(name(shape.kind)));
  if (shape.kind == Shape::Kind::roundedRect || shape.kind == Shape::Kind::corners)
    n.props.emplace_back(Prop::radius, shape.radius);
  if (shape.kind == Shape::Kind::corners) {
    Json corners = Json::array();
    for (Corner c : {Corner::topLeft, Corner::topRight, Corner::bottomLeft, Corner::bottomRight})
      if (shape.cornerMask & std::uint8_t(c)) corners.push_back(name(c));
    n.props.emplace_back(Prop::corners, std::move(corners));
  }
  if (shape.style == CornerStyle::continuous) n.props.emplace_back(Prop::continuous, true);
}

View View::clipShape(const Shape& shape) && {
  View v = std::move(*this).wrap(NodeType::clip);
  putShapeProps(v.mutableNode(), shape);
  return v;
}

View View::cornerRadius(double radius) && {
  return std::move(*this).clipShape(Shape::roundedRect(radius));
}

View View::opacity(double value) && {
  View v = std::move(*this).wrap(NodeType::opacity);
  v.mutableNode().props.emplace_back(Prop::value, value);
  return v;
}

View View::offset(double x, double y) && {
  View v = std::move(*this).wrap(NodeType::offset);
  Node& n = v.mutableNode();
  n.props.emplace_back(Prop::x, x);
  n.props.emplace_back(Prop::y, y);
  return v;
}

View View::ignoresSafeArea(Edge edges) && {
  View v = std::move(*this).wrap(NodeType::safearea);
  Json list = Json::array();
  // Edges are listed in a fixed order, and only the edges that `edges` contains are included.
  for (auto [edge, label] :
       {std::pair{Edge::top, "top"}, std::pair{Edge::leading, "leading"},
        std::pair{Edge::bottom, "bottom"}, std::pair{Edge::trailing, "trailing"}})
    if (contains(edges, edge)) list.push_back(label);
  v.mutableNode().props.emplace_back(Prop::edges, std::move(list));
  return v;
}

View View::font(const Font& font) && {
  mutableNode().style.font = font;
  return std::move(*this);
}

View View::fontWeight(FontWeight weight) && {
  Node& n = mutableNode();
  // Once a font is set the weight goes into it; until then it is kept apart in the style, so
  // `fontWeight` works whether it is called before or after `font`.
  if (n.style.font)
    n.style.font->fontWeight = weight;
  else
    n.style.weight = weight;
  return std::move(*this);
}

View View::bold() && {
  return std::move(*this).fontWeight(FontWeight::bold);
}

View View::italic() && {
  mutableNode().style.italic = true;
  return std::move(*this);
}

View View::foregroundColor(Color color) && {
  mutableNode().style.color = color;
  return std::move(*this);
}

View View::tint(Color color) && {
  mutableNode().style.tint = color;
  return std::move(*this);
}

View View::lineLimit(std::optional<int> lines) && {
  // No limit is written as 0, so that it can undo a limit set further up.
  mutableNode().style.lineLimit = lines.value_or(0);
  return std::move(*this);
}

View View::multilineTextAlignment(TextAlignment alignment) && {
  mutableNode().style.textAlign = alignment;
  return std::move(*this);
}

View View::lineSpacing(double spacing) && {
  mutableNode().style.lineSpacing = spacing;
  return std::move(*this);
}

View View::preferredColorScheme(ColorScheme) && {
  mutableNode().style.dark = true;
  return std::move(*this);
}

View View::disabled(bool isDisabled) && {
  // Passing false leaves the view as it is. It does not clear a disabled state set earlier on this
  // node.
  if (!isDisabled) return std::move(*this);
  Node& n = mutableNode();
  // Buttons also get a prop, so the button itself knows it is disabled; any other node only
  // records it in its style.
  if (n.type == NodeType::button) n.set(Prop::disabled, true);
  n.style.disabled = true;
  return std::move(*this);
}

View View::listRowBackground(Color color) && {
  mutableNode().style.rowBackground = color;
  return std::move(*this);
}

View View::resizable() && {
  // The image-only modifiers below make no change to views of other types. A resizable image fills
  // what it is offered on both axes.
  if (type() != NodeType::image) return std::move(*this);
  Node& n = mutableNode();
  n.set(Prop::resizable, true);
  n.flex = Flex::hv;
  return std::move(*this);
}

View View::scaledToFill() && {
  if (type() == NodeType::image) mutableNode().set(Prop::contentMode, std::string_view("fill"));
  return std::move(*this);
}

View View::scaledToFit() && {
  if (type() == NodeType::image) mutableNode().set(Prop::contentMode, std::string_view("fit"));
  return std::move(*this);
}

View View::renderingTemplate() && {
  if (type() == NodeType::image) mutableNode().set(Prop::template_, true);
  return std::move(*this);
}

View View::fill(Color color) && {
  if (type() == NodeType::shape) mutableNode().set(Prop::fill, color);
  return std::move(*this);
}

View View::fill(const Gradient& gradient) && {
  if (type() == NodeType::shape) mutableNode().set(Prop::fill, gradient);
  return std::move(*this);
}

View View::stroke(Color color, double lineWidth, std::vector<double> dash) && {
  if (type() == NodeType::shape)
    mutableNode().set(Prop::stroke, Stroke{color, lineWidth, std::move(dash)});
  return std::move(*this);
}

View View::strokeCentred(Color color, double lineWidth) && {
  if (type() == NodeType::shape)
    mutableNode().set(Prop::stroke, Stroke{color, lineWidth, {}, true});
  return std::move(*this);
}

View View::buttonStyle(ButtonStyle style) && {
  if (type() != NodeType::button) return std::move(*this);
  // Only plain and bordered have names; any other style sets no prop, so the button keeps whatever
  // style prop it already had.
  const char* label = style == ButtonStyle::plain      ? "plain"
                      : style == ButtonStyle::bordered ? "bordered"
                                                       : nullptr;
  if (label) mutableNode().set(Prop::style, std::string_view(label));
  return std::move(*this);
}

View View::labelsHidden() && {
  Node& n = mutableNode();
  if (n.type == NodeType::datepicker) n.set(Prop::labelHidden, true);
  // The toggle's first child, its label, is replaced with the empty view, leaving only the switch.
  if (n.type == NodeType::toggle && !n.children.empty()) {
    n.children[0] = View();
    // Only the switch is left, and it keeps its own size beside a spacer.
    n.flex = Flex::none;
  }
  return std::move(*this);
}

View View::accessibilityLabel(std::string label) && {
  mutableNode().set(Prop::label, std::move(label));
  return std::move(*this);
}

View View::id(std::string key) && {
  // A kept view given its own key again stays the very same node.
  if (node_->key != key) mutableNode().key = std::move(key);
  return std::move(*this);
}

View View::onTapGesture(Action tap) && {
  // Tap handlers use index 0 and report the event as handled.
  mutableNode().handlers.push_back({EventKind::tap, 0, [tap = std::move(tap)](const Json&) {
                                      tap();
                                      return true;
                                    }});
  return std::move(*this);
}

View View::onAppear(Action appear) && {
  NodeExtras& extras = mutableNode().mutableExtras();
  // Repeated `onAppear` calls chain together and do not replace each other: the handler registered
  // first runs first. `onDisappear` below follows the same rule.
  if (extras.onAppear) {
    extras.onAppear = [first = std::move(extras.onAppear), then = std::move(appear)] {
      first();
      then();
    };
  } else {
    extras.onAppear = std::move(appear);
  }
  return std::move(*this);
}

View View::onDisappear(Action disappear) && {
  NodeExtras& extras = mutableNode().mutableExtras();
  if (extras.onDisappear) {
    extras.onDisappear = [first = std::move(extras.onDisappear), then = std::move(disappear)] {
      first();
      then();
    };
  } else {
    extras.onDisappear = std::move(disappear);
  }
  return std::move(*this);
}

namespace {
Json animationJson(const Animation& a) {
  Json j = {{"curve", name(a.curve)}, {"duration", a.duration}};
  // Response and damping are written only for the spring curve; repeat and autoreverse flags are
  // always present.
  if (a.curve == Animation::Curve::spring) {
    j["response"] = a.response;
    j["damping"] = a.damping;
  }
  j["repeat"] = a.repeats;
  j["autoreverses"] = a.autoreverses;
  return j;
}
}  // namespace

Json toJson(const Animation& animation) {
  return animationJson(animation);
}

View View::transition(Transition transition, std::optional<Animation> animation) && {
  // A transition is a wrapper node, so the content keeps its own identity and the kind and
  // optional animation live on the wrapper.
  View v = std::move(*this).wrap(NodeType::transition);
  Node& n = v.mutableNode();
  n.props.emplace_back(Prop::kind, std::string_view(name(transition)));
  if (animation) n.props.emplace_back(Prop::animation, animationJson(*animation));
  return v;
}

View View::animationTie(const Animation& animation, std::size_t value) && {
  // The animation and the value are stored as a pair in the node's extras.
  mutableNode().mutableExtras().ties.emplace_back(animation, value);
  return std::move(*this);
}

View View::repeatingAnimation(AnimatedProperty, double from, double to,
                              const Animation& animation) && {
  View v = std::move(*this).wrap(NodeType::animated);
  Node& n = v.mutableNode();
  n.props.emplace_back(Prop::property, std::string_view("opacity"));
  n.props.emplace_back(Prop::from, from);
  n.props.emplace_back(Prop::to, to);
  n.props.emplace_back(Prop::animation, animationJson(animation));
  return v;
}

namespace {
// `page` points to a shared, const `PageInfo`, so every edit copies it, or starts a fresh one, and
// swaps in the copy. Other views that share the old page stay unchanged.
PageInfo& mutablePage(View& v) {
  NodeExtras& extras = v.mutableNode().mutableExtras();
  auto page = extras.page ? std::make_shared<PageInfo>(*extras.page) : std::make_shared<PageInfo>();
  extras.page = page;
  return *page;
}
}  // namespace

ToolbarItem ToolbarItem::leading(View view) {
  // The view is held behind a shared pointer to a const `View`.
  return {Placement::leading, std::make_shared<const View>(std::move(view))};
}

ToolbarItem ToolbarItem::trailing(View view) {
  return {Placement::trailing, std::make_shared<const View>(std::move(view))};
}

View View::navigationTitle(std::string title) && {
  mutablePage(*this).title = std::move(title);
  return std::move(*this);
}

View View::navigationBarTitleDisplayMode(TitleDisplayMode mode) && {
  mutablePage(*this).mode = mode;
  return std::move(*this);
}

View View::toolbar(std::vector<ToolbarItem> items) && {
  PageInfo& page = mutablePage(*this);
  // Each item goes to the leading or trailing list by its placement, keeping the order in which
  // the items were given. Calling `toolbar` again adds to the lists and does not replace them.
  for (ToolbarItem& item : items)
    (item.placement == ToolbarItem::Placement::leading ? page.leading : page.trailing)
        .push_back(*item.content);
  return std::move(*this);
}

View SearchField(std::string placeholder, Binding<std::string> text);

View View::searchable(Binding<std::string> text, std::string prompt) && {
  // The search field is built at once from the prompt and binding, and is kept on the page for
  // whoever renders the page.
  mutablePage(*this).search = SearchField(std::move(prompt), std::move(text));
  return std::move(*this);
}

View View::interactiveDismissDisabled(bool isDisabled) && {
  mutableNode().mutableExtras().dismissDisabled = isDisabled;
  return std::move(*this);
}

namespace {
// Presentations hang off a `presenting` wrapper that is there whether or not anything is shown,
// so that showing a sheet never changes the identity of the content beneath it.
View presenting(View content, std::optional<View> presented) {
  // Page info is taken from the content before it is moved, and put on the wrapper, as `wrap`
  // does.
  std::shared_ptr<const PageInfo> page =
      content.node().extras ? content.node().extras->page : nullptr;
  std::vector<View> children{std::move(content)};
  if (presented) children.push_back(std::move(*presented));
  View v = makeNode(NodeType::presenting, std::move(children));
  if (page) v.mutableNode().mutableExtras().page = std::move(page);
  return v;
}
}  // namespace

View View::sheet(std::optional<Presentation> presentation) && {
  // With nothing to show, the content is still wrapped, so the tree keeps the same shape whether
  // or not a sheet is shown.
  if (!presentation) return presenting(std::move(*this), std::nullopt);
  View body = std::move(presentation->content);
  // The dismiss flag is read from the sheet's own content, where `interactiveDismissDisabled` was
  // applied, and becomes a prop on the sheet node.
  const bool dismissDisabled = body.node().extras && body.node().extras->dismissDisabled;
  View sheetNode = makeNode(NodeType::sheet, {std::move(body)});
  Node& n = sheetNode.mutableNode();
  if (dismissDisabled) n.props.emplace_back(Prop::dismissDisabled, true);
  // A sheet that may not be swiped away offers no dismiss handler, so a stray event cannot close
  // it.
  if (!dismissDisabled && presentation->dismiss)
    n.handlers.push_back({EventKind::dismiss, 0, [dismiss = presentation->dismiss](const Json&) {
                            dismiss();
                            return true;
                          }});
  return presenting(std::move(*this), std::move(sheetNode));
}

View View::alert(std::string title, Binding<bool> isPresented, std::vector<AlertButton> buttons,
                 std::string message) && {
  // The binding is read once, while the view is built; when it is false, only the empty wrapper is
  // produced.
  if (!isPresented.get()) return presenting(std::move(*this), std::nullopt);
  // An alert always offers a way out: without buttons of the caller's it has the platform's "OK".
  if (buttons.empty()) buttons.push_back({"OK", ButtonRole::cancel, {}});
  View alertNode = makeNode(NodeType::alert);
  Node& n = alertNode.mutableNode();
  n.props.emplace_back(Prop::title, std::move(title));
  n.props.emplace_back(Prop::message, std::move(message));
  Json list = Json::array();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const AlertButton& button = buttons[i];
    Json entry = {{"label", button.label}};
    if (button.role == ButtonRole::destructive) entry["role"] = "destructive";
    if (button.role == ButtonRole::cancel) entry["role"] = "cancel";
    list.push_back(std::move(entry));
    // Every button closes the alert first, as the platform does, then runs its action.
    n.handlers.push_back(
        {EventKind::button, std::uint8_t(i), [isPresented, run = button.action](const Json&) {
           isPresented.set(false);
           if (run) run();
           return true;
         }});
  }
  n.props.emplace_back(Prop::buttons, std::move(list));
  // Dismissing the alert without a button only resets the binding; no button action runs.
  n.handlers.push_back({EventKind::dismiss, 0, [isPresented](const Json&) {
                          isPresented.set(false);
                          return true;
                        }});
  return presenting(std::move(*this), std::move(alertNode));
}

}  // namespace platform::ui
