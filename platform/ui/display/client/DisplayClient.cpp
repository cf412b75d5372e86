/*
 * Connects to the display server as the browser renderer would, over a WebSocket to /socket. It
 * keeps a local copy of the shown tree by applying whole trees and deltas as they arrive. It also
 * sends token-bearing HTTP POSTs and searches a tree for nodes that match a matcher. Connection
 * holds the WebSocket, an outgoing queue and an open flag; its async handlers keep it alive
 * through shared_ptr, and it reaches the client only through owner, which close clears. connect
 * must succeed before anything is sent, and the io_context must run for reads and writes to
 * progress.
 */
#include "platform/ui/display/client/DisplayClient.hpp"

#include <sys/socket.h>
#include <boost/asio/ip/tcp.hpp>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/ui/WireReader.hpp"
#include "platform/ui/display/AccessPolicy.hpp"

namespace platform::display {
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using boost::asio::ip::tcp;

struct DisplayClient::Connection : std::enable_shared_from_this<Connection> {
  explicit Connection(boost::asio::io_context& io) : ws(io) {}

  void read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) {
        // A read error marks the connection closed and records the reason. No further read is
        // queued, so closedBy keeps that reason.
        self->open = false;
        self->closedBy = "reading: " + error.message();
        return;
      }
      std::string text = beast::buffers_to_string(self->buffer.data());
      // Emptying the buffer before the next read means each callback sees exactly one message.
      self->buffer.consume(self->buffer.size());
      // owner is null after close, so a message arriving afterwards is dropped.
      if (self->owner) self->owner->received(text);
      self->read();
    });
  }

  void write(std::string text) {
    if (!open) return;
    outgoing.push_back(std::move(text));
    // Only the first queued message starts a write. Later ones wait for the write in progress,
    // since a WebSocket stream allows one async_write at a time.
    if (outgoing.size() == 1) writeNext();
  }

  void writeNext() {
    if (outgoing.empty() || !open) return;
    ws.text(true);
    ws.async_write(boost::asio::buffer(outgoing.front()),
                   [self = shared_from_this()](beast::error_code error, std::size_t) {
                     // The front is popped in both outcomes. On error the rest of the queue is
                     // discarded because nothing more can be sent.
                     self->outgoing.pop_front();
                     if (error) {
                       self->open = false;
                       self->closedBy = "writing: " + error.message();
                       self->outgoing.clear();
                       return;
                     }
                     self->writeNext();
                   });
  }

  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  std::deque<std::string> outgoing;
  bool open = false;
  std::string closedBy;
  DisplayClient* owner = nullptr;
};

DisplayClient::DisplayClient(boost::asio::io_context& io, std::uint16_t port, std::string token)
    : io_(io), port_(port), token_(std::move(token)) {}

DisplayClient::~DisplayClient() {
  close();
}

Result<void> DisplayClient::connect() {
  connection_ = std::make_shared<Connection>(io_);
  connection_->owner = this;
  beast::error_code error;
  // The connect is synchronous and blocks until the local server accepts or refuses.
  beast::get_lowest_layer(connection_->ws)
      .socket()
      .connect({boost::asio::ip::make_address("127.0.0.1"), port_}, error);
  if (error) return Error{"Cannot connect to the display server: " + error.message()};
  // As the renderer does: from the page's own origin, the token offered as a subprotocol.
  const std::string host = "127.0.0.1:" + std::to_string(port_);
  const std::string protocols = std::string(AccessPolicy::subprotocol) + ", " +
                                std::string(AccessPolicy::tokenSubprotocolPrefix) + token_;
  connection_->ws.set_option(
      websocket::stream_base::decorator([host, protocols](websocket::request_type& r) {
        r.set(beast::http::field::origin, "http://" + host);
        r.set(beast::http::field::sec_websocket_protocol, protocols);
      }));
  // 64u << 20 is 64 MiB, the largest incoming message the read will accept.
  connection_->ws.read_message_max(64u << 20);
  connection_->ws.handshake(host, "/socket", error);
  if (error) return Error{"The display server refused the WebSocket: " + error.message()};
  // open must be set before sendVisibility, because write drops anything sent while the connection
  // is not open.
  connection_->open = true;
  // The client announces itself visible at once, since the server keeps a connected but invisible
  // display in the background.
  sendVisibility(true);
  connection_->read();
  return {};
}

void DisplayClient::close() {
  if (!connection_) return;
  // Clearing owner first stops pending handlers, which can outlive this client, from calling into
  // it.
  connection_->owner = nullptr;
  connection_->open = false;
  beast::error_code ignored;
  // Closing the socket makes the pending read fail, after which the Connection is freed once its
  // handlers release it.
  beast::get_lowest_layer(connection_->ws).socket().close(ignored);
  connection_.reset();
}

bool DisplayClient::isOpen() const {
  return connection_ && connection_->open;
}

std::string DisplayClient::closedBy() const {
  return connection_ ? connection_->closedBy : "not connected";
}

void DisplayClient::sendEvent(const std::string& handlerId, const Json& value) {
  Json message{{"type", "event"}, {"handler", handlerId}};
  // A null value is omitted, the shape the server records as an event with no value.
  if (!value.is_null()) message["value"] = value;
  send(message.dump());
}

void DisplayClient::sendVisibility(bool visible) {
  send(Json{{"type", "visibility"}, {"visible", visible}}.dump());
}

Result<std::string> DisplayClient::post(const std::string& target, std::string body) {
  namespace http = beast::http;
  tcp::socket socket(io_);
  beast::error_code error;
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), port_}, error);
  if (error) return Error{"Cannot connect to the display server: " + error.message()};
  // The 20-second SO_RCVTIMEO bounds the blocking read, so an unanswered POST cannot hang the
  // caller indefinitely.
  const timeval limit{20, 0};
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  const std::string host = "127.0.0.1:" + std::to_string(port_);
  http::request<http::string_body> request{http::verb::post, target, 11, std::move(body)};
  request.set(http::field::host, host);
  // Host, Origin and the token header together satisfy the server's access rules for a non-page
  // request.
  request.set(http::field::origin, "http://" + host);
  request.set("X-Verdeo-Token", token_);
  request.prepare_payload();
  http::write(socket, request, error);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  if (!error) http::read(socket, buffer, response, error);
  if (error) return Error{"POST " + target + ": " + error.message()};
  // Any status other than 200 becomes an error carrying its number, for example 413 for a body
  // over the server's bound.
  if (response.result() != http::status::ok)
    return Error{"POST " + target + ": " + std::to_string(response.result_int())};
  return std::move(response.body());
}

void DisplayClient::onMessage(std::function<void(const Json&)> observer) {
  observer_ = std::move(observer);
}

void DisplayClient::send(std::string text) {
  if (connection_) connection_->write(std::move(text));
}

void DisplayClient::received(const std::string& text) {
  // Parsing with exceptions off turns bad JSON into a discarded value, which is not an object and
  // is dropped on the next line.
  Json message = Json::parse(text, nullptr, false);
  if (!message.is_object()) return;
  if (message.value("type", "") == "tree") {
    if (message.contains("base")) {
      // A delta stands on the tree before it; without that one, ask for the whole tree.
      if (message["base"] != revision_) return send(R"({"type":"resend"})");
      // resolveKept fills kept nodes from the current root_, so root_ must still be the base
      // revision when this runs.
      root_ = ui::resolveKept(ui::readWireTree(message["root"]), root_);
    } else {
      root_ = ui::readWireTree(message["root"]);
    }
    // A message without rev sets the revision to -1, so no later delta matches and the next one
    // triggers a resend.
    revision_ = message.value("rev", -1L);
    ++treesReceived_;
  }
  // The observer sees every object message, trees included, after root_ has been updated.
  if (observer_) observer_(message);
}

std::optional<std::string> TreePath::handler(const std::string& event) const {
  // Walks from the deepest node upward, so the nearest ancestor with a handler for the event wins.
  // For example, text inside a node whose on.tap is set yields that node's handler.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    auto on = (*it)->find("on");
    if (on == (*it)->end() || !on->is_object()) continue;
    auto found = on->find(event);
    if (found != on->end() && found->is_string()) return found->get<std::string>();
  }
  return std::nullopt;
}

namespace {

void collect(const Json& node, const ui::Matcher& matcher, std::vector<const Json*>& above,
             std::vector<TreePath>& found, bool firstOnly) {
  // With firstOnly, the walk stops descending once one match has been found.
  if (!node.is_object() || (firstOnly && !found.empty())) return;
  above.push_back(&node);
  // above holds the path from the root to this node, so a match's TreePath ends with the matched
  // node. The path points into root and is valid only while that Json lives unchanged.
  if (matcher.test(node)) found.push_back(TreePath{above});
  if (auto children = node.find("c"); children != node.end() && children->is_array())
    for (const auto& child : *children) collect(child, matcher, above, found, firstOnly);
  // A page's top bar holds its nodes among its properties.
  if (auto p = node.find("p"); node.value("t", "") == "page" && p != node.end())
    for (const char* bar : {"leading", "trailing", "search"})
      if (auto items = p->find(bar); items != p->end() && items->is_array())
        for (const auto& item : *items) collect(item, matcher, above, found, firstOnly);
  // Popping restores above for the caller's next sibling.
  above.pop_back();
}

}  // namespace

TreePath findNode(const Json& root, const ui::Matcher& matcher) {
  std::vector<const Json*> above;
  std::vector<TreePath> found;
  collect(root, matcher, above, found, true);
  // An empty TreePath means no node matched.
  return found.empty() ? TreePath{} : found.front();
}

std::vector<TreePath> findAll(const Json& root, const ui::Matcher& matcher) {
  std::vector<const Json*> above;
  std::vector<TreePath> found;
  collect(root, matcher, above, found, false);
  return found;
}

}  // namespace platform::display
