#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::onboarding {

// One question of the "about" step with its options in display order.
struct AboutQuestion {
  std::string_view key;
  bool multiple;  // several options may be chosen
  std::vector<std::string_view> options;
};

const std::array<AboutQuestion, 3>& about_questions();

// Keeps only known options: the chosen ones in option order for "purposes",
// the first known candidate for the others. {"answers": object or null}.
Json about_answers(const Json& request);

}  // namespace kolvi::onboarding
