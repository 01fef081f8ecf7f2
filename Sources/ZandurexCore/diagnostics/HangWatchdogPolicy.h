#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// The decisions of the hang watchdog: when a sample is due, how a report is
// named and which reports go. Times are seconds of one clock that keeps
// counting while the machine sleeps.
struct HangWatchdogPolicy {
  double threshold = 3.0;     // silence of the main thread before a sample is due
  double cooldown = 60.0;     // least time from the end of one sample to the next
  std::int64_t maxFiles = 5;  // reports kept
  double tickInterval = 1.0;  // pause between ticks of the watchdog

  // False when the previous tick lies more than 2.5 ticks back: the watchdog
  // itself was held up (the machine slept), so the silence proves nothing.
  bool shouldSample(double now, double lastMainAnswer, std::optional<double> lastSample,
                    std::optional<double> previousTick) const;

  // "hang-yyyyMMdd-HHmmss.txt" of the broken-down time, Western digits and
  // the 24-hour clock whatever the locale.
  static std::string fileName(const std::tm& time);

  // Matching report names beyond the newest maxFiles, oldest first; other
  // files are never named.
  std::vector<std::string> filesToDelete(std::vector<std::string> existing) const;
};

}  // namespace zandurex
