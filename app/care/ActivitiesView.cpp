/*
 * Builds the Activities screen, which lists the plants due on a chosen day along with a day
 * navigator, the learning sections, and a toolbar for settings, the calendar and adding a plant.
 * The chosen day is the current moment moved by `dayOffset` days, and each render recomputes the
 * title, the due list and the section header from it. Plants come from a live query, and `scope_`
 * calls `plantsChanged` whenever that query delivers. "Done" runs in two steps: `tapDone` flags
 * the row as completing, and 0.1 s later `markDone` stamps the care, rewrites the widget snapshot
 * and replaces `refreshID`. The navigation stack's builder turns each route alternative into its
 * page.
 */
#include "app/care/ActivitiesView.hpp"

#include <algorithm>

#include "app/care/CalendarView.hpp"
#include "app/care/TaskRow.hpp"
#include "app/model/CareSchedule.hpp"
#include "app/model/PlantStore.hpp"
#include "app/settings/SettingsView.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "app/shell/base/PlantPhoto.hpp"
#include "app/widgetbridge/WidgetSnapshot.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;
using platform::Date;

namespace {

// Collects the plant objects' addresses in store order. Two such vectors differ when a plant is
// added, removed or moved, but not when a field of the same object is edited.
std::vector<const Plant*> identities(const std::vector<std::shared_ptr<Plant>>& plants) {
  std::vector<const Plant*> ids;
  ids.reserve(plants.size());
  for (const auto& plant : plants) ids.push_back(plant.get());
  return ids;
}

// Stretches the content to full width and pads it by `verticalInset` above and below and by 24 at
// the sides. It then sits on the card surface with rounded corners of radius 20.
View card(View content, double verticalInset) {
  return std::move(content)
      .frame({.maxWidth = infinity})
      .padding(EdgeInsets{verticalInset, 24, verticalInset, 24})
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(20, CornerStyle::continuous));
}

// Puts a large green symbol over a bold white title and a gray message, inside a card with a
// vertical inset of 40. Both the no-plant card and the nothing-due card use it.
View messageCard(const char* symbol, const char* title, const char* message) {
  return card(
      VStack({.spacing = 12},
             {
                 Symbol(symbol)
                     .font(Font::system(40))
                     .foregroundColor(colorFromHex(palette::brandGreen)),
                 VStack({.spacing = 6},
                        {
                            Text(title)
                                .font(Font::system(18, FontWeight::bold))
                                .foregroundColor(Color::white),
                            Text(message).font(Font::system(16)).foregroundColor(Color::gray),
                        }),
             }),
      40);
}

}  // namespace

// The card shown when the store holds no plants at all.
View NoPlantView() {
  return messageCard("leaf.circle.fill", "Add your first plant", "Tap + button to add your plant");
}

// The card shown when plants exist but none is due on the selected day.
View EmptyTasksView() {
  return messageCard("checkmark.circle.fill", "All caught up!", "No plants need care");
}

// The stack's builder captures `environment` itself, so the environment must outlive this view,
// just as `env_` requires. The settings page gets the navigator narrowed to `SettingsRoute`, so
// its own pushes land on this same stack. `listIdentity_` starts from the query's first results,
// so a first delivery of an unchanged list does not rewrite the widget.
ActivitiesView::ActivitiesView(const AppEnvironment& environment)
    : navigationPath(environment.runtime,
                     [&environment](const ActivitiesRoute& route,
                                    const Navigator<ActivitiesRoute>& navigator) {
                       if (auto* learn = std::get_if<LearnRoute>(&route))
                         return learnDestination(*learn, navigator.narrowed<LearnRoute>());
                       if (auto* settings = std::get_if<SettingsRoute>(&route))
                         return settingsDestination(*settings, environment);
                       // Once the learn and settings checks have failed, `ActivitiesLink` is the
                       // only alternative left, so `std::get` cannot throw here. The calendar
                       // opens on the current moment, not on the day shown.
                       if (std::get<ActivitiesLink>(route) == ActivitiesLink::calendar)
                         return AnyScreen::make<CalendarView>(environment, environment.clock.now());
                       return AnyScreen::make<SettingsView>(environment,
                                                            navigator.narrowed<SettingsRoute>());
                     }),
      env_(environment),
      plants_(queryAllPlants(environment.modelContext)),
      listIdentity_(identities(plants_.results())),
      addPlant_(environment.runtime),
      challenges_(environment, navigationPath.navigator().narrowed<LearnRoute>()),
      plantEssentials_(environment, navigationPath.navigator().narrowed<LearnRoute>()),
      scope_(environment.mainQueue) {
  // Every delivery of the plant query goes through `plantsChanged`, which decides whether the
  // widget needs a new snapshot.
  scope_.onChange(plants_, [this] { plantsChanged(); });
}

// `markDone` passes the same now, `dayOffset` and calendar to `verdeo::markDone`, so the day shown
// and the day care is stamped on are computed from the same inputs.
Date ActivitiesView::selectedMoment() const {
  return markDoneDate(env_.clock.now(), dayOffset, env_.calendar());
}

// The selected moment is reduced to its day start, so the time of day of "now" does not affect the
// result. `kListMonthHorizon` bounds how far ahead `isDue` looks. For example, a daily plant cared
// for today at noon is not due today but is due at offset 1.
std::vector<std::shared_ptr<Plant>> ActivitiesView::duePlants() const {
  const platform::Calendar& calendar = env_.calendar();
  const Date dayStart = calendar.startOfDay(selectedMoment());
  std::vector<std::shared_ptr<Plant>> due;
  for (const auto& plant : plants())
    if (isDue(*plant, dayStart, kListMonthHorizon, calendar)) due.push_back(plant);
  return due;
}

// Days are compared through the calendar, so a 23-hour DST day still matches. At offset ±1 the
// title reads "Yesterday" or "Tomorrow". At ±2 or beyond it is the same formatted date as the line
// beneath it. If `addingDays` yields nothing, that label is skipped.
std::string ActivitiesView::dayTitle() const {
  const platform::Calendar& calendar = env_.calendar();
  const Date now = env_.clock.now();
  const Date selected = selectedMoment();
  if (calendar.isSameDay(selected, now)) return "Today";
  for (auto [offset, title] : {std::pair{-1, "Yesterday"}, std::pair{1, "Tomorrow"}}) {
    auto day = calendar.addingDays(offset, now);
    if (day && calendar.isSameDay(selected, *day)) return title;
  }
  return platform::DateFormatter::sharedPattern("EEEE, MMMM d", calendar).format(selected);
}

// Each arrow button adds ±1 to `dayOffset` with no bound. The first line shows `dayTitle`, and the
// second line always shows the formatted date of the selected moment.
View ActivitiesView::dayNavigator() const {
  auto step = [this](const char* symbol, int by, const char* label) {
    return Button(Symbol(symbol)
                      .font(Font::system(20, FontWeight::semibold))
                      .foregroundColor(colorFromHex(palette::brandGreen)),
                  action(this, [by](ActivitiesView& s) { s.dayOffset += by; }))
        .buttonStyle(ButtonStyle::plain)
        .accessibilityLabel(label);
  };
  const std::string dateLine =
      platform::DateFormatter::sharedPattern("EEEE, MMMM d", env_.calendar())
          .format(selectedMoment());
  return HStack({
                    step("chevron.left", -1, "Previous day"),
                    Spacer(),
                    VStack({.spacing = 2},
                           {
                               Text(dayTitle())
                                   .font(Font::system(20, FontWeight::bold))
                                   .foregroundColor(Color::white),
                               Text(dateLine).font(Font::system(14)).foregroundColor(Color::gray),
                           }),
                    Spacer(),
                    step("chevron.right", 1, "Next day"),
                })
      .padding(EdgeInsets{16, 20, 16, 20})
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(20, CornerStyle::continuous))
      .padding(EdgeInsets{16, 20, 0, 20});
}

// The section has three states: no plants at all, plants with none due on the selected day, or one
// row per due plant keyed by plant id. The header reads "Today's Care" only when the selected day
// is the current day. The trailing `.id(refreshID)` gives the section a new identity each time
// `markDone` replaces `refreshID`.
View ActivitiesView::careSection() const {
  const platform::Calendar& calendar = env_.calendar();
  const bool today = calendar.isSameDay(selectedMoment(), env_.clock.now());
  View content;
  if (plants().empty()) {
    content = NoPlantView();
  } else if (auto due = duePlants(); due.empty()) {
    content = EmptyTasksView();
  } else {
    content = VStack(
        {.spacing = 12},
        {ForEach(
            due, [](const auto& plant) { return plant->id().string(); },
            [this](const std::shared_ptr<Plant>& plant) {
              const std::string key = plant->id().string();
              // The done action captures the `shared_ptr`, which keeps the plant alive until the
              // tap is handled. The row reads its in-progress state from `isCompleting_` under the
              // same key that `tapDone` sets.
              TaskRow row{*plant, action(this, [plant](ActivitiesView& s) { s.tapDone(plant); }),
                          isCompleting_[key], plantPhotoDecodes(env_, *plant)};
              return rows_(key, row.inputs(), [&] { return isCompleting_.track(row.body(), key); });
            })});
  }
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 16},
                {
                    Text(today ? "Today's Care" : "Scheduled Care")
                        .font(Font::system(18, FontWeight::bold))
                        .foregroundColor(Color::white),
                    std::move(content),
                })
      .frame({.maxWidth = infinity, .alignment = Alignment::leading})
      .padding(Edge::horizontal, 20)
      .id(refreshID.string());
}

View ActivitiesView::toolbarSymbol(const char* symbol) const {
  return Symbol(symbol).font(Font::system(16)).foregroundColor(Color::white);
}

// The stack's root page is `today()`, and pushed routes go through the constructor's builder.
View ActivitiesView::body() const {
  return navigationPath.view([this] { return today(); });
}

// Order from the top: day navigator, care list, challenges, plant essentials. The 150 of bottom
// padding leaves room below the last section.
View ActivitiesView::today() const {
  const Navigator<ActivitiesRoute> navigator = navigationPath.navigator();
  return ScrollView({.showsIndicators = true},
                    VStack({.spacing = 16},
                           {
                               dayNavigator(),
                               careSection(),
                               challenges_.body().padding(EdgeInsets{48, 20, 0, 20}),
                               plantEssentials_.body().padding(EdgeInsets{24, 20, 150, 20}),
                           }))
      .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
      .navigationTitle("Activities")
      .toolbar({
          ToolbarItem::leading(NavigationLink(toolbarSymbol("gear"), navigator,
                                              ActivitiesRoute(ActivitiesLink::settings))
                                   .accessibilityLabel("Settings")),
          ToolbarItem::leading(NavigationLink(toolbarSymbol("calendar"), navigator,
                                              ActivitiesRoute(ActivitiesLink::calendar))
                                   .accessibilityLabel("Calendar")),
          ToolbarItem::trailing(Button(Symbol("plus")
                                           .font(Font::system(16, FontWeight::bold))
                                           .foregroundColor(Color::white),
                                       action(this,
                                              [](ActivitiesView& s) {
                                                // The haptic fires before the add-plant sheet is
                                                // presented. The sheet gets the stack's path and the
                                                // slot's own dismiss action.
                                                s.env_.haptics.impact(ImpactStyle::light);
                                                s.addPlant_.present(s.env_, nullptr,
                                                                    s.navigationPath.path(),
                                                                    s.addPlant_.dismissAction());
                                              }))
                                    .accessibilityLabel("Add Plant")),
      })
      .sheet(addPlant_)
      .onAppear(action(this, &ActivitiesView::appear));
}

// Each appearance jumps back to the current day and writes the widget snapshot once.
void ActivitiesView::appear() {
  dayOffset = 0;
  writeWidgetSnapshot();
}

// Edits that keep the same objects in the same order return early here. Only an added, removed or
// reordered plant rewrites the snapshot.
void ActivitiesView::plantsChanged() {
  auto now = identities(plants());
  if (now == listIdentity_) return;
  listIdentity_ = std::move(now);
  writeWidgetSnapshot();
}

// The flag set before the delay turns away repeat taps: two taps at once and a third 0.05 s later
// mark the care only once. The deferred step runs on `scope_` 0.1 s later, which lets the row show
// its progress state first.
void ActivitiesView::tapDone(const std::shared_ptr<Plant>& plant) {
  const std::string key = plant->id().string();
  if (isCompleting_[key]) return;
  isCompleting_.set(key, true);
  scope_.after(0.1, [this, plant, key] {
    markDone(*plant);
    isCompleting_.erase(key);
  });
}

// Care is stamped on the selected day. Done at offset 2 therefore records a moment two days ahead.
// `dayOffset` is left untouched, so the same day stays on screen. `reset` clears every row's
// completing flag, not just this plant's.
void ActivitiesView::markDone(Plant& plant) {
  verdeo::markDone(plant, env_.clock.now(), dayOffset, env_.calendar());
  writeWidgetSnapshot();
  // Every row of the section is built afresh.
  refreshID = platform::Uuid::random();
  isCompleting_.reset();
}

// The snapshot holds every plant in store order, not only the due ones. In the tests, each call
// adds one widget reload request.
void ActivitiesView::writeWidgetSnapshot() {
  // The home-screen widget's snapshot is written here, and only here.
  verdeo::writeWidgetSnapshot(plants(), env_.dataDirectory, env_.widgetCenter);
}

}  // namespace verdeo
