// Feeds arbitrary bytes to the notification centre as its notifications.json. Whatever the file
// holds, the centre starts with what it can read, plans the next delivery without hanging, and
// the requests it kept come back unchanged from the file its next change leaves behind.
#include "fuzz/FuzzTarget.hpp"
#include "fuzz/ScratchFile.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/foundation/VirtualMainQueue.hpp"
#include "platform/notifications/UserNotificationCenter.hpp"

VERDEO_FUZZ_TARGET(user_notification_center) {
  platform::ScopedLogCapture quiet;
  std::filesystem::path file = fuzz::scratchFile("notifications.json", fuzz::text(data, size));
  static const platform::Calendar calendar =
      platform::Calendar::inTimeZone("America/New_York", "en_US").value();
  platform::ManualClock clock;
  platform::VirtualMainQueue queue(clock);
  platform::UserNotificationCenter center(file, queue, clock, [] { return calendar; });

  std::size_t delivered = 0;
  center.startDelivering([&](const platform::NotificationRequest&) { ++delivered; });
  queue.advance(2 * 86400);

  center.add({"fuzz.written", {"Title", "Body", "default"}, {{.hour = 9}, true}});
  queue.runUntilIdle();
  platform::UserNotificationCenter reread(file, queue, clock, [] { return calendar; });
  if (reread.pendingNotificationRequests() != center.pendingNotificationRequests())
    fuzz::fail("pending requests changed on their way through the file");
  if (reread.notificationSettings().authorizationStatus !=
      center.notificationSettings().authorizationStatus)
    fuzz::fail("the permission changed on its way through the file");
  return 0;
}
