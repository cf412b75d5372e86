/*
 * Holds the platform's own overlay state and builds one view of it in body(): a queue of
 * notification-permission questions, a newest-first list of timed banners, the rating prompt and
 * the app settings page. The public calls only change state; body() reads that state and sends
 * taps back through action() to the private answer and dismissBanner or to resets of fields. Each
 * banner keeps a Cancellable from the main queue that removes it by serial after kBannerSeconds.
 * Every path here that drops a banner cancels its timer, and the destructor cancels the timers
 * still pending, because their lambdas capture this.
 */
#include "platform/ui/SystemLayer.hpp"

#include <algorithm>

#include "platform/ui/Content.hpp"
#include "platform/ui/Controls.hpp"
#include "platform/ui/Layout.hpp"

namespace platform::ui {

SystemLayer::~SystemLayer() {
  for (const Banner& banner : banners_) banner.timeout.cancel();
}

void SystemLayer::askNotificationPermission(std::string applicationName,
                                            std::function<void(bool)> answer) {
  // Questions join at the back, and body() shows only the front one, so a question asked while
  // another is open waits until that one is answered.
  questions_.push_back({std::move(applicationName), std::move(answer)});
}

// Takes the front question off the queue before calling its callback, so a callback that asks
// again is queued behind any other waiting questions rather than being treated as answered. A
// stray answer with an empty queue does nothing.
void SystemLayer::answer(bool allowed) {
  if (questions_.empty()) return;
  Question question = std::move(questions_.front());
  questions_.erase(questions_.begin());
  // A question whose callback is empty is still removed, so the next one can show.
  if (question.answer) question.answer(allowed);
}

void SystemLayer::showBanner(std::string title, std::string body) {
  // Serials only grow, so a timer or tap for a banner that is already gone matches nothing, rather
  // than matching a later banner that now sits in the same slot of the vector.
  const std::uint64_t serial = nextSerial_++;
  // The timer captures the serial, not an index or iterator, because the inserts and pops below
  // shift the vector.
  Cancellable timeout =
      queue_.asyncAfter(kBannerSeconds, [this, serial] { dismissBanner(serial); });
  // Inserted at the front, so body() draws the newest banner at the top.
  banners_.insert(banners_.begin(), {serial, std::move(title), std::move(body), timeout});
  // Trims from the back, where the oldest banners are. For example, banners 1 to 4 shown in quick
  // succession leave 4, 3 and 2, and the timer of banner 1 is cancelled with it.
  while (banners_.size() > kMostBanners) {
    banners_.back().timeout.cancel();
    banners_.pop_back();
  }
}

// Reached from a banner's timer and from a tap on it. Whichever comes second finds no banner with
// that serial and returns here.
void SystemLayer::dismissBanner(std::uint64_t serial) {
  auto found = std::find_if(banners_.begin(), banners_.end(),
                            [serial](const Banner& b) { return b.serial == serial; });
  if (found == banners_.end()) return;
  // On the tap path, this stops the timer that is still pending for the banner.
  found->timeout.cancel();
  banners_.erase(found);
}

void SystemLayer::requestReview(std::string applicationName) {
  // Ignored in the background and while a prompt is already up, so the shown name and
  // reviewPrompts_ stay as they are. The count grows only for prompts that are actually raised.
  if (!foreground_ || review_) return;
  review_ = std::move(applicationName);
  ++reviewPrompts_;
}

void SystemLayer::setForeground(bool foreground) {
  foreground_ = foreground;
  // A prompt nobody can see is not kept for later.
  if (!foreground) review_.reset();
}

View SystemLayer::reviewPrompt() const {
  // All five stars and "Not Now" share this one action, which only clears review_. The rating
  // chosen is therefore kept nowhere, and the next body() no longer includes the prompt.
  auto close = action(this, [](SystemLayer& self) { self.review_.reset(); });
  std::vector<View> stars;
  // Labels run "1 star", "2 stars" up to "5 stars", which is how a star is found, since its
  // content is only a symbol.
  for (int i = 1; i <= 5; ++i)
    stars.push_back(
        Button(Symbol("star").font(Font::system(28)).foregroundColor(Color::blue), close)
            .buttonStyle(ButtonStyle::plain)
            .accessibilityLabel(std::to_string(i) + (i == 1 ? " star" : " stars")));
  // Called only from body() while review_ is set, which the dereference below relies on.
  return VStack({.spacing = 12},
                {
                    Text("Enjoying " + *review_ + "?").font(Font::headline),
                    Text("Tap a star to rate it.")
                        .font(Font::subheadline)
                        .multilineTextAlignment(TextAlignment::center),
                    HStack({.spacing = 10}, std::move(stars)),
                    Divider(),
                    Button(Text("Not Now").foregroundColor(Color::blue), close)
                        .buttonStyle(ButtonStyle::plain),
                })
      .foregroundColor(Color::white)
      .padding(20)
      .frame({.width = 280})
      .background(RoundedRectangle(14, CornerStyle::continuous).fill(Color{0.17, 0.17, 0.18, 0.96}))
      .padding(EdgeInsets{200, 0, 0, 0})
      .id("review");
}

View SystemLayer::appSettingsPage() const {
  // showingAppSettings_ becomes true only through showAppSettings() while settings are present,
  // and setAppSettings() cannot remove them, so this dereference has a value whenever body() calls
  // it.
  const AppSettings& settings = *appSettings_;
  const Color blue{0.04, 0.52, 1, 1};
  const Color grouped{0.11, 0.11, 0.12, 1};
  // Going back only clears the flag. The settings stay, so a later showAppSettings() can show the
  // page again.
  auto back = action(this, [](SystemLayer& self) { self.showingAppSettings_ = false; });
  return VStack(
             {.alignment = HorizontalAlignment::leading, .spacing = 0},
             {
                 Button(HStack({.spacing = 4},
                               {Symbol("chevron.left").font(Font::system(17, FontWeight::semibold)),
                                Text(settings.applicationName)})
                            .foregroundColor(blue),
                        back)
                     .buttonStyle(ButtonStyle::plain)
                     .accessibilityLabel("Back to " + settings.applicationName)
                     .padding(EdgeInsets{12, 16, 4, 16}),
                 Text("Settings").font(Font::largeTitle.bold()).padding(EdgeInsets{4, 16, 12, 16}),
                 Text("Allow " + settings.applicationName + " to Access")
                     .font(Font::footnote)
                     .foregroundColor(Color::gray)
                     .padding(EdgeInsets{20, 32, 7, 32}),
                 Toggle("Notifications", Binding<bool>(settings.notificationsAllowed,
                                                       settings.setNotificationsAllowed))
                     .tint(Color::green)
                     .frame({.maxWidth = infinity})
                     .padding(EdgeInsets{11, 16, 11, 16})
                     .background(RoundedRectangle(10).fill(grouped))
                     .padding(EdgeInsets{0, 16, 7, 16}),
                 Text("Notifications may include alerts, sounds and icon badges.")
                     .font(Font::footnote)
                     .foregroundColor(Color::gray)
                     .padding(EdgeInsets{0, 32, 0, 32}),
                 Spacer(),
             })
      .foregroundColor(Color::white)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading})
      .background(View(Color::black).ignoresSafeArea())
      .transition(Transition::slide)
      .id("app-settings");
}

View SystemLayer::body() const {
  std::vector<View> banners;
  // Each banner's id comes from its serial, so a banner keeps its identity while newer ones are
  // inserted above it.
  for (const Banner& banner : banners_) {
    // The serial is copied, so the tap action does not refer to a vector element that may have
    // moved or been erased by the time it runs.
    const std::uint64_t serial = banner.serial;
    banners.push_back(
        HStack({.alignment = VerticalAlignment::top, .spacing = 12},
               {Symbol("bell.badge").font(Font::title3).foregroundColor(Color::white),
                VStack({.alignment = HorizontalAlignment::leading, .spacing = 2},
                       {Text(banner.title).font(Font::headline),
                        Text(banner.body).font(Font::subheadline).lineLimit(4)}),
                Spacer(0)})
            .foregroundColor(Color::white)
            .padding(EdgeInsets{12, 14, 12, 14})
            .frame({.maxWidth = infinity, .alignment = Alignment::leading})
            .background(
                RoundedRectangle(20, CornerStyle::continuous).fill(Color{0.17, 0.17, 0.18, 0.94}))
            .accessibilityLabel(banner.title + ", " + banner.body)
            .onTapGesture(action(this, [serial](SystemLayer& self) { self.dismissBanner(serial); }))
            .transition(Transition::slide)
            .id("banner-" + std::to_string(serial)));
  }
  // Banners form the base column. A review prompt is stacked below them, and the settings page
  // goes beneath the whole column in a ZStack, so banners are still drawn over the page.
  View column = VStack({.spacing = 8}, std::move(banners)).padding(EdgeInsets{8, 8, 0, 8});
  if (review_) column = VStack({.spacing = 0}, {std::move(column), reviewPrompt()});
  if (showingAppSettings_)
    column = ZStack({.alignment = Alignment::top}, {appSettingsPage(), std::move(column)});
  // With no question waiting, no alert is attached, so nothing blocks the content beneath.
  if (questions_.empty()) return column;
  // Only the front question is shown. Once answer() pops it, the next render shows the following
  // question with its own application name.
  const Question& question = questions_.front();
  return std::move(column).alert(
      "\u201C" + question.applicationName + "\u201D Would Like to Send You Notifications",
      // Only the two buttons close the question.
      Binding<bool>([] { return true; }, [](bool) {}),
      {AlertButton{"Don't Allow", ButtonRole::none,
                   action(this, [](SystemLayer& self) { self.answer(false); })},
       AlertButton{"Allow", ButtonRole::none,
                   action(this, [](SystemLayer& self) { self.answer(true); })}},
      "Notifications may include alerts, sounds and icon badges. These can be configured in "
      "Settings.");
}

}  // namespace platform::ui
