#pragma once

#include <optional>

namespace zandurex {

// Lets level samples through at most once per 0.033 s; a sample that
// comes sooner is dropped whole, with its bands and pitch.
class HUDLevelGate {
 public:
  static constexpr double kMinimumInterval = 0.033;

  // True when the sample at this monotonic instant (seconds) is applied;
  // the instant is then recorded.
  bool admits(double instant);
  // While the level is hidden nothing is recorded, so the first sample
  // after it shows again passes at once.
  void reset() { last_.reset(); }

 private:
  std::optional<double> last_;
};

// Hue (0…1) of the pitch tint: blue at 85 Hz and below, red at 300 Hz and
// above. None without a usable pitch.
std::optional<double> pitchHue(std::optional<double> pitchHz);

}  // namespace zandurex
