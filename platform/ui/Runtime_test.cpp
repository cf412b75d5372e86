/*
 * Drives a Runtime over a virtual main queue with a manual clock, recording every message sent to
 * the display as parsed JSON. The fixture's root is a stack of a count text, a button that
 * increments the count and a toggle bound to a flag, reached in the tests as 0.1:tap and
 * 0.2:change. Tests cover publishing at the end of turns, dispatching events against current
 * state, animations, haptics and addresses, sharing, lifecycle actions, failures while building,
 * and a queue that outlives its runtime.
 */
#include "platform/ui/Runtime.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/foundation/Log.hpp"
#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {
namespace {

struct RuntimeTest : ::testing::Test {
  ManualClock clock;
  VirtualMainQueue queue{clock};
  Runtime runtime{queue};
  std::vector<Json> messages;
  int count = 0;
  bool on = false;

  void SetUp() override {
    runtime.setDisplay([this](const std::string& m) { messages.push_back(Json::parse(m)); });
    runtime.setRoot([this] {
      return VStack({Text("Count " + std::to_string(count)), Button("+", [this] { ++count; }),
                     Toggle("Reminders", binding(on))});
    });
  }
  // Keeps only the tree messages, in order, so trees().back() is the latest published tree.
  std::vector<Json> trees() const {
    std::vector<Json> out;
    for (const Json& m : messages)
      if (m["type"] == "tree") out.push_back(m);
    return out;
  }
};

TEST_F(RuntimeTest, RendersAtTheEndOfATurnAndPublishesOnlyChangedTrees) {
  // An empty task is enough for a turn: the end-of-turn observer renders, and the first tree has
  // rev 1 and a null animation.
  queue.async([] {});
  queue.runUntilIdle();
  ASSERT_EQ(trees().size(), 1u);
  EXPECT_EQ(trees()[0]["rev"], 1);
  EXPECT_EQ(trees()[0]["root"]["c"][0]["p"]["text"], "Count 0");
  EXPECT_TRUE(trees()[0]["animation"].is_null());

  queue.async([] {});  // a turn that changes nothing
  queue.runUntilIdle();
  // The JSON is the same as before, so render publishes nothing and the revision stays at 1.
  EXPECT_EQ(trees().size(), 1u);

  // Advancing the clock runs the delayed task, and the end of its turn publishes Count 5 as
  // revision 2.
  queue.asyncAfter(0.5, [this] { count = 5; });
  queue.advance(0.5);
  ASSERT_EQ(trees().size(), 2u);
  EXPECT_EQ(trees()[1]["rev"], 2);
  EXPECT_EQ(trees()[1]["root"]["c"][0]["p"]["text"], "Count 5");
}

TEST_F(RuntimeTest, EventsRunTheirHandlerAndTheNewTreeFollows) {
  runtime.render();
  // Both events wait on the queue; each is answered from a tree built from the state at its own
  // turn.
  runtime.dispatch("0.1:tap");
  runtime.dispatch("0.2:change", true);
  queue.runUntilIdle();
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(on);
  EXPECT_EQ(trees().back()["root"]["c"][0]["p"]["text"], "Count 1");
  EXPECT_EQ(trees().back()["root"]["c"][2]["p"]["isOn"], true);
}

TEST_F(RuntimeTest, UnknownIdsAndValuesOfTheWrongTypeAreIgnoredAndLogged) {
  ScopedLogCapture log;
  runtime.render();
  // 0.7 names nothing in the three-child stack, and the toggle refuses both the string and the
  // integer.
  runtime.dispatch("0.7:tap");
  runtime.dispatch("0.2:change", "yes");
  runtime.dispatch("0.2:change", 1);
  queue.runUntilIdle();
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(on);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Ignored an event for an unknown handler: 0.7:tap",
                             "Ignored an event with a value of the wrong type: 0.2:change",
                             "Ignored an event with a value of the wrong type: 0.2:change",
                         }));
}

TEST_F(RuntimeTest, AnEventIsCheckedAgainstTheStateOfItsOwnTurn) {
  // The button goes away in the same turn before its event is handled: the id is stale.
  ScopedLogCapture log;
  bool showButton = true;
  int taps = 0;
  runtime.setRoot(
      [&] { return VStack({showButton ? Button("Go", [&] { ++taps; }) : EmptyView()}); });
  runtime.render();
  // This task is queued before the event. When the event runs, more than itself has run since the
  // render, so runEvent builds again first and no longer finds the id.
  queue.async([&] { showButton = false; });
  runtime.dispatch("0.0:tap");
  queue.runUntilIdle();
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(log.contains("Ignored an event for an unknown handler: 0.0:tap"));
}

TEST_F(RuntimeTest, WithAnimationMarksOnlyTheNextPublishedTree) {
  runtime.render();
  // withAnimation leaves the animation pending; the render at the end of that turn takes and
  // clears it, so the next change is published with null.
  queue.async([this] { runtime.withAnimation(Animation::easeInOut(0.3), [this] { count = 1; }); });
  queue.runUntilIdle();
  EXPECT_EQ(
      trees().back()["animation"],
      Json::parse(R"({"curve":"easeInOut","duration":0.3,"repeat":false,"autoreverses":false})"));
  queue.async([this] { count = 2; });
  queue.runUntilIdle();
  EXPECT_TRUE(trees().back()["animation"].is_null());
}

TEST_F(RuntimeTest, ATiedValueThatChangesLendsItsAnimation) {
  int selected = 0;
  runtime.setRoot([&] {
    // The tie's value is selected. When it changes between renders and nothing is pending from
    // withAnimation, render lends the tie's animation to the published tree.
    return Circle().animation(Animation::easeInOut(0.2), selected).opacity(selected ? 1 : 0.5);
  });
  runtime.render();
  queue.async([&] { selected = 1; });
  queue.runUntilIdle();
  EXPECT_EQ(trees().back()["animation"]["duration"], 0.2);
}

TEST_F(RuntimeTest, HapticsAndAddressesGoToTheDisplayAndAreRecorded) {
  runtime.setRoot([&] { return Link(Text("Privacy Policy"), "https://example.org/privacy"); });
  runtime.render();
  runtime.haptics().impact(ImpactStyle::light);
  runtime.haptics().selection();
  runtime.haptics().notification(NotificationFeedback::success);
  // dispatch only queues the tap, while openURL records the address at once, so the mailto address
  // comes first in openedURLs.
  runtime.dispatch("0:tap");
  runtime.openURL("mailto:support@example.org?subject=Verdeo%20Feedback");
  queue.runUntilIdle();
  EXPECT_EQ(runtime.haptics().playedTexts(),
            (std::vector<std::string>{"impact:light", "selection", "notification:success"}));
  EXPECT_EQ(runtime.openedURLs(),
            (std::vector<std::string>{"mailto:support@example.org?subject=Verdeo%20Feedback",
                                      "https://example.org/privacy"}));
  std::vector<Json> others;
  for (const Json& m : messages)
    if (m["type"] != "tree") others.push_back(m);
  // The link's tap sends no openURL message, since the display opens links itself; only the mailto
  // opened through openURL goes out.
  EXPECT_EQ(
      others,
      (std::vector<Json>{
          Json::parse(R"({"type":"haptic","kind":"impact","style":"light"})"),
          Json::parse(R"({"type":"haptic","kind":"selection"})"),
          Json::parse(R"({"type":"haptic","kind":"notification","style":"success"})"),
          Json::parse(
              R"({"type":"openURL","url":"mailto:support@example.org?subject=Verdeo%20Feedback"})"),
      }));
}

TEST_F(RuntimeTest, OnlyWebPagesAndMailAddressesOpenOutsideTheApp) {
  ScopedLogCapture log;
  // Scheme case does not matter: the upper-case HTTP address is opened.
  const std::vector<std::string> opened = {"https://verdeo.app/privacy", "HTTP://verdeo.app",
                                           "mailto:support@verdeo.app?subject=Verdeo%20Feedback"};
  // Refused are other schemes, an https address with no host, mailto with no address, plain text
  // and the empty string.
  const std::vector<std::string> refused = {
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://verdeo.app",
      "https:///no-host",
      "data:text/html,<b>x</b>",
      "mailto:",
      "mailto:?subject=x",
      "no address",
      "",
      std::string(Runtime::openSettingsURLString)};  // no settings page was set up
  std::vector<bool> answers;
  for (const auto* list : {&opened, &refused})
    for (const std::string& url : *list) {
      EXPECT_EQ(runtime.canOpenURL(url), list == &opened) << url;
      // Every call, refused or not, gets its completion on a later turn, so answers fills only
      // after runUntilIdle: three true among thirteen.
      runtime.openURL(url, [&](bool ok) { answers.push_back(ok); });
    }
  queue.runUntilIdle();
  EXPECT_EQ(runtime.openedURLs(), opened);
  std::vector<std::string> sent;
  for (const Json& m : messages)
    if (m["type"] == "openURL") sent.push_back(m["url"]);
  EXPECT_EQ(sent, opened);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 3);
  EXPECT_EQ(answers.size(), opened.size() + refused.size());
  EXPECT_TRUE(log.contains("Refused to open the address javascript:alert(1)"));

  // A link to such an address opens nothing either.
  runtime.setRoot([&] { return Link(Text("Run"), "javascript:alert(1)"); });
  runtime.render();
  runtime.dispatch("0:tap");
  EXPECT_EQ(runtime.openedURLs(), opened);
  // The refused address reaches the tree as an empty url, so the display has nothing to open.
  EXPECT_EQ(trees().back()["root"]["p"]["url"], "");
}

TEST_F(RuntimeTest, SharingSendsTheItemsToTheDisplay) {
  // share sends its message directly, not through the queue, so messages.back() holds it without
  // running a turn.
  runtime.share({"https://verdeo.app/download"});
  EXPECT_EQ(runtime.sharedItems(),
            std::vector<std::vector<std::string>>{{"https://verdeo.app/download"}});
  EXPECT_EQ(messages.back(),
            Json::parse(R"({"type":"share","items":["https://verdeo.app/download"]})"));
}

TEST_F(RuntimeTest, ABindingWrittenWhileBuildingIsRefused) {
  ScopedLogCapture log;
  runtime.setRoot([this] {
    // render builds between beginBuilding and endBuilding, and a binding write made between them
    // is refused and logged, leaving on false.
    binding(on).set(true);
    return Text("x");
  });
  runtime.render();
  EXPECT_FALSE(on);
  EXPECT_TRUE(log.contains("Ignored a binding write made while a view was being built"));
}

TEST_F(RuntimeTest, AppearAndDisappearFollowIdentityAfterTheRender) {
  std::vector<std::string> trace;
  int page = 0;
  // The page text takes its page number as id, so changing page gives it a new identity; the
  // steady text keeps its identity and hears appear only once.
  runtime.setRoot([&] {
    return VStack(
        {Text("page " + std::to_string(page))
             .id(std::to_string(page))
             .onAppear([&, p = page] { trace.push_back("appear " + std::to_string(p)); })
             .onDisappear([&, p = page] { trace.push_back("disappear " + std::to_string(p)); }),
         Text("steady").onAppear([&] { trace.push_back("appear steady"); })});
  });
  runtime.render();
  EXPECT_TRUE(trace.empty()) << "they run on the queue, after the render";
  queue.runUntilIdle();
  EXPECT_EQ(trace, (std::vector<std::string>{"appear 0", "appear steady"}));
  trace.clear();
  queue.async([&] { page = 1; });
  queue.runUntilIdle();
  EXPECT_EQ(trace, (std::vector<std::string>{"disappear 0", "appear 1"}));
}

TEST_F(RuntimeTest, ViewsInAHiddenTabOrUnderAPushedPageAreOffScreen) {
  std::vector<std::string> trace;
  int tab = 0;
  bool pushed = false;
  auto watched = [&](const char* name) {
    return Text(name)
        .onAppear([&trace, name] { trace.push_back(std::string("appear ") + name); })
        .onDisappear([&trace, name] { trace.push_back(std::string("disappear ") + name); });
  };
  // The expectations show that views in the hidden tab, or beneath a pushed page, count as gone,
  // while the shown tab and the top page count as present.
  runtime.setRoot([&] {
    std::vector<NavigationPage> pages;
    if (pushed) pages.push_back({1, watched("detail")});
    return TabView(binding(tab),
                   {{"Activities", "menucard.fill",
                     [&] {
                       // The pop callback does nothing here; pages is rebuilt from pushed on each
                       // build.
                       return navigationStackNode(watched("today"), std::move(pages),
                                                  [](std::size_t) {});
                     }},
                    {"Plants", "leaf.fill", [&] { return watched("plants"); }}},
                   Color::green);
  });
  runtime.render();
  queue.runUntilIdle();
  EXPECT_EQ(trace, std::vector<std::string>{"appear today"});
  trace.clear();
  queue.async([&] { tab = 1; });
  queue.async([&] {});
  queue.runUntilIdle();
  queue.async([&] { tab = 0; });
  queue.runUntilIdle();
  EXPECT_EQ(trace, (std::vector<std::string>{"disappear today", "appear plants", "disappear plants",
                                             "appear today"}));
  trace.clear();
  queue.async([&] { pushed = true; });
  queue.runUntilIdle();
  EXPECT_EQ(trace, (std::vector<std::string>{"disappear today", "appear detail"}));
}

TEST_F(RuntimeTest, AScreenThatFailsToBuildKeepsTheLastTree) {
  ScopedLogCapture log;
  runtime.render();
  // render catches the throw: no tree goes out, the handlers of the first tree stay, and the
  // failure is logged.
  runtime.setRoot([]() -> View { throw std::runtime_error("no catalogue"); });
  runtime.render();
  EXPECT_EQ(trees().size(), 1u);
  EXPECT_TRUE(log.contains("Building the view tree failed: no catalogue"));
  // Any render that runEvent tries first fails the same way and leaves the handler table as it
  // was, so the fixture's button still answers.
  runtime.dispatch("0.1:tap");
  queue.runUntilIdle();
  EXPECT_EQ(count, 1) << "the handlers of the tree on screen still answer";
}

TEST(RuntimeLifetime, AQueueThatOutlivesItsRuntimeKeepsTurning) {
  ManualClock clock;
  VirtualMainQueue queue{clock};
  {
    Runtime runtime{queue};
    runtime.setRoot([] { return Text("x"); });
    // The runtime dies with this event queued and its end-of-turn observer still held by the
    // queue; both check the expired alive flag and do nothing.
    runtime.dispatch("0:tap");
  }
  queue.async([] {});
  queue.runUntilIdle();
  SUCCEED();
}

}  // namespace
}  // namespace platform::ui
