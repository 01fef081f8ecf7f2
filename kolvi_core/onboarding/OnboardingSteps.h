#pragma once
#include <array>
#include <string_view>

#include "json/Json.h"

namespace kolvi::onboarding {

// The first-run window's steps, in order.
inline constexpr std::array<std::string_view, 8> kSteps = {"account", "languages", "permissions", "tryout",
                                                           "usage",   "tour",      "about",       "done"};
// What the dictation tryout needs downloaded and opened, in order.
inline constexpr std::array<std::string_view, 3> kTryoutResources = {"parakeet", "vad", "apple-speech-en"};

bool is_skippable(std::string_view step);

// The onboarding tables: steps, unskippable steps, tour pages, questionnaire,
// restart-suspicion window, tryout resources.
Json constants();
// {"rawCurrentStep"} → {"current", "next", "isSkippable"}; an unknown stored step restarts at "account".
Json progress(const Json& request);

}  // namespace kolvi::onboarding
