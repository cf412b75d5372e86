#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/View.hpp"

namespace platform::ui {

// A node that asked to hear when it comes and goes. Its identity is its id and its type, so a
// different kind of view in the same place counts as a new one.
struct LifecycleEntry {
  std::string identity;
  Action onAppear, onDisappear;
};

// A node whose changes animate when a tied value changes.
struct AnimationTie {
  std::string id;
  Animation animation;
  std::size_t value;
};

// One tree, serialised, with what the runtime needs to answer its events.
struct WireTree {
  std::string json;  // the root node, in the compact form
  // The same tree for a display that holds the writer's last one: remembered nodes that are
  // exactly what that tree had at the same id are `kept`. Empty when no node is.
  std::string delta;
  std::unordered_map<std::string, EventHandler> handlers;
  std::vector<LifecycleEntry> lifecycle;  // in tree order
  std::vector<AnimationTie> ties;
};

// Writes a view tree as the wire format's JSON in its compact form (WIRE.md): every node is
// known by its id (the path of child slots from the root, "@key" where a key is given) and every
// live handler by "<node id>:<event>", but a node carries only its own segment of the id, where
// it is not its position, and only the names of its events; repeated property and style objects
// travel once. Handlers beneath a disabled node are left out: they cannot fire.
//
// A remembered node (View::remembered) that comes again in a later tree, in the same place and
// state, is written from its recorded text: only its shared objects are looked up again, so that
// it takes the numbers of the tree it is written in. The text is what a walk would write. When it
// was in the last tree at the very same id, the tree's delta carries it as `kept`.
class WireWriter {
 public:
  // `openURL` is what a tapped Link does.
  explicit WireWriter(std::function<void(const std::string& url)> openURL = {});
  WireTree write(const View& root);

 private:
  // What a remembered node wrote, cut where its shared objects lie, and what it answers, with
  // ids as suffixes of its own.
  struct Recording {
    enum class Piece : std::uint8_t { text, props, style };
    std::shared_ptr<const Node> node;  // keeps the address from naming another node
    // Where it was written: its own id segment as written (empty: none), its state.
    std::string ownId;
    bool disabled = false, onScreen = false;
    std::string id;  // its whole id when last written
    std::string text;
    std::vector<std::pair<std::uint32_t, Piece>> pieces;  // where each piece of `text` ends
    std::vector<std::pair<std::string, EventHandler>> handlers;
    std::vector<LifecycleEntry> lifecycle;
    std::vector<AnimationTie> ties;
    std::uint64_t lastWrite = 0;
    bool unchanged = false;  // last written as it was in the write before, at the same id
  };
  struct State;
  std::function<void(const std::string&)> openURL_;
  static constexpr std::uint64_t kKeptWrites = 8;
  std::unordered_map<const Node*, Recording> recordings_;
  std::uint64_t writes_ = 0;
  // Trees of one screen are much alike in size; reserving what the last one took saves the
  // copies of growing a string of hundreds of kilobytes.
  std::size_t lastSize_ = 4096;
};

// Appends `text` as a JSON string; invalid UTF-8 becomes U+FFFD rather than breaking the frame.
void appendJsonString(std::string& out, std::string_view text);
// Appends a number; integral values without a fraction, infinity as "infinity", NaN as null.
void appendJsonNumber(std::string& out, double value);

}  // namespace platform::ui
