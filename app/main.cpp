// verdeo: the application together with the device it runs on. It opens the store, serves the
// phone screen to browsers on 127.0.0.1 and runs everything on one main thread.

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/model/PlantStore.hpp"
#include "app/reminders/NotificationPermissionUI.hpp"
#include "app/shell/BundleAssets.hpp"
#include "app/shell/CommandLine.hpp"
#include "app/shell/PickedPhotoRoute.hpp"
#include "app/shell/SampleData.hpp"
#include "app/shell/StoreImageRoute.hpp"
#include "app/shell/VerdeoApp.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/AsioMainQueue.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/CurrentCalendar.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/TurnTimes.hpp"
#include "platform/notifications/UserNotificationCenter.hpp"
#include "platform/ui/CalendarLocalTime.hpp"
#include "platform/ui/Environment.hpp"
#include "platform/ui/Runtime.hpp"
#include "platform/ui/display/DesktopOpener.hpp"
#include "platform/ui/display/DisplayServer.hpp"
#include "platform/ui/display/StaticFiles.hpp"
#include "platform/widgetkit/WidgetCenter.hpp"
#include "platform/widgetkit/host/HomeScreenHost.hpp"

namespace {

int run(const verdeo::CommandLine& line) {
  using namespace verdeo;
  namespace ui = platform::ui;

  boost::asio::io_context io;
  platform::AsioMainQueue queue(io);
  platform::SystemClock clock;
  const platform::Bundle bundle = platform::Bundle::main();
  ui::Color::setHexConverter(&colorFromHex);

  auto store = openPlantStore(line.dataDirectory / "app" / "Verdeo.store", queue);
  if (!store) {
    // The file is left exactly as it is: nothing is deleted or created over it.
    std::cerr << "verdeo: " << store.error().description << "\n";
    return 1;
  }
  platform::store::ModelContext& context = store.value()->mainContext();
  if (line.sampleData) addSamplePlantsIfEmpty(context, clock, platform::Calendar::current());

  platform::UserDefaults standardDefaults = platform::UserDefaults::standard(line.dataDirectory);
  platform::NotificationCenter notificationCenter(queue);
  // The user's calendar follows the host's time zone from one turn to the next.
  platform::CurrentCalendar userCalendar;
  userCalendar.followChanges(queue);
  ui::Runtime runtime(queue);
  // Measured only when asked for (bench/display-load), after the runtime so its render counts.
  std::optional<platform::TurnTimes> turnTimes;
  platform::TurnTimes turnCpuTimes;
  if (std::getenv("VERDEO_TURN_TIMES")) turnTimes.emplace().attach(queue, &turnCpuTimes);
  ui::CalendarLocalTime localTime(userCalendar);
  // The device's notification centre. Its permission question and the banners of delivered
  // reminders belong to the platform: drawn above the app, and offered to browsers that allow
  // desktop notifications.
  platform::UserNotificationCenter userNotificationCenter(
      platform::UserNotificationCenter::defaultFile(line.dataDirectory), queue, clock,
      [&userCalendar] { return userCalendar.get(); });
  showNotificationPermissionOn(runtime.systemLayer(), userNotificationCenter);
  userCalendar.addChangeObserver([&] { userNotificationCenter.replan(); });
  NotificationManager notificationManager(userNotificationCenter, queue,
                                          [&userCalendar] { return userCalendar.get(); });
  AppEntryManager appEntryManager(standardDefaults);
  platform::photos::DecodeCheckCache photoChecks;
  platform::widgetkit::WidgetCenter widgetCenter;
  platform::photos::ThumbnailCache thumbnails(line.dataDirectory / "app" / "Thumbnails");
  // A photo found not to decode while its thumbnail was asked for: the next tree shows it so.
  thumbnails.setOnBroken([&queue] { queue.async([] {}); });
  AppEnvironment environment{
      {queue, clock, runtime, runtime.haptics(), localTime, userCalendar},
      context,
      notificationCenter,
      standardDefaults,
      bundle,
      appEntryManager,
      photoChecks,
      notificationManager,
      line.dataDirectory,
      widgetCenter,
      thumbnails,
  };
  VerdeoApp app(environment);

  platform::display::DisplayServerOptions options;
  options.port = line.port;
  platform::display::DisplayServer server(io, options);
  const BundleAssets assets(bundle.resourceDirectory() / "assets");
  server.setAssetResolver([&assets](std::string_view name) { return assets.read(name); });
  server.addRoute("/store/", storeImageRoute(context, thumbnails));
  server.addRoute("/picked/", pickedPhotoRoute(runtime.pickedFiles()));
  userNotificationCenter.startDelivering([&](const platform::NotificationRequest& request) {
    runtime.systemLayer().showBanner(request.content.title, request.content.body);
    server.broadcast({{"type", "notification"},
                      {"title", request.content.title},
                      {"body", request.content.body}});
  });
  runtime.setDisplay([&](const std::string& message) {
    // Trees go out as the runtime wrote them; haptics and addresses are small messages.
    if (message.starts_with(R"({"type":"tree")")) {
      const auto& animation = runtime.publishedAnimation();
      server.showTreeJson(runtime.rootJson(), animation ? ui::toJson(*animation).dump() : "null",
                          runtime.systemJson(), runtime.rootDelta());
    } else if (auto parsed = platform::Json::parse(message, nullptr, false);
               !parsed.is_discarded()) {
      server.broadcast(parsed);
    }
  });
  server.onEvent([&](const std::string& handler, const platform::Json& value) {
    runtime.dispatch(handler, value);
  });
  // Pending changes reach the disk at once when the last display hides or closes.
  server.onForegroundChange([&](bool foreground) {
    runtime.systemLayer().setForeground(foreground);
    if (!foreground) context.saveNow();
  });
  runtime.setRoot([&app] { return app.body(); });

  // The home screen beside the app, with the widget the app ships in its bundle.
  platform::widgetkit::HomeScreenHost home(
      io, clock, line.dataDirectory,
      {.extension = bundle.resourceDirectory().parent_path() / "VerdeoWidgetExtension",
       .kind = "VerdeoWidget",
       .appName = "Verdeo",
       .appIconAsset = "AppIcon",
       .displayName = "Verdeo Tasks",
       .description = "See plants that need care today"});
  home.attach(server);
  widgetCenter.onReloadAllTimelines([&home] { home.reloadAllTimelines(); });

  if (auto started = server.start(); !started) {
    std::cerr << "verdeo: " << started.error().description << "\n";
    return 1;
  }
  home.start();
  runtime.render();

  boost::asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](const boost::system::error_code& error, int) {
    if (error) return;
    context.saveNow();
    server.stop();
    io.stop();
  });

  platform::logLine("Verdeo is running at " + server.address());
  if (line.openBrowser) platform::display::openInDesktop(server.address());
  io.run();
  context.saveNow();
  if (turnTimes) {
    platform::logLine(turnTimes->summary());
    platform::logLine("On the main thread's CPU: " + turnCpuTimes.summary());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  auto line = verdeo::parseCommandLine(arguments, &error);
  if (!line) {
    std::cerr << "verdeo: " << error << "\n" << verdeo::usageText();
    return 2;
  }
  if (line->showHelp) {
    std::cout << verdeo::usageText();
    return 0;
  }
  if (line->showVersion) {
    std::cout << "verdeo " << VERDEO_VERSION << "\n";
    return 0;
  }
  return run(*line);
}
