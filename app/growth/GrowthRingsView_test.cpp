/*
 * Tests the rings view in a harness with a pinned time zone, bound to a local selection the test
 * can read. Helpers find a ring by its accessibility label, read its stroke, and turn icon offsets
 * into clock hours, so placement is checked as positions on a dial.
 */
#include "app/growth/GrowthRingsView.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppHarness.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/testing/ScopedTimeZone.hpp"
#include "platform/testing/TempDirectory.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {
namespace {

using namespace platform::ui;

struct Rings : ::testing::Test {
  // Members are built in declaration order, dir, pinned, app, so the time zone is pinned before
  // the harness starts.
  Rings() : pinned("Europe/Rome"), app(dir.path()) {}
  void show() {
    rings = std::make_unique<GrowthRingsView>(app.environment, Binding(&selected));
    app.h.show([this] { return rings->body(); });
  }
  std::shared_ptr<Plant> add(std::string name, CareFrequency frequency) {
    return app.addPlant(std::move(name), frequency, app.h.clock().now());
  }
  NodeRef ring(const char* frequency) {
    return app.h.find(label(std::string(frequency) + " ring"));
  }
  // Where each icon of a ring sits, as clock positions (3 = right of the centre, 6 = below it).
  std::vector<int> clock(const char* frequency, double radius) {
    std::vector<int> hours;
    for (const NodeRef& icon : app.h.findAll(kind("offset"))) {
      // Only offsets nested under this frequency's ring node count.
      if (!TestHarness::find(nodeId(icon.id()), ring(frequency))) continue;
      const double x = icon.prop("x").get<double>(), y = icon.prop("y").get<double>();
      EXPECT_NEAR(std::hypot(x, y), radius, 1e-9);
      // With y growing downward on screen, a positive angle turns clockwise from 3 o'clock.
      const double turns = std::atan2(y, x) / (2 * std::numbers::pi);  // clockwise from 3 o'clock
      // Maps turns to hours 1 to 12: a quarter turn gives lround(3 + 3) = 6, and a quarter turn
      // back gives 0, which becomes (0 + 11) % 12 + 1 = 12.
      hours.push_back((int(std::lround(3 + turns * 12)) + 11) % 12 + 1);
    }
    return hours;
  }
  platform::Json strokeOf(const char* frequency) {
    return TestHarness::find(kind("shape"), ring(frequency)).prop("stroke");
  }
  static platform::Json stroke(const char* color) {
    return {{"color", color}, {"width", 30}, {"dash", platform::Json::array()}, {"centred", true}};
  }

  platform::testing::TempDirectory dir;
  platform::testing::ScopedTimeZone pinned;
  AppHarness app;
  std::optional<CareFrequency> selected;
  std::unique_ptr<GrowthRingsView> rings;
};

TEST_F(Rings, WithoutPlantsThreeBareRingsAtHalfOpacity) {
  show();
  // Nothing is selected, so every ring is drawn at 0.5 opacity.
  EXPECT_EQ(strokeOf("Monthly"), stroke("rgba(249,207,92,0.5)"));
  EXPECT_EQ(strokeOf("Weekly"), stroke("rgba(130,135,255,0.5)"));
  EXPECT_EQ(strokeOf("Daily"), stroke("rgba(31,200,135,0.5)"));
  EXPECT_FALSE(app.h.exists(kind("offset")));
  EXPECT_FALSE(app.h.exists(symbol("leaf.fill")));
}

TEST_F(Rings, IconsStepClockwiseFromThreeOClockInNameOrder) {
  struct Case {
    CareFrequency frequency;
    const char* ring;
    double radius;
    std::vector<std::string> names;
    std::vector<int> hours;
  };
  // Icons spread evenly by name: Fern at 3 and Ivy at 9 on the weekly ring, four monthly plants at
  // quarter turns.
  const std::vector<Case> cases = {
      {CareFrequency::daily, "Daily", 80, {"Basil"}, {3}},
      {CareFrequency::weekly, "Weekly", 120, {"Ivy", "Fern"}, {3, 9}},
      {CareFrequency::monthly, "Monthly", 160, {"Palm", "Cactus", "Orchid", "Aloe"}, {3, 6, 9, 12}},
  };
  for (const Case& c : cases)
    for (const std::string& name : c.names) add(name, c.frequency);
  show();
  for (const Case& c : cases) EXPECT_EQ(clock(c.ring, c.radius), c.hours) << c.ring;
  // In name order: Aloe at 3, Cactus at 6, Orchid at 9, Palm at 12.
  const auto monthly = rings->plants(CareFrequency::monthly);
  ASSERT_EQ(monthly.size(), 4u);
  EXPECT_EQ(monthly[1]->name(), "Cactus");
  // Index 1 is the monthly ring's second icon, because the monthly ring is drawn first.
  const NodeRef six = app.h.findAll(kind("offset"))[1];
  EXPECT_EQ(six.id().substr(six.id().rfind('@') + 1), monthly[1]->id().string());
}

TEST_F(Rings, AChangedFrequencyMovesTheIconAndRespacesBothRings) {
  add("Fern", CareFrequency::weekly);
  auto ivy = add("Ivy", CareFrequency::weekly);
  add("Basil", CareFrequency::daily);
  show();
  EXPECT_EQ(clock("Weekly", 120), (std::vector<int>{3, 9}));
  ivy->setCareFrequency(CareFrequency::daily);
  ASSERT_TRUE(app.context().save());
  // Advancing by zero lets the live query deliver the saved change before the rings are read.
  app.h.advance(0);
  EXPECT_EQ(clock("Weekly", 120), (std::vector<int>{3}));
  EXPECT_EQ(clock("Daily", 80), (std::vector<int>{3, 9}));
}

TEST_F(Rings, TappingARingSelectsItsFrequencyAndTappingItAgainClearsIt) {
  show();
  struct Step {
    const char* ring;
    std::optional<CareFrequency> selected;
    const char* haptic;
  };
  const std::vector<Step> steps = {
      {"Weekly", CareFrequency::weekly, "impact:medium"},
      {"Weekly", std::nullopt, "impact:medium"},
      {"Daily", CareFrequency::daily, "impact:heavy"},
      {"Monthly", CareFrequency::monthly, "impact:light"},
  };
  std::vector<std::string> haptics;
  for (const Step& step : steps) {
    ASSERT_TRUE(app.h.tap(ring(step.ring))) << app.h.lastError();
    EXPECT_EQ(selected, step.selected) << step.ring;
    haptics.push_back(step.haptic);
    for (const char* other : {"Daily", "Weekly", "Monthly"}) {
      // Only the selected ring's colour should end with full opacity.
      const bool full = step.selected && rawValue(*step.selected) == std::string_view(other);
      const std::string color = strokeOf(other)["color"];
      EXPECT_TRUE(color.ends_with(full ? ",1)" : ",0.5)"))
          << "after " << step.ring << ": " << color;
    }
  }
  EXPECT_EQ(app.h.haptics(), haptics);
  // The icons of a ring take its taps too.
  add("Fern", CareFrequency::weekly);
  app.h.advance(0);
  // Fern's leaf is the only one, on the weekly ring, so its tap selects weekly.
  ASSERT_TRUE(app.h.tap(symbol("leaf.fill")));
  EXPECT_EQ(selected, CareFrequency::weekly);
}

}  // namespace
}  // namespace verdeo
