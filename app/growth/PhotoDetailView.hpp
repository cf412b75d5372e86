#pragma once

#include <memory>

#include "app/model/GrowthPost.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The photo page of one growth post: the photo in full, the plant's name as it was when the photo
// was posted, how long ago that was, the caption, and deleting the photo behind a confirmation.
// A delete that cannot be saved keeps the page open.
class PhotoDetailView {
 public:
  PhotoDetailView(const AppEnvironment& environment, std::shared_ptr<GrowthPost> post,
                  platform::ui::Action dismiss);
  PhotoDetailView(const PhotoDetailView&) = delete;
  PhotoDetailView& operator=(const PhotoDetailView&) = delete;

  platform::ui::View body() const;

  const std::shared_ptr<GrowthPost>& post() const { return post_; }
  bool showingDeleteAlert = false;

  void deletePost();

 private:
  bool photoDecodes() const;
  // The post's age relative to now, in the user's language.
  std::string age() const;

  const AppEnvironment& env_;
  std::shared_ptr<GrowthPost> post_;
  platform::ui::Action dismiss_;
};

}  // namespace verdeo
