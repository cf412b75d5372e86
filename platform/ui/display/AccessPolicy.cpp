/*
 * Decides whether an HTTP request is addressed to the loopback host at the policy's port, comes
 * from the same origin, and carries the access token. sameOrigin checks Host, Origin and
 * Sec-Fetch-Site against the loopback names at that port. requestAuthorised accepts the token from
 * a header or a query parameter, or the session secret from a cookie. upgradeAuthorised looks for
 * the token inside an offered WebSocket subprotocol. The session secret is made once per policy
 * and handed out through sessionCookie, so a client holding the cookie need not send the token
 * again.
 */
#include "platform/ui/display/AccessPolicy.hpp"

#include <boost/beast/http/field.hpp>

#include "platform/ui/display/AccessToken.hpp"

namespace platform::display {
namespace http = boost::beast::http;

namespace {

// Case folding covers ASCII A–Z only; all other bytes compare as they are, and strings of
// different lengths fail at once.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Strips only spaces and tabs, the whitespace that may surround header list items and cookie
// pairs.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Returns -1 for anything that is not a hex digit, which percentDecode treats as malformed.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Browsers do not keep cookies apart by port, so the cookie name carries the port. The secret is
// made fresh for each policy, so a new policy does not accept cookies issued by an earlier one.
AccessPolicy::AccessPolicy(std::string token, std::uint16_t port)
    : token_(std::move(token)),
      port_(port),
      cookieName_("verdeo-" + std::to_string(port)),
      sessionSecret_(makeAccessToken()) {}

// Matches host plus port exactly, ignoring case: with port 8080, 'LOCALHOST:8080' passes, but
// 'localhost' with no port or with another port does not.
bool AccessPolicy::hostAllowed(std::string_view host) const {
  std::string suffix = ":" + std::to_string(port_);
  return equalsIgnoringCase(host, "127.0.0.1" + suffix) ||
         equalsIgnoringCase(host, "localhost" + suffix);
}

bool AccessPolicy::originAllowed(std::string_view origin) const {
  // An empty origin counts as allowed here; sameOrigin itself refuses an Origin header that is
  // present but empty.
  if (origin.empty()) return true;
  std::string suffix = ":" + std::to_string(port_);
  return equalsIgnoringCase(origin, "http://127.0.0.1" + suffix) ||
         equalsIgnoringCase(origin, "http://localhost" + suffix);
}

bool AccessPolicy::fetchSiteAllowed(std::string_view fetchSite) const {
  // A missing value, same-origin, or none (a navigation the user started directly) passes;
  // same-site and cross-site do not.
  return fetchSite.empty() || equalsIgnoringCase(fetchSite, "same-origin") ||
         equalsIgnoringCase(fetchSite, "none");
}

bool AccessPolicy::sameOrigin(const http::fields& headers) const {
  // A header sent twice is ambiguous; Beast's lookup would see only the first, so refuse.
  for (http::field name : {http::field::host, http::field::origin}) {
    if (headers.count(name) > 1) return false;
  }
  if (headers.count("Sec-Fetch-Site") > 1) return false;
  auto host = headers.find(http::field::host);
  // Host is required; Origin and Sec-Fetch-Site are checked only when they are sent.
  if (host == headers.end() || !hostAllowed(toStd(host->value()))) return false;
  auto origin = headers.find(http::field::origin);
  if (origin != headers.end() &&
      (origin->value().empty() || !originAllowed(toStd(origin->value())))) {
    return false;
  }
  auto site = headers.find("Sec-Fetch-Site");
  return site == headers.end() || fetchSiteAllowed(toStd(site->value()));
}

bool AccessPolicy::requestAuthorised(const http::fields& headers, std::string_view query) const {
  // Tries the header first, then the token query parameter, then each Cookie line; any one match
  // authorises, and every comparison goes through constantTimeEquals.
  auto header = headers.find("X-Verdeo-Token");
  if (header != headers.end() && constantTimeEquals(toStd(header->value()), token_)) return true;
  if (std::optional<std::string> fromQuery = queryParameter(query, "token")) {
    if (constantTimeEquals(*fromQuery, token_)) return true;
  }
  // Walks the Cookie fields from the first one found while the name stays Cookie, so a session
  // cookie on any of those lines counts.
  for (auto it = headers.find(http::field::cookie);
       it != headers.end() && it->name() == http::field::cookie; ++it) {
    std::optional<std::string_view> value = cookieValue(toStd(it->value()), cookieName_);
    if (value && constantTimeEquals(*value, sessionSecret_)) return true;
  }
  return false;
}

bool AccessPolicy::upgradeAuthorised(const http::fields& headers) const {
  // RFC 6455 section 4.1: the offered subprotocols, comma-separated, possibly over several
  // header lines.
  for (auto it = headers.find(http::field::sec_websocket_protocol);
       it != headers.end() && it->name() == http::field::sec_websocket_protocol; ++it) {
    // The value is split at commas and each item trimmed; an item that starts with the token
    // prefix and continues with exactly the token authorises. For example, 'chat' followed by the
    // prefixed token fails on the first item and passes on the second.
    std::string_view offered = toStd(it->value());
    while (!offered.empty()) {
      std::size_t end = offered.find(',');
      std::string_view one = trim(offered.substr(0, end));
      offered = end == std::string_view::npos ? std::string_view{} : offered.substr(end + 1);
      if (one.substr(0, tokenSubprotocolPrefix.size()) == tokenSubprotocolPrefix &&
          constantTimeEquals(one.substr(tokenSubprotocolPrefix.size()), token_)) {
        return true;
      }
    }
  }
  return false;
}

std::string AccessPolicy::sessionCookie() const {
  // With no Max-Age or Expires the browser keeps the cookie only for the session; HttpOnly hides
  // it from page scripts, and SameSite=Strict keeps it off cross-site requests.
  return cookieName_ + "=" + sessionSecret_ + "; Path=/; HttpOnly; SameSite=Strict";
}

// Rejects backslashes, control bytes and DEL anywhere, and any segment that is exactly '.' or
// '..'. Empty segments from a leading or doubled slash pass. For example, '/a/../b' splits into
// '', 'a' and '..', and fails on the third.
bool isPlainPath(std::string_view path) {
  for (char c : path) {
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  while (!path.empty()) {
    std::size_t end = path.find('/');
    std::string_view segment = path.substr(0, end);
    if (segment == "." || segment == "..") return false;
    path = end == std::string_view::npos ? std::string_view{} : path.substr(end + 1);
  }
  return true;
}

// The first pair whose name matches wins. A bare name with no '=' gives an empty value, and a
// value that fails to decode gives nullopt without looking at later pairs. '+' is not turned into
// a space.
std::optional<std::string> queryParameter(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    std::size_t end = query.find('&');
    std::string_view pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    std::size_t equals = pair.find('=');
    if (pair.substr(0, equals) != name) continue;
    if (equals == std::string_view::npos) return std::string{};
    return percentDecode(pair.substr(equals + 1));
  }
  return std::nullopt;
}

// Names must match exactly after trimming, and pairs with no '=' are skipped. The returned view
// points into cookieHeader, so it lives only as long as that text.
std::optional<std::string_view> cookieValue(std::string_view cookieHeader, std::string_view name) {
  while (!cookieHeader.empty()) {
    std::size_t end = cookieHeader.find(';');
    std::string_view pair = trim(cookieHeader.substr(0, end));
    cookieHeader =
        end == std::string_view::npos ? std::string_view{} : cookieHeader.substr(end + 1);
    std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && trim(pair.substr(0, equals)) == name) {
      return trim(pair.substr(equals + 1));
    }
  }
  return std::nullopt;
}

std::optional<std::string> percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded.push_back(text[i]);
      continue;
    }
    // A '%' needs two more characters: for 'ab%4' the '%' is at i=2, and i+2 is 4, which is not
    // below the size 4, so decoding fails.
    if (i + 2 >= text.size()) return std::nullopt;
    int high = hexValue(text[i + 1]);
    int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    char c = static_cast<char>(high * 16 + low);
    // A decoded NUL such as '%00' fails the whole value.
    if (c == '\0') return std::nullopt;
    decoded.push_back(c);
    i += 2;
  }
  return decoded;
}

}  // namespace platform::display
