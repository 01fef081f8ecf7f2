#pragma once

namespace zandurex {

// The panel's limits from the core's dictation choice lists.
struct HUDLimits {
  double maximumWidth = 900;
  double minimumPauseSeconds = 0.2;
  double maximumPauseSeconds = 2.0;
  double pauseStepSeconds = 0.05;
  double minimumScale = 0.75;
  double maximumScale = 2.0;
  double minimumGlow = 0;
  double maximumGlow = 1;

  // Read once from the core; a refused answer keeps the values above.
  static const HUDLimits& shared();
};

}  // namespace zandurex
