/*
 * Turns a picked image and caption into a stored growth post, and deletes posts; both save the
 * store at once and report the outcome only through the log. growthPostSaver wraps saveGrowthPost
 * for the new-post sheet, and deletion also drops the post's thumbnails, but only after its save
 * succeeds.
 */
#include "app/growth/GrowthPostSaving.hpp"

#include "platform/foundation/Log.hpp"
#include "platform/photos/JpegEncoder.hpp"

namespace verdeo {

void saveGrowthPost(platform::store::ModelContext& context, const platform::Clock& clock,
                    const Plant& plant, const std::optional<platform::ui::PickedImage>& image,
                    const std::string& caption) {
  std::optional<platform::store::Bytes> imageData;
  if (image) {
    auto jpeg = platform::photos::encodeJpeg(image->pixels(), 0.8);
    // A failed encode is not an error: the post is still stored, with no image.
    if (jpeg) imageData = std::move(*jpeg);
  }
  auto post = GrowthPost::create(plant.id(), std::move(imageData), caption, plant.name(), clock);
  context.insert(post);
  // On a failed save the caller hears nothing, and the inserted post is not taken back here.
  if (auto saved = context.save(); !saved) {
    platform::logLine("❌ Error saving growth post: " + saved.error().description);
    return;
  }
  platform::logLine("✅ Growth post saved for " + plant.name());
}

OnPostCreated growthPostSaver(const AppEnvironment& environment) {
  // Capturing the context and clock by reference, rather than the environment, lets the closure
  // outlive the screen that built it.
  return [&context = environment.modelContext, &clock = environment.clock](
             const std::shared_ptr<Plant>& plant,
             const std::optional<platform::ui::PickedImage>& image, const std::string& caption) {
    saveGrowthPost(context, clock, *plant, image, caption);
  };
}

platform::Result<void> deleteGrowthPost(platform::store::ModelContext& context,
                                        platform::photos::ThumbnailCache& thumbnails,
                                        const std::shared_ptr<GrowthPost>& post) {
  context.remove(post);
  if (auto saved = context.save(); !saved) {
    platform::logLine("❌ Error deleting photo: " + saved.error().description);
    return saved;
  }
  // Thumbnails are forgotten only once the deletion is stored, so a failed save leaves the cache
  // matching a post that still exists.
  thumbnails.forget(post->photoKey());
  platform::logLine("✅ Photo deleted successfully");
  return {};
}

}  // namespace verdeo
