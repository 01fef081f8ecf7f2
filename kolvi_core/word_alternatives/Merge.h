#pragma once
// The alternative translations of one word worth showing: unfit candidates
// dropped, duplicates and near-duplicates folded, at most eight rows, best first.
#include <cstddef>

#include "json/Json.h"

namespace kolvi::word_alternatives {

inline constexpr std::size_t kMaximumRows = 8;
// A local-model candidate scored this much below the best one is noise.
inline constexpr double kScoreGap = 2.3;

Json merge(const Json& request);

}  // namespace kolvi::word_alternatives
