/*
 * Builds the new-post sheet for one plant and carries out its post. body stacks the plant, photo
 * and caption parts in a scroll view, with Cancel and Post in the toolbar. The photo part wraps
 * its label in an ImagePicker bound to selectedImage, and the caption field is bound to caption.
 * post reads those fields together with isPosting, which also replaces the Post label with a
 * spinner and disables the button. The delayed step holds copies of what it posts, and only its
 * closing step goes through scope_.
 */
#include "app/growth/AddGrowthPostView.hpp"

#include "app/growth/PlantAvatar.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {

// Shared by the part headings: semibold 16-point text in the colour given.
View partTitle(std::string text, Color color) {
  return Text(std::move(text)).font(Font::system(16, FontWeight::semibold)).foregroundColor(color);
}

Shape rounded20() {
  return Shape::roundedRect(20, continuous);
}

}  // namespace

AddGrowthPostView::AddGrowthPostView(const AppEnvironment& environment,
                                     std::shared_ptr<Plant> selectedPlant,
                                     OnPostCreated onPostCreated, Action dismiss)
    : env_(environment),
      selectedPlant_(std::move(selectedPlant)),
      onPostCreated_(std::move(onPostCreated)),
      dismiss_(std::move(dismiss)),
      scope_(environment.mainQueue) {}

void AddGrowthPostView::post() {
  // Without a picked image, or while a post is pending, the call does nothing, so neither the
  // button nor a repeated call can start a second post.
  if (!selectedImage || isPosting) return;
  isPosting = true;
  // The wait belongs to the post, not to the sheet: "Cancel" may close the sheet meanwhile and
  // the post is still made. So the step itself holds only values and the presenter's action;
  // only the sheet's own part (the spinner, closing) goes through the sheet's scope.
  auto finished = scope_.callback<>([this] {
    isPosting = false;
    dismiss_();
  });
  // The capture list copies the handler, the plant pointer, the image and the caption by value.
  // The post sent after 0.5 s therefore carries what was chosen when Post was tapped, even if the
  // fields change or the sheet closes in the meantime.
  env_.mainQueue.asyncAfter(0.5, [onPostCreated = onPostCreated_, plant = selectedPlant_,
                                  image = selectedImage, caption = caption, finished] {
    onPostCreated(plant, image, caption);
    // The handler runs before finished, so the post is handed over first, and only then does the
    // spinner clear and the sheet close. finished runs after the handler returns, whatever the
    // save did.
    finished();
  });
}

View AddGrowthPostView::plantPart() const {
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                {
                    partTitle("Adding photo to:", Color::gray),
                    HStack({
                               PlantAvatar(*selectedPlant_, env_),
                               Text(selectedPlant_->name())
                                   .font(Font::system(16, FontWeight::medium))
                                   .foregroundColor(Color::white),
                               Spacer(),
                           })
                        .padding(12)
                        .background(colorFromHex(palette::cardSurface))
                        .clipShape(rounded20()),
                });
}

View AddGrowthPostView::photoPart() const {
  // With a picked image, the label is that image filling a 200-point-high frame with a solid green
  // outline. Without one, it is the add-photo prompt with an outline at 30% green drawn with the
  // {8, 4} stroke pattern.
  View label =
      selectedImage
          ? Image(URL{selectedImage->url()})
                .resizable()
                .scaledToFill()
                .frame({.height = 200, .maxWidth = infinity})
                .clipShape(rounded20())
                .overlay(
                    RoundedRectangle(20, continuous).stroke(colorFromHex(palette::brandGreen), 2))
                .accessibilityLabel("Selected photo")
          : VStack({.spacing = 12},
                   {
                       Symbol("photo.badge.plus")
                           .font(Font::system(40))
                           .foregroundColor(colorFromHex(palette::brandGreen)),
                       Text("Tap to add photo")
                           .font(Font::system(16, FontWeight::medium))
                           .foregroundColor(Color::white),
                   })
                .frame({.height = 200, .maxWidth = infinity})
                .background(colorFromHex(palette::cardSurface))
                .clipShape(rounded20())
                .overlay(RoundedRectangle(20, continuous)
                             .stroke(colorFromHex(palette::brandGreen).opacity(0.3), 2, {8, 4}));
  // The picker writes its result straight into selectedImage through the binding, and that is what
  // enables Post. The tests show that a file which is not an image leaves it empty.
  ImagePicker picker(binding(selectedImage));
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                {
                    partTitle("Add Photo", Color::white),
                    picker.body(std::move(label), env_, scope_).accessibilityLabel("Add Photo"),
                });
}

View AddGrowthPostView::captionPart() const {
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 8},
                {
                    partTitle("Caption (optional but useful)", Color::white),
                    TextField("How's your plant doing?", binding(caption),
                              {.multiline = true, .minLines = 3, .maxLines = 6})
                        .font(Font::system(16))
                        .foregroundColor(Color::white)
                        .padding(16)
                        .background(colorFromHex(palette::cardSurface))
                        .clipShape(rounded20()),
                });
}

View AddGrowthPostView::postButton() const {
  // While posting, the label is a small white spinner labelled "Posting". Otherwise it reads
  // "Post", in white once a photo is picked and in gray before.
  View label = isPosting ? ProgressView({.small = true})
                               .tint(Color::white)
                               .frame({.width = 20, .height = 20})
                               .accessibilityLabel("Posting")
                         : Text("Post").foregroundColor(canPost() ? Color::white : Color::gray);
  // The button is disabled without a photo or while posting; the tests rely on this when they
  // expect a tap on Post to fail.
  return Button(std::move(label), action(this, &AddGrowthPostView::post))
      .disabled(!canPost() || isPosting)
      .accessibilityLabel("Post");
}

View AddGrowthPostView::body() const {
  View content =
      // The column's closing spacer would only stretch it inside a scroll view; it is left out.
      ScrollView(VStack({.spacing = 24}, {plantPart(), photoPart(), captionPart()}).padding())
          .background(View(colorFromHex(palette::nightBackground)).ignoresSafeArea())
          .navigationTitle("New Post")
          .navigationBarTitleDisplayMode(TitleDisplayMode::inline_)
          .toolbar({
              ToolbarItem::leading(Button(Text("Cancel").foregroundColor(Color::white), dismiss_)),
              ToolbarItem::trailing(postButton()),
          });
  // The sheet is its own navigation stack, with no pushed screens and a path-change handler that
  // does nothing.
  return navigationStackNode(std::move(content), {}, [](std::size_t) {});
}

}  // namespace verdeo
