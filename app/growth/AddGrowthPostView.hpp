#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/growth/GrowthPostSaving.hpp"
#include "app/growth/ImagePicker.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/ImagePickerController.hpp"
#include "platform/ui/ScreenScope.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The new-post sheet: a photo from the library (framed square by the picker), an optional
// caption, and "Post". Half a second after "Post" the photo and caption go to `onPostCreated`
// and the sheet closes; "Cancel" closes it at once, but a post already under way is still made.
class AddGrowthPostView {
 public:
  AddGrowthPostView(const AppEnvironment& environment, std::shared_ptr<Plant> selectedPlant,
                    OnPostCreated onPostCreated, platform::ui::Action dismiss);
  AddGrowthPostView(const AddGrowthPostView&) = delete;
  AddGrowthPostView& operator=(const AddGrowthPostView&) = delete;

  platform::ui::View body() const;

  std::optional<platform::ui::PickedImage> selectedImage;
  std::string caption;
  bool isPosting = false;
  bool canPost() const { return selectedImage.has_value(); }

  void post();

 private:
  platform::ui::View plantPart() const;
  platform::ui::View photoPart() const;
  platform::ui::View captionPart() const;
  platform::ui::View postButton() const;

  const AppEnvironment& env_;
  std::shared_ptr<Plant> selectedPlant_;
  OnPostCreated onPostCreated_;
  platform::ui::Action dismiss_;
  platform::ui::ScreenScope scope_;
};

}  // namespace verdeo
