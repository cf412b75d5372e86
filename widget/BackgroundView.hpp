#pragma once

#include <array>

#include "platform/foundation/Json.hpp"
#include "platform/ui/View.hpp"

namespace verdeo::widget {

// The widget's own copy of the app's animated backdrop: a gradient from "157A53" at the
// top-leading corner to "0A130A" at the centre, under two layers of white particles drifting with
// the time value t. The host draws the particles on every frame from the layer table.
class BackgroundView {
 public:
  // One layer of particles; each angle is sin/cos(a × coefficient + t × rate) with a = k × 0.1,
  // k = i + indexOffset for particle i.
  struct Wave {
    double a, t;
  };
  struct Range {
    double min, max;
  };
  struct Layer {
    double areaPerParticle;
    int indexOffset;
    Wave x1, y1, x2, y2;
    double x2Scale, y2Scale;
    Range size;
    Wave pulse;
    double pulseAmount;
    Range opacity;
    Wave twinkle;
    double twinkleAmount;
  };
  // Small layer first: it is drawn first.
  static const std::array<Layer, 2> kLayers;
  static const platform::Json& layerTable();

  double animationOffset = 0;  // held as state; nothing reads it
  double animationTime = 0;    // t

  // Coming on screen starts t running from 0 to 6 over six seconds, again and again.
  void appear() { animationTime = 6; }
  platform::ui::View body() const;
};

}  // namespace verdeo::widget
