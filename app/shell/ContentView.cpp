/*
 * Hosts three tabs over one environment. The tab selection is a binding that reads selectedTab and
 * writes through selectTab, which plays a light impact only when the tab really changes. The
 * expert screen sits inside its own stack, whose destination function builds nothing for any
 * route.
 */
#include "app/shell/ContentView.hpp"

#include "app/shell/base/ColorFromHex.hpp"
#include "app/shell/base/Palette.hpp"
#include "platform/ui/TabView.hpp"
#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

namespace {
// Every route on the expert stack yields an empty screen.
AnyScreen nowhere(int, const Navigator<int>&) {
  return {};
}
}  // namespace

ContentView::ContentView(const AppEnvironment& environment)
    : env_(environment),
      activities_(environment),
      plants_(environment),
      expert_(environment),
      expertStack_(environment.runtime, nowhere) {}

void ContentView::selectTab(int tab) {
  // Reselecting the current tab returns early with no haptic; three selections with one repeat
  // play two impacts.
  if (tab == selectedTab) return;
  env_.haptics.impact(ImpactStyle::light);
  selectedTab = tab;
}

View ContentView::body() const {
  Binding<int> selection([this] { return selectedTab; },
                         action(this, [](ContentView& s, int tab) { s.selectTab(tab); }));
  return TabView(std::move(selection),
                 {
                     {"Activities", "menucard.fill", [this] { return activities_.body(); }},
                     {"Plants", "leaf.fill", [this] { return plants_.body(); }},
                     {"Expert", "brain.fill",
                      [this] { return expertStack_.view([this] { return expert_.body(); }); }},
                 },
                 colorFromHex(palette::brandGreen));
}

}  // namespace verdeo
