/*
 * Builds the grid of one plant's photos, which owns two sheets of its own. The grid holds an add
 * tile first, then one cell per post in the order of `posts_`. The add tile presents the new-post
 * sheet, and each cell presents that post's photo page, both through member ScreenSlots.
 * `selectedPost` reads its answer from the photo page slot.
 */
#include "app/growth/PlantFullFeedView.hpp"

#include "app/growth/SquarePhotoView.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

PlantFullFeedView::PlantFullFeedView(const AppEnvironment& environment,
                                     std::shared_ptr<Plant> plant,
                                     const std::vector<std::shared_ptr<GrowthPost>>& posts,
                                     Action dismiss)
    : env_(environment),
      plant_(std::move(plant)),
      posts_(posts),
      dismiss_(std::move(dismiss)),
      addPost_(environment.runtime),
      photoPage_(environment.runtime) {}

View PlantFullFeedView::body() const {
  std::vector<View> cells;
  // Room for one cell per post plus the add tile.
  cells.reserve(posts_.size() + 1);
  cells.push_back(
      Button(View(colorFromHex(palette::cardSurface))
                 .aspectRatio(1, ContentMode::fit)
                 .clipShape(Shape::roundedRect(20, continuous))
                 .overlay(RoundedRectangle(20, continuous)
                              .stroke(colorFromHex(palette::brandGreen).opacity(0.3), 2, {6, 3}))
                 .overlay(Symbol("plus.circle.fill")
                              .font(Font::system(28))
                              .foregroundColor(colorFromHex(palette::brandGreen))),
             action(this,
                    [](PlantFullFeedView& s) {
                      // This is the same new-post sheet the section's camera button opens, and it
                      // also saves through `growthPostSaver`.
                      s.addPost_.present(s.env_, s.plant_, growthPostSaver(s.env_),
                                         s.addPost_.dismissAction());
                    }))
          .buttonStyle(ButtonStyle::plain)
          .accessibilityLabel("Add Photo")
          .id("add"));
  // Each action captures its own copy of the `post` pointer. The tapped cell therefore opens its
  // own post even if the list has been replaced since the grid was built.
  for (const auto& post : posts_)
    cells.push_back(Button(SquareGridPhotoView{*post, env_}.body(),
                           action(this,
                                  [post](PlantFullFeedView& s) {
                                    s.photoPage_.present(s.env_, post,
                                                         s.photoPage_.dismissAction());
                                  }))
                        .buttonStyle(ButtonStyle::plain)
                        .id(post->id().string()));

  // Three flexible grid items make the three columns. The 100-point spacer leaves room below the
  // last row.
  View content =
      ScrollView(VStack({.spacing = 0},
                        {
                            LazyVGrid({GridItem::flexible(10, infinity, 8),
                                       GridItem::flexible(10, infinity, 8),
                                       GridItem::flexible(10, infinity, 8)},
                                      {.spacing = 8}, std::move(cells))
                                .padding(EdgeInsets{8, 16, 0, 16}),
                            Spacer(100).frame({.height = 100}),
                        }))
          .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
          .navigationTitle(plant_->name())
          .navigationBarTitleDisplayMode(TitleDisplayMode::inline_)
          .toolbar(
              {ToolbarItem::trailing(Button(Text("Done").foregroundColor(Color::white), dismiss_))})
          .sheet(addPost_)
          .sheet(photoPage_);
  // Its own navigation stack gives the title and the Done button a bar inside the sheet.
  return navigationStackNode(std::move(content), {}, [](std::size_t) {});
}

}  // namespace verdeo
