#include "app/growth/PlantIconView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View PlantIconView::body() const {
  const double angle = index * 2 * std::numbers::pi / std::max(totalPlants, 1);
  // Offset from the centre of the square the rings share: x to the right, y downward.
  return Circle()
      .fill(colorFromHex(palette::nightBackground))
      .frame({.width = 30, .height = 30})
      .overlay(Symbol("leaf.fill")
                   .font(Font::system(14))
                   .foregroundColor(colorFromHex(palette::brandGreen)))
      .offset(radius * std::cos(angle), radius * std::sin(angle));
}

}  // namespace verdeo
