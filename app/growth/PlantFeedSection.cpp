/*
 * Builds one plant's card and owns the two sheets it can raise. `body` stacks `header` above
 * either `addFirstPhotoBox` or `strip`, and attaches both ScreenSlots as sheets. The buttons call
 * `showAddPost` or `showFullFeed`, which present a new screen in the matching slot. Each build
 * reads `posts`, so the count and the tiles follow whatever list the owner last stored.
 */
#include "app/growth/PlantFeedSection.hpp"

#include <algorithm>

#include "app/growth/PlantAvatar.hpp"
#include "app/growth/SquarePhotoView.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

PlantFeedSection::PlantFeedSection(const AppEnvironment& environment, std::shared_ptr<Plant> plant)
    : env_(environment),
      plant_(std::move(plant)),
      addPost_(environment.runtime),
      fullFeed_(environment.runtime) {}

void PlantFeedSection::showFullFeed() {
  // The full feed receives `posts` by reference, so its grid follows later replacements of this
  // list while it is open. The reference stays valid because the slot holding that sheet is a
  // member of this non-copyable section and goes away with it.
  fullFeed_.present(env_, plant_, posts, fullFeed_.dismissAction());
}

void PlantFeedSection::showAddPost() {
  // The new-post sheet saves through `growthPostSaver(env_)` and closes through its slot's dismiss
  // action.
  addPost_.present(env_, plant_, growthPostSaver(env_), addPost_.dismissAction());
}

View PlantFeedSection::header() const {
  // The count is plain `posts.size()` with no singular form, so 1 post reads "1 photos". The
  // camera button's accessibility label names the plant.
  return HStack({
      PlantAvatar(*plant_, env_),
      VStack({.alignment = HorizontalAlignment::leading, .spacing = 2},
             {
                 Text(plant_->name())
                     .font(Font::system(18, FontWeight::bold))
                     .foregroundColor(Color::white),
                 Text(std::to_string(posts.size()) + " photos")
                     .font(Font::system(14))
                     .foregroundColor(Color::gray),
             }),
      Spacer(),
      Button(ZStack({
                        Circle().fill(colorFromHex(palette::cardSurface)),
                        Symbol("camera.fill")
                            .font(Font::system(16))
                            .foregroundColor(colorFromHex(palette::brandGreen)),
                    })
                 .frame({.width = 32, .height = 32}),
             action(this, &PlantFeedSection::showAddPost))
          .accessibilityLabel("Add photo of " + plant_->name()),
  });
}

View PlantFeedSection::strip() const {
  std::vector<View> tiles;
  // At most three photo tiles are shown: with 2 posts both appear, and with 7 the first three,
  // which are the newest, appear.
  const std::size_t shown = std::min<std::size_t>(posts.size(), 3);
  // Each tile is keyed by its post's id, so tiles keep their identity when posts are added or
  // removed.
  for (std::size_t i = 0; i < shown; ++i)
    tiles.push_back(Button(SquarePhotoView{*posts[i], env_}.body(),
                           action(this, &PlantFeedSection::showFullFeed))
                        .buttonStyle(ButtonStyle::plain)
                        .id(posts[i]->id().string()));
  // The "+N" tile counts the posts beyond the three shown, so 7 posts give "+4". It appears only
  // from four posts up, which keeps `posts.size() - 3` from going below zero.
  if (posts.size() >= 4)
    tiles.push_back(Button(VStack({.spacing = 4},
                                  {
                                      Symbol("ellipsis")
                                          .font(Font::system(20))
                                          .foregroundColor(colorFromHex(palette::brandGreen)),
                                      Text("+" + std::to_string(posts.size() - 3))
                                          .font(Font::system(12, FontWeight::bold))
                                          .foregroundColor(Color::white),
                                  })
                               .frame({.width = 100, .height = 100})
                               .background(colorFromHex(palette::mossSurface))
                               .clipShape(Shape::roundedRect(20, continuous)),
                           action(this, &PlantFeedSection::showFullFeed))
                        .buttonStyle(ButtonStyle::plain)
                        .accessibilityLabel("All photos")
                        .id("more"));
  return ScrollView({.axis = Axis::horizontal, .showsIndicators = false},
                    HStack({.spacing = 8}, std::move(tiles)).padding(Edge::horizontal, 2));
}

View PlantFeedSection::addFirstPhotoBox() const {
  return Button(
             VStack({.spacing = 8},
                    {
                        Symbol("photo.badge.plus")
                            .font(Font::system(32))
                            .foregroundColor(colorFromHex(palette::brandGreen)),
                        VStack({.spacing = 4},
                               {
                                   Text("Add first photo of " + plant_->name())
                                       .font(Font::system(16, FontWeight::medium))
                                       .foregroundColor(Color::white),
                                   Text("Create your plant feed.")
                                       .font(Font::system(14))
                                       .foregroundColor(Color::gray),
                               }),
                    })
                 .frame({.height = 160, .maxWidth = infinity})
                 .background(colorFromHex(palette::cardSurface))
                 .clipShape(Shape::roundedRect(20, continuous))
                 .overlay(RoundedRectangle(20, continuous)
                              .stroke(colorFromHex(palette::brandGreen).opacity(0.3), 2, {8, 4})),
             action(this, &PlantFeedSection::showAddPost))
      .buttonStyle(ButtonStyle::plain);
}

View PlantFeedSection::body() const {
  // An empty list shows the invitation box instead of the strip, so `strip` is only built when
  // there is at least one post.
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 16},
                {header(), posts.empty() ? addFirstPhotoBox() : strip()})
      .padding(16)
      .background(colorFromHex(palette::cardSurface))
      .clipShape(Shape::roundedRect(20, continuous))
      .sheet(addPost_)
      .sheet(fullFeed_);
}

}  // namespace verdeo
