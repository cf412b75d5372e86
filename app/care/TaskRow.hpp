#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/model/Plant.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One due plant on the today screen: its picture, name and frequency, and the "Done" button.
// While `isCompleting` the button shows a spinner; the screen's handler ignores taps meanwhile.
struct TaskRow {
  const Plant& plant;
  std::function<void()> onMarkDone;  // the tap on "Done"; the screen runs the care after 0.1 s
  bool isCompleting = false;
  bool pictureDecodes = false;  // whether the stored photo decodes as an image

  // Everything the row shows: a list keeps a row's view while these stay equal (the tap's action
  // is the screen's, for the row's plant).
  struct Inputs {
    std::string name;
    CareFrequency frequency;
    std::uint64_t photoVersion;
    bool isCompleting, pictureDecodes;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const {
    return {plant.name(), plant.careFrequency(), plant.bytesVersion(), isCompleting,
            pictureDecodes};
  }

  platform::ui::View body() const;
};

}  // namespace verdeo
