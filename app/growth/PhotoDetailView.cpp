/*
 * Builds the page of one growth post and carries out its delete. `body` shows the photo only when
 * `photoDecodes` allows it, then the name, the age and any caption. The trash button sets
 * `showingDeleteAlert`, and the alert's Delete runs `deletePost`. `deletePost` calls `dismiss_`
 * only when `deleteGrowthPost` reports success, so a failed delete leaves the page on screen.
 */
#include "app/growth/PhotoDetailView.hpp"

#include "app/growth/GrowthPostSaving.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/foundation/RelativeDateTimeFormatter.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

PhotoDetailView::PhotoDetailView(const AppEnvironment& environment,
                                 std::shared_ptr<GrowthPost> post, Action dismiss)
    : env_(environment), post_(std::move(post)), dismiss_(std::move(dismiss)) {}

bool PhotoDetailView::photoDecodes() const {
  // A post with no image data, or whose photo the thumbnail cache already marks as broken, gives
  // false before any bytes are read.
  if (!post_->hasImageData() || env_.thumbnails.isKnownBroken(post_->photoKey())) return false;
  // Asked once per photo; the bytes are read for the check and not kept.
  return env_.photoChecks.decodes(
      post_->imageURL(), [this, held = std::optional<platform::store::Bytes>()]() mutable {
        // `held` lives inside the closure, so the span returned below refers to bytes that outlast
        // this call; a span over a local would dangle.
        held = post_->bytesOnce(GrowthPost::kImageData);
        // A read that yields nothing gives an empty span instead of dereferencing an empty
        // optional.
        return held ? std::span<const std::uint8_t>(*held) : std::span<const std::uint8_t>();
      });
}

std::string PhotoDetailView::age() const {
  // The wording comes from the environment's calendar and clock. The tests rely on this: a post
  // made at the current instant reads "now" in en_US, and 26 hours later it reads "yesterday".
  return platform::RelativeDateTimeFormatter(env_.calendar())
      .format(post_->dateCreated(), env_.clock.now());
}

void PhotoDetailView::deletePost() {
  if (deleteGrowthPost(env_.modelContext, env_.thumbnails, post_)) dismiss_();
}

View PhotoDetailView::body() const {
  std::vector<View> column;
  if (photoDecodes())
    column.push_back(View(Color::clear)
                         .aspectRatio(1, ContentMode::fit)
                         .overlay(Image(URL{post_->imageURL()})
                                      .resizable()
                                      .scaledToFill()
                                      .frame({.minWidth = 0,
                                              .maxWidth = infinity,
                                              .minHeight = 0,
                                              .maxHeight = infinity}))
                         .clipShape(Shape::roundedRect(24, continuous))
                         .accessibilityLabel("Photo")
                         .padding(Edge::horizontal, 20));
  std::vector<View> texts{
      VStack({.alignment = HorizontalAlignment::leading, .spacing = 4},
             {
                 Text(post_->plantName())
                     .font(Font::system(20, FontWeight::bold))
                     .foregroundColor(Color::white),
                 Text(age()).font(Font::system(16)).foregroundColor(Color::gray),
             }),
  };
  // An empty caption adds no line, so the text column then holds only the name and the age.
  if (!post_->caption().empty())
    texts.push_back(Text(post_->caption())
                        .font(Font::system(16))
                        .foregroundColor(Color::white)
                        .padding(Edge::top, 8));
  column.push_back(
      VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, std::move(texts))
          .padding(Edge::horizontal, 20));
  column.push_back(Spacer(40).frame({.height = 40}));

  // The trash button only raises the alert, and the destructive work waits for the alert's Delete.
  // Cancel carries no action and only closes the alert through the `showingDeleteAlert` binding.
  View content =
      ScrollView(
          VStack({.alignment = HorizontalAlignment::leading, .spacing = 16}, std::move(column))
              .frame({.maxWidth = infinity, .alignment = Alignment::leading}))
          .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
          .navigationTitle("My Plant")
          .navigationBarTitleDisplayMode(TitleDisplayMode::inline_)
          .toolbar({
              ToolbarItem::leading(
                  Button(Symbol("trash").foregroundColor(Color::white),
                         action(this, [](PhotoDetailView& s) { s.showingDeleteAlert = true; }))
                      .accessibilityLabel("Delete Photo")),
              ToolbarItem::trailing(Button(Text("Done").foregroundColor(Color::white), dismiss_)),
          })
          .alert("Delete Photo", binding(showingDeleteAlert),
                 {AlertButton{"Delete", ButtonRole::destructive,
                              action(this, &PhotoDetailView::deletePost)},
                  AlertButton{"Cancel", ButtonRole::cancel}},
                 "Are you sure you want to delete this photo? This action cannot be undone.");
  // Wrapping the content in its own navigation stack gives the title and toolbar a bar to sit in.
  // The path is empty and the handler does nothing.
  return navigationStackNode(std::move(content), {}, [](std::size_t) {});
}

}  // namespace verdeo
