#pragma once
// A short readable stem from caller-supplied random text, for identifiers that
// cannot be derived from a name.
#include <cstddef>
#include <string>
#include <string_view>

namespace kolvi::text {

// The first eight ASCII letters and digits of the seed in lower case, or the
// fallback when it has none.
inline std::string seed_stem(std::string_view seed, std::string_view fallback) {
  constexpr std::size_t kLength = 8;
  std::string stem;
  for (const char c : seed) {
    if (stem.size() == kLength) break;
    if (c >= 'A' && c <= 'Z') stem.push_back(static_cast<char>(c - 'A' + 'a'));
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) stem.push_back(c);
  }
  return stem.empty() ? std::string(fallback) : stem;
}

}  // namespace kolvi::text
