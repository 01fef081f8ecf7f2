#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zandurex {

// What started a dictation.
enum class DictationPressSource { hotkey, menu };

// How a running dictation ends: on the key's release, or only on an explicit
// stop. Right after the press it is not known yet.
enum class DictationPressMode { undecided, holdToTalk, secretary };

// What the hold poll concludes from its samples of the modifier key.
enum class HoldPollVerdict { held, released, pollBroken };

std::string_view rawValue(DictationPressSource source);
std::string_view rawValue(DictationPressMode mode);
std::string_view rawValue(HoldPollVerdict verdict);

// The press rules of the core. Stateless apart from the timing constants,
// which are read once per process; every member may be called from any
// thread and runs synchronously.
class DictationPress {
 public:
  DictationPress() = delete;

  // Seconds a press must last to be a hold (0.5).
  static double holdThreshold();
  // Seconds between two samples of the hold poll (0.05).
  static double pollInterval();

  // The mode of a press: `releasedAfter` is absent while the key is down,
  // `modifierHeld` when the key state cannot be read. A refused request
  // keeps `previous`, so a live dictation goes on as it was.
  static DictationPressMode resolve(DictationPressSource source, std::optional<double> releasedAfter, double elapsed,
                                    std::optional<bool> modifierHeld,
                                    DictationPressMode previous = DictationPressMode::undecided);

  // The poll's verdict over every sample since it began (oldest first). A
  // refused request keeps `previous`.
  static HoldPollVerdict judge(const std::vector<bool>& samples, double elapsed,
                               HoldPollVerdict previous = HoldPollVerdict::held);
};

}  // namespace zandurex
