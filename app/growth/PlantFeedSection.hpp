#pragma once

#include <memory>
#include <vector>

#include "app/growth/AddGrowthPostView.hpp"
#include "app/growth/PlantFullFeedView.hpp"
#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/ScreenSlot.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One plant's card in the growth feed: its picture, name and photo count, a camera button, and
// a strip of its three newest photos (with a "+N" tile for the rest) or, before the first photo,
// a dashed box inviting one. It presents the new-post sheet and the plant's full feed.
class PlantFeedSection {
 public:
  PlantFeedSection(const AppEnvironment& environment, std::shared_ptr<Plant> plant);
  PlantFeedSection(const PlantFeedSection&) = delete;
  PlantFeedSection& operator=(const PlantFeedSection&) = delete;

  platform::ui::View body() const;

  const std::shared_ptr<Plant>& plant() const { return plant_; }
  // The plant's posts, newest first; the feed replaces them after every change of the store.
  std::vector<std::shared_ptr<GrowthPost>> posts;

  bool showingFullFeed() const { return fullFeed_.isPresented(); }
  bool showingAddPost() const { return addPost_.isPresented(); }
  // The presented sheets, if any.
  AddGrowthPostView* addPostView() const { return addPost_.get(); }
  PlantFullFeedView* fullFeedView() const { return fullFeed_.get(); }

 private:
  platform::ui::View header() const;
  platform::ui::View strip() const;
  platform::ui::View addFirstPhotoBox() const;
  void showFullFeed();
  void showAddPost();

  const AppEnvironment& env_;
  std::shared_ptr<Plant> plant_;
  platform::ui::ScreenSlot<AddGrowthPostView> addPost_;
  platform::ui::ScreenSlot<PlantFullFeedView> fullFeed_;
};

}  // namespace verdeo
