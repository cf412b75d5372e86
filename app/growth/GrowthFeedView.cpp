/*
 * Builds the growth feed from two live store queries, posts newest first and plants by name, and
 * keeps one card per plant in step with both. The constructor groups once, then asks the screen
 * scope to regroup whenever either query's results change, so cards are always rebuilt from the
 * two lists together. regroup hands each card the posts whose plant ID matches its plant and
 * reuses the card of a plant object that is still listed. body lays the cards out in a lazy
 * vertical stack, adding an empty-state message when there are no plants.
 */
#include "app/growth/GrowthFeedView.hpp"

#include "app/model/PlantStore.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

GrowthFeedView::GrowthFeedView(const AppEnvironment& environment)
    : env_(environment),
      allGrowthPosts_(queryGrowthPostsNewestFirst(environment.modelContext)),
      plants_(queryPlantsByName(environment.modelContext)),
      scope_(environment.mainQueue) {
  // Grouping once before the change hooks are registered means sections_ is filled before the
  // first body(), even if no change ever arrives.
  regroup();
  // Either list can change the grouping: a new post adds to a card, while a new, deleted or
  // renamed plant changes which cards exist or their order.
  scope_.onChange(allGrowthPosts_, [this] { regroup(); });
  scope_.onChange(plants_, [this] { regroup(); });
}

void GrowthFeedView::regroup() {
  std::unordered_map<platform::Uuid, std::vector<std::shared_ptr<GrowthPost>>> byPlant;
  byPlant.reserve(plants().size());
  // Seeding an empty list for every plant means the find below drops posts whose plant is not
  // listed, and a plant with no posts still gets an empty list.
  for (const auto& plant : plants()) byPlant.try_emplace(plant->id());
  // One pass over the posts, newest first, keeps each plant's list newest first.
  for (const auto& post : allGrowthPosts())
    if (auto it = byPlant.find(post->plantID()); it != byPlant.end()) it->second.push_back(post);

  // Old cards are keyed by the address of their plant object, so a card is reused only when the
  // query hands back the very same Plant object; any other plant gets a new card.
  std::unordered_map<const Plant*, std::unique_ptr<PlantFeedSection>> previous;
  previous.reserve(sections_.size());
  // Each card is moved out of sections_ before the clear, so a card whose plant is no longer
  // listed is destroyed when previous goes out of scope.
  for (auto& section : sections_) previous.emplace(section->plant().get(), std::move(section));
  sections_.clear();
  sections_.reserve(plants().size());
  for (const auto& plant : plants()) {
    auto kept = previous.find(plant.get());
    std::unique_ptr<PlantFeedSection> section =
        kept != previous.end() ? std::move(kept->second)
                               : std::make_unique<PlantFeedSection>(env_, plant);
    // This replaces the card's earlier posts; operator[] finds the list seeded for this plant
    // above and moves it out.
    section->posts = std::move(byPlant[plant->id()]);
    sections_.push_back(std::move(section));
  }
}

View GrowthFeedView::body() const {
  std::vector<View> items;
  // Room for every card plus the empty state and the end spacer.
  items.reserve(sections_.size() + 2);
  for (const auto& section : sections_)
    items.push_back(section->body().id(section->plant()->id().string()));
  // The empty state appears only when there are no plants at all; a plant with no posts still gets
  // its own card.
  if (plants().empty())
    items.push_back(
        VStack({.spacing = 20},
               {
                   Symbol("photo.on.rectangle.angled")
                       .font(Font::system(50))
                       .foregroundColor(colorFromHex(palette::brandGreen))
                       .frame({.height = 60}),
                   VStack({.spacing = 8},
                          {
                              Text("No plants here...")
                                  .font(Font::system(24, FontWeight::bold))
                                  .foregroundColor(Color::white),
                              Text("Add plants first to create your feed to monitor their growth "
                                   "journey.")
                                  .font(Font::system(16))
                                  .foregroundColor(Color::gray)
                                  .multilineTextAlignment(TextAlignment::center)
                                  .padding(Edge::horizontal, 32),
                          }),
               })
            .id("empty"));
  // The trailing spacer is always added, leaving 100 points below the last item.
  items.push_back(Spacer(100).frame({.height = 100}).id("end"));
  return ScrollView(
             LazyVStack({.alignment = HorizontalAlignment::center, .spacing = 20}, std::move(items))
                 .padding())
      .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
      .navigationTitle("Growth Feed")
      .navigationBarTitleDisplayMode(TitleDisplayMode::large);
}

}  // namespace verdeo
