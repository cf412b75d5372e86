/*
 * Runs the display server: accepts loopback connections, hands each to an HttpSession, answers
 * HTTP requests through respond() and vets WebSocket upgrades through refuseUpgrade() before
 * adopt() takes the socket over as a DisplayConnection. listen() must run first, since it builds
 * the access policy from the bound port; until then every request is refused. The hub keeps the
 * latest tree with a revision counter, sending each display either the whole tree or a delta
 * against the revision it last put on the wire. Messages from displays come back through
 * receive(), which dispatches events, resend requests and visibility changes. shutdown() clears
 * every handler and closes every connection.
 */
#include "platform/ui/display/DisplayHub.hpp"

#include <algorithm>

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/verb.hpp>

#include "platform/foundation/Log.hpp"
#include "platform/ui/display/AccessToken.hpp"
#include "platform/ui/display/DisplayConnection.hpp"
#include "platform/ui/display/HttpSession.hpp"

namespace platform::display {
namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// The backoff after a failed accept starts at zero, so the first doubling is clamped up to 50 ms;
// it then doubles through 100, 200, 400, 800 and 1600 ms and is capped at 2000 ms.
constexpr std::chrono::milliseconds minAcceptBackoff{50};
constexpr std::chrono::milliseconds maxAcceptBackoff{2000};

// The shell may load nothing from elsewhere, be framed by nobody, and leak no address onward.
constexpr std::string_view contentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; connect-src 'self'; frame-ancestors 'none'; base-uri 'none'; "
    "form-action 'none'";

// substr clamps to the text's length, so a text shorter than the prefix never matches.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The packages the page imports; nothing else under node_modules is reachable.
bool isServedPackagePath(std::string_view path) {
  return startsWith(path, "preact/") || startsWith(path, "@tabler/icons/icons/");
}

// The renderer's own files sit flat in its folder; its tests and package files are not served.
bool isServedWebFile(std::string_view path) {
  // Only flat names qualify: "app.js" is served but "tests/app.test.js" is not. endsWith needs the
  // path to be longer than the suffix, so a bare ".js" is refused.
  if (path.find('/') != std::string_view::npos) return false;
  auto endsWith = [&](std::string_view suffix) {
    return path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix;
  };
  return endsWith(".js") || endsWith(".css") || endsWith(".svg");
}

bool isServedFontPath(std::string_view path) {
  return startsWith(path, "opentype/inter/") || path == "truetype/noto/NotoColorEmoji.ttf";
}

}  // namespace

DisplayHub::DisplayHub(asio::io_context& io, DisplayServerOptions options)
    : io_(io),
      options_(std::move(options)),
      acceptor_(io),
      acceptRetry_(io),
      web_(options_.webRoot),
      packages_(options_.webRoot / "node_modules"),
      fonts_(options_.fontRoot) {
  // An empty token is replaced at construction, so the policy built in listen() never holds an
  // empty one.
  if (options_.token.empty()) options_.token = makeAccessToken();
}

Result<void> DisplayHub::listen() {
  boost::system::error_code error;
  tcp::endpoint endpoint(asio::ip::address_v4::loopback(), options_.port);
  acceptor_.open(endpoint.protocol(), error);
  if (!error) acceptor_.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    return Error{"cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " +
                 error.message()};
  }
  // Read back from the socket so that a port of 0, which lets the system choose, still yields the
  // real port for the Host and Origin checks.
  port_ = acceptor_.local_endpoint().port();
  policy_.emplace(options_.token, port_);
  accept();
  return {};
}

void DisplayHub::accept() {
  // Marks an accept as pending so resumeAccepting() does not start a second one beside it.
  accepting_ = true;
  acceptor_.async_accept(
      [self = shared_from_this()](boost::system::error_code error, tcp::socket socket) {
        self->accepting_ = false;
        // After shutdown() or a failed listen() the acceptor is closed, and the loop ends here.
        if (self->shutDown_ || !self->acceptor_.is_open()) return;
        // The peer left before the accept completed. No resource is short, so accepting resumes at
        // once with no backoff.
        if (error == asio::error::connection_aborted) return self->resumeAccepting();
        if (error) {
          // Out of file descriptors (EMFILE, ENFILE) or memory, accepting at once would fail at
          // once again, round after round: wait, longer each time, for something to close.
          self->acceptBackoff_ =
              std::clamp(self->acceptBackoff_ * 2, minAcceptBackoff, maxAcceptBackoff);
          logLine("Display server cannot accept a connection: " + error.message());
          // Stays true during the wait so that sessionEnded() or connectionClosed() cannot start
          // an accept while the backoff runs. shutdown() cancels the timer, which ends the wait
          // with an error.
          self->accepting_ = true;
          self->acceptRetry_.expires_after(self->acceptBackoff_);
          self->acceptRetry_.async_wait([self](boost::system::error_code cancelled) {
            self->accepting_ = false;
            if (!cancelled) self->resumeAccepting();
          });
          return;
        }
        // A successful accept resets the backoff, so the next failure waits only 50 ms again.
        self->acceptBackoff_ = {};
        std::make_shared<HttpSession>(std::move(socket), self)->start();
        self->resumeAccepting();
      });
}

void DisplayHub::resumeAccepting() {
  if (shutDown_ || accepting_ || !acceptor_.is_open()) return;
  // Open HTTP sessions and WebSockets share one limit. With maxConnections 8, five sessions and
  // three displays stop accepting until sessionEnded() or connectionClosed() frees a place.
  if (sessions_ + connections_.size() < options_.maxConnections) accept();
}

void DisplayHub::sessionEnded() {
  --sessions_;
  resumeAccepting();
}

void DisplayHub::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  // Cleared first so that no callback into the app runs once shutdown has begun.
  eventHandler = nullptr;
  foregroundHandler = nullptr;
  assetResolver = nullptr;
  routes.clear();
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  acceptRetry_.cancel();
  // Moved out before closing, so that a connectionClosed() arriving later finds nothing to erase.
  std::vector<std::shared_ptr<DisplayConnection>> open = std::move(connections_);
  connections_.clear();
  for (auto& connection : open) connection->close();
}

Response DisplayHub::reply(const Request& request, http::status status, std::string body,
                           std::string contentType) {
  Response response{status, request.version()};
  response.set(http::field::server, "Verdeo");
  response.set(http::field::content_type, contentType);
  response.set(http::field::x_frame_options, "DENY");
  response.set("X-Content-Type-Options", "nosniff");
  response.set("Referrer-Policy", "no-referrer");
  response.set("Cross-Origin-Resource-Policy", "same-origin");
  // The response keeps the connection alive only if the request asked for it.
  response.keep_alive(request.keep_alive());
  response.body() = std::move(body);
  response.prepare_payload();
  return response;
}

Response DisplayHub::serveFile(const Request& request, std::optional<HttpReply> file,
                               std::string_view cacheControl) {
  if (!file) return reply(request, http::status::not_found, "Not Found");
  Response response =
      reply(request, http::status::ok, std::move(file->body), std::move(file->contentType));
  response.set(http::field::cache_control, std::string(cacheControl));
  return response;
}

Response DisplayHub::respond(const Request& request) {
  // policy_ is empty until listen() succeeds, and every request before then is refused.
  if (shutDown_ || !policy_ || !policy_->sameOrigin(request)) {
    return reply(request, http::status::forbidden, "Forbidden");
  }
  std::string_view target = toStd(request.target());
  // The query is split off before decoding, so an escaped "%3F" stays part of the path.
  std::size_t question = target.find('?');
  std::string_view query =
      question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);
  std::optional<std::string> decoded = percentDecode(target.substr(0, question));
  // An absolute-form target or "*" has no leading slash after decoding and gets 400.
  if (!decoded || decoded->empty() || decoded->front() != '/') {
    return reply(request, http::status::bad_request, "Bad Request");
  }
  if (!isPlainPath(*decoded)) return reply(request, http::status::not_found, "Not Found");
  std::string_view path = *decoded;
  bool isGet = request.method() == http::verb::get;

  // The phone's screen and its home screen: page shells that hold no secret.
  if (path == "/" || path == "/index.html" || path == "/home") {
    if (!isGet) return reply(request, http::status::method_not_allowed, "Method Not Allowed");
    Response page =
        serveFile(request, web_.read(path == "/home" ? "home.html" : "index.html"), "no-store");
    page.set("Content-Security-Policy", std::string(contentSecurityPolicy));
    return page;
  }
  // Every route below needs the token or the session cookie; only the page shells above do
  // without.
  if (!policy_->requestAuthorised(request, query)) {
    return reply(request, http::status::forbidden, "Forbidden");
  }
  if (path == "/session") {
    if (!isGet) return reply(request, http::status::method_not_allowed, "Method Not Allowed");
    Response response = reply(request, http::status::no_content);
    // The page fetches this with the token once; its later loads of modules, images and fonts then
    // carry the cookie instead.
    response.set(http::field::set_cookie, policy_->sessionCookie());
    response.set(http::field::cache_control, "no-store");
    return response;
  }

  struct Builtin {
    std::string_view prefix;
    bool (*allowed)(std::string_view);
    const StaticFiles* files;
    std::string_view cacheControl;
  };
  const Builtin builtins[] = {
      {"/web/", isServedWebFile, &web_, "no-cache"},
      {"/npm/", isServedPackagePath, &packages_, "private, max-age=3600"},
      {"/font/", isServedFontPath, &fonts_, "private, max-age=86400"},
  };
  for (const Builtin& builtin : builtins) {
    if (!startsWith(path, builtin.prefix)) continue;
    if (!isGet) return reply(request, http::status::method_not_allowed, "Method Not Allowed");
    std::string_view rest = path.substr(builtin.prefix.size());
    // The rest of the path must pass the prefix's own filter before any file is read, so other
    // files under the same root stay unreachable.
    if (!builtin.allowed(rest)) return reply(request, http::status::not_found, "Not Found");
    return serveFile(request, builtin.files->read(rest), builtin.cacheControl);
  }
  if (startsWith(path, "/asset/")) {
    if (!isGet) return reply(request, http::status::method_not_allowed, "Method Not Allowed");
    // 7 is the length of "/asset/". An empty name, or no resolver, gives 404.
    std::string_view name = path.substr(7);
    std::optional<HttpReply> asset;
    if (assetResolver && !name.empty()) asset = assetResolver(name);
    return serveFile(request, std::move(asset), "private, max-age=3600");
  }
  // Prefixes are tried in the map's order and the first match wins. The handler sees the path
  // after the prefix, and an empty answer becomes 404.
  for (const auto& [prefix, handler] : routes) {
    if (!startsWith(path, prefix)) continue;
    RouteRequest routed{toStd(request.method_string()), path.substr(prefix.size()), query,
                        request.body()};
    // The handler may stop the server; keep it alive for the call.
    RouteHandler keep = handler;
    return serveFile(request, keep(routed), "private, no-cache");
  }
  return reply(request, http::status::not_found, "Not Found");
}

std::optional<Response> DisplayHub::refuseUpgrade(const Request& request) const {
  auto refusal = [&](http::status status) {
    Response response{status, request.version()};
    response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.body() = status == http::status::forbidden ? "Forbidden" : "Not Found";
    response.keep_alive(false);
    response.prepare_payload();
    return response;
  };
  // Access is checked before the path, so an upgrade without a valid token gets 403 whatever it
  // targets.
  if (shutDown_ || !policy_ || !policy_->sameOrigin(request) ||
      !policy_->upgradeAuthorised(request)) {
    return refusal(http::status::forbidden);
  }
  std::string_view target = toStd(request.target());
  // A nullopt answer means the upgrade may go ahead.
  if (target.substr(0, target.find('?')) != "/socket") return refusal(http::status::not_found);
  return std::nullopt;
}

std::shared_ptr<const std::string> DisplayHub::treeMessage(std::string_view animation,
                                                           const std::string* delta) const {
  // animation, root and system are pasted in as they stand, so each must already be valid JSON.
  // For revision 5 with a delta this builds
  // {"type":"tree","rev":5,"base":4,"animation":…,"root":<delta>}.
  const std::string& root = delta ? *delta : rootJson_;
  std::string text;
  // The 64 spare bytes cover the fixed keys and the revision numbers.
  text.reserve(root.size() + systemJson_.size() + animation.size() + 64);
  text += R"({"type":"tree","rev":)";
  text += std::to_string(revision_);
  if (delta) {
    text += R"(,"base":)";
    text += std::to_string(revision_ - 1);
  }
  text += R"(,"animation":)";
  text += animation;
  text += R"(,"root":)";
  text += root;
  if (!systemJson_.empty()) {
    text += R"(,"system":)";
    text += systemJson_;
  }
  text += '}';
  return std::make_shared<const std::string>(std::move(text));
}

void DisplayHub::adopt(std::shared_ptr<DisplayConnection> connection, Request upgrade) {
  std::string_view target = toStd(upgrade.target());
  std::size_t question = target.find('?');
  // queryParameter answers nullopt when "role" is absent, and that never equals "home".
  if (question != std::string_view::npos &&
      queryParameter(target.substr(question + 1), "role") == "home")
    connection->setWantsTrees(false);
  // Listed before the handshake starts, so the tree sent when it ends and the connectionClosed()
  // after a failed handshake both find this connection.
  connections_.push_back(connection);
  connection->accept(std::move(upgrade));
}

void DisplayHub::sendWholeTree(DisplayConnection& to) const {
  // Revision 0 means no tree has been shown yet, so there is nothing to send.
  if (revision_ > 0) to.send(treeMessage("null"), DisplayConnection::Kind::tree, revision_);
}

void DisplayHub::connectionClosed(const DisplayConnection* connection) {
  auto it = std::find_if(connections_.begin(), connections_.end(),
                         [&](const auto& open) { return open.get() == connection; });
  if (it == connections_.end()) return;
  // Holds the connection until this call returns, since erasing may drop its last owner while its
  // own method is still running.
  std::shared_ptr<DisplayConnection> keep = *it;
  connections_.erase(it);
  updateForeground();
  resumeAccepting();
}

void DisplayHub::showTree(const Json& root, const Json& animation) {
  showTreeJson(root.dump(-1, ' ', false, Json::error_handler_t::replace),
               animation.is_null() ? std::string("null") : animation.dump());
}

void DisplayHub::showTreeJson(std::string rootJson, std::string_view animationJson,
                              std::string systemJson, std::string rootDelta) {
  // The revision rises before the messages are built, so a delta's base is always revision_ - 1.
  ++revision_;
  rootJson_ = std::move(rootJson);
  systemJson_ = std::move(systemJson);
  // A delta goes to each display that was sent the tree before; each message is written only
  // if some display takes it.
  std::shared_ptr<const std::string> whole, delta;
  // Iterates over a copy: send() may close a stalled connection, which erases it from connections_
  // through connectionClosed().
  for (const auto& connection : std::vector(connections_)) {
    // When the revision goes from 6 to 7, a display that last wrote tree 6 gets the delta based on
    // 6; one that last wrote 5 gets the whole tree.
    const bool takesDelta = !rootDelta.empty() && connection->wasSentTree(revision_ - 1);
    auto& message = takesDelta ? delta : whole;
    if (!message) message = treeMessage(animationJson, takesDelta ? &rootDelta : nullptr);
    connection->send(message, DisplayConnection::Kind::tree, revision_);
  }
}

void DisplayHub::broadcast(std::shared_ptr<const std::string> message) {
  for (const auto& connection : std::vector(connections_)) {
    connection->send(message, DisplayConnection::Kind::other);
  }
}

void DisplayHub::refuse(std::string_view reason) {
  logLine(std::string("Display message ignored: ") + std::string(reason));
}

void DisplayHub::receive(DisplayConnection& from, std::string_view text) {
  // Parsing with exceptions off yields a discarded value for malformed text instead of throwing.
  Json message = Json::parse(text, nullptr, false);
  if (message.is_discarded()) return refuse("not JSON");
  if (!message.is_object()) return refuse("not an object");
  auto type = message.find("type");
  if (type == message.end() || !type->is_string()) return refuse("no type");
  const std::string& kind = type->get_ref<const std::string&>();
  if (kind == "event") {
    auto handler = message.find("handler");
    if (handler == message.end() || !handler->is_string() ||
        handler->get_ref<const std::string&>().empty()) {
      return refuse("event without handler");
    }
    auto value = message.find("value");
    // A missing value reaches the handler as JSON null.
    Json payload = value == message.end() ? Json(nullptr) : *value;
    if (eventHandler) {
      // The handler may replace itself or stop the server; keep this one alive for the call.
      EventHandler keep = eventHandler;
      keep(handler->get<std::string>(), payload);
    }
    return;
  }
  if (kind == "resend") {
    sendWholeTree(from);
    return;
  }
  if (kind == "visibility") {
    auto visible = message.find("visible");
    if (visible == message.end() || !visible->is_boolean()) {
      return refuse("visibility without visible");
    }
    from.setVisible(visible->get<bool>());
    updateForeground();
    return;
  }
  // The logged type is cut to 64 characters, so a peer cannot flood the log with one long name.
  refuse("unknown type " + kind.substr(0, 64));
}

void DisplayHub::updateForeground() {
  // The app counts as in the foreground while any open display is visible; the handler hears only
  // changes.
  bool now = std::any_of(connections_.begin(), connections_.end(),
                         [](const auto& c) { return c->isOpen() && c->isVisible(); });
  if (now == foreground_) return;
  foreground_ = now;
  if (foregroundHandler) {
    ForegroundHandler keep = foregroundHandler;
    keep(now);
  }
}

}  // namespace platform::display
