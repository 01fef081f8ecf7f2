#include <algorithm>

#include "capture_level/CaptureLevel.h"
#include "capture_level/Percentile.h"
#include "json/Fields.h"

namespace kolvi::capture_level {

namespace {

constexpr double kGraceSeconds = 0.4;
constexpr double kExtraMaxSeconds = 0.8;
constexpr double kSilenceSeconds = 0.2;
constexpr double kFrameSeconds = 0.02;
// Without this spread between loud and quiet frames there is no telling speech
// from background.
constexpr double kMinContrastDecibels = 12.0;
// Fewer frames than this are too short a history to judge.
constexpr std::size_t kMinimumFrames = 25;
// The newest 0.2 s of 20 ms frames.
constexpr std::size_t kRecentFrames = 10;

}  // namespace

Json capture_tail_is_speaking(const Json& request) {
  const Json* framesMember = json::member(json::require_object(request), "frames");
  if (framesMember == nullptr || !framesMember->is_array()) throw RequestRefused{};
  const auto& frames = framesMember->get_ref<const Json::array_t&>();

  bool speaking = false;
  auto values = frames.size() >= kMinimumFrames ? finite_values(frames) : std::vector<double>{};
  if (!values.empty()) {
    const double quiet = percentile(values, 0.1);
    const double loud = percentile(values, 0.9);
    if (loud - quiet >= kMinContrastDecibels) {
      const double threshold = (quiet + loud) / 2;
      speaking = std::any_of(frames.end() - kRecentFrames, frames.end(), [&](const Json& frame) {
        return is_finite_number(frame) && frame.get<double>() > threshold;
      });
    }
  }
  return Json{{"speaking", speaking}};
}

Json capture_tail_constants() {
  return Json{{"graceSeconds", kGraceSeconds},
              {"extraMaxSeconds", kExtraMaxSeconds},
              {"silenceSeconds", kSilenceSeconds},
              {"frameSeconds", kFrameSeconds},
              {"minContrastDecibels", kMinContrastDecibels}};
}

}  // namespace kolvi::capture_level
