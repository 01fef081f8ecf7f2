#include "sliding_window/Words.h"

#include <algorithm>

#include "text/UnicodeText.h"

namespace kolvi::sliding_window {

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto space = std::min(text.find(' ', start), text.size());
    if (space > start) pieces.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  return pieces;
}

std::string compared(std::string_view word) {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool seen = false;
  for (std::size_t at = 0; at < word.size();) {
    const auto start = at;
    if (text::is_alphanumeric(text::next_code_point(word, at))) {
      if (!seen) begin = start;
      seen = true;
      end = at;
    }
  }
  return text::lowercase(word.substr(begin, end - begin));
}

WordList word_list(std::string_view text) {
  WordList list{words(text), {}};
  list.keys.reserve(list.words.size());
  for (const auto word : list.words) list.keys.push_back(compared(word));
  return list;
}

std::size_t common_length(std::span<const std::string> a, std::span<const std::string> b) {
  const auto limit = std::min(a.size(), b.size());
  std::size_t n = 0;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

std::string joined(std::span<const std::string_view> words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text.push_back(' ');
    text.append(words[i]);
  }
  return text;
}

}  // namespace kolvi::sliding_window
