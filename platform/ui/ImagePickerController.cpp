/*
 * Turns the display's photopicker answer into an ImagePickerInfo for the delegate. The change
 * handler checks the answer's shape and handles a cancel at once. Otherwise it looks up the
 * uploaded bytes in the picked files and leaves decoding to a later turn of the queue. There,
 * imagePickerInfo decodes the bytes, cuts the framed square when a crop came with the answer, and
 * stores a reduced JPEG preview of that square in the picked files. The picked files are held
 * weakly, so a handler or task that outlives them does nothing.
 */
#include "platform/ui/ImagePickerController.hpp"

#include <algorithm>
#include <cmath>

#include "platform/photos/ImageDecoder.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/photos/SquareCrop.hpp"

namespace platform::ui {

namespace {

// The longest side of the preview a display shows of an edited square: enough for a
// full-width picture on a phone's screen at three pixels per point.
constexpr int kPreviewSide = 1200;

// All four of x, y, width and height must be finite numbers; if one is missing or not a number,
// there is no crop at all.
std::optional<photos::PixelRect> cropOf(const Json& value) {
  if (!value.contains("crop")) return std::nullopt;
  const Json& crop = value["crop"];
  if (!crop.is_object()) return std::nullopt;
  int numbers[4];
  const char* names[] = {"x", "y", "width", "height"};
  for (int i = 0; i < 4; ++i) {
    if (!crop.contains(names[i]) || !crop[names[i]].is_number()) return std::nullopt;
    const double n = crop[names[i]].get<double>();
    if (!std::isfinite(n)) return std::nullopt;
    // Clamping to ±1e9 keeps the rounded value within int range; for example, 40.4 becomes 40.
    numbers[i] = static_cast<int>(std::lround(std::clamp(n, -1e9, 1e9)));
  }
  return photos::PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string previewURL(const photos::Image& image, PickedFiles& files) {
  const photos::Image* shown = &image;
  photos::Image smaller;
  // The longer side is scaled to kPreviewSide and the shorter side in proportion, using integer
  // division and at least 1: 4000x3000 becomes 1200x900.
  const int side = std::max(image.size.width, image.size.height);
  if (side > kPreviewSide) {
    smaller = photos::resized(image, {std::max(1, image.size.width * kPreviewSide / side),
                                      std::max(1, image.size.height * kPreviewSide / side)});
    shown = &smaller;
  }
  auto jpeg = photos::encodeJpeg(*shown, 0.85);
  // If encoding or storing fails, the square comes back with an empty url rather than not at all.
  if (!jpeg) return {};
  auto identifier = files.add(std::move(*jpeg));
  return identifier ? "/picked/" + *identifier : std::string();
}

}  // namespace

ImagePickerInfo imagePickerInfo(const PickedFiles::Bytes& bytes, const Json& value,
                                const std::string& originalURL, PickedFiles& files) {
  ImagePickerInfo info;
  auto decoded = photos::decodeImage(bytes);
  // A file that does not decode gives an info with neither image.
  if (!decoded) return info;
  auto original = std::make_shared<const photos::Image>(std::move(*decoded));
  if (auto crop = cropOf(value)) {
    // The requested rectangle goes through squareInside, with the photo's size, before cropping; a
    // failed crop leaves only the original.
    auto square = photos::cropped(*original, photos::squareInside(original->size, *crop));
    if (square) {
      auto edited = std::make_shared<const photos::Image>(std::move(*square));
      std::string url = previewURL(*edited, files);
      info.editedImage = PickedImage(std::move(edited), std::move(url));
    }
  }
  // The original keeps the caller's url to the uploaded file, and no preview is made for it.
  info.originalImage = PickedImage(std::move(original), originalURL);
  return info;
}

View ImagePickerController(View label, ImagePickerOptions options, ImagePickerDelegate delegate,
                           MainQueue& queue, std::weak_ptr<PickedFiles> files) {
  View v = makeNode(NodeType::photopicker, {std::move(label)});
  Node& n = v.mutableNode();
  if (options.allowsEditing) n.props.emplace_back(Prop::mode, std::string_view("square"));
  n.handlers.push_back(
      {EventKind::change, 0,
       [delegate = std::move(delegate), &queue, files = std::move(files)](const Json& value) {
         if (!value.is_object()) return false;
         // An answer marked as cancelled is handled as a cancel, whatever else it holds.
         if (value.value("cancelled", false) == true) {
           if (delegate.didCancel) delegate.didCancel();
           return true;
         }
         if (!value.contains("file") || !value["file"].is_string()) return false;
         auto kept = files.lock();
         const std::string identifier = value["file"].get<std::string>();
         // An unknown identifier, or picked files that are already gone, refuses the event, and
         // the delegate hears nothing.
         std::shared_ptr<const PickedFiles::Bytes> bytes = kept ? kept->get(identifier) : nullptr;
         if (!bytes) return false;
         // Decoding a camera photo takes a moment: the tap's own turn ends first.
         queue.async([delegate, bytes, value, files, identifier] {
           // The files are locked again inside the task because they may be gone by then; the
           // captured shared pointer keeps the bytes alive.
           auto previews = files.lock();
           if (!previews) return;
           ImagePickerInfo info =
               imagePickerInfo(*bytes, value, "/picked/" + identifier, *previews);
           if (delegate.didFinishPicking) delegate.didFinishPicking(std::move(info));
         });
         return true;
       }});
  return v;
}

}  // namespace platform::ui
