/*
 * Connects the platform image picker to the `selectedImage` binding. `body` wires the picker's
 * finish and cancel callbacks to one shared Coordinator, which writes the chosen image through its
 * own copy of this picker.
 */
#include "app/growth/ImagePicker.hpp"

namespace verdeo {

using namespace platform::ui;

void ImagePicker::Coordinator::didFinishPicking(const ImagePickerInfo& info) const {
  if (info.editedImage)
    parent.selectedImage.set(info.editedImage);
  else if (info.originalImage)
    parent.selectedImage.set(info.originalImage);
}

View ImagePicker::body(View label, const AppEnvironment& environment,
                       const ScreenScope& scope) const {
  // Both callbacks capture this shared pointer, so the coordinator stays alive for as long as the
  // picker holds either callback.
  auto coordinator = std::make_shared<const Coordinator>(makeCoordinator());
  return ImagePickerController(
      std::move(label), {.allowsEditing = true},
      {.didFinishPicking = scope.callback<ImagePickerInfo>(
           [coordinator](ImagePickerInfo info) { coordinator->didFinishPicking(info); }),
       .didCancel = scope.callback<>([coordinator] { coordinator->didCancel(); })},
      environment.mainQueue, environment.runtime.pickedFiles());
}

}  // namespace verdeo
