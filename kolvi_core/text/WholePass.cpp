#include "text/WholePass.h"

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

Json whole_pass_plan(const Json& request) {
  json::require_object(request);
  const double audioSeconds = json::require_number(request, "audioSeconds");
  const Json* overflowedField = json::member(request, "overflowed");
  if (overflowedField == nullptr || !overflowedField->is_boolean()) throw RequestRefused{};
  const bool overflowed = overflowedField->get<bool>();
  const bool fallback = json::optional_flag(request, "fallback");
  const auto rate = json::strict_optional<double>(request, "recognitionSecondsPerAudioSecond").optional();

  if (fallback) {
    return Json{{"run", audioSeconds > 0 && !overflowed}, {"deadlineSeconds", kFallbackPassDeadlineSeconds}};
  }
  bool run = !overflowed && audioSeconds > 0 && audioSeconds <= kWholePassMaximumAudioSeconds;
  // The predicted time of the pass must fit its deadline.
  if (run && rate) run = audioSeconds * *rate <= kWholePassDeadlineSeconds;
  return Json{{"run", run}, {"deadlineSeconds", kWholePassDeadlineSeconds}};
}

Json whole_pass_pick(const Json& request) {
  json::require_object(request);
  auto joined = json::require_string(request, "joined");
  const auto whole = json::optional_string(request, "whole");
  if (whole) {
    if (const auto trimmed = trim(*whole); !trimmed.empty()) return Json{{"text", trimmed}, {"source", "whole"}};
  }
  return Json{{"text", std::move(joined)}, {"source", "joined"}};
}

}  // namespace kolvi::text
