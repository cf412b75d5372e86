/*
 * Exercises the display server end to end through the fixture: each test sends real HTTP requests
 * or opens WebSocket displays against the running server, then checks status codes, bodies,
 * cookies and the JSON messages that come back. Calls that drive the server, such as showing a
 * tree, playing haptics or stopping, are made through onMain. What the server reports back
 * (events, foreground changes, log lines) is read under the fixture's mutex, with waitFor used
 * where it arrives asynchronously. Together the tests pin down the access rules, the routes
 * served, the body bound, tree revisions and deltas, broadcast fan-out, foreground tracking and
 * shutdown.
 */
#include "platform/ui/display/DisplayServer.hpp"

#include "platform/ui/display/DisplayServerFixture_test.hpp"

namespace platform::display {
namespace {

using namespace fixture;
namespace http = boost::beast::http;

TEST_F(DisplayServerTest, AddressCarriesThePortAndTokenInTheFragment) {
  // The server must have bound a concrete port, not 0.
  EXPECT_NE(server->port(), 0);
  EXPECT_EQ(server->address(),
            "http://127.0.0.1:" + std::to_string(server->port()) + "/#token=" + server->token());
}

TEST_F(DisplayServerTest, RequestsNeedTheTokenAndOurOwnHostAndOrigin) {
  const std::string port = std::to_string(server->port());
  // A wrong token of the same length as the real one, so the check cannot pass or fail on length
  // alone.
  const std::string wrongToken(server->token().size(), '0');
  const std::string cookie = sessionCookie();
  // The secret is everything after the first '=' in the cookie. It is replayed below under another
  // port's cookie name, to show that the name must match this port.
  const std::string secret = cookie.substr(cookie.find('=') + 1);
  // Each case gives a target, extra headers and the expected status. The shell pages / and /home
  // need no token but still refuse foreign or empty hosts, other ports, a trailing-dot localhost,
  // the null origin of sandboxed frames, other schemes, and cross-site or same-site fetches. A
  // typed-in fetch (Sec-Fetch-Site none) is allowed. Modules, assets and the socket need the token
  // in a header, in the query or as this port's session cookie. The raw token used as a cookie
  // value is refused.
  const RequestCase cases[] = {
      {"the shell without a token", "/", {}, 200},
      {"the shell from localhost", "/", {{"Host", "localhost:" + port}}, 200},
      {"the shell under a foreign host", "/", {{"Host", "evil.example:" + port}}, 403},
      {"the shell under another port", "/", {{"Host", "127.0.0.1:1"}}, 403},
      {"the shell under a rebinding name",
       "/",
       {{"Host", "127.0.0.1:" + port + ".evil.example"}},
       403},
      {"the shell under a dotted localhost", "/", {{"Host", "localhost.:" + port}}, 403},
      {"the shell from a sandboxed frame", "/", {{"Origin", "null"}}, 403},
      {"the shell from another scheme", "/", {{"Origin", "https://127.0.0.1:" + port}}, 403},
      {"the shell without a host", "/", {{"Host", ""}}, 403},
      {"the shell from a foreign origin", "/", {{"Origin", "http://evil.example"}}, 403},
      {"the shell for another site", "/", {{"Sec-Fetch-Site", "cross-site"}}, 403},
      {"the shell for another port's page", "/", {{"Sec-Fetch-Site", "same-site"}}, 403},
      {"the shell typed in", "/", {{"Sec-Fetch-Site", "none"}}, 200},
      {"the home screen's shell without a token", "/home", {}, 200},
      {"the home screen's shell from a foreign origin",
       "/home",
       {{"Origin", "http://evil.example"}},
       403},
      {"a module without a token", "/web/renderer.js", {}, 403},
      {"a module with a wrong token", "/web/renderer.js", {{"X-Verdeo-Token", wrongToken}}, 403},
      {"a module with the token", "/web/renderer.js", {tokenHeader()}, 200},
      {"a module with the token in the query",
       "/web/renderer.js?token=" + server->token(),
       {},
       200},
      {"a module with the session cookie", "/web/renderer.js", {{"Cookie", "a=b; " + cookie}}, 200},
      {"a cookie of another port", "/web/renderer.js", {{"Cookie", "verdeo-1=" + secret}}, 403},
      {"the token as the cookie",
       "/web/renderer.js",
       {{"Cookie", "verdeo-" + port + "=" + server->token()}},
       403},
      {"the token from a foreign origin",
       "/web/renderer.js",
       {tokenHeader(), {"Origin", "http://evil.example"}},
       403},
      {"the token from our origin", "/web/renderer.js", {tokenHeader(), {"Origin", origin()}}, 200},
      {"the token under a foreign host",
       "/web/renderer.js",
       {tokenHeader(), {"Host", "evil.example:" + port}},
       403},
      {"an image embedded by another site",
       "/asset/leaf",
       {tokenHeader(), {"Sec-Fetch-Site", "cross-site"}},
       403},
      {"the socket as plain HTTP without token", "/socket", {}, 403},
  };
  for (const RequestCase& c : cases) {
    // Each failure carries the case's description, so one run reports every failing case.
    EXPECT_EQ(get(c.target, c.headers).status, c.status) << c.what;
  }
}

TEST_F(DisplayServerTest, SessionSetsAnHttpOnlyStrictCookieOnlyForTheToken) {
  // Without the token, /session issues no cookie.
  EXPECT_EQ(get("/session").status, 403u);
  HttpResult session = get("/session", {tokenHeader()});
  EXPECT_EQ(session.status, 204u);
  // A session cookie (no Max-Age, no Expires) named after this port, holding a secret that is
  // not the token.
  const std::string name = "verdeo-" + std::to_string(server->port()) + "=";
  ASSERT_EQ(session.setCookie.substr(0, name.size()), name);
  // The secret is taken as the 64 characters after the name. The next checks require lowercase hex
  // that differs from the token.
  const std::string secret = session.setCookie.substr(name.size(), 64);
  EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(secret, server->token());
  // Matching the whole header also rules out any attribute beyond Path, HttpOnly and
  // SameSite=Strict.
  EXPECT_EQ(session.setCookie, name + secret + "; Path=/; HttpOnly; SameSite=Strict");
  // A second request gets the identical cookie, so the secret is stable rather than regenerated on
  // each call.
  EXPECT_EQ(get("/session", {tokenHeader()}).setCookie, session.setCookie);
}

// Paths that climb out with .., whether literal or percent-encoded, package metadata and packages
// other than preact all give 404. A malformed percent escape gives 400.
TEST_F(DisplayServerTest, ServesOnlyTheRendererPackagesAssetsAndRoutes) {
  struct Case {
    std::string target;
    unsigned status;
    std::string body;
  } cases[] = {
      {"/web/renderer.js", 200, "export {};"},
      {"/web/package.json", 404, ""},
      {"/web/../index.html", 404, ""},
      {"/web/%2e%2e/index.html", 404, ""},
      {"/npm/preact/dist/preact.mjs", 200, "export {};"},
      {"/npm/other/index.js", 404, ""},
      {"/npm/preact/../other/index.js", 404, ""},
      {"/font/../../etc/passwd", 404, ""},
      {"/asset/leaf", 200, "PNGBYTES"},
      {"/asset/unknown", 404, ""},
      {"/store/photo-1", 200, "GET:"},
      {"/store/photo-2", 404, ""},
      {"/elsewhere", 404, ""},
      {"/bad%zzescape", 400, ""},
  };
  for (const Case& c : cases) {
    HttpResult result = get(c.target, {tokenHeader()});
    EXPECT_EQ(result.status, c.status) << c.target;
    // An empty expected body means only the status is checked for that case.
    if (!c.body.empty()) {
      EXPECT_EQ(result.body, c.body) << c.target;
    }
  }
  // The store route answers with the method and the body it received, so a POST of abc reads back
  // POST:abc.
  EXPECT_EQ(
      get("/store/photo-1", {tokenHeader(), {"Origin", origin()}}, http::verb::post, "abc").body,
      "POST:abc");
  // Module routes accept only reads, so a POST there gives 405.
  EXPECT_EQ(get("/web/renderer.js", {tokenHeader()}, http::verb::post, "x").status, 405u);
}

TEST_F(DisplayServerTest, RefusesBodiesOverTheBound) {
  // In the fixture the bound is 4096 bytes. One byte over gives 413 and exactly 4096 is accepted,
  // which pins the limit as inclusive.
  EXPECT_EQ(get("/store/photo-1", {tokenHeader()}, http::verb::post, std::string(4097, 'x')).status,
            413u);
  EXPECT_EQ(get("/store/photo-1", {tokenHeader()}, http::verb::post, std::string(4096, 'x')).status,
            200u);
}

TEST_F(DisplayServerTest, DisplayGetsTheTreeSendsEventsAndSurvivesBadMessages) {
  // The tree is shown before any display connects, so the display's first message is that stored
  // tree at revision 1.
  onMain([&] { server->showTree(Json{{"t", "text"}, {"id", "0"}, {"p", {{"text", "one"}}}}); });
  Display display;
  // 101 (Switching Protocols) means the WebSocket handshake succeeded.
  ASSERT_EQ(openDisplay(display), 101u);
  Json first = display.receive();
  EXPECT_EQ(first["type"], "tree");
  EXPECT_EQ(first["rev"], 1);
  EXPECT_EQ(first["root"]["p"]["text"], "one");
  EXPECT_TRUE(first["animation"].is_null());

  display.send(R"({"type":"event","handler":"0:tap"})");
  // Only the first and last messages are valid events. Between them come bad JSON, a non-object,
  // an event without a handler, an unknown type and a message over 1 MiB. Each must be logged and
  // dropped without closing the socket, which the final event arriving proves.
  display.send("{not json");
  display.send(R"([1,2])");
  display.send(R"({"type":"event"})");
  display.send(R"({"type":"launch"})");
  display.send(R"({"type":"event","handler":"big","value":")" + std::string(1100000, 'x') + "\"}");
  display.send(R"({"type":"event","handler":"0.1:change","value":"still here"})");
  // Events are recorded on another thread, so the test waits for both before reading them under
  // the mutex.
  ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(events[0].first, "0:tap");
    // An event sent without a value is recorded with a null value.
    EXPECT_TRUE(events[0].second.is_null());
    EXPECT_EQ(events[1].first, "0.1:change");
    EXPECT_EQ(events[1].second, "still here");
  }
  for (std::string line :
       {"Display message ignored: not JSON", "Display message ignored: not an object",
        "Display message ignored: event without handler",
        "Display message ignored: unknown type launch",
        "Display message ignored: larger than 1 MiB"}) {
    EXPECT_TRUE(log.contains(line)) << line;
  }

  Json animation{{"curve", "easeInOut"}, {"duration", 0.3}};
  onMain([&] { server->showTree(Json{{"t", "empty"}, {"id", "0"}}, animation); });
  Json second = display.receive();
  // Revisions keep counting across calls: the second tree shown is revision 2.
  EXPECT_EQ(second["rev"], 2);
  EXPECT_EQ(second["root"]["t"], "empty");
  EXPECT_EQ(second["animation"], animation);

  // showTreeJson takes already-serialised JSON and produces the same message shape, with a null
  // animation when none is given.
  onMain([&] { server->showTreeJson(R"({"t":"spacer","id":"0"})"); });
  Json third = display.receive();
  EXPECT_EQ(third["rev"], 3);
  EXPECT_EQ(third["root"], (Json{{"t", "spacer"}, {"id", "0"}}));
  EXPECT_TRUE(third["animation"].is_null());
}

TEST_F(DisplayServerTest, EveryDisplayGetsTheCurrentTreeAndBroadcasts) {
  Display early;
  ASSERT_EQ(openDisplay(early), 101u);
  onMain([&] { server->showTree(Json{{"t", "empty"}, {"id", "0"}}, Json{{"curve", "default"}}); });
  // A display that is already open receives the new tree as a broadcast.
  EXPECT_EQ(early.receive()["rev"], 1);

  Display late;
  ASSERT_EQ(openDisplay(late), 101u);
  Json current = late.receive();
  EXPECT_EQ(current["rev"], 1);
  // A late display gets the current tree at the same revision. The animation belongs to the change
  // itself, so it stays null for a display that did not see the change happen.
  EXPECT_TRUE(current["animation"].is_null()) << "a late display did not see the change";

  // A home screen hears everything but the app's trees, which it does not draw.
  Display home;
  // The home role is chosen through the query, and it needs the same origin and token subprotocol
  // as any display.
  ASSERT_EQ(home.open(server->port(), "/socket?role=home", {{"Origin", origin()}, tokenProtocol()}),
            101u);
  // The server may finish the handshake only after the client has read the 101: what is
  // broadcast meanwhile still reaches the display.

  onMain([&] {
    server->showTree(Json{{"t", "spacer"}, {"id", "0"}});
    server->playHaptic("impact", "light");
    server->openURL("https://example.org/privacy");
  });
  EXPECT_EQ(early.receive()["rev"], 2);
  EXPECT_EQ(late.receive()["rev"], 2);
  // The first thing home receives is the haptic, so the tree shown just before it was never sent
  // there.
  EXPECT_EQ(home.receive(), (Json{{"type", "haptic"}, {"kind", "impact"}, {"style", "light"}}));
  EXPECT_EQ(home.receive(), (Json{{"type", "openURL"}, {"url", "https://example.org/privacy"}}));
  // Ordinary displays receive all three messages in the order they were produced: the tree, then
  // the haptic, then openURL.
  for (Display* display : {&early, &late}) {
    EXPECT_EQ(display->receive(),
              (Json{{"type", "haptic"}, {"kind", "impact"}, {"style", "light"}}));
    EXPECT_EQ(display->receive(),
              (Json{{"type", "openURL"}, {"url", "https://example.org/privacy"}}));
  }
}

// A delta stands on the tree before it, so it goes only to a display that was sent that tree;
// a display can always ask for the whole tree again.
TEST_F(DisplayServerTest, ADeltaGoesOnlyWhereTheTreeBeforeItWent) {
  // The second tree wraps the first's text in a vstack, and the third changes that text.
  const std::string whole[] = {R"({"t":"text","p":{"text":"one"}})",
                               R"({"t":"vstack","c":[{"t":"text","p":{"text":"one"}}]})",
                               R"({"t":"vstack","c":[{"t":"text","p":{"text":"two"}}]})"};
  Display early;
  ASSERT_EQ(openDisplay(early), 101u);
  onMain([&] { server->showTreeJson(whole[0]); });
  EXPECT_EQ(early.receive()["root"], Json::parse(whole[0]));

  // The last argument is the delta form of the new tree, where kept marks the part unchanged from
  // the previous tree.
  onMain(
      [&] { server->showTreeJson(whole[1], "null", {}, R"({"t":"vstack","c":[{"t":"kept"}]})"); });
  Json delta = early.receive();
  EXPECT_EQ(delta["rev"], 2);
  // base names the revision the delta applies to, the one this display already holds.
  EXPECT_EQ(delta["base"], 1);
  EXPECT_EQ(delta["root"]["c"][0]["t"], "kept");

  Display late;
  ASSERT_EQ(openDisplay(late), 101u);
  // A display joining after the delta holds no base tree, so it receives the whole tree without
  // base.
  Json joined = late.receive();
  EXPECT_FALSE(joined.contains("base"));
  EXPECT_EQ(joined["root"], Json::parse(whole[1]));

  onMain(
      [&] { server->showTreeJson(whole[2], "null", {}, R"({"t":"vstack","c":[{"t":"empty"}]})"); });
  // Both displays now hold revision 2, so both get the next delta with base 2.
  for (Display* display : {&early, &late}) EXPECT_EQ(display->receive()["base"], 2);

  // A resend request returns the whole current tree without base. This is how a display recovers
  // when a delta's base does not match.
  late.send(R"({"type":"resend"})");
  Json again = late.receive();
  EXPECT_EQ(again["rev"], 3);
  EXPECT_FALSE(again.contains("base"));
  EXPECT_EQ(again["root"], Json::parse(whole[2]));
}

TEST_F(DisplayServerTest, ForegroundWhileAnyDisplayIsConnectedAndVisible) {
  Display phone;
  Display desktop;
  ASSERT_EQ(openDisplay(phone), 101u);
  ASSERT_EQ(openDisplay(desktop), 101u);
  bool foreground = true;
  onMain([&] { foreground = server->isForeground(); });
  // Being connected is not enough: the server stays in the background until some display reports
  // that it is visible.
  EXPECT_FALSE(foreground) << "connected but not yet shown";

  phone.send(R"({"type":"visibility","visible":true})");
  ASSERT_TRUE(waitFor([&] { return foregroundChanges.size() == 1; }));
  // The desktop turning visible changes nothing. The phone hiding still leaves the desktop
  // visible, and a non-boolean visible is logged and ignored. Only the desktop's close leaves no
  // visible display, which gives the second change, false.
  desktop.send(R"({"type":"visibility","visible":true})");
  phone.send(R"({"type":"visibility","visible":false})");
  phone.send(R"({"type":"visibility","visible":"no"})");
  desktop.close();
  ASSERT_TRUE(waitFor([&] { return foregroundChanges.size() == 2; }));
  phone.send(R"({"type":"visibility","visible":true})");
  ASSERT_TRUE(waitFor([&] { return foregroundChanges.size() == 3; }));
  phone.close();
  ASSERT_TRUE(waitFor([&] { return foregroundChanges.size() == 4; }));
  std::lock_guard lock(mutex);
  // Only transitions are recorded, so the four steps above yield exactly true, false, true, false.
  EXPECT_EQ(foregroundChanges, (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(log.contains("Display message ignored: visibility without visible"));
}

TEST_F(DisplayServerTest, StopClosesDisplaysAndSilencesCallbacks) {
  Display display;
  ASSERT_EQ(openDisplay(display), 101u);
  display.send(R"({"type":"visibility","visible":true})");
  ASSERT_TRUE(waitFor([&] { return foregroundChanges.size() == 1; }));
  onMain([&] { server->stop(); });
  // Once stop closes the socket, receiving throws.
  EXPECT_THROW(display.receive(), boost::system::system_error);
  EXPECT_EQ(get("/").status, 0u) << "nobody listens any more";
  std::lock_guard lock(mutex);
  // Stop closes the only visible display, which would otherwise report a change to background. The
  // count staying at 1 shows that callbacks are silenced after stop.
  EXPECT_EQ(foregroundChanges.size(), 1u);
}

}  // namespace
}  // namespace platform::display
