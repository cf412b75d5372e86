/*
 * Tests the settings screen in the headless harness. The fixture builds the app services in a
 * temporary folder, pins time zone and locale, fixes the clock, and hosts the view at the root of
 * a stack whose destinations come from settingsDestination. Tests read rendered texts and props
 * and drive taps and toggles. They check effects through the notifications file the manager
 * writes, the opened URLs, the shared items and the captured log lines.
 */
#include "app/settings/SettingsView.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "app/settings/NotificationSettingsView.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/testing/ScopedLocale.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

using platform::ui::containing;
using platform::ui::kind;
using platform::ui::label;
using platform::ui::text;

// The settings at the root of a stack of their own, in a pinned zone and locale.
struct Settings : ::testing::Test {
  // A fixed clock makes the times each plant is created with the same on every run.
  Settings() : app(dir.path()) {
    app.h.clock().set(platform::Calendar::current()
                          .date({.year = 2026, .month = 3, .day = 29, .hour = 12})
                          .value());
  }
  // Mirrors what the settings toggle does: a plant created with reminders on also gets a pending
  // request, so the notifications file starts out matching the flags.
  std::shared_ptr<Plant> addPlant(std::string name, CareFrequency frequency, int hour, int minute,
                                  bool reminders) {
    auto plant = app.addPlant(std::move(name), frequency, app.h.clock().now());
    // Only the hour and minute of this time show in the row, because the row formats it as a short
    // time.
    plant->setNotificationTime(
        platform::Calendar::current()
            .date({.year = 2026, .month = 3, .day = 20, .hour = hour, .minute = minute})
            .value());
    plant->setNotificationsEnabled(reminders);
    if (reminders) app.notificationManager.scheduleReminder(*plant, plant->notificationTime());
    return plant;
  }
  void show() {
    // Built after any addPlant calls, so the screen's plant query sees those plants on first
    // render.
    screen = std::make_unique<SettingsView>(app.environment, stack.navigator());
    app.h.show([this] { return stack.view(screen->body()); });
  }
  SettingsView* settings() const { return screen.get(); }
  // Reopens and parses the file on every call, so each read sees the manager's latest write.
  platform::Json notificationsFile() const {
    std::ifstream file(app.notifications.file());
    return platform::Json::parse(file);
  }

  // Members initialise in declaration order: app reads dir's path and stack's destination uses
  // app, so these must stay declared before their users.
  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone pinned{"Europe/Rome"};
  platform::testing::ScopedLocale locale{"en_US"};
  platform::ScopedLogCapture log;
  AppHarness app;
  platform::ui::NavigationStack<SettingsRoute> stack{
      app.h.runtime(), [this](SettingsRoute route, const auto&) {
        return settingsDestination(route, app.environment);
      }};
  std::unique_ptr<SettingsView> screen;
};

// "Rate the app" directly after the settings row in text order proves no plant row sits between
// them; no toggle exists at all.
TEST_F(Settings, WithNoPlantsTheNotificationsSectionHoldsOnlyTheSettingsRow) {
  show();
  EXPECT_TRUE(log.contains("SettingsView appeared"));
  const auto texts = app.h.texts();
  const auto at = [&](const char* t) { return std::find(texts.begin(), texts.end(), t); };
  ASSERT_NE(at("Open Notification Settings"), texts.end());
  EXPECT_EQ(at("Open Notification Settings") + 1, at("Rate the app"));
  EXPECT_FALSE(app.h.exists(kind("toggle")));
  for (const char* row :
       {"Recommend the app", "Submit feedback", "Privacy Policy", "Verdeo loves your plants"})
    EXPECT_NE(at(row), texts.end()) << row;
}

// Fern starts on and Basil off, so only Fern's request is pending at first.
TEST_F(Settings, ASwitchOffAndOnCancelsThenSchedulesOnceEachAndTheRowStaysAsItWas) {
  addPlant("Fern", CareFrequency::weekly, 9, 30, true);
  addPlant("Basil", CareFrequency::daily, 18, 5, false);
  show();
  // CLDR's short time puts a narrow no-break space before the day period.
  EXPECT_TRUE(app.h.exists(text("Weekly at 9:30\u202FAM")));
  EXPECT_TRUE(app.h.exists(text("Daily at 6:05\u202FPM")));
  const auto pending = [&] {
    std::vector<std::string> ids;
    const platform::Json file = notificationsFile();
    for (const auto& request : file["pending"]) ids.push_back(request["identifier"]);
    return ids;
  };
  // Index 0 is Fern, the first plant added.
  const auto fern = settings()->plants()[0];
  const std::string id = NotificationManager::reminderIdentifier(*fern);
  ASSERT_EQ(pending(), std::vector<std::string>{id});

  // Off removes Fern's request; on again leaves exactly one request with the same identifier, not
  // two.
  ASSERT_TRUE(app.h.setToggle(label("Fern"), false));
  EXPECT_FALSE(fern->notificationsEnabled());
  EXPECT_TRUE(pending().empty());
  ASSERT_TRUE(app.h.setToggle(label("Fern"), true));
  EXPECT_TRUE(fern->notificationsEnabled());
  ASSERT_EQ(pending(), std::vector<std::string>{id});
  const auto request = notificationsFile()["pending"][0];
  // The trigger keeps Fern's 9:30 as hour 9 and minute 30; the row text and both toggle states
  // stay as they were.
  EXPECT_EQ(request["trigger"]["dateComponents"],
            (platform::Json{{"hour", 9}, {"minute", 30}, {"weekday", 2}}));
  EXPECT_TRUE(app.h.exists(text("Weekly at 9:30\u202FAM")));
  EXPECT_TRUE(app.h.find(label("Fern")).prop("isOn").get<bool>());
  EXPECT_FALSE(app.h.find(label("Basil")).prop("isOn").get<bool>());
}

// Uses the default addresses: tapping opens exactly the built mailto URL once and logs nothing.
TEST_F(Settings, FeedbackWritesToSupportWithAnEncodedSubject) {
  show();
  EXPECT_EQ(settings()->feedbackURL(), "mailto:support@verdeo.app?subject=Verdeo%20Feedback");
  ASSERT_TRUE(app.h.tap(text("Submit feedback")));
  EXPECT_EQ(app.h.openedURLs(),
            std::vector<std::string>{"mailto:support@verdeo.app?subject=Verdeo%20Feedback"});
  EXPECT_FALSE(log.contains("Couldn't open mail client"));
}

TEST_F(Settings, FeedbackWithoutAnAddressOnlyLogsThatTheMailClientCouldNotOpen) {
  // An empty address and one starting with "//" must both end in the log line alone. Each case
  // builds its own view with an empty navigator and clears the log, so each check stands on its
  // own.
  for (const char* address : {"", "//verdeo.app"}) {
    SCOPED_TRACE(address);
    log.clear();
    SettingsView screen(app.environment, {}, {"https://verdeo.app/download", address, "x"});
    app.h.show([&] { return screen.body(); });
    ASSERT_TRUE(app.h.tap(text("Submit feedback")));
    EXPECT_TRUE(log.contains("Couldn't open mail client"));
    EXPECT_TRUE(app.h.openedURLs().empty());
  }
}

// Links are checked by their url prop. Privacy opens its page on tap; recommend shares the store
// page as a single item.
TEST_F(Settings, SupportRowsRateShareAndOpenThePrivacyPolicy) {
  show();
  const auto link = [&](const char* title) {
    return app.h.find(kind("link") && containing(text(title))).prop("url");
  };
  EXPECT_EQ(link("Rate the app"), "https://verdeo.app/download?action=write-review");
  EXPECT_EQ(link("Privacy Policy"), "https://verdeo.app/privacy");
  ASSERT_TRUE(app.h.tap(text("Privacy Policy")));
  EXPECT_EQ(app.h.openedURLs(), std::vector<std::string>{"https://verdeo.app/privacy"});
  ASSERT_TRUE(app.h.tap(text("Recommend the app")));
  EXPECT_EQ(app.h.runtime().sharedItems(),
            std::vector<std::vector<std::string>>{{"https://verdeo.app/download"}});
}

// Pushes the notification settings screen, then opens the platform's settings page for the app.
TEST_F(Settings, NotificationPermissionsOpenThePlatformPageWhichKeepsThePersonsChoice) {
  addPlant("Fern", CareFrequency::weekly, 9, 30, true);
  show();
  ASSERT_TRUE(app.h.tap(text("Open Notification Settings")));
  ASSERT_NE(stack.top().as<NotificationSettingsView>(), nullptr);
  ASSERT_TRUE(app.h.tap(text("Notification Permissions")));
  // Advancing by zero runs the queued open before the system layer is checked.
  app.h.advance(0);
  ASSERT_TRUE(app.h.runtime().systemLayer().isShowingAppSettings());
  // The authorization in the file follows the platform toggle: not determined, then authorized,
  // then denied.
  EXPECT_EQ(notificationsFile()["authorization"], "notDetermined");
  ASSERT_TRUE(app.h.setToggle(label("Notifications"), true));
  EXPECT_EQ(notificationsFile()["authorization"], "authorized");
  ASSERT_TRUE(app.h.setToggle(label("Notifications"), false));
  EXPECT_EQ(notificationsFile()["authorization"], "denied");
  // Going back leaves the stack count at 1, and the one pending reminder survives the permission
  // changes.
  ASSERT_TRUE(app.h.tap(label("Back to Verdeo")));
  EXPECT_FALSE(app.h.runtime().systemLayer().isShowingAppSettings());
  EXPECT_EQ(stack.count(), 1u) << "the app stays where it was";
  EXPECT_EQ(notificationsFile()["pending"].size(), 1u) << "the reminders are the app's to keep";
}

}  // namespace
}  // namespace verdeo
