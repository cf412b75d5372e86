#pragma once

// A display server on a thread of its own, as the app's main thread runs it, and blocking Beast
// clients that talk to it over real sockets on 127.0.0.1.

#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/Log.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/display/AccessPolicy.hpp"
#include "platform/ui/display/DisplayServer.hpp"

namespace platform::display::fixture {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

struct Header {
  std::string name;
  std::string value;
};

// One request of a table: what it tries, where, with which headers, and the status it must get.
struct RequestCase {
  std::string what;
  std::string target;
  std::vector<Header> headers;
  unsigned status;
};

struct HttpResult {
  unsigned status = 0;
  std::string body;
  std::string setCookie;
};

// A display as a test sees it: a blocking WebSocket client.
class Display {
 public:
  // Connects and answers the HTTP status of the handshake (101 when it became a display).
  // `receiveBuffer`: the socket's receive buffer in bytes, small for a display that lags.
  unsigned open(std::uint16_t port, const std::string& target, std::vector<Header> headers,
                int receiveBuffer = 0) {
    ws_.next_layer().open(tcp::v4());
    if (receiveBuffer > 0)
      ws_.next_layer().set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    ws_.next_layer().connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
    ws_.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
      for (const Header& header : headers) request.set(header.name, header.value);
    }));
    websocket::response_type response;
    beast::error_code error;
    ws_.handshake(response, "127.0.0.1:" + std::to_string(port), target, error);
    protocol_ = std::string(response[http::field::sec_websocket_protocol]);
    return response.result_int();
  }
  // The subprotocol the server chose.
  const std::string& protocol() const { return protocol_; }
  void send(const std::string& text) { ws_.write(asio::buffer(text)); }
  Json receive() { return Json::parse(receiveText()); }
  std::string receiveText() {
    beast::flat_buffer buffer;
    ws_.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }
  void close() { ws_.close(websocket::close_code::normal); }
  // The connection under the WebSocket, for bytes no well-behaved client would send.
  tcp::socket& socket() { return ws_.next_layer(); }

 private:
  asio::io_context io_;
  websocket::stream<tcp::socket> ws_{io_};
  std::string protocol_;
};

// Runs the server on its own io_context thread, as the app's main thread would, and talks to it
// from the test thread with Beast's blocking client calls.
struct DisplayServerTest : ::testing::Test {
  platform::testing::TempDirectory temp;
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  std::unique_ptr<DisplayServer> server;
  std::thread loop;
  ScopedLogCapture log;

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<std::string, Json>> events;
  std::vector<bool> foregroundChanges;

  void SetUp() override {
    std::filesystem::path web = temp.path() / "web";
    std::filesystem::create_directories(web / "node_modules" / "preact" / "dist");
    std::filesystem::create_directories(web / "node_modules" / "other");
    std::ofstream(web / "index.html") << "<!doctype html><title>shell</title>";
    std::ofstream(web / "home.html") << "<!doctype html><title>home</title>";
    std::ofstream(web / "renderer.js") << "export {};";
    std::ofstream(web / "package.json") << "{}";
    std::ofstream(web / "node_modules" / "preact" / "dist" / "preact.mjs") << "export {};";
    std::ofstream(web / "node_modules" / "other" / "index.js") << "secret";
    DisplayServerOptions options;
    options.webRoot = web;
    options.maxRequestBytes = 4096;
    options.requestTimeout = 1s;
    options.stalledWriteTimeout = 3s;
    server = std::make_unique<DisplayServer>(io, options);
    server->onEvent([this](const std::string& handler, const Json& value) {
      std::lock_guard lock(mutex);
      events.emplace_back(handler, value);
      changed.notify_all();
    });
    server->onForegroundChange([this](bool foreground) {
      std::lock_guard lock(mutex);
      foregroundChanges.push_back(foreground);
      changed.notify_all();
    });
    server->setAssetResolver([](std::string_view name) -> std::optional<HttpReply> {
      if (name != "leaf") return std::nullopt;
      return HttpReply{"PNGBYTES", "image/png"};
    });
    server->addRoute("/store/", [](const RouteRequest& request) -> std::optional<HttpReply> {
      if (request.path != "photo-1") return std::nullopt;
      return HttpReply{std::string(request.method) + ":" + std::string(request.body), "image/jpeg"};
    });
    ASSERT_TRUE(server->start().ok());
    loop = std::thread([this] { io.run(); });
  }

  void TearDown() override {
    onMain([this] { server->stop(); });
    work.reset();
    io.stop();
    loop.join();
    server.reset();
  }

  // Runs `task` on the server's thread and waits for it.
  void onMain(std::function<void()> task) {
    std::promise<void> done;
    asio::post(io, [&] {
      task();
      done.set_value();
    });
    done.get_future().wait();
  }

  std::string host() const { return "127.0.0.1:" + std::to_string(server->port()); }
  std::string origin() const { return "http://" + host(); }

  HttpResult get(const std::string& target, std::vector<Header> headers = {},
                 http::verb method = http::verb::get, std::string body = {}) {
    asio::io_context client;
    beast::tcp_stream stream(client);
    beast::error_code error;
    stream.connect(tcp::endpoint(asio::ip::address_v4::loopback(), server->port()), error);
    if (error) return {};
    http::request<http::string_body> request{method, target, 11};
    bool hostGiven = false;
    for (const Header& header : headers) {
      request.set(header.name, header.value);
      hostGiven = hostGiven || header.name == "Host";
    }
    if (!hostGiven) request.set(http::field::host, host());
    request.body() = body;
    request.prepare_payload();
    http::write(stream, request, error);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response, error);
    if (error) return {};
    HttpResult result;
    result.status = response.result_int();
    result.body = response.body();
    result.setCookie = std::string(response[http::field::set_cookie]);
    return result;
  }

  Header tokenHeader() const { return {"X-Verdeo-Token", server->token()}; }
  // What a browser's display offers on its WebSocket: our subprotocol and the token.
  Header tokenProtocol() const {
    return {"Sec-WebSocket-Protocol", "verdeo, verdeo-token." + server->token()};
  }
  // The "name=value" of the session cookie the server hands out for the token.
  std::string sessionCookie() {
    std::string setCookie = get("/session", {tokenHeader()}).setCookie;
    return setCookie.substr(0, setCookie.find(';'));
  }

  // Opens `display` as the page's script does.
  unsigned openDisplay(Display& display) {
    return display.open(server->port(), "/socket", {{"Origin", origin()}, tokenProtocol()});
  }

  // The app still serves a display as it should: a new one gets the tree of the moment, and an
  // event it sends reaches the app.
  void expectServesADisplay() {
    Display display;
    ASSERT_EQ(openDisplay(display), 101u);
    onMain([&] { server->showTree(Json{{"t", "text"}, {"id", "0"}, {"p", {{"text", "fine"}}}}); });
    Json tree;
    do tree = display.receive();
    while (tree["type"] != "tree" || tree["root"]["p"]["text"] != "fine");
    std::size_t before;
    {
      std::lock_guard lock(mutex);
      before = events.size();
    }
    display.send(R"({"type":"event","handler":"0:tap","value":"still served"})");
    ASSERT_TRUE(waitFor([&] { return events.size() > before; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(events.back().second, "still served");
  }

  // Whether the server logged `line`, read on its own thread; waits a little for a line that
  // follows what the test saw.
  bool logged(const std::string& line) {
    for (int attempt = 0; attempt < 50; ++attempt) {
      bool found = false;
      onMain([&] { found = log.contains(line); });
      if (found) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  template <class Predicate>
  bool waitFor(Predicate predicate) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 5s, predicate);
  }
};

}  // namespace platform::display::fixture
