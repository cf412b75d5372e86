/*
 * Builds the plant page: body() stacks the header and cards for the details, the three care
 * indicators and, when present, the notes over a gradient, with the menu, editor sheet and delete
 * alert attached. The menu's Edit presents the editor slot with the environment, plant and
 * navigation path; its Delete only raises showingDeleteAlert. The alert's Delete runs
 * deleteConfirmed, which deletes through deletePlant, drops the photo's thumbnail and empties the
 * path. depth_, fixed at construction, lets dismiss() pop exactly this page and any above it.
 */
#include "app/plants/PlantDetailView.hpp"

#include <string>

#include "app/model/PlantSaving.hpp"
#include "app/plants/CareIndicator.hpp"
#include "app/plants/PlantDetailsSection.hpp"
#include "app/shell/base/CareAttributeStyle.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "app/shell/base/PlantPhoto.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {

// The outer vertical padding lies outside the clip, so it spaces the cards apart even though their
// stack uses zero spacing.
View card(View content) {
  return std::move(content)
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(16, CornerStyle::continuous))
      .padding(Edge::vertical);
}

// Case needs a rawValue overload; its raw value becomes the shown text, and the style supplies the
// symbol name and the hex colour.
template <class Case>
CareIndicator indicator(std::string title, Case value, CareAttributeStyle style) {
  return {std::move(title), std::string(rawValue(value)), std::string(style.symbol),
          colorFromHex(style.color)};
}

}  // namespace

// depth_ is one more than the current count because the page is pushed after construction: an
// empty stack gives depth_ 1. Changes through navigationPath_ reach the list's stack, as the
// delete test's check of the list's path shows.
PlantDetailView::PlantDetailView(const AppEnvironment& environment, std::shared_ptr<Plant> plant,
                                 NavigationPath navigationPath)
    : env_(environment),
      plant_(std::move(plant)),
      navigationPath_(std::move(navigationPath)),
      depth_(navigationPath_.count() + 1),
      editor_(environment.runtime) {}

void PlantDetailView::edit() {
  // The editor gets the slot's own dismiss action so it can close its sheet; showingEditSheet()
  // reads the same slot.
  editor_.present(env_, plant_, navigationPath_, editor_.dismissAction());
}

void PlantDetailView::deleteConfirmed() {
  // deletePlant takes the notification manager as well as the context; the tests show it cancels
  // the reminder and leaves the plant's growth posts.
  deletePlant(env_.modelContext, plant_, env_.notificationManager);
  // photoKey() is read after the delete, which works because plant_ still shares ownership of the
  // Plant object.
  env_.thumbnails.forget(plant_->photoKey());
  // The whole stack is cleared, not just this page, so the list itself shows again.
  navigationPath_.removeAll();
  // After removeAll the count is 0, which is below depth_, so this dismiss() removes nothing
  // further.
  dismiss();
}

void PlantDetailView::dismiss() {
  const std::size_t count = navigationPath_.count();
  // Removes count - depth_ + 1 entries: with depth_ 2 and four entries, three go and the one below
  // this page stays; a count below depth_ means the page is already gone.
  if (count >= depth_) navigationPath_.removeLast(count - depth_ + 1);
}

View PlantDetailView::header() const {
  const Plant& plant = *plant_;
  // Without a photo that decodes nothing stands in its place: the texts start at the edge.
  View photo = plantPhotoDecodes(env_, plant) ? Image(URL{plant.imageURL()})
                                                    .resizable()
                                                    .scaledToFill()
                                                    .frame({.width = 96, .height = 96})
                                                    .clipShape(Shape::circle())
                                                    .accessibilityLabel(plant.name())
                                              : platform::ui::EmptyView();
  // 24 points above and the default inset on both sides separate the header from the bars and
  // screen edges.
  return HStack(
             {.spacing = 16},
             {
                 std::move(photo),
                 VStack(
                     {.alignment = HorizontalAlignment::leading, .spacing = 4},
                     {
                         Text(plant.name()).font(Font::title).bold().foregroundColor(Color::white),
                         Text(plant.species()).font(Font::title3).foregroundColor(Color::gray),
                     }),
             })
      .padding(Edge::top, 24)
      .padding(Edge::horizontal);
}

View PlantDetailView::careIndicators() const {
  const Plant& plant = *plant_;
  // Each indicator takes its symbol and colour from the style function for its own attribute
  // value, 4 points apart.
  return HStack(
             {.spacing = 4},
             {
                 indicator("Care", plant.careFrequency(), careFrequencyStyle(plant.careFrequency()))
                     .body(),
                 indicator("Light", plant.lightNeeds(), lightNeedsStyle(plant.lightNeeds())).body(),
                 indicator("Water", plant.waterNeeds(), waterNeedsStyle(plant.waterNeeds())).body(),
             })
      .padding(Edge::vertical, 16)
      .padding(Edge::horizontal);
}

View PlantDetailView::menu() const {
  // Delete here only raises the alert flag; nothing is removed until the alert's Delete is chosen.
  return Menu(Symbol("ellipsis.circle").foregroundColor(Color::white),
              {
                  Button("Edit", action(this, &PlantDetailView::edit)),
                  Button(ButtonRole::destructive, "Delete",
                         action(this, [](PlantDetailView& s) { s.showingDeleteAlert = true; })),
              })
      .accessibilityLabel("More");
}

View PlantDetailView::body() const {
  const Plant& plant = *plant_;
  // The details and indicator cards are always present; only the notes card depends on content.
  std::vector<View> cards{
      card(PlantDetailsSection{plant, env_.calendar()}.body()),
      card(careIndicators()),
  };
  // Notes are not trimmed: a single space still shows its (empty-looking) card.
  if (!plant.notes().empty())
    cards.push_back(card(Text(plant.notes())
                             .font(Font::system(17))
                             .foregroundColor(Color::white)
                             .multilineTextAlignment(TextAlignment::leading)
                             .frame({.maxWidth = infinity, .alignment = Alignment::leading})
                             .padding(Edge::vertical, 16)
                             .padding(Edge::horizontal)));
  // The gradient extends under the safe area behind the scroll view; the toolbar, sheet and alert
  // attach to the ZStack so they belong to the whole page. The alert's Cancel has no action, yet
  // the tests show the flag is back to false after it.
  return ZStack(
             {
                 LinearGradient(
                     {colorFromHex(palette::forestGreen), colorFromHex(palette::nightBackground)},
                     UnitPoint::topLeading(), UnitPoint::center())
                     .ignoresSafeArea(),
                 ScrollView(
                     {.showsIndicators = true},
                     VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                            {
                                header(),
                                VStack({.spacing = 0}, std::move(cards)).padding(Edge::horizontal),
                            })),
             })
      .toolbar({ToolbarItem::trailing(menu())})
      .sheet(editor_)
      .alert(
          "Delete Plant", binding(showingDeleteAlert),
          {
              {"Cancel", ButtonRole::cancel, {}},
              {"Delete", ButtonRole::destructive, action(this, &PlantDetailView::deleteConfirmed)},
          },
          "Are you sure you want to delete this plant? This action cannot be undone.");
}

}  // namespace verdeo
