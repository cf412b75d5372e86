#include "platform/widgetkit/host/HomeScreenHost.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <boost/asio/io_context.hpp>

#include "platform/testing/TempDirectory.hpp"

namespace platform::widgetkit {
namespace {

// A stand-in extension: a shell script that answers as the files beside it say, and notes each
// request it gets.
constexpr const char* kScript = R"(#!/bin/sh
dir=$(dirname "$0")
mode=$(cat "$dir/mode") label=$(cat "$dir/label") after=$(cat "$dir/after")
echo "$*" >> "$dir/calls"
case $mode in
  good) printf '{"entries":[{"date":1,"plants":[],"view":{"t":"text","p":{"text":"%s"}}}],"policy":{"after":%s}}\n' "$label" "$after" ;;
  garbage) echo 'Segmentation fault' ;;
  crash) kill -SEGV $$ ;;
  hang) exec sleep 30 ;;
esac
)";

struct Host : ::testing::Test {
  Host() {
    std::ofstream(dir.path() / "extension") << kScript;
    std::filesystem::permissions(dir.path() / "extension", std::filesystem::perms::owner_all);
    set("mode", "good");
    set("label", "first");
    set("after", "1e12");
  }
  void set(const char* file, const std::string& text) { std::ofstream(dir.path() / file) << text; }
  int calls() const {
    std::ifstream in(dir.path() / "calls");
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }
  // The label each family shows, in family order; "" before any good answer.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    const Json state = host.state();
    for (const auto& widget : state["widgets"])
      out.push_back(
          widget["entry"].is_null() ? "" : widget["entry"]["view"]["p"]["text"].get<std::string>());
    return out;
  }
  // Runs the main loop until `done` holds, for at most `seconds` of real time: the children
  // are real processes.
  bool runUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      io.run_one_for(std::chrono::milliseconds(20));
    return done();
  }

  platform::testing::TempDirectory dir;
  boost::asio::io_context io;
  SystemClock clock;
  HomeScreenHost host{io,
                      clock,
                      dir.path() / "data",
                      {.extension = dir.path() / "extension", .kind = "TestWidget"},
                      std::chrono::milliseconds(500)};
  int changes = 0;
};

TEST_F(Host, ShowsThePlaceholderAndATimelinePerFamilyAndReloadsOnRequest) {
  host.onChange([this] { ++changes; });
  host.start();
  ASSERT_TRUE(runUntil([&] {
    return calls() == 3 && labels() == std::vector<std::string>{"first", "first"} &&
           !host.state()["placeholder"].is_null();
  }));
  const std::string requests = [&] {
    std::ifstream in(dir.path() / "calls");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }();
  const std::string data = (dir.path() / "data").string();
  EXPECT_NE(requests.find("--data-dir " + data + " placeholder\n"), std::string::npos);
  EXPECT_NE(requests.find("--data-dir " + data + " timeline --family systemSmall\n"),
            std::string::npos);
  EXPECT_NE(requests.find("--data-dir " + data + " timeline --family systemMedium\n"),
            std::string::npos);
  const auto state = host.state();
  EXPECT_EQ(state["kind"], "TestWidget");
  EXPECT_EQ(state["widgets"][0]["width"], 170);
  EXPECT_EQ(state["widgets"][1]["width"], 364);
  EXPECT_EQ(state["widgets"][1]["height"], 170);

  set("label", "second");
  host.reloadAllTimelines();
  EXPECT_TRUE(runUntil([&] { return labels() == std::vector<std::string>{"second", "second"}; }));
  EXPECT_EQ(calls(), 5);
  EXPECT_GE(changes, 5);
}

TEST_F(Host, GarbageACrashOrNoAnswerInTimeKeepsTheLastGoodEntry) {
  host.start();
  ASSERT_TRUE(runUntil([&] { return labels() == std::vector<std::string>{"first", "first"}; }));
  set("label", "never shown");
  for (const char* mode : {"garbage", "crash", "hang"}) {
    set("mode", mode);
    const int before = calls();
    host.reloadAllTimelines();
    ASSERT_TRUE(runUntil([&] { return calls() == before + 2; })) << mode;
    // Long enough for a hanging child to be stopped at the 0.5 s limit.
    runUntil([] { return false; }, 0.8);
    EXPECT_EQ(labels(), (std::vector<std::string>{"first", "first"})) << mode;
  }
  // The host still asks: a good answer shows again.
  set("mode", "good");
  set("label", "again");
  host.reloadAllTimelines();
  EXPECT_TRUE(runUntil([&] { return labels() == std::vector<std::string>{"again", "again"}; }));
}

TEST_F(Host, AsksAgainAtTheInstantTheTimelineNamesButNeverInALoop) {
  // A second and a half from now, in seconds since 2001.
  set("after", std::to_string(clock.now().addingSeconds(1.5).referenceSeconds()));
  host.start();
  ASSERT_TRUE(runUntil([&] { return calls() == 3; }));
  // Then an instant long past: the next request still waits its second.
  set("after", "0");
  EXPECT_TRUE(runUntil([&] { return calls() == 5; }, 15)) << "one more timeline per family";
  const auto asked = std::chrono::steady_clock::now();
  set("after", "1e12");
  EXPECT_TRUE(runUntil([&] { return calls() == 7; }, 15));
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(900));
}

}  // namespace
}  // namespace platform::widgetkit
