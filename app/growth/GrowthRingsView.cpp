/*
 * Draws every plant on one of three concentric rings by care frequency and turns taps on a ring
 * into a change of the shared frequency filter. Plants come from a live query sorted by name and
 * each ring filters that list at draw time. The selected frequency, held in a binding owned by the
 * caller, sets each ring's opacity. A tap plays a haptic of the ring's strength and toggles the
 * binding inside an animation.
 */
#include "app/growth/GrowthRingsView.hpp"

#include <string>

#include "app/growth/PlantIcons.hpp"
#include "app/model/PlantStore.hpp"
#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {

// A ring's diameter in points, palette colour, and the haptic its tap plays; the inner daily ring
// plays the heaviest.
struct Ring {
  double diameter;
  std::string_view color;
  ImpactStyle haptic;
};

constexpr Ring ringOf(CareFrequency frequency) {
  switch (frequency) {
    case CareFrequency::daily:
      return {160, palette::brandGreen, ImpactStyle::heavy};
    case CareFrequency::weekly:
      return {240, palette::weeklyRingViolet, ImpactStyle::medium};
    case CareFrequency::monthly:
      return {320, palette::monthlyRingGold, ImpactStyle::light};
  }
  // Reached only for a value outside the enum, which is then drawn as the daily ring.
  return {160, palette::brandGreen, ImpactStyle::heavy};
}

// The frame's side equals the monthly ring's diameter, the largest.
constexpr double kSide = 320;
// The stroke is centred on the outline, so the monthly ring reaches 15 points past the 320-point
// frame on each side.
constexpr double kLineWidth = 30;

}  // namespace

GrowthRingsView::GrowthRingsView(const AppEnvironment& environment,
                                 Binding<std::optional<CareFrequency>> selectedFrequency)
    : env_(environment),
      plants_(queryPlantsByName(environment.modelContext)),
      selectedFrequency_(std::move(selectedFrequency)) {}

std::vector<std::shared_ptr<Plant>> GrowthRingsView::plants(CareFrequency frequency) const {
  std::vector<std::shared_ptr<Plant>> ring;
  // A filter over the name-sorted list, so each ring keeps name order; it runs once per ring on
  // every body.
  for (const auto& plant : plants())
    if (plant->careFrequency() == frequency) ring.push_back(plant);
  return ring;
}

void GrowthRingsView::tapRing(CareFrequency frequency) {
  env_.haptics.impact(ringOf(frequency).haptic);
  env_.withAnimation(Animation::standard(), [&] {
    // Tapping the selected ring clears the filter and any other ring replaces it: weekly then
    // weekly leaves none, weekly then daily leaves daily.
    selectedFrequency_.set(selectedFrequency_() == frequency ? std::nullopt
                                                             : std::optional(frequency));
  });
}

View GrowthRingsView::ring(CareFrequency frequency,
                           const std::vector<std::shared_ptr<Plant>>& plants) const {
  const Ring style = ringOf(frequency);
  // Only the selected ring is drawn at full strength; with no selection, every ring is at half.
  const double opacity = selectedFrequency_() == frequency ? 1.0 : 0.5;
  // The icons sit on the centre line of the stroke, which straddles the circle's outline.
  return ZStack({
                    Circle()
                        .strokeCentred(colorFromHex(style.color).opacity(opacity), kLineWidth)
                        .frame({.width = style.diameter, .height = style.diameter}),
                    PlantIcons{plants, style.diameter / 2, icons_}.body(),
                })
      .onTapGesture(action(this, [frequency](GrowthRingsView& s) { s.tapRing(frequency); }))
      .accessibilityLabel(std::string(rawValue(frequency)) + " ring")
      .id(std::string("ring-") + std::string(rawValue(frequency)));
}

View GrowthRingsView::body() const {
  // Back to front: the outer ring first, so the inner ones lie over it.
  return ZStack({
                    ring(CareFrequency::monthly, plants(CareFrequency::monthly)),
                    ring(CareFrequency::weekly, plants(CareFrequency::weekly)),
                    ring(CareFrequency::daily, plants(CareFrequency::daily)),
                })
      .frame({.width = kSide, .height = kSide});
}

}  // namespace verdeo
