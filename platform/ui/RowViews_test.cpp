/*
 * Checks RowViews through a list screen whose rows are keyed by plant id and built from the
 * plant's name alone. A build counter shows which rows were built again across renders, and a tap
 * shows that a reused row's action still reaches the screen.
 */
#include "platform/ui/RowViews.hpp"

#include <gtest/gtest.h>

#include "platform/ui/TestHarness.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {
namespace {

struct Plant {
  std::string id, name;
};

struct ListScreen {
  std::vector<Plant> plants;
  std::string opened;
  mutable int builds = 0;
  RowViews<std::string> rows;

  View body() const {
    return VStack({ForEach(
        plants, [](const Plant& p) { return p.id; },
        [&](const Plant& p) {
          // The name is the only input, so a rename rebuilds a row but a move does not; the action
          // captures only the id.
          return rows(p.id, p.name, [&] {
            ++builds;
            return Button(p.name, action(this, [id = p.id](ListScreen& s) { s.opened = id; }));
          });
        })});
  }
};

TEST(RowViews, ARowIsBuiltAgainOnlyWhenWhatItShowsChanged) {
  TestHarness h;
  ListScreen screen;
  screen.plants = {{"a", "Aloe"}, {"b", "Basil"}, {"c", "Cactus"}};
  h.show([&] { return screen.body(); });
  EXPECT_EQ(screen.builds, 3);

  // Renaming b and inserting key 0 brings five builds: the first three, then Bay and Agave, with a
  // and c reused.
  screen.plants[1].name = "Bay";
  screen.plants.insert(screen.plants.begin(), {"0", "Agave"});
  h.render();
  EXPECT_EQ(screen.builds, 5) << "only the renamed row and the new one";
  EXPECT_EQ(h.texts(), (std::vector<std::string>{"Agave", "Aloe", "Bay", "Cactus"}));
  ASSERT_TRUE(h.tap(text("Cactus"))) << "a kept row answers at its new place";
  EXPECT_EQ(screen.opened, "c");

  const Plant aloe = screen.plants[1];
  screen.plants.erase(screen.plants.begin() + 1);
  h.render();
  screen.plants.insert(screen.plants.begin() + 1, aloe);
  h.render();
  // Aloe was missing from one tree only, well within the eight that trees_ remembers, so its row
  // is found with equal inputs.
  EXPECT_EQ(screen.builds, 5) << "a row filtered out for a moment comes back as it was";

  screen.plants.erase(screen.plants.begin() + 1);
  for (int i = 0; i < 8; ++i) h.render();
  // After eight more trees without a, its last tree is older than the oldest one remembered, so it
  // is erased, leaving 0, b and c.
  EXPECT_EQ(screen.rows.size(), 3u) << "a row no tree asks for is let go";
  EXPECT_EQ(screen.builds, 5);
}

}  // namespace
}  // namespace platform::ui
