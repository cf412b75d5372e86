#pragma once

// What the growth journal's screen tests share: the app's services on a store of their own, a
// way to post photos straight into it, and the picker as a display drives it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/model/GrowthPost.hpp"
#include "app/model/Plant.hpp"
#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/photos/Image.hpp"
#include "platform/photos/JpegEncoder.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/TestHarness.hpp"

namespace verdeo::testing {

using Bytes = std::vector<std::uint8_t>;

// A photo of `size` pixels, left half red and right half blue, as a camera's JPEG.
inline Bytes photoOf(platform::photos::PixelSize size) {
  platform::photos::Image image;
  image.size = size;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      for (std::uint8_t c : x * 2 < size.width ? std::array<std::uint8_t, 3>{220, 20, 20}
                                               : std::array<std::uint8_t, 3>{20, 20, 220})
        image.rgb.push_back(c);
  return platform::photos::encodeJpeg(image, 0.9).value();
}

struct GrowthJournal : ::testing::Test {
  platform::testing::TempDirectory dir;
  AppHarness app{dir.path()};
  platform::ui::TestHarness& h = app.h;
  platform::ScopedLogCapture log;

  std::shared_ptr<Plant> plant(std::string name) {
    return app.addPlant(std::move(name), CareFrequency::weekly, h.clock().now());
  }
  // A post made a minute after the last one, so the newest-first order is the order of posting.
  std::shared_ptr<GrowthPost> post(const Plant& plant, std::string caption = "",
                                   std::optional<Bytes> photo = Bytes{}) {
    h.clock().advance(60);
    if (photo && photo->empty()) photo = photoOf({40, 30});
    auto p = GrowthPost::create(plant.id(), std::move(photo), std::move(caption), plant.name(),
                                h.clock());
    app.context().insert(p);
    EXPECT_TRUE(app.context().save());
    h.queue().runUntilIdle();
    return p;
  }
  std::vector<std::shared_ptr<GrowthPost>> storedPosts() {
    return app.context().fetch<GrowthPost>().value();
  }
  // Chooses `bytes` in the reachable image picker, as a display does once its editing step is
  // over: with the framed square, or without one when editing was skipped.
  bool pick(Bytes bytes, std::optional<platform::photos::PixelRect> crop) {
    auto picker = h.find(platform::ui::kind("photopicker"));
    if (!picker) return false;
    platform::Json answer{{"file", h.runtime().pickedFiles()->add(std::move(bytes)).value()}};
    if (crop)
      answer["crop"] = {
          {"x", crop->x}, {"y", crop->y}, {"width", crop->width}, {"height", crop->height}};
    h.send(picker.json()["on"]["change"].get<std::string>(), answer);
    return true;
  }
  // Caps the store's file where it stands, as a full disk would.
  void fillDisk() { ASSERT_TRUE(app.store->limitPageCount(*app.store->pageCount())); }
};

}  // namespace verdeo::testing
