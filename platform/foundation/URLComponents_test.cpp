/*
 * Table tests for URLComponents::string, with direct checks of urlScheme and urlHost. The cases
 * cover an address without a host, one with host, path and query, and characters that need
 * escaping in path and query. Others cover an empty path and four rejected inputs: a path that
 * would read as a host, a relative path after a host, a scheme starting with a digit, and an empty
 * scheme.
 */
#include "platform/foundation/URLComponents.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(URLComponents, EncodesEachPartForItsPlace) {
  struct Case {
    URLComponents parts;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{"mailto", "", "support@verdeo.app", {{"subject", "Verdeo Feedback"}}},
       "mailto:support@verdeo.app?subject=Verdeo%20Feedback"},
      {{"https", "verdeo.app", "/app", {{"action", "write-review"}}},
       "https://verdeo.app/app?action=write-review"},
      {{"mailto", "", "a b@x.org", {{"subject", "Tom & Jerry = 1+1 ü"}}},
       "mailto:a%20b@x.org?subject=Tom%20%26%20Jerry%20%3D%201%2B1%20%C3%BC"},
      {{"mailto", "", "", {}}, "mailto:"},
      {{"mailto", "", "//evil.example", {}}, std::nullopt},  // would read as a host
      {{"https", "verdeo.app", "app", {}}, std::nullopt},
      {{"1http", "", "x", {}}, std::nullopt},
      {{"", "", "x", {}}, std::nullopt},
  };
  // Streaming the path helps tell which case failed.
  for (const Case& c : cases) EXPECT_EQ(c.parts.string(), c.expected) << c.parts.path;
}

TEST(URLComponents, ReadsSchemeAndHost) {
  EXPECT_EQ(urlScheme("HTTPS://verdeo.app/privacy"), "https");
  EXPECT_EQ(urlScheme("mailto:support@verdeo.app"), "mailto");
  EXPECT_EQ(urlScheme("javascript:alert(1)"), "javascript");
  EXPECT_EQ(urlScheme("no scheme here"), std::nullopt);
  // The text before the first colon starts with '/', not a letter, so there is no scheme.
  EXPECT_EQ(urlScheme("/relative:path"), std::nullopt);
  EXPECT_EQ(urlHost("https://user@verdeo.app:443/privacy?x"), "verdeo.app:443");
  // An empty authority gives an empty host rather than reading past it into the path.
  EXPECT_EQ(urlHost("https:///nohost"), "");
  EXPECT_EQ(urlHost("mailto:support@verdeo.app"), "");
}

}  // namespace
}  // namespace platform
