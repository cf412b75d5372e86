#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/fields.hpp>

namespace platform::display {

// Who may talk to the display server. The server listens on the loopback interface only, but
// any web page the person has open can reach 127.0.0.1 too, so every request must show:
// - a Host of 127.0.0.1:PORT or localhost:PORT (a foreign name means DNS rebinding);
// - no Origin, or the origin http://127.0.0.1:PORT or http://localhost:PORT; browsers send
//   Origin on every WebSocket handshake and on cross-origin writes, so a missing Origin only
//   ever comes from a non-browser client, which still needs the token;
// - no Sec-Fetch-Site, or "same-origin" or "none" (typed into the address bar): that header is
//   what unmasks a foreign page embedding our images, for which browsers omit the Origin;
// - for every HTTP request except the bare page shell, which holds no secret: the access token,
//   as the X-Verdeo-Token header or the token query parameter, or the session cookie;
// - for the WebSocket, which drives the app: the access token itself, offered as the subprotocol
//   "verdeo-token.<token>" beside "verdeo" (the one a browser's WebSocket can send). The session
//   cookie never opens it: browsers send 127.0.0.1's cookies to every port, so another local
//   server may have seen that cookie.
// Every route passes through respond() or refuseUpgrade() of the hub, which apply all of this
// before any route is looked up.
class AccessPolicy {
 public:
  // The subprotocol the server speaks and the prefix of the one that carries the token.
  static constexpr std::string_view subprotocol = "verdeo";
  static constexpr std::string_view tokenSubprotocolPrefix = "verdeo-token.";

  // The session cookie's secret is drawn here, fresh for every process, and is not the token.
  AccessPolicy(std::string token, std::uint16_t port);

  bool hostAllowed(std::string_view host) const;
  bool originAllowed(std::string_view origin) const;
  bool fetchSiteAllowed(std::string_view fetchSite) const;
  // Host, Origin and Sec-Fetch-Site together: the checks even the page shell must pass.
  bool sameOrigin(const boost::beast::http::fields& headers) const;
  // The token (header or query) or the session cookie: what an HTTP request must carry.
  bool requestAuthorised(const boost::beast::http::fields& headers, std::string_view query) const;
  // The token among the offered subprotocols: what a WebSocket upgrade must carry.
  bool upgradeAuthorised(const boost::beast::http::fields& headers) const;

  // The cookie that authorises the page's later requests (modules, images, fonts, uploads),
  // worthless anywhere else: its name holds the port, since browsers share cookies between all
  // ports of one host; its value is this process's own secret, not the token; it has no
  // Max-Age or Expires, so the browser forgets it when it closes, and the server forgets its
  // secret when it exits. HttpOnly keeps it from scripts; SameSite=Strict off other sites'
  // requests.
  std::string sessionCookie() const;
  const std::string& cookieName() const { return cookieName_; }

 private:
  std::string token_;
  std::uint16_t port_;
  std::string cookieName_;
  std::string sessionSecret_;
};

// Whether a percent-decoded request path names something plainly: no "." or ".." segment, no
// backslash, no control character. Routes see only such paths, so none has to guard against
// climbing out of its folder on its own.
bool isPlainPath(std::string_view path);

// Beast in Boost 1.74 speaks boost::string_view; the rest of the code speaks std::string_view.
inline std::string_view toStd(boost::beast::string_view text) {
  return {text.data(), text.size()};
}

// The value of `name` in a query string ("a=1&token=abc"), percent-decoded.
std::optional<std::string> queryParameter(std::string_view query, std::string_view name);
// The value of cookie `name` in a Cookie header.
std::optional<std::string_view> cookieValue(std::string_view cookieHeader, std::string_view name);
// Decodes %XX escapes; answers nothing for a malformed escape or an escaped NUL.
std::optional<std::string> percentDecode(std::string_view text);

}  // namespace platform::display
