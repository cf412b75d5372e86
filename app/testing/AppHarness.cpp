/*
 * Builds the app's services over one data folder for tests, with the headless harness `h`
 * supplying the queue, the clock and the calendar. The constructor opens the store at
 * app/Verdeo.store, wires the notification services and gathers them into `environment`.
 * `addPlant` inserts a plant of fixed shape into the main context and saves it.
 */
#include "app/testing/AppHarness.hpp"

#include "app/model/PlantStore.hpp"
#include "app/reminders/NotificationPermissionUI.hpp"
#include "platform/foundation/Uuid.hpp"

namespace verdeo {

// Members are built in declaration order, and `h` is declared first, so its queue and calendar
// already exist here; `environment` is declared last because it holds every earlier member.
AppHarness::AppHarness(const std::filesystem::path& folder)
    : defaults(platform::UserDefaults::standard(folder)),
      store(std::move(openPlantStore(folder / "app" / "Verdeo.store", h.queue()).value())),
      center(h.queue()),
      bundle(folder),
      entry(defaults),
      thumbnails(folder / "app" / "Thumbnails"),
      notifications(platform::UserNotificationCenter::defaultFile(folder), h.queue(), h.clock(),
                    [this] { return h.calendar().get(); }),
      notificationManager(notifications, h.queue(), [this] { return h.calendar().get(); }),
      dataDirectory(folder),
      environment{h.environment(), store->mainContext(), center,        defaults,     bundle, entry,
                  photoChecks,     notificationManager,  dataDirectory, widgetCenter, thumbnails} {
  showNotificationPermissionOn(h.runtime().systemLayer(), notifications);
}

std::shared_ptr<Plant> AppHarness::addPlant(std::string name, CareFrequency frequency,
                                            platform::Date lastCare) {
  // Only the name, frequency and date vary; notifications stay off, and the acquired date and
  // notification time both take `lastCare`.
  auto plant = Plant::create({
      .id = platform::Uuid::random(),
      .name = std::move(name),
      .species = "Monstera",
      .dateAcquired = lastCare,
      .lastCareDate = lastCare,
      .careFrequency = frequency,
      .lightNeeds = LightNeeds::partial,
      .waterNeeds = WaterNeeds::moderate,
      .notes = "",
      .imageData = std::nullopt,
      .location = Location::livingRoom,
      .notificationsEnabled = false,
      .notificationTime = lastCare,
  });
  context().insert(plant);
  (void)context().save();
  return plant;
}

}  // namespace verdeo
