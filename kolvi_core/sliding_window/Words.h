#pragma once
// Words of a sliding-window decode and the key under which two decodes agree
// on a word. Shared by confirmation, the roll decision and secretary release.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::sliding_window {

// The text split at U+0020 only; empty pieces dropped. Views into `text`.
std::vector<std::string_view> words(std::string_view text);

// The word without leading and trailing non-alphanumeric characters, in full
// lower case: «Don't,» and «don't» agree, «e-mail» and «email» do not.
std::string compared(std::string_view word);

// A decode's words together with their keys.
struct WordList {
  std::vector<std::string_view> words;
  std::vector<std::string> keys;

  std::size_t size() const { return words.size(); }
};
WordList word_list(std::string_view text);

// Leading positions at which the keys are equal.
std::size_t common_length(std::span<const std::string> a, std::span<const std::string> b);

// Words with exactly one space between neighbours.
std::string joined(std::span<const std::string_view> words);

}  // namespace kolvi::sliding_window
