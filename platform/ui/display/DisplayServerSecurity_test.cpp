// Who may talk to the display, tried over real sockets: requests and WebSocket upgrades without
// the token, with a wrong one, from a foreign origin or under a rebinding host name; the session
// cookie elsewhere; climbing out of folders through asset and image addresses; requests, uploads
// and frames over their bounds; displays that stop reading, clients that trickle, and more
// connections than the server serves at once. Each is refused or bounded, and the server keeps
// serving the display it should.
#include <atomic>
#include <future>
#include <memory>

#include "platform/ui/display/DisplayServer.hpp"
#include "platform/ui/display/DisplayServerFixture_test.hpp"
#include "platform/ui/display/StaticFiles.hpp"

namespace platform::display {
namespace {

using namespace fixture;

// The headers of a WebSocket handshake, written by hand so that a refusal's status can be read.
std::vector<Header> upgrade(std::vector<Header> headers) {
  headers.insert(headers.end(), {{"Connection", "Upgrade"},
                                 {"Upgrade", "websocket"},
                                 {"Sec-WebSocket-Version", "13"},
                                 {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="}});
  return headers;
}

// Sends `bytes` as they are to `port` and answers the response (status 0 when none came in time).
HttpResult exchange(std::uint16_t port, const std::string& bytes) {
  asio::io_context client;
  beast::tcp_stream stream(client);
  stream.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
  stream.expires_after(5s);
  beast::error_code error;
  asio::write(stream.socket(), asio::buffer(bytes), error);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response, error);
  if (error) return {};
  return {response.result_int(), response.body(), std::string(response[http::field::set_cookie])};
}

TEST_F(DisplayServerTest, SocketOpensOnlyForTheTokenAsSubprotocolFromOurOrigin) {
  const std::string port = std::to_string(server->port());
  const std::string cookie = sessionCookie();
  const Header ours{"Origin", origin()};
  const Header token = tokenProtocol();
  const RequestCase cases[] = {
      {"no token", "/socket", {ours}, 403},
      {"the session cookie alone", "/socket", {ours, {"Cookie", cookie}}, 403},
      {"the token in the query", "/socket?token=" + server->token(), {ours}, 403},
      {"the cookie and the query",
       "/socket?token=" + server->token(),
       {ours, {"Cookie", cookie}},
       403},
      {"the token as a header", "/socket", {ours, tokenHeader()}, 403},
      {"a wrong token",
       "/socket",
       {ours, {"Sec-WebSocket-Protocol", "verdeo, verdeo-token." + std::string(64, '0')}},
       403},
      {"the prefix without a token",
       "/socket",
       {ours, {"Sec-WebSocket-Protocol", "verdeo, verdeo-token."}},
       403},
      {"a token with something after it",
       "/socket",
       {ours, {"Sec-WebSocket-Protocol", "verdeo-token." + server->token() + "x"}},
       403},
      {"the token from a foreign origin",
       "/socket",
       {{"Origin", "http://evil.example"}, token},
       403},
      {"the token from another port's page",
       "/socket",
       {{"Origin", "http://127.0.0.1:1"}, token},
       403},
      {"the token under a rebinding host",
       "/socket",
       {ours, token, {"Host", "evil.example:" + port}},
       403},
      {"the token on another path", "/elsewhere", {ours, token}, 404},
      {"the token", "/socket", {ours, token}, 101},
      {"the token offered first",
       "/socket",
       {ours, {"Sec-WebSocket-Protocol", "verdeo-token." + server->token() + ", verdeo"}},
       101},
      {"the token without an origin, as a program connects", "/socket", {token}, 101},
  };
  for (const RequestCase& c : cases) {
    EXPECT_EQ(get(c.target, upgrade(c.headers)).status, c.status) << c.what;
  }

  // The browser fails a connection whose server picks none of the offered subprotocols.
  Display display;
  ASSERT_EQ(openDisplay(display), 101u);
  EXPECT_EQ(display.protocol(), "verdeo");
  expectServesADisplay();
}

TEST_F(DisplayServerTest, SessionCookieIsWorthlessOnAnotherPortAndInAnotherRun) {
  // Another server of another run, on another port of the same host: the browser sends it our
  // cookie too.
  std::unique_ptr<DisplayServer> other;
  onMain([&] {
    DisplayServerOptions options;
    options.webRoot = temp.path() / "web";
    options.token = server->token();  // even a shared token gives no shared session
    other = std::make_unique<DisplayServer>(io, options);
    ASSERT_TRUE(other->start().ok());
  });
  const std::string ourCookie = sessionCookie();
  const std::string otherHost = "127.0.0.1:" + std::to_string(other->port());
  const std::string otherSetCookie =
      exchange(other->port(), "GET /session HTTP/1.1\r\nHost: " + otherHost +
                                  "\r\nX-Verdeo-Token: " + server->token() + "\r\n\r\n")
          .setCookie;
  const std::string otherCookie = otherSetCookie.substr(0, otherSetCookie.find(';'));
  auto secretOf = [](const std::string& cookie) { return cookie.substr(cookie.find('=') + 1); };
  EXPECT_NE(secretOf(ourCookie), secretOf(otherCookie));
  EXPECT_NE(ourCookie.substr(0, ourCookie.find('=')), otherCookie.substr(0, otherCookie.find('=')));

  // get() talks to our port; the other server is reached by its own port's raw exchange.
  auto atOther = [&](const std::string& cookie) {
    return exchange(other->port(), "GET /web/renderer.js HTTP/1.1\r\nHost: " + otherHost +
                                       "\r\nCookie: " + cookie + "\r\n\r\n")
        .status;
  };
  EXPECT_EQ(atOther(otherCookie), 200u) << "its own cookie";
  EXPECT_EQ(atOther(ourCookie), 403u) << "our cookie as the browser sends it";
  EXPECT_EQ(atOther("verdeo-" + std::to_string(other->port()) + "=" + secretOf(ourCookie)), 403u)
      << "our secret under its name";
  EXPECT_EQ(get("/web/renderer.js", {{"Cookie", otherCookie}}).status, 403u);
  EXPECT_EQ(get("/web/renderer.js", {{"Cookie", ourCookie}}).status, 200u);
  onMain([&] { other.reset(); });
  expectServesADisplay();
}

TEST_F(DisplayServerTest, PathsThatClimbOutOfTheirFolderReachNoFileAndNoRoute) {
  std::ofstream(temp.path() / "secret.txt") << "TOPSECRET";
  std::filesystem::create_directories(temp.path() / "assets");
  std::ofstream(temp.path() / "assets" / "leaf.png") << "PNGBYTES";
  std::vector<std::string> seen;  // names and paths that reached the resolver and the routes
  onMain([&] {
    server->setAssetResolver([&, assets = StaticFiles(temp.path() / "assets")](
                                 std::string_view name) -> std::optional<HttpReply> {
      seen.emplace_back(name);
      return assets.read(std::string(name) + ".png");
    });
    server->addRoute("/picked/", [&](const RouteRequest& request) -> std::optional<HttpReply> {
      seen.emplace_back(request.path);
      return std::nullopt;
    });
  });
  const std::string targets[] = {
      "/asset/../secret",
      "/asset/%2e%2e/secret",
      "/asset/%2E%2E%2Fsecret",
      "/asset/..%2fsecret",
      "/asset/..%5csecret",
      "/asset/%2fetc%2fpasswd",
      "/asset/leaf%00",
      "/asset/leaf%0a",
      "/asset/./leaf",
      "/store/..%2f..%2fsecret.txt",
      "/picked/%2e%2e/%2e%2e/secret.txt",
      "/picked/..\\..\\secret.txt",
      "/web/%2e%2e%2fpackage.json",
      "/web/%2e%2e/%2e%2e/secret.txt",
      "/npm/preact%2f..%2f..%2f..%2fsecret.txt",
      "/npm/preact/%2e%2e/other/index.js",
      "/font/..%2f..%2f..%2f..%2fetc%2fpasswd",
      "/%2e/web/renderer.js",
  };
  for (const std::string& target : targets) {
    HttpResult result = get(target, {tokenHeader()});
    EXPECT_TRUE(result.status == 404 || result.status == 400) << target << ": " << result.status;
    EXPECT_EQ(result.body.find("TOPSECRET"), std::string::npos) << target;
    EXPECT_EQ(result.body.find("secret"), std::string::npos) << target;
  }
  // Twice encoded is a name with a percent sign in it, and names nothing.
  EXPECT_EQ(get("/asset/%252e%252e%252fsecret", {tokenHeader()}).status, 404u);
  EXPECT_EQ(get("/asset/leaf", {tokenHeader()}).body, "PNGBYTES");
  onMain([&] {
    for (const std::string& path : seen) EXPECT_TRUE(isPlainPath(path)) << path;
  });
  expectServesADisplay();
}

TEST_F(DisplayServerTest, RequestsAndUploadsOverTheBoundAreRefusedBeforeTheyArrive) {
  const std::string start = "POST /store/photo-1 HTTP/1.1\r\nHost: " + host() +
                            "\r\nX-Verdeo-Token: " + server->token() + "\r\n";
  // Answered from the header alone: nothing of the declared terabyte is sent.
  EXPECT_EQ(exchange(server->port(), start + "Content-Length: 1000000000000\r\n\r\n").status, 413u);
  std::string chunked = start + "Transfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 5; ++i) chunked += "400\r\n" + std::string(1024, 'x') + "\r\n";
  EXPECT_EQ(exchange(server->port(), chunked + "0\r\n\r\n").status, 413u);
  EXPECT_EQ(
      exchange(server->port(), start + "X-Padding: " + std::string(20 * 1024, 'p') + "\r\n\r\n")
          .status,
      431u);
  EXPECT_EQ(get("/store/photo-1", {tokenHeader()}, http::verb::post, "small").body, "POST:small");
  expectServesADisplay();
}

TEST_F(DisplayServerTest, FramesOverTheFloodBoundCloseOnlyTheirOwnDisplay) {
  Display flooding;
  ASSERT_EQ(openDisplay(flooding), 101u);
  // A masked binary frame that declares 2^40 bytes (RFC 6455 section 5.2); its payload never
  // comes, and need not.
  const unsigned char header[] = {0x82, 0xff, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 3, 4};
  asio::write(flooding.socket(), asio::buffer(header));
  EXPECT_THROW(while (true) flooding.receive(), boost::system::system_error);
  EXPECT_TRUE(logged("Display message ignored: larger than 64 MiB, closed"));
  expectServesADisplay();
}

TEST_F(DisplayServerTest, ADisplayThatStopsReadingNeverHoldsUpTheOthers) {
  Display stuck;
  ASSERT_EQ(stuck.open(server->port(), "/socket", {{"Origin", origin()}, tokenProtocol()}, 4096),
            101u);
  Display reading;
  ASSERT_EQ(openDisplay(reading), 101u);
  std::atomic<int> lastRevision = 0;
  std::atomic<int> haptics = 0;
  // The reading display reads as fast as a browser does: it looks only at each message's start.
  std::thread reader([&] {
    try {
      const std::string treePrefix = R"({"type":"tree","rev":)";
      while (true) {
        std::string message = reading.receiveText();
        if (message.starts_with(treePrefix))
          lastRevision = std::atoi(message.c_str() + treePrefix.size());
        if (message.find(R"("type":"haptic")") != std::string::npos) ++haptics;
        std::lock_guard lock(mutex);
        changed.notify_all();
      }
    } catch (const boost::system::system_error&) {
    }
  });

  // One tree larger than what the kernel takes on the stuck display's behalf (a few megabytes),
  // so that its write stalls; then many small trees and messages while it does.
  onMain([&] {
    server->showTree(
        Json{{"t", "text"}, {"id", "0"}, {"p", {{"text", std::string(8 << 20, 'x')}}}});
  });
  for (int i = 0; i < 39; ++i) {
    onMain([&] {
      server->showTree(Json{{"t", "text"}, {"id", "0"}, {"p", {{"text", std::to_string(i)}}}});
    });
  }
  for (int round = 0; round < 10; ++round) {
    onMain([&] {
      for (int i = 0; i < 50; ++i) server->playHaptic("impact", "light");
    });
  }
  onMain([&] { server->showTree(Json{{"t", "text"}, {"id", "0"}, {"p", {{"text", "last"}}}}); });

  bool allArrived = false;
  for (int wait = 0; wait < 6 && !allArrived; ++wait)
    allArrived = waitFor([&] { return lastRevision == 41 && haptics == 500; });
  beast::error_code ignored;
  reading.socket().shutdown(tcp::socket::shutdown_both, ignored);
  reader.join();
  EXPECT_TRUE(allArrived) << "revision " << lastRevision << ", haptics " << haptics;
  EXPECT_TRUE(logged("Display closed: it stopped reading"));
  std::size_t displays = 0;
  onMain([&] { displays = server->displayCount(); });
  EXPECT_EQ(displays, 0u) << "the display that stopped reading was let go";
  expectServesADisplay();
}

TEST_F(DisplayServerTest, ARequestTrickledByteByByteIsCutOffAtTheDeadline) {
  const std::string request = "GET /web/renderer.js HTTP/1.1\r\nHost: " + host() +
                              "\r\nX-Verdeo-Token: " + server->token() + "\r\n\r\n";
  asio::io_context client;
  tcp::socket trickling(client);
  trickling.connect(tcp::endpoint(asio::ip::address_v4::loopback(), server->port()));
  trickling.non_blocking(true);
  // One byte every 50 ms would take over 6 seconds; the deadline is one second.
  std::size_t sent = 0;
  bool closed = false;
  for (; sent < request.size() && !closed; ++sent) {
    beast::error_code error;
    asio::write(trickling, asio::buffer(&request[sent], 1), error);
    std::array<char, 64> scratch{};
    trickling.read_some(asio::buffer(scratch), error);
    closed = error && error != asio::error::would_block;
    if (sent % 20 == 0) {
      EXPECT_EQ(get("/web/renderer.js", {tokenHeader()}).status, 200u) << "served meanwhile";
    }
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(closed) << "the server still waited after " << sent << " bytes";
  expectServesADisplay();
}

TEST_F(DisplayServerTest, ConnectionsPastTheBoundWaitUntilOthersClose) {
  const std::size_t bound = DisplayServerOptions{}.maxConnections;
  // Open displays hold their connections for good, unlike requests, which the deadline ends.
  std::vector<std::unique_ptr<Display>> holding;
  for (std::size_t i = 0; i < bound; ++i) {
    holding.push_back(std::make_unique<Display>());
    ASSERT_EQ(openDisplay(*holding.back()), 101u);
  }
  onMain([&] { server->showTree(Json{{"t", "text"}, {"id", "0"}, {"p", {{"text", "now"}}}}); });

  Display waiting;
  auto opened = std::async(std::launch::async, [&] { return openDisplay(waiting); });
  EXPECT_EQ(opened.wait_for(500ms), std::future_status::timeout) << "served past the bound";
  std::size_t displays = 0;
  onMain([&] { displays = server->displayCount(); });
  EXPECT_EQ(displays, bound);

  holding.clear();
  ASSERT_EQ(opened.get(), 101u);
  EXPECT_EQ(waiting.receive()["root"]["p"]["text"], "now");
  expectServesADisplay();
}

}  // namespace
}  // namespace platform::display
