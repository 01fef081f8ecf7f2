#include "dictation_press_mode/PressMode.h"

#include <algorithm>

#include "json/Fields.h"

namespace kolvi::dictation_press_mode {

namespace {

// A boolean, or nothing for absent and null; another type refuses.
std::optional<bool> optional_boolean(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (!value->is_boolean()) throw RequestRefused{};
  return value->get<bool>();
}

}  // namespace

Json press_mode(const Json& request) {
  const Json& object = json::require_object(request);
  const auto source = json::require_string(object, "source");
  const double elapsed = json::require_number(object, "elapsedSeconds");
  const auto releasedAfter = json::strict_optional<double>(object, "releasedAfterSeconds").optional();
  const auto modifierHeld = optional_boolean(object, "modifierHeld");
  if (source != "hotkey" && source != "menu") throw RequestRefused{};

  const char* mode = "secretary";
  if (source == "hotkey") {
    if (releasedAfter) {
      mode = *releasedAfter < kHoldThresholdSeconds ? "secretary" : "holdToTalk";
    } else if (elapsed < kHoldThresholdSeconds) {
      mode = "undecided";
    } else {
      // A key that cannot be read is taken as still held.
      mode = modifierHeld == false ? "secretary" : "holdToTalk";
    }
  }
  return Json{{"mode", mode}};
}

Json hold_poll(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* samples = json::member(object, "samples");
  const double elapsed = json::require_number(object, "elapsedSeconds");
  if (samples == nullptr || !samples->is_array() ||
      !std::all_of(samples->begin(), samples->end(), [](const Json& s) { return s.is_boolean(); })) {
    throw RequestRefused{};
  }

  const char* verdict = "held";
  if (std::none_of(samples->begin(), samples->end(), [](const Json& s) { return s.get<bool>(); })) {
    if (elapsed >= kPollSelfCheckSeconds) verdict = "pollBroken";
  } else {
    const auto lastDown = std::find_if(samples->rbegin(), samples->rend(), [](const Json& s) { return s.get<bool>(); });
    if (std::distance(samples->rbegin(), lastDown) >= kPollMissesToRelease) verdict = "released";
  }
  return Json{{"verdict", verdict}};
}

Json press_constants() {
  return Json{{"holdThresholdSeconds", kHoldThresholdSeconds},
              {"minRecordingDuration", kMinRecordingDuration},
              {"pollIntervalSeconds", kPollIntervalSeconds},
              {"pollMissesToRelease", kPollMissesToRelease},
              {"pollSelfCheckSeconds", kPollSelfCheckSeconds}};
}

}  // namespace kolvi::dictation_press_mode
