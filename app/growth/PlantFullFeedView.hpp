#pragma once

#include <memory>
#include <vector>

#include "app/growth/AddGrowthPostView.hpp"
#include "app/growth/PhotoDetailView.hpp"
#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/ScreenSlot.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// Every photo of one plant, newest first, in a grid of three after an add tile; a photo opens its
// page. `posts` is the presenting section's list, which the store keeps current, so the grid
// follows new and deleted photos while it is open.
class PlantFullFeedView {
 public:
  PlantFullFeedView(const AppEnvironment& environment, std::shared_ptr<Plant> plant,
                    const std::vector<std::shared_ptr<GrowthPost>>& posts,
                    platform::ui::Action dismiss);
  PlantFullFeedView(const PlantFullFeedView&) = delete;
  PlantFullFeedView& operator=(const PlantFullFeedView&) = delete;

  platform::ui::View body() const;

  // The post whose page is shown, if any.
  std::shared_ptr<GrowthPost> selectedPost() const {
    return photoPage_ ? photoPage_->post() : nullptr;
  }
  bool showingAddPost() const { return addPost_.isPresented(); }

 private:
  const AppEnvironment& env_;
  std::shared_ptr<Plant> plant_;
  const std::vector<std::shared_ptr<GrowthPost>>& posts_;
  platform::ui::Action dismiss_;
  platform::ui::ScreenSlot<AddGrowthPostView> addPost_;
  platform::ui::ScreenSlot<PhotoDetailView> photoPage_;
};

}  // namespace verdeo
