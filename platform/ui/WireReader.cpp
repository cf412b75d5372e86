/*
 * Reads the compact wire form back into full trees, and resolves a delta's `kept` nodes against
 * the tree read before it. `Reader::node` walks depth-first, handling each node's `p`, then `s`,
 * then its children. This is the order the writer numbers shared objects in, so each number found
 * maps back to the object it stands for. `resolveKept` walks the delta and the earlier tree side
 * by side, pairing children by id.
 */
#include "platform/ui/WireReader.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace platform::ui {

namespace {

// Each list holds shared objects in the order first met, so entry n is the object the writer
// numbered n; props and styles are numbered apart.
struct Reader {
  std::vector<Json> props, styles;

  // A repeated object by its number, or the object itself, which then takes the next number.
  static void resolve(Json& value, std::vector<Json>& seen, bool sharing) {
    if (value.is_number_unsigned()) {
      const auto index = value.get<std::size_t>();
      // A number past what has been seen becomes an empty object instead of failing.
      value = index < seen.size() ? seen[index] : Json::object();
    } else if (value.is_object() && sharing) {
      seen.push_back(value);
    }
  }

  void node(Json& n, const std::string& parentId, const std::string& position, bool sharing) {
    if (!n.is_object()) return;
    auto own = n.find("id");
    const std::string segment =
        own != n.end() && own->is_string() ? own->get<std::string>() : position;
    // For example, parent "0" with a child at position 2 and no own id gives "0.2"; an own id
    // "@row" gives "0.@row".
    const std::string id = parentId.empty() ? segment : parentId + "." + segment;
    n["id"] = id;
    const std::string type = n.value("t", "");

    if (auto p = n.find("p"); p != n.end()) {
      if (type == "page" && p->is_object()) {
        // The top bar's nodes are written out in full: nothing in them is shared.
        for (const char* bar : {"leading", "trailing", "search"})
          if (auto items = p->find(bar); items != p->end() && items->is_array())
            for (std::size_t i = 0; i < items->size(); ++i)
              node((*items)[i], id, bar + std::to_string(i), false);
      } else {
        // Only a non-page `p` is resolved; a page's bar nodes are written in full and walked with
        // sharing off, with segments such as "leading0".
        resolve(*p, props, sharing);
      }
    }
    if (auto s = n.find("s"); s != n.end()) resolve(*s, styles, sharing);

    if (auto on = n.find("on"); on != n.end() && on->is_array()) {
      // For example, ["tap"] on node "0.1" becomes {"tap":"0.1:tap"}.
      Json handlers = Json::object();
      for (const Json& event : *on)
        if (event.is_string())
          handlers[event.get<std::string>()] = id + ":" + event.get<std::string>();
      *on = std::move(handlers);
    }
    if (type == "alert") {
      auto p = n.find("p");
      if (p != n.end() && p->is_object() && p->contains("buttons") && (*p)["buttons"].is_array()) {
        Json& buttons = (*p)["buttons"];
        // This runs after `on` became a map, so `contains` tests an event name; a button without
        // one gets a null handler.
        const Json* on = n.contains("on") ? &n["on"] : nullptr;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
          const std::string event = "button." + std::to_string(i);
          buttons[i]["handler"] = on && on->contains(event) ? Json(id + ":" + event) : Json();
        }
      }
    }

    if (auto c = n.find("c"); c != n.end() && c->is_array())
      for (std::size_t i = 0; i < c->size(); ++i) node((*c)[i], id, std::to_string(i), sharing);
  }
};

}  // namespace

Json readWireTree(Json root) {
  Reader reader;
  // The root has no parent and position "0", so ids start at "0" unless the root carries its own.
  reader.node(root, "", "0", true);
  return root;
}

namespace {

// Nodes that both lack an id compare equal, since both read as "".
const Json* sameId(const Json& node, const Json* candidate) {
  return candidate && candidate->is_object() && candidate->value("id", "") == node.value("id", "")
             ? candidate
             : nullptr;
}

void resolve(Json& node, const Json* before) {
  if (!node.is_object() || !before) return;
  if (node.value("t", "") == "kept") {
    node = *before;
    return;
  }
  auto c = node.find("c");
  auto old = before->find("c");
  if (c == node.end() || !c->is_array() || old == before->end() || !old->is_array()) return;
  // The map is filled only at the first child not matched by position.
  std::unordered_map<std::string, const Json*> byId;  // when children moved
  for (std::size_t i = 0; i < c->size(); ++i) {
    Json& child = (*c)[i];
    const Json* match = i < old->size() ? sameId(child, &(*old)[i]) : nullptr;
    if (!match) {
      if (byId.empty())
        for (const Json& o : *old)
          if (o.is_object()) byId.emplace(o.value("id", ""), &o);
      auto found = byId.find(child.value("id", ""));
      match = found == byId.end() ? nullptr : found->second;
    }
    resolve(child, match);
  }
}

}  // namespace

Json resolveKept(Json delta, const Json& before) {
  // The root is resolved only when its id matches `before`'s; otherwise its kept nodes stay
  // `kept`.
  resolve(delta, sameId(delta, &before));
  return delta;
}

}  // namespace platform::ui
