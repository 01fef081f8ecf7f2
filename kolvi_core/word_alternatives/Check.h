#pragma once
// How far each shown alternative is confirmed by back-translation, and whether
// the looked-up word deserves a warning (a typo, or a translation no row
// confirms).
#include <cstddef>

#include "json/Json.h"

namespace kolvi::word_alternatives {

inline constexpr std::size_t kMaximumGuesses = 3;

Json check(const Json& request);

}  // namespace kolvi::word_alternatives
