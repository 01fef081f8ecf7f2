#pragma once

namespace zandurex {

// The smoothed 0-to-1 level of the HUD's level indicator; the rule is the
// core's. A plain value; one core call per update.
class AudioLevelMeter {
 public:
  // The core's meter range, read once per process: -60 and 0 dBFS.
  static double defaultMinimumDecibels();
  static double defaultMaximumDecibels();

  AudioLevelMeter();
  AudioLevelMeter(double minimumDecibels, double maximumDecibels);

  // Takes the linear RMS of the newest block; answers the new level and keeps
  // it. A refusal of the core ends the process: the request is always valid.
  double update(float rms);

  double smoothed() const { return smoothed_; }

 private:
  double minimumDecibels_;
  double maximumDecibels_;
  double smoothed_ = 0;
};

}  // namespace zandurex
