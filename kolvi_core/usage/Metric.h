#pragma once
// One summarised quantity of the usage statistics: how many samples, their
// sum and their bounds. The caller owns the state and passes it back in every
// request, so a metric is read from JSON, changed and written again.
#include <cstdint>
#include <string_view>

#include "json/Json.h"

namespace kolvi::usage {

// Upper bound of every number that leaves the machine in a usage event.
inline constexpr std::int64_t kMaximum = 999999999;

// A finite number above 0 rounded half away from zero and limited to
// kMaximum; everything else (0, negatives, non-numbers, absent) is 0.
std::int64_t bounded_integer(const Json* value);
std::int64_t bounded_integer(double value);

struct Metric {
  std::int64_t count = 0;
  double sum = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;

  // Absent or not an object: the empty metric. An object lacking one of the
  // four keys, or with a mistyped one, refuses the request.
  static Metric read(const Json* state);
  Json write() const;

  // Takes finite samples not below zero; anything else changes nothing, and
  // so does a sample that would overflow the count or the sum.
  void add(double sample);
  // Non-numbers are not samples.
  void add(const Json* sample);

  // {"sum<Name>", "min<Name>", "max<Name>"} as bounded integers; {} while empty.
  Json event(std::string_view name) const;
};

}  // namespace kolvi::usage
