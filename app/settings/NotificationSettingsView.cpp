/*
 * Shows one settings row that, when tapped, asks the runtime to open the system settings page for
 * the app. The row is a white label with a lime chevron on the card surface, in an inset grouped
 * list over the night background.
 */
#include "app/settings/NotificationSettingsView.hpp"

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

NotificationSettingsView::NotificationSettingsView(const AppEnvironment& environment)
    : env_(environment), scope_(environment.mainQueue) {}

// The open is queued through the screen's scope on the main queue instead of running inside the
// tap.
void NotificationSettingsView::openPermissions() {
  // The answer (whether the page opened) changes nothing here.
  scope_.async(
      [this] { env_.runtime.openURL(std::string(Runtime::openSettingsURLString), [](bool) {}); });
}

View NotificationSettingsView::body() const {
  return List({.style = ListStyle::insetGrouped, .hideBackground = true},
              {Section("Notification Settings",
                       {Button(HStack({
                                   Text("Notification Permissions").foregroundColor(Color::white),
                                   Spacer(),
                                   Symbol("chevron.right")
                                       .font(Font::system(14, FontWeight::bold))
                                       .foregroundColor(colorFromHex(palette::limeAccent)),
                               }),
                               action(this, &NotificationSettingsView::openPermissions))
                            .listRowBackground(colorFromHex(palette::cardSurface))})})
      .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea());
}

}  // namespace verdeo
