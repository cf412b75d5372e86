// Feeds arbitrary bytes to the widget's snapshot decoder as the value under "widgetPlants". The
// decoder takes the whole array or nothing; every array it takes comes back the same from its own
// JSON form.
#include <vector>

#include "fuzz/FuzzTarget.hpp"
#include "platform/foundation/Json.hpp"
#include "widget/WidgetPlant.hpp"

VERDEO_FUZZ_TARGET(widget_snapshot) {
  const auto plants = verdeo::widget::decodeWidgetPlants({data, size});
  if (!plants) return 0;
  platform::Json array = platform::Json::array();
  for (const auto& plant : *plants) array.push_back(verdeo::widget::toJson(plant));
  const std::string text = array.dump();
  const auto again = verdeo::widget::decodeWidgetPlants(
      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (!again || again->size() != plants->size())
    fuzz::fail("a snapshot the widget read did not read back from its own form");
  for (std::size_t i = 0; i < plants->size(); ++i) {
    const auto& a = (*plants)[i];
    const auto& b = (*again)[i];
    if (a.id != b.id || a.name != b.name || a.careFrequency != b.careFrequency ||
        a.lastCareDate.referenceSeconds() != b.lastCareDate.referenceSeconds() ||
        a.imageData != b.imageData)
      fuzz::fail("a widget plant changed on its way through its own form");
  }
  return 0;
}
