#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct URLQueryItem {
  std::string name;
  std::string value;
};

// An address put together from its parts, each percent-encoded as RFC 3986 allows for its place
// (a space in a query value becomes %20, never "+").
struct URLComponents {
  std::string scheme;
  std::string host;  // empty: the address has no authority ("mailto:…")
  std::string path;
  std::vector<URLQueryItem> queryItems;

  // None when the parts cannot form an address: a scheme that is not a letter followed by
  // letters, digits, "+", "-" or ".", or a path that would read as an authority ("//…") or that
  // does not start with "/" after a host.
  std::optional<std::string> string() const;
};

// The scheme of an address in lower case ("https"), none when it has none.
std::optional<std::string> urlScheme(std::string_view url);
// The host of an "scheme://host/…" address, empty when there is none.
std::string urlHost(std::string_view url);

}  // namespace platform
