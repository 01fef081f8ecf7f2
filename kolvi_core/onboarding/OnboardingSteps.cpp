#include "onboarding/OnboardingSteps.h"

#include <algorithm>

#include "json/Fields.h"
#include "onboarding/AboutQuestions.h"

namespace kolvi::onboarding {

namespace {

constexpr std::array<std::string_view, 2> kUnskippable = {"account", "permissions"};
constexpr std::array<std::string_view, 6> kTourPages = {"secretary", "pasteLast", "hover",
                                                        "autoKeyboard", "meeting", "prompt"};
// Read by the permissions step to tell a restart it asked for from a crash.
constexpr double kRestartSuspicionSeconds = 10;

template <class Names>
Json names(const Names& list) {
  Json array = Json::array();
  for (const auto name : list) array.push_back(name);
  return array;
}

}  // namespace

bool is_skippable(std::string_view step) {
  return std::find(kUnskippable.begin(), kUnskippable.end(), step) == kUnskippable.end();
}

Json constants() {
  Json questions = Json::array();
  for (const auto& question : about_questions()) {
    questions.push_back(
        Json{{"key", question.key}, {"multiple", question.multiple}, {"options", names(question.options)}});
  }
  return Json{{"steps", names(kSteps)},
              {"unskippable", names(kUnskippable)},
              {"tourPages", names(kTourPages)},
              {"aboutQuestions", std::move(questions)},
              {"restartSuspicionSeconds", kRestartSuspicionSeconds},
              {"tryoutResources", names(kTryoutResources)}};
}

Json progress(const Json& request) {
  const auto stored = json::optional_string(json::require_object(request), "rawCurrentStep");
  auto current = stored ? std::find(kSteps.begin(), kSteps.end(), *stored) : kSteps.end();
  if (current == kSteps.end()) current = kSteps.begin();
  const auto next = current + 1;
  return Json{{"current", *current},
              {"next", next == kSteps.end() ? Json(nullptr) : Json(*next)},
              {"isSkippable", is_skippable(*current)}};
}

}  // namespace kolvi::onboarding
