/*
 * Tests a notification centre that keeps pending repeating requests and the permission status in a
 * JSON file, asks for permission through a prompt callback, and delivers requests at calendar
 * times on a virtual main queue. Each test builds a Device: a temporary folder, a manual clock, a
 * queue driven by that clock, and a zone name for the calendar. Reopening a centre on the same
 * file shows what was written. Delivery tests advance the queue's virtual time and record each
 * delivery with the clock's time, then check it in local calendar terms. Callbacks for failed
 * writes and permission answers come on a later queue turn, so tests run the queue before checking
 * them.
 */
#include "platform/notifications/UserNotificationCenter.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/testing/KilledWriter.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/Content.hpp"
#include "platform/ui/TestHarness.hpp"

namespace platform {
namespace {

// Throws the calendar's error description, so a bad zone name stops the test at once instead of
// yielding no calendar.
Calendar calendarIn(std::string_view zone) {
  auto calendar = Calendar::inTimeZone(zone, "en_US");
  if (!calendar) throw std::runtime_error(calendar.error().description);
  return std::move(calendar).value();
}

std::string contentsOf(const std::filesystem::path& file) {
  // Read whole and in binary, so a test can compare the file byte for byte, as the unreadable-file
  // test does.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds a request titled Verdeo with the default sound; the second trigger field is repeats, set
// to true here and cleared by the one-shot test.
NotificationRequest request(std::string identifier, TriggerComponents components,
                            std::string body = "Time to water") {
  return {std::move(identifier), {"Verdeo", std::move(body), "default"}, {components, true}};
}

// A centre on a temporary folder, a virtual clock and queue, and a calendar whose zone the test
// can change.
struct Device {
  testing::TempDirectory dir;
  ManualClock clock;
  // Built on the clock, so advancing the queue is what moves the time the centre plans with and
  // deliveries are stamped with.
  VirtualMainQueue queue{clock};
  // Read anew each time the centre asks for a calendar, so a test can change it and then call
  // replan.
  std::string zone = "Europe/Rome";
  // Each delivery's identifier with the clock time it came at, in the order delivered.
  std::vector<std::pair<std::string, Date>> delivered;

  std::filesystem::path file() const { return UserNotificationCenter::defaultFile(dir.path()); }
  // Each call makes a fresh centre on the same file, which is how tests see what a restart would
  // read.
  std::unique_ptr<UserNotificationCenter> open() {
    return std::make_unique<UserNotificationCenter>(file(), queue, clock,
                                                    [this] { return calendarIn(zone); });
  }
  // Puts arbitrary text in place of the file, creating its folder first, so a test can start from
  // a given status or from text that is not a valid file.
  void writeFile(const std::string& text) {
    std::filesystem::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary) << text;
  }
  // Stamps each request with clock.now(), the virtual time at which the queue ran the delivery.
  void deliverTo(UserNotificationCenter& center) {
    center.startDelivering([this](const NotificationRequest& r) {
      delivered.emplace_back(r.identifier, clock.now());
    });
  }
  // Dereferences the calendar's optional result, so tests pass only wall times that exist in the
  // zone.
  Date local(int year, int month, int day, int hour, int minute) const {
    return *calendarIn(zone).date(
        {.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = 0});
  }
};

// --- the file

TEST(UserNotificationCenter, KeepsRequestsInTheFileInItsDocumentedForm) {
  Device device;
  auto center = device.open();
  center->add(request("plant-care-A", {.hour = 9, .minute = 30}));
  center->add(request("plant-care-B", {.weekday = 2, .hour = 9, .minute = 30}));
  NotificationRequest silent = request("plant-care-C", {.day = 1, .hour = 18, .minute = 5});
  // With no sound, the file's entry must carry no "sound" key, as plant-care-C's expected entry
  // shows.
  silent.content.sound.reset();
  center->add(silent);

  // Only components that were set appear, and a new centre's status is written as notDetermined.
  const Json expected = Json::parse(R"({"authorization": "notDetermined", "pending": [
    {"identifier": "plant-care-A", "title": "Verdeo", "body": "Time to water", "sound": "default",
     "trigger": {"repeats": true, "dateComponents": {"hour": 9, "minute": 30}}},
    {"identifier": "plant-care-B", "title": "Verdeo", "body": "Time to water", "sound": "default",
     "trigger": {"repeats": true, "dateComponents": {"weekday": 2, "hour": 9, "minute": 30}}},
    {"identifier": "plant-care-C", "title": "Verdeo", "body": "Time to water",
     "trigger": {"repeats": true, "dateComponents": {"day": 1, "hour": 18, "minute": 5}}}]})");
  // Compared as parsed JSON, so key order and spacing in the file do not matter.
  EXPECT_EQ(Json::parse(contentsOf(device.file())), expected);

  // A fresh centre reads the requests back in the order they were added, including the one with no
  // sound.
  auto reopened = device.open();
  EXPECT_EQ(reopened->pendingNotificationRequests(), center->pendingNotificationRequests());
  EXPECT_EQ(reopened->pendingNotificationRequests().at(2), silent);
}

TEST(UserNotificationCenter, OneRequestPerIdentifierAndRemovingAMissingOneIsHarmless) {
  Device device;
  auto center = device.open();
  center->add(request("plant-care-A", {.hour = 9, .minute = 30}, "first"));
  center->add(request("plant-care-B", {.hour = 10, .minute = 0}));
  // Adding an existing identifier replaces that request in place: it keeps first position while
  // its body and trigger become the new ones.
  center->add(request("plant-care-A", {.weekday = 2, .hour = 8, .minute = 0}, "second"));
  ASSERT_EQ(center->pendingNotificationRequests().size(), 2u);
  EXPECT_EQ(center->pendingNotificationRequests()[0].content.body, "second");
  EXPECT_EQ(center->pendingNotificationRequests()[0].trigger.dateComponents.weekday, 2);

  // Removing identifiers that are not pending still returns true; the result reports whether the
  // change could be written, as the failed-write test shows with false.
  EXPECT_TRUE(center->removePendingNotificationRequests({"plant-care-missing"}));
  EXPECT_EQ(center->pendingNotificationRequests().size(), 2u);
  EXPECT_TRUE(center->removePendingNotificationRequests({"plant-care-A", "plant-care-missing"}));
  // Opened anew to show the removal reached the file, not just memory.
  ASSERT_EQ(device.open()->pendingNotificationRequests().size(), 1u);
  EXPECT_EQ(device.open()->pendingNotificationRequests()[0].identifier, "plant-care-B");
}

TEST(UserNotificationCenter, AnUnreadableFileIsLoggedReadAsEmptyAndLeftUntilTheNextWrite) {
  // Broken JSON, an array and a bare string: none of them reads as the expected object.
  for (const char* text : {"{not json", "[1, 2]", "\"authorized\""}) {
    SCOPED_TRACE(text);
    Device device;
    device.writeFile(text);
    ScopedLogCapture log;
    auto center = device.open();
    EXPECT_TRUE(log.contains("Ignoring unreadable notifications file " + device.file().string()));
    EXPECT_EQ(center->notificationSettings().authorizationStatus,
              AuthorizationStatus::notDetermined);
    EXPECT_TRUE(center->pendingNotificationRequests().empty());
    // A removal that changes nothing returns true and leaves the unreadable text in place byte for
    // byte.
    EXPECT_TRUE(center->removePendingNotificationRequests({"plant-care-A"}));
    EXPECT_EQ(contentsOf(device.file()), text);

    // The first real change replaces the unreadable text with a valid file holding only the new
    // request.
    center->add(request("plant-care-A", {.hour = 9, .minute = 30}));
    EXPECT_EQ(Json::parse(contentsOf(device.file()))["pending"].size(), 1u);
  }
}

TEST(UserNotificationCenter, AFailedAddIsReportedOnTheMainQueueAndChangesNothing) {
  Device device;
  auto center = device.open();
  center->add(request("plant-care-A", {.hour = 9, .minute = 30}));
  // A folder in the way of the temporary file: the next replacement cannot be written.
  std::filesystem::create_directory(device.file().string() + ".tmp-" + std::to_string(::getpid()));
  // Outer optional: whether the callback ran; inner: the error it passed, empty on success.
  std::optional<std::optional<Error>> report;
  center->add(request("plant-care-B", {.hour = 9, .minute = 30}),
              [&](std::optional<Error> error) { report = std::move(error); });
  EXPECT_FALSE(report) << "the report comes on a later turn";
  device.queue.runUntilIdle();
  ASSERT_TRUE(report && *report);
  EXPECT_NE((*report)->description.find("notifications.json"), std::string::npos);
  // The failed add changed memory no more than the file: only plant-care-A is pending.
  ASSERT_EQ(center->pendingNotificationRequests().size(), 1u);
  // A removal must write the file through the same blocked temporary path, so it fails and the
  // request stays.
  EXPECT_FALSE(center->removePendingNotificationRequests({"plant-care-A"}));
  EXPECT_EQ(center->pendingNotificationRequests().size(), 1u);
}

// --- permission

TEST(UserNotificationCenter, AnswersFromADeterminedStatusWithoutAsking) {
  // Each stored status with whether it counts as granted: three grant, denied does not.
  const std::pair<const char*, bool> cases[] = {
      {"authorized", true}, {"provisional", true}, {"ephemeral", true}, {"denied", false}};
  for (const auto& [status, granted] : cases) {
    SCOPED_TRACE(status);
    Device device;
    device.writeFile(std::string(R"({"authorization": ")") + status + R"(", "pending": []})");
    auto center = device.open();
    int asked = 0;
    center->setAuthorizationPrompt([&](auto) { ++asked; });
    std::optional<Result<bool>> answer;
    center->requestAuthorization({.alert = true, .badge = true, .sound = true},
                                 [&](Result<bool> r) { answer = std::move(r); });
    // Even without asking, the answer arrives on a later queue turn, not during the call.
    EXPECT_FALSE(answer);
    device.queue.runUntilIdle();
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(answer->value(), granted);
    EXPECT_EQ(asked, 0);
    // rawValue gives the status as spelled in the file, so the status read back matches the one
    // written.
    EXPECT_EQ(rawValue(center->notificationSettings().authorizationStatus), status);
  }
}

TEST(UserNotificationCenter, AsksOnceWhileNotDeterminedAndRemembersTheAnswer) {
  for (bool allow : {true, false}) {
    SCOPED_TRACE(allow);
    Device device;
    auto center = device.open();
    std::vector<std::function<void(bool)>> questions;
    center->setAuthorizationPrompt([&](auto answer) { questions.push_back(std::move(answer)); });
    std::vector<bool> answers;
    // Two requests before any answer, both sharing the one question shown.
    for (int i = 0; i < 2; ++i)
      center->requestAuthorization({.alert = true},
                                   [&](Result<bool> r) { answers.push_back(r.value()); });
    ASSERT_EQ(questions.size(), 1u) << "a second request waits for the question on screen";
    // Answering the single stored question resumes both callers, once the queue runs.
    questions[0](allow);
    EXPECT_TRUE(answers.empty()) << "answers resume the callers on the main queue";
    device.queue.runUntilIdle();
    EXPECT_EQ(answers, std::vector<bool>(2, allow));
    const auto status = allow ? "authorized" : "denied";
    // The answer is written as authorized or denied and read back by a new centre.
    EXPECT_EQ(Json::parse(contentsOf(device.file()))["authorization"], status);
    EXPECT_EQ(rawValue(device.open()->notificationSettings().authorizationStatus), status);
  }
}

TEST(UserNotificationCenter, ThePermissionDialogIsAnsweredOnTheDisplay) {
  for (const char* choice : {"Allow", "Don't Allow"}) {
    SCOPED_TRACE(choice);
    // A UI harness whose system layer shows the permission dialog as an alert on its display.
    ui::TestHarness h;
    testing::TempDirectory dir;
    UserNotificationCenter center(UserNotificationCenter::defaultFile(dir.path()), h.queue(),
                                  h.clock(), [] { return calendarIn("Europe/Rome"); });
    center.setAuthorizationPrompt([&](auto answer) {
      h.runtime().systemLayer().askNotificationPermission("Verdeo", std::move(answer));
    });
    // Something is shown, so there is a display for the alert to appear on.
    h.show([] { return ui::Text("Today"); });
    std::optional<bool> granted;
    // The request is made from a task on the harness queue; advance(0) runs that task and the
    // prompt it starts.
    h.queue().async([&] {
      center.requestAuthorization({.alert = true, .badge = true, .sound = true},
                                  [&](Result<bool> r) { granted = r.value(); });
    });
    h.advance(0);
    ASSERT_TRUE(h.alert());
    EXPECT_EQ(h.alert().prop("title"), "\u201CVerdeo\u201D Would Like to Send You Notifications");
    ASSERT_TRUE(h.tapAlertButton(choice));
    EXPECT_FALSE(h.alert());
    ASSERT_TRUE(granted);
    EXPECT_EQ(*granted, choice == std::string("Allow"));
    EXPECT_EQ(center.notificationSettings().authorizationStatus,
              *granted ? AuthorizationStatus::authorized : AuthorizationStatus::denied);
  }
}

TEST(UserNotificationCenter, WithoutADisplayToAskOnTheRequestFails) {
  Device device;
  // No prompt was set on this centre, so there is no way to ask: the request fails and the status
  // stays notDetermined.
  auto center = device.open();
  std::optional<Result<bool>> answer;
  center->requestAuthorization({.alert = true}, [&](Result<bool> r) { answer = std::move(r); });
  device.queue.runUntilIdle();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok());
  EXPECT_EQ(center->notificationSettings().authorizationStatus, AuthorizationStatus::notDetermined);
}

// --- delivery

TEST(UserNotificationCenter, DeliversAtTheWallTimeAcrossBothDstChanges) {
  for (const char* zone : {"Europe/Rome", "America/New_York"}) {
    SCOPED_TRACE(zone);
    Device device;
    device.zone = zone;
    // Authorized from the start, so every planned delivery is shown.
    device.writeFile(R"({"authorization": "authorized", "pending": []})");
    // Set before opening, so the centre plans from noon on 1 March; that day's 09:30 has passed
    // and the first delivery is 2 March.
    device.clock.set(device.local(2026, 3, 1, 12, 0));
    auto center = device.open();
    device.deliverTo(*center);
    center->add(request("plant-care-A", {.hour = 9, .minute = 30}));
    // 1 March to 15 November takes in both changes of either zone.
    const Date end = device.local(2026, 11, 15, 12, 0);
    // One advance over the whole span; the queue runs each planned delivery at its time within it.
    device.queue.advance(end.secondsSince(device.clock.now()));
    const Calendar calendar = calendarIn(zone);
    // 2 March to 15 November inclusive: 30 days in March, 214 from April to October, 15 in
    // November, 259 in all; the end is noon, so 15 November's 09:30 counts.
    ASSERT_EQ(device.delivered.size(), 259u);
    for (std::size_t i = 0; i < device.delivered.size(); ++i) {
      auto parts = calendar.components(device.delivered[i].second);
      ASSERT_EQ(parts.hour, 9) << i;
      ASSERT_EQ(parts.minute, 30) << i;
      ASSERT_EQ(parts.second, 0) << i;
      // wholeDaysBetween counts calendar days, so delivery i lands i days after 2 March even
      // across a 23- or 25-hour day.
      ASSERT_EQ(
          calendar.wholeDaysBetween(device.local(2026, 3, 2, 9, 30), device.delivered[i].second),
          int(i));
    }
  }
}

TEST(UserNotificationCenter, DeliversWeeklyOnMondaysAndMonthlyOnTheFirst) {
  Device device;
  device.zone = "America/New_York";
  device.writeFile(R"({"authorization": "provisional", "pending": []})");
  device.clock.set(device.local(2026, 12, 10, 12, 0));  // a Thursday
  auto center = device.open();
  device.deliverTo(*center);
  // Weekday 2 is the day checked below with calendar.weekday, Monday in the expected count.
  center->add(request("weekly", {.weekday = 2, .hour = 9, .minute = 30}));
  center->add(request("monthly", {.day = 1, .hour = 9, .minute = 30}));
  // Runs to midnight at the start of 1 April 2027, so that day's 09:30 is not reached.
  device.queue.advance(device.local(2027, 4, 1, 0, 0).secondsSince(device.clock.now()));

  const Calendar calendar = calendarIn(device.zone);
  std::vector<std::string> monthly;
  int mondays = 0;
  for (const auto& [identifier, when] : device.delivered) {
    auto parts = calendar.components(when);
    EXPECT_EQ(parts.hour, 9);
    EXPECT_EQ(parts.minute, 30);
    if (identifier == "weekly") {
      EXPECT_EQ(calendar.weekday(when), 2);
      ++mondays;
    } else {
      EXPECT_EQ(parts.day, 1);
      monthly.push_back(std::to_string(*parts.year) + "-" + std::to_string(*parts.month));
    }
  }
  EXPECT_EQ(mondays, 16);  // 14 December 2026 to 29 March 2027
  // 1 December had passed at the start on 10 December, and 1 April's 09:30 lies after the end,
  // leaving three months.
  EXPECT_EQ(monthly, (std::vector<std::string>{"2027-1", "2027-2", "2027-3"}));
}

TEST(UserNotificationCenter, ASkippedTimeFiresOnceAfterTheGapAndARepeatedOneOnce) {
  struct Case {
    const char* zone;
    TriggerComponents time;
    int month, day;
    std::vector<std::string> expected;  // local day and time of each delivery
  };
  // Rome skips from 02:00 to 03:00 on 29 March 2026 and repeats 02:00 to 03:00 on 25 October; New
  // York skips on 8 March and repeats on 1 November. A skipped time fires at 03:00, a repeated one
  // only once.
  const Case cases[] = {
      {"Europe/Rome", {.hour = 2, .minute = 30}, 3, 28, {"28 02:30", "29 03:00", "30 02:30"}},
      {"Europe/Rome", {.hour = 2, .minute = 30}, 10, 24, {"24 02:30", "25 02:30", "26 02:30"}},
      {"America/New_York", {.hour = 2, .minute = 15}, 3, 7, {"7 02:15", "8 03:00", "9 02:15"}},
      {"America/New_York", {.hour = 1, .minute = 30}, 10, 31, {"31 01:30", "1 01:30", "2 01:30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.month));
    Device device;
    device.zone = c.zone;
    device.writeFile(R"({"authorization": "authorized", "pending": []})");
    // Starts at midnight on the case's first day, before its first delivery.
    device.clock.set(device.local(2026, c.month, c.day, 0, 0));
    auto center = device.open();
    device.deliverTo(*center);
    center->add(request("plant-care-A", c.time));
    // 71 hours from midnight ends at the fourth day's midnight when a day is 23 hours long, or at
    // 22:00 on the third day when one is 25 hours, so exactly three deliveries fall inside.
    device.queue.advance(3 * 86400 - 3600);
    const Calendar calendar = calendarIn(c.zone);
    std::vector<std::string> seen;
    for (const auto& [identifier, when] : device.delivered) {
      auto parts = calendar.components(when);
      char text[16];
      // Day unpadded, hour and minute padded to two digits, matching the expected strings.
      std::snprintf(text, sizeof text, "%d %02d:%02d", *parts.day, *parts.hour, *parts.minute);
      seen.push_back(text);
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(UserNotificationCenter, AfterARestartWhatCameDueMeanwhileIsNotMadeUpFor) {
  Device device;
  device.writeFile(R"({"authorization": "authorized", "pending": [
    {"identifier": "daily", "title": "Verdeo", "body": "a", "sound": "default",
     "trigger": {"repeats": true, "dateComponents": {"hour": 9, "minute": 30}}},
    {"identifier": "weekly", "title": "Verdeo", "body": "b", "sound": "default",
     "trigger": {"repeats": true, "dateComponents": {"weekday": 2, "hour": 9, "minute": 30}}}]})");
  // Weeks after the file was written, at noon on a Monday.
  device.clock.set(device.local(2026, 12, 14, 12, 0));
  // Opened at noon on Monday 14 December, long after both requests' earlier times.
  auto center = device.open();
  device.deliverTo(*center);
  // A minute after opening nothing arrives: times that passed while closed are not delivered late.
  device.queue.advance(60);
  EXPECT_TRUE(device.delivered.empty());
  // The daily request's next time is tomorrow at 09:30; the weekly one waits for the next Monday,
  // 21 December.
  EXPECT_EQ(center->nextDeliveryDate(), device.local(2026, 12, 15, 9, 30));
  device.queue.advance(device.local(2026, 12, 15, 10, 0).secondsSince(device.clock.now()));
  // By 10:00 on Tuesday only the daily request has come.
  ASSERT_EQ(device.delivered.size(), 1u);
  EXPECT_EQ(device.delivered[0].first, "daily");
}

TEST(UserNotificationCenter, ShowsNothingWithoutPermissionAndNothingDueComesLater) {
  for (const char* status : {"notDetermined", "denied"}) {
    SCOPED_TRACE(status);
    Device device;
    device.writeFile(std::string(R"({"authorization": ")") + status + R"(", "pending": []})");
    device.clock.set(device.local(2026, 12, 14, 12, 0));
    auto center = device.open();
    device.deliverTo(*center);
    center->add(request("daily", {.hour = 9, .minute = 30}));
    // Two days cover two 09:30s, and neither is shown.
    device.queue.advance(2 * 86400);
    EXPECT_TRUE(device.delivered.empty());
  }
}

TEST(UserNotificationCenter, FollowsTheCalendarItIsGivenWhenReplanned) {
  Device device;
  device.writeFile(R"({"authorization": "authorized", "pending": []})");
  device.clock.set(device.local(2026, 12, 14, 12, 0));
  auto center = device.open();
  device.deliverTo(*center);
  center->add(request("daily", {.hour = 9, .minute = 30}));
  // Noon in Rome is six in the morning in New York: today's 09:30 there is still to come.
  device.zone = "America/New_York";
  // replan asks the calendar provider again and so picks up the zone changed on the line before.
  center->replan();
  // device.local now reads New York time, so this is 09:30 on 14 December there, still ahead of
  // the clock's 06:00.
  EXPECT_EQ(center->nextDeliveryDate(), device.local(2026, 12, 14, 9, 30));
  device.queue.advance(2 * 86400);
  // Two days from 06:00 New York time cover the 09:30s of 14 and 15 December.
  ASSERT_EQ(device.delivered.size(), 2u);
  EXPECT_EQ(calendarIn("America/New_York").components(device.delivered[1].second).hour, 9);
}

TEST(UserNotificationCenter, ARequestThatDoesNotRepeatIsDeliveredOnceAndLeaves) {
  Device device;
  device.writeFile(R"({"authorization": "authorized", "pending": []})");
  device.clock.set(device.local(2026, 12, 14, 12, 0));
  auto center = device.open();
  device.deliverTo(*center);
  // 13:00 is an hour after the clock, so the single delivery comes that same day.
  NotificationRequest once = request("once", {.hour = 13, .minute = 0});
  once.trigger.repeats = false;
  center->add(once);
  device.queue.advance(3 * 86400);
  EXPECT_EQ(device.delivered.size(), 1u);
  // After its delivery the request is gone from memory and from the file.
  EXPECT_TRUE(center->pendingNotificationRequests().empty());
  EXPECT_TRUE(Json::parse(contentsOf(device.file()))["pending"].empty());
}

TEST(UserNotificationCenterFile, AChangeKilledAtAnyMomentLeavesTheOldRequestsOrTheNew) {
  Device device;
  {
    auto center = device.open();
    // Enough requests that writing the file takes a while.
    for (int i = 0; i < 100; ++i)
      center->add(request("plant-" + std::to_string(i), {.hour = 9, .minute = i % 60}));
    // The request whose body carries a version number; it is last of the 101 pending.
    center->add(request("version", {.hour = 8}, "0"));
  }
  testing::KilledWriter writer(31);
  int onDisk = 0;
  // Each round writes versions from one past the value on disk until the writer is killed, then
  // reopens the file to see which version survived.
  for (int round = 0; round < 40; ++round) {
    auto center = device.open();
    const int next = onDisk + 1;
    const int last = writer.writeUntilKilled(next, [&](int v) {
      center->add(request("version", {.hour = 8}, std::to_string(v)));
      // Exits with status 3 when the request in memory does not carry v after the add.
      if (center->pendingNotificationRequests().back().content.body != std::to_string(v))
        ::_exit(3);
    });
    ScopedLogCapture log;
    auto reread = device.open();
    // No log lines: the reread file is never unreadable, whatever moment the kill came.
    EXPECT_EQ(log.lines(), std::vector<std::string>{}) << "round " << round;
    const auto& pending = reread->pendingNotificationRequests();
    // All 100 plant requests and the version request are still there.
    ASSERT_EQ(pending.size(), 101u) << "round " << round;
    const int value = std::stoi(pending.back().content.body);
    // If last reached next, the file may hold last; if not, it may hold the previous round's
    // value. Either way it may also hold last + 1, the version being written at the kill.
    const int old = last >= next ? last : onDisk;
    ASSERT_TRUE(value == old || value == last + 1)
        << "round " << round << ": version " << value << ", expected " << old << " or " << last + 1;
    // The surviving value is the base for the next round.
    onDisk = value;
  }
}

}  // namespace
}  // namespace platform
