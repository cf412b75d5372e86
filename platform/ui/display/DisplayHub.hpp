#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "platform/ui/display/AccessPolicy.hpp"
#include "platform/ui/display/DisplayServer.hpp"

namespace platform::display {

class DisplayConnection;

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;

// The state the server's sessions share: routing, the current tree, the open displays and the
// app's callbacks. Sessions hold it by shared pointer so that a connection finishing after the
// server was destroyed still finds it; shutdown() cuts it off from the app first.
class DisplayHub : public std::enable_shared_from_this<DisplayHub> {
 public:
  DisplayHub(boost::asio::io_context& io, DisplayServerOptions options);

  Result<void> listen();
  void shutdown();
  bool isShutDown() const { return shutDown_; }

  std::uint16_t port() const { return port_; }
  const std::string& token() const { return options_.token; }
  const DisplayServerOptions& options() const { return options_; }

  Response respond(const Request& request);
  // An upgrade that passes the access checks becomes a display; the others get 403.
  std::optional<Response> refuseUpgrade(const Request& request) const;
  void adopt(std::shared_ptr<DisplayConnection> connection, Request upgrade);
  void connectionClosed(const DisplayConnection* connection);

  // An HTTP session holds one of the connections the server serves at once while it lives.
  void sessionStarted() { ++sessions_; }
  void sessionEnded();

  void receive(DisplayConnection& from, std::string_view text);
  void refuse(std::string_view reason);

  void showTree(const Json& root, const Json& animation);
  // `systemJson`: the platform's own presentations, drawn above the root; empty when none.
  void showTreeJson(std::string rootJson, std::string_view animationJson,
                    std::string systemJson = {}, std::string rootDelta = {});
  // Sends `to` the current tree whole, without its animation (a display that just opened, or one
  // that cannot read a delta); nothing before the first tree.
  void sendWholeTree(DisplayConnection& to) const;
  int revision() const { return revision_; }
  void broadcast(std::shared_ptr<const std::string> message);
  bool isForeground() const { return foreground_; }
  std::size_t displayCount() const { return connections_.size(); }

  EventHandler eventHandler;
  ForegroundHandler foregroundHandler;
  AssetResolver assetResolver;
  std::vector<std::pair<std::string, RouteHandler>> routes;

 private:
  void accept();
  // Accepts again if the server is neither accepting already nor at its bound of connections.
  void resumeAccepting();
  void updateForeground();
  // The current tree's message; with `delta`, that root instead, for the tree before it.
  std::shared_ptr<const std::string> treeMessage(std::string_view animation,
                                                 const std::string* delta = nullptr) const;
  Response reply(const Request& request, boost::beast::http::status status, std::string body = {},
                 std::string contentType = "text/plain; charset=utf-8");
  Response serveFile(const Request& request, std::optional<HttpReply> file,
                     std::string_view cacheControl);

  boost::asio::io_context& io_;
  DisplayServerOptions options_;
  boost::asio::ip::tcp::acceptor acceptor_;
  bool accepting_ = false;  // an accept, or the wait before one, is under way
  std::size_t sessions_ = 0;
  // After a failed accept (out of file descriptors), the wait before the next one.
  boost::asio::steady_timer acceptRetry_;
  std::chrono::milliseconds acceptBackoff_{0};
  std::uint16_t port_ = 0;
  std::optional<AccessPolicy> policy_;
  StaticFiles web_;
  StaticFiles packages_;
  StaticFiles fonts_;
  bool shutDown_ = false;

  int revision_ = 0;
  std::string rootJson_ = "null";
  std::string systemJson_;
  std::vector<std::shared_ptr<DisplayConnection>> connections_;
  bool foreground_ = false;
};

}  // namespace platform::display
