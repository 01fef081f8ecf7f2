#pragma once

#include <optional>
#include <string>

namespace zandurex {

// The window geometry of a streaming recogniser, in seconds.
struct SlidingWindowSettings {
  double chunkSeconds = 11.0;
  double hypothesisChunkSeconds = 2.0;
  double leftContextSeconds = 2.0;
  double rightContextSeconds = 2.0;
  double minimumConfirmationContextSeconds = 1.5;
  double confirmationThreshold = 0.85;
  std::optional<std::string> languageHint;

  bool operator==(const SlidingWindowSettings&) const = default;

  // The dictation's settings.
  static SlidingWindowSettings dictation() { return {}; }
  // Live phrases: short windows with a long left context.
  static SlidingWindowSettings liveSubtitles() { return {2.0, 1.0, 4.0, 1.0, 1.0, 0.8, std::nullopt}; }
};

}  // namespace zandurex
