/*
 * Builds the settings list from three sections over env_ and addresses_, both fixed at
 * construction. The notifications section starts with a link that pushes the notificationSettings
 * route through navigator_. It then adds one row per plant from the live query; each row's toggle
 * stores the plant's flag and schedules or cancels its reminder through the environment's
 * notification manager. The support rows open a web link, share the store page, or build a mailto
 * URL that is opened only when the runtime says it can. body() rebuilds all three sections on
 * every call, so rows follow the current plant list.
 */
#include "app/settings/SettingsView.hpp"

#include "app/model/PlantStore.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/foundation/URLComponents.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {

// A row's label: the symbol in the accent colour, then the title in white.
View rowLabel(const char* symbol, const char* title) {
  // Spacing 12 separates symbol and title, and the trailing Spacer pushes both to the leading edge
  // so every row lines up the same.
  return HStack({.spacing = 12},
                {
                    Symbol(symbol).foregroundColor(colorFromHex(palette::brandGreen)),
                    Text(title).foregroundColor(Color::white),
                    Spacer(),
                });
}

}  // namespace

// env_ is only a reference, so the environment must outlive the view; plants_ queries the
// environment's model context once here and is read through plants().
SettingsView::SettingsView(const AppEnvironment& environment, Navigator<SettingsRoute> navigator,
                           SupportAddresses addresses)
    : env_(environment),
      navigator_(std::move(navigator)),
      addresses_(std::move(addresses)),
      plants_(queryAllPlants(environment.modelContext)) {}

std::optional<std::string> SettingsView::feedbackURL() const {
  // Scheme "mailto", empty host, the support address as path and one subject query item; the space
  // in the subject comes out percent-encoded as "%20".
  return platform::URLComponents{
      "mailto", "", addresses_.supportEmail, {{"subject", "Verdeo Feedback"}}}
      .string();
}

// The flag is written before the manager is called, so the toggle's getter reads the new value on
// the next render whatever the manager does.
void SettingsView::setReminder(Plant& plant, bool on) const {
  plant.setNotificationsEnabled(on);
  // Turning on schedules at the plant's own notificationTime; turning off cancels that plant's
  // pending request.
  if (on)
    env_.notificationManager.scheduleReminder(plant, plant.notificationTime());
  else
    env_.notificationManager.cancelReminder(plant);
}

void SettingsView::submitFeedback() {
  // A URL that can't be formed and one the runtime refuses end the same way: one log line and
  // nothing opened.
  const auto url = feedbackURL();
  if (!url || !env_.runtime.canOpenURL(*url)) {
    platform::logLine("Couldn't open mail client");
    return;
  }
  env_.runtime.openURL(*url);
}

View SettingsView::notificationsSection() const {
  // The link row comes first and always exists, so with no plants the section holds just this row.
  std::vector<View> rows;
  rows.push_back(NavigationLink(rowLabel("bell.badge", "Open Notification Settings"), navigator_,
                                SettingsRoute::notificationSettings));
  // One formatter per render, taken from the environment's calendar and reused for every plant
  // row; it gives hour and minute only.
  const auto time = platform::DateFormatter::shortTime(env_.calendar());
  for (const auto& plant : plants()) {
    // A row reads name over "<frequency> at <time>", e.g. "Weekly at 9:30 AM" for a weekly plant
    // set to 9:30. The getter captures the shared_ptr by value and rereads the flag each time; the
    // setter also captures this, so the view must outlive the binding. The hidden label is the
    // plant name, which lets the toggle still be found by label. The id from the plant keeps each
    // row tied to its plant when the list changes.
    rows.push_back(
        HStack({
                   VStack({.alignment = HorizontalAlignment::leading, .spacing = 4},
                          {
                              Text(plant->name()).foregroundColor(Color::white),
                              Text(std::string(rawValue(plant->careFrequency())) + " at " +
                                   time.format(plant->notificationTime()))
                                  .font(Font::footnote)
                                  .foregroundColor(Color::gray),
                          }),
                   Spacer(),
                   Toggle(plant->name(),
                          Binding<bool>([plant] { return plant->notificationsEnabled(); },
                                        [this, plant](bool on) { setReminder(*plant, on); }))
                       .labelsHidden()
                       .tint(colorFromHex(palette::brandGreen)),
               })
            .id(plant->id().string()));
  }
  return Section("Notifications", std::move(rows));
}

// Rate appends "?action=write-review" to the store page as it stands. Recommend shares the store
// page as the only item. Feedback goes through submitFeedback.
View SettingsView::supportSection() const {
  return Section("Support",
                 {
                     Link(rowLabel("star.bubble", "Rate the app"),
                          addresses_.appStorePage + "?action=write-review"),
                     Button(rowLabel("arrowshape.turn.up.right", "Recommend the app"),
                            action(this,
                                   [](SettingsView& s) {
                                     s.env_.runtime.share({s.addresses_.appStorePage});
                                   })),
                     Button(rowLabel("quote.bubble", "Submit feedback"),
                            action(this, &SettingsView::submitFeedback)),
                     Link(rowLabel("magnifyingglass", "Privacy Policy"), addresses_.privacyPolicy),
                 });
}

// No header; a 60-point logo with continuous corners of radius 16 above two centred lines. The
// description is inset by 32 on each side so it wraps inside the card.
View SettingsView::signatureSection() const {
  return Section(
      std::nullopt,
      {VStack({.spacing = 16},
              {
                  Image("AppLogo")
                      .resizable()
                      .scaledToFit()
                      .frame({.width = 60, .height = 60})
                      .clipShape(Shape::roundedRect(16, CornerStyle::continuous))
                      .accessibilityLabel("Verdeo"),
                  VStack({.spacing = 8},
                         {
                             Text("Verdeo loves your plants")
                                 .font(Font::system(17, FontWeight::semibold))
                                 .foregroundColor(Color::white),
                             Text("Built with love from real plant experts knowledge, not generic "
                                  "AI. Get personalized advice from professional botanists.")
                                 .font(Font::system(13))
                                 .foregroundColor(Color::gray)
                                 .multilineTextAlignment(TextAlignment::center)
                                 .padding(Edge::horizontal, 32),
                         }),
              })
           .frame({.maxWidth = infinity})
           .padding(EdgeInsets{24, 0, 24, 0})});
}

// Inset grouped list with its own background hidden, so the night colour behind it shows through.
// Every row gets the card surface colour. onAppear logs a line the tests look for.
View SettingsView::body() const {
  return List({.style = ListStyle::insetGrouped, .hideBackground = true, .topMargin = 8},
              {notificationsSection(), supportSection(), signatureSection()})
      .listRowBackground(colorFromHex(palette::cardSurface))
      .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
      .navigationTitle("Settings")
      .onAppear([] { platform::logLine("SettingsView appeared"); });
}

}  // namespace verdeo
