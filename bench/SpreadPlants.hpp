#pragma once

#include <array>
#include <cstdio>

#include "app/testing/AppHarness.hpp"

namespace verdeo {

// The plants the screen benchmarks share: `count` of them, a third each daily, weekly and monthly,
// cared for 1 to 40 days before the harness's now, named "Plant 0000", "Plant 0001", ... so that
// name order is insertion order.
inline void addSpreadPlants(AppHarness& app, int count) {
  const platform::Date now = app.h.clock().now();
  for (int i = 0; i < count; ++i) {
    const auto frequency = std::array{CareFrequency::daily, CareFrequency::weekly,
                                      CareFrequency::monthly}[std::size_t(i % 3)];
    char name[32];
    std::snprintf(name, sizeof name, "Plant %04d", i);
    app.addPlant(name, frequency, now.addingSeconds(-86400.0 * (1 + i % 40)));
  }
}

}  // namespace verdeo
