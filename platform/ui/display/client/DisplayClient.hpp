#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/ui/TestHarness.hpp"

namespace platform::display {

// A display without a browser: it speaks the display server's WebSocket the way the renderer
// does (the token, visibility, events) and keeps the latest tree read back into its full form
// (WIRE.md), so a program can find a control by its text or label and use it. Everything runs
// on the io_context the caller runs, on one thread.
class DisplayClient {
 public:
  DisplayClient(boost::asio::io_context& io, std::uint16_t port, std::string token);
  ~DisplayClient();
  DisplayClient(const DisplayClient&) = delete;
  DisplayClient& operator=(const DisplayClient&) = delete;

  // Connects and opens the WebSocket (blocking), says the page is visible, and starts reading.
  // The one place that knows how a display introduces itself to the server.
  Result<void> connect();
  void close();
  bool isOpen() const;
  // Why the connection closed on its own: the failed read or write.
  std::string closedBy() const;

  void sendEvent(const std::string& handlerId, const Json& value = nullptr);
  void sendVisibility(bool visible);
  // POSTs `body` to `target` ("/picked/") as the page's own requests go, and answers the reply's
  // body, or an error for a refusal. Blocking, like connect(); a server that does not answer
  // within 20 seconds is an error too.
  Result<std::string> post(const std::string& target, std::string body);

  // The application's tree of the latest "tree" message (null before the first), full form.
  const Json& root() const { return root_; }
  long revision() const { return revision_; }
  // How many messages of each kind arrived.
  std::size_t treesReceived() const { return treesReceived_; }
  // Called for every message, after the tree is taken in.
  void onMessage(std::function<void(const Json& message)> observer);

 private:
  struct Connection;
  void send(std::string text);
  void received(const std::string& text);

  boost::asio::io_context& io_;
  std::uint16_t port_;
  std::string token_;
  std::shared_ptr<Connection> connection_;
  Json root_;
  long revision_ = -1;
  std::size_t treesReceived_ = 0;
  std::function<void(const Json&)> observer_;
};

// A node of a full-form tree with the nodes above it, root first.
struct TreePath {
  std::vector<const Json*> nodes;
  explicit operator bool() const { return !nodes.empty(); }
  const Json& node() const { return *nodes.back(); }
  // The handler of `event` on the node or the nearest node above it that has one.
  std::optional<std::string> handler(const std::string& event) const;
};

// The first node in tree order that matches, beneath `root` (itself included).
TreePath findNode(const Json& root, const ui::Matcher& matcher);
std::vector<TreePath> findAll(const Json& root, const ui::Matcher& matcher);

}  // namespace platform::display
