// VerdeoWidgetExtension: the home-screen widget. The home screen host starts it once per request
// and reads its answer from standard output; it reads only the app group's shared defaults.

#include <iostream>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/ui/Color.hpp"
#include "widget/ColorFromHex.hpp"
#include "widget/VerdeoWidget.hpp"

int main(int argc, char** argv) {
  using namespace verdeo::widget;
  platform::ui::Color::setHexConverter(&colorFromHex);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const platform::SystemClock clock;
  const VerdeoWidgetProvider provider;
  const VerdeoWidgetBundle bundle;
  return platform::widgetkit::runWidgetExtension(arguments, bundle.body.body(provider, clock),
                                                 clock, std::cout, std::cerr,
                                                 "VerdeoWidgetExtension");
}
