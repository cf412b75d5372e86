/*
 * Describes the backdrop's two particle layers as constants and turns them into a JSON table for
 * the host's particle drawing. It also builds the view: a gradient under those particles, stacked
 * and extended past the safe area. The table is built on the first call to layerTable and reused
 * on every redraw. Particles get a time value only once appear has set animationTime.
 */
#include "widget/BackgroundView.hpp"

#include <optional>

#include "platform/ui/Ui.hpp"
#include "widget/ColorFromHex.hpp"

namespace verdeo::widget {

using namespace platform::ui;

// The second layer's indexOffset of 1000 gives its particle 0 the value k = 1000, so a = 100
// instead of 0, and its motion starts out of step with the first layer.
const std::array<BackgroundView::Layer, 2> BackgroundView::kLayers = {{
    {.areaPerParticle = 600,
     .indexOffset = 0,
     .x1 = {12.9898, 0.1},
     .y1 = {78.233, 0.15},
     .x2 = {3, 1.5},
     .y2 = {2.5, 1.2},
     .x2Scale = 80,
     .y2Scale = 60,
     .size = {0.4, 1.0},
     .pulse = {4, 1.2},
     .pulseAmount = 0.4,
     .opacity = {0.15, 0.35},
     .twinkle = {2, 0.9},
     .twinkleAmount = 0.25},
    {.areaPerParticle = 1500,
     .indexOffset = 1000,
     .x1 = {15.1234, 0.08},
     .y1 = {67.891, 0.12},
     .x2 = {2, 1},
     .y2 = {1.8, 0.8},
     .x2Scale = 100,
     .y2Scale = 80,
     .size = {1.2, 2.0},
     .pulse = {3, 0.8},
     .pulseAmount = 0.5,
     .opacity = {0.1, 0.25},
     .twinkle = {1.5, 0.7},
     .twinkleAmount = 0.3},
}};

const platform::Json& BackgroundView::layerTable() {
  // A function-local static is initialised once, on first use, even with concurrent callers. Later
  // body() calls get the same table without rebuilding it.
  static const platform::Json table = [] {
    auto wave = [](Wave w) { return platform::Json{{"a", w.a}, {"t", w.t}}; };
    auto range = [](Range r) { return platform::Json{{"min", r.min}, {"max", r.max}}; };
    platform::Json layers = platform::Json::array();
    for (const Layer& l : kLayers)
      layers.push_back({{"areaPerParticle", l.areaPerParticle},
                        {"indexOffset", l.indexOffset},
                        {"x1", wave(l.x1)},
                        {"y1", wave(l.y1)},
                        {"x2", wave(l.x2)},
                        {"y2", wave(l.y2)},
                        {"x2Scale", l.x2Scale},
                        {"y2Scale", l.y2Scale},
                        {"size", range(l.size)},
                        {"pulse", wave(l.pulse)},
                        {"pulseAmount", l.pulseAmount},
                        {"opacity", range(l.opacity)},
                        {"twinkle", wave(l.twinkle)},
                        {"twinkleAmount", l.twinkleAmount}});
    return layers;
  }();
  return table;
}

View BackgroundView::body() const {
  std::optional<ParticleTime> time;
  // Until appear sets animationTime to 6, this test fails and Particles gets no time value.
  if (animationTime > 0) time = ParticleTime{0, animationTime, 6};
  return ZStack({
                    LinearGradient({colorFromHex("157A53"), colorFromHex("0A130A")},
                                   UnitPoint::topLeading(), UnitPoint::center()),
                    Particles(layerTable(), time),
                })
      .ignoresSafeArea();
}

}  // namespace verdeo::widget
