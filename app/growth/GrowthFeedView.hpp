#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/growth/PlantFeedSection.hpp"
#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/store/LiveQuery.hpp"
#include "platform/ui/ScreenScope.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The growth journal across plants: one card per plant in name order with its newest photos.
// Posts whose plant is gone are kept in the store but never shown. Everything follows the store:
// a new, deleted or renamed record regroups the feed on the next turn.
class GrowthFeedView {
 public:
  explicit GrowthFeedView(const AppEnvironment& environment);
  GrowthFeedView(const GrowthFeedView&) = delete;
  GrowthFeedView& operator=(const GrowthFeedView&) = delete;

  platform::ui::View body() const;

  const std::vector<std::shared_ptr<GrowthPost>>& allGrowthPosts() const {
    return allGrowthPosts_.results();
  }
  const std::vector<std::shared_ptr<Plant>>& plants() const { return plants_.results(); }
  // The cards, in the order of plants().
  const std::vector<std::unique_ptr<PlantFeedSection>>& sections() const { return sections_; }

 private:
  // Deals the posts out to the plants' cards. A card lives as long as its plant, so a sheet it
  // presents stays open while the store changes underneath.
  void regroup();

  const AppEnvironment& env_;
  platform::store::LiveQuery<GrowthPost> allGrowthPosts_;
  platform::store::LiveQuery<Plant> plants_;
  std::vector<std::unique_ptr<PlantFeedSection>> sections_;
  platform::ui::ScreenScope scope_;
};

}  // namespace verdeo
