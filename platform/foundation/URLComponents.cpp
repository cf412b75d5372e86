/*
 * Builds an address string from its parts and reads the scheme and host back out of an address.
 * string() first rejects a bad scheme or a path that does not fit the host. It then
 * percent-encodes the host, the path and each query name and value, passing encode a predicate for
 * the characters allowed in that place. urlScheme and urlHost do no decoding: they slice the text
 * around its first colon.
 */
#include "platform/foundation/URLComponents.hpp"

#include <cctype>

namespace platform {

namespace {

bool isAlpha(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isAlnum(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isUnreserved(char c) {
  return isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelim(char c) {
  return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

// RFC 3986: pchar = unreserved / pct-encoded / sub-delims / ":" / "@"; a path also keeps "/".
bool allowedInPath(char c) {
  return isUnreserved(c) || isSubDelim(c) || c == ':' || c == '@' || c == '/';
}
// In a query item, "&", "=" and "+" would change what the query says; keep only what cannot.
bool allowedInQueryItem(char c) {
  // The sub-delims '&', '=' and '+' are left out here, so "Tom & Jerry = 1+1" becomes
  // Tom%20%26%20Jerry%20%3D%201%2B1.
  return isUnreserved(c) || c == '!' || c == '$' || c == '\'' || c == '(' || c == ')' || c == '*' ||
         c == ',' || c == ';' || c == ':' || c == '@' || c == '/' || c == '?';
}

std::string encode(std::string_view text, bool (*allowed)(char)) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (allowed(c)) {
      out += c;
    } else {
      // Each byte is escaped on its own, so a two-byte UTF-8 letter such as ü becomes %C3%BC.
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

bool validScheme(std::string_view scheme) {
  if (scheme.empty() || !isAlpha(scheme.front())) return false;
  for (char c : scheme)
    if (!isAlnum(c) && c != '+' && c != '-' && c != '.') return false;
  return true;
}

}  // namespace

std::optional<std::string> URLComponents::string() const {
  if (!validScheme(scheme)) return std::nullopt;
  // Without a host, a path starting with "//" would read back as an authority. With a host, a
  // non-empty path must start with "/" so it does not run into the host.
  if (host.empty() ? path.starts_with("//") : !path.empty() && !path.starts_with('/'))
    return std::nullopt;
  std::string out = scheme + ":";
  if (!host.empty())
    out += "//" + encode(host, [](char c) { return isUnreserved(c) || isSubDelim(c); });
  out += encode(path, allowedInPath);
  for (std::size_t i = 0; i < queryItems.size(); ++i) {
    out += i == 0 ? '?' : '&';
    out += encode(queryItems[i].name, allowedInQueryItem) + "=" +
           encode(queryItems[i].value, allowedInQueryItem);
  }
  return out;
}

std::optional<std::string> urlScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || !validScheme(url.substr(0, colon))) return std::nullopt;
  std::string scheme(url.substr(0, colon));
  // Scheme letters are compared without case, so the result is lowered: "HTTPS" gives "https".
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

std::string urlHost(std::string_view url) {
  const auto colon = url.find(':');
  // Without "//" right after the colon there is no authority, as in "mailto:". Userinfo up to the
  // last '@' is dropped but the port stays, so "user@host:443" gives "host:443". The scheme itself
  // is not checked here.
  if (colon == std::string_view::npos || url.substr(colon + 1, 2) != "//") return "";
  std::string_view rest = url.substr(colon + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  return std::string(rest);
}

}  // namespace platform
