#pragma once
// Pieces of generated identifiers: a short readable stem from caller-supplied
// random text, and a numbered variant of a taken identifier.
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

// "base-counter", as in "notes-2".
inline std::string numbered(std::string_view base, std::size_t counter) {
  std::string id(base);
  id.push_back('-');
  id.append(std::to_string(counter));
  return id;
}

}  // namespace kolvi::text
