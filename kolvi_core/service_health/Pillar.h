#pragma once
// The health record of one operating-system service. The application's guard
// keeps it and the clock; these rules only read, decide and write it, so a
// record travels in every request and comes back updated.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::service_health {

enum class Outcome { Ok, Missing, NotForThisMac, PermanentlyRefused, Crashed, TimedOut, Refused };

// Pause lengths in seconds for the rungs 0, 1 and 2 and above.
inline constexpr double kLadder[] = {120.0, 300.0, 1500.0};
inline constexpr std::uint64_t kTopStep = 3;
// Seconds without a counted failure after which the ladder starts again.
inline constexpr double kQuietReset = 600.0;
// Seconds within which refusals of two different subjects make a pattern.
inline constexpr double kPatternTwoWindow = 10.0;

struct Pillar {
  std::optional<double> pausedUntil;
  std::uint64_t step = 0;
  std::optional<double> lastFailureAt;
  std::vector<std::string> successfulSubjects;
  std::optional<std::string> lastRefusalSubject;
  std::optional<double> lastRefusalAt;

  // Absent, null or not an object: the fresh state. A mistyped key refuses
  // the request.
  static Pillar read(const Json* state);
  // Every key, null for the absent values.
  Json write() const;
  // {"kind": "go"} or {"kind": "paused", "until": time}.
  Json permission(double at) const;
  // Whether the outcome pauses the service; remembers or forgets the last
  // refusal on the way.
  bool triggers_pause(Outcome outcome, const std::optional<std::string>& subject, double at);
  // Applies one outcome of a call made at `at`.
  void record(Outcome outcome, const std::optional<std::string>& subject, double at);
};

}  // namespace kolvi::service_health
