#pragma once

#include <optional>

#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/Binding.hpp"
#include "platform/ui/ImagePickerController.hpp"
#include "platform/ui/ScreenScope.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The new-post sheet's photo library picker, editing allowed: the person frames a square of the
// photo, and that square becomes `selectedImage`; a photo they did not edit comes as chosen. A
// cancelled pick, or a file that is no image, leaves `selectedImage` as it was.
class ImagePicker {
 public:
  explicit ImagePicker(platform::ui::Binding<std::optional<platform::ui::PickedImage>> selected)
      : selectedImage(std::move(selected)) {}

  platform::ui::Binding<std::optional<platform::ui::PickedImage>> selectedImage;

  // The platform picker's delegate, serving the ImagePicker it was made for.
  class Coordinator;
  Coordinator makeCoordinator() const;

  // The control that opens the picker, drawn as `label`. The picker answers on a later turn,
  // through `scope`, so an answer that arrives after the sheet has gone does nothing.
  platform::ui::View body(platform::ui::View label, const AppEnvironment& environment,
                          const platform::ui::ScreenScope& scope) const;
};

class ImagePicker::Coordinator {
 public:
  explicit Coordinator(ImagePicker parent) : parent(std::move(parent)) {}
  void didFinishPicking(const platform::ui::ImagePickerInfo& info) const;
  void didCancel() const {}
  ImagePicker parent;
};

inline ImagePicker::Coordinator ImagePicker::makeCoordinator() const {
  return Coordinator(*this);
}

}  // namespace verdeo
