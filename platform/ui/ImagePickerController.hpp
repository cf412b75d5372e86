#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/MainQueue.hpp"
#include "platform/photos/Image.hpp"
#include "platform/ui/PickedFiles.hpp"
#include "platform/ui/View.hpp"

namespace platform::ui {

// An image the person picked: upright pixels held in memory, and where a display fetches a
// picture of it to show. Copies share the pixels.
class PickedImage {
 public:
  PickedImage(std::shared_ptr<const photos::Image> pixels, std::string url)
      : pixels_(std::move(pixels)), url_(std::move(url)) {}

  const photos::Image& pixels() const { return *pixels_; }
  photos::PixelSize size() const { return pixels_->size; }
  const std::string& url() const { return url_; }

  friend bool operator==(const PickedImage& a, const PickedImage& b) {
    return a.pixels_ == b.pixels_;
  }

 private:
  std::shared_ptr<const photos::Image> pixels_;
  std::string url_;
};

// What the picker hands its delegate when the person has chosen: the square they framed when
// editing is allowed and they used the editing step, and the photo as chosen. A file that does
// not decode gives neither.
struct ImagePickerInfo {
  std::optional<PickedImage> editedImage;
  std::optional<PickedImage> originalImage;
};

struct ImagePickerDelegate {
  std::function<void(ImagePickerInfo)> didFinishPicking;
  std::function<void()> didCancel;
};

struct ImagePickerOptions {
  // After choosing, the person frames a square of the photo (at first the largest centred one),
  // moving and scaling the photo beneath the frame, or skips the step.
  bool allowsEditing = false;
};

// The photo library picker that gives images: `label` opens the display's file chooser for
// images (WIRE.md, "photopicker" with mode "square" when editing is allowed). The chosen file is
// decoded, and cut to the framed square, on a later turn of `queue`; the delegate hears of it
// then. Decoding happens here, with the image libraries, never in the display.
View ImagePickerController(View label, ImagePickerOptions options, ImagePickerDelegate delegate,
                           MainQueue& queue, std::weak_ptr<PickedFiles> files);

// The info for the file `bytes` and the display's answer `value` ({"file": ..., "crop": {"x",
// "y", "width", "height"}} in pixels of the upright photo, or without "crop" when editing was
// skipped); previews of edited squares are kept in `files`.
ImagePickerInfo imagePickerInfo(const PickedFiles::Bytes& bytes, const Json& value,
                                const std::string& originalURL, PickedFiles& files);

}  // namespace platform::ui
