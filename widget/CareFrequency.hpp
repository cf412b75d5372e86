#pragma once

#include <optional>
#include <string_view>

namespace verdeo::widget {

// The widget's own copy of how often a plant needs care, exchanged by its raw value.
enum class CareFrequency { daily, weekly, monthly };

constexpr std::string_view rawValue(CareFrequency frequency) {
  switch (frequency) {
    case CareFrequency::daily:
      return "Daily";
    case CareFrequency::weekly:
      return "Weekly";
    case CareFrequency::monthly:
      return "Monthly";
  }
  return "Daily";
}

// Exactly "Daily", "Weekly" or "Monthly"; any other text is no frequency.
constexpr std::optional<CareFrequency> careFrequencyFromRawValue(std::string_view raw) {
  for (CareFrequency f : {CareFrequency::daily, CareFrequency::weekly, CareFrequency::monthly})
    if (rawValue(f) == raw) return f;
  return std::nullopt;
}

}  // namespace verdeo::widget
