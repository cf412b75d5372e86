#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Result.hpp"
#include "platform/photos/ThumbnailCache.hpp"
#include "platform/store/ModelContext.hpp"
#include "platform/ui/ImagePickerController.hpp"

namespace verdeo {

// What the new-post sheet hands over once its short wait after "Post" is over: the plant, the
// picked image and the caption exactly as typed.
using OnPostCreated = std::function<void(const std::shared_ptr<Plant>& plant,
                                         const std::optional<platform::ui::PickedImage>& image,
                                         const std::string& caption)>;

// Stores a new growth post of `plant`: the image as a JPEG at quality 0.8, at the size it was
// picked (absent when there is none or it cannot be encoded), the caption, and the plant's name
// as it is now. The store is saved at once; the outcome is written to the log only.
void saveGrowthPost(platform::store::ModelContext& context, const platform::Clock& clock,
                    const Plant& plant, const std::optional<platform::ui::PickedImage>& image,
                    const std::string& caption);

// saveGrowthPost on the app's store, as the feed screens hand it to the new-post sheet. It holds
// only services that live as long as the process, so a post whose wait ends after the sheet, or
// the screen that presented it, has gone is still saved.
OnPostCreated growthPostSaver(const AppEnvironment& environment);

// Deletes `post` and saves the store at once, logging the outcome; its thumbnails go too once the
// deletion is stored. The error is the failed save's.
platform::Result<void> deleteGrowthPost(platform::store::ModelContext& context,
                                        platform::photos::ThumbnailCache& thumbnails,
                                        const std::shared_ptr<GrowthPost>& post);

}  // namespace verdeo
