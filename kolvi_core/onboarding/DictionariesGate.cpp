#include "onboarding/DictionariesGate.h"

#include "json/Fields.h"
#include "onboarding/TryoutStage.h"

namespace kolvi::onboarding {

namespace {

constexpr double kLongestWaitSeconds = 600;

}  // namespace

Json dictionaries_gate(const Json& request) {
  const Json& object = json::require_object(request);
  const auto stage = tryout_wait::require_stage(object, "stage");
  const double waited = json::require_number(object, "secondsWaited");
  return Json{{"start", stage != tryout_wait::TryoutStage::Downloading || waited >= kLongestWaitSeconds}};
}

}  // namespace kolvi::onboarding
