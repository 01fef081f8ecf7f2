#include "text/TranscriptOverlap.h"

#include <algorithm>
#include <vector>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

// Maximal runs of non-whitespace, in order.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t start = std::string_view::npos;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const bool blank = is_white_space(next_code_point(text, i));
    if (blank && start != std::string_view::npos) {
      found.push_back(text.substr(start, at - start));
      start = std::string_view::npos;
    } else if (!blank && start == std::string_view::npos) {
      start = at;
    }
  }
  if (start != std::string_view::npos) found.push_back(text.substr(start));
  return found;
}

// The last `limit` words, in text order; only the end of the text is read,
// so a long transcript costs no more than a short one.
std::vector<std::string_view> last_words(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> found;
  std::size_t end = std::string_view::npos;
  std::size_t i = text.size();
  while (i > 0 && found.size() < limit) {
    const std::size_t after = i;
    const bool blank = is_white_space(previous_code_point(text, i));
    if (blank && end != std::string_view::npos) {
      found.push_back(text.substr(after, end - after));
      end = std::string_view::npos;
    } else if (!blank && end == std::string_view::npos) {
      end = after;
    }
  }
  if (end != std::string_view::npos && found.size() < limit) found.push_back(text.substr(0, end));
  std::reverse(found.begin(), found.end());
  return found;
}

}  // namespace

std::string normalized_word(std::string_view word) {
  std::string normalized;
  for (std::size_t i = 0; i < word.size();) {
    const char32_t c = next_code_point(word, i);
    if (is_alphanumeric(c)) append_lowercase(normalized, c);
  }
  return normalized;
}

std::string dedupe_overlap(std::string_view previous, std::string_view fresh) {
  const auto next = words(fresh);
  const auto tail = last_words(previous, kMaximumOverlapWords);
  const std::size_t most = std::min({kMaximumOverlapWords, tail.size(), next.size()});

  std::vector<std::string> tailKeys(tail.size());
  std::vector<std::string> nextKeys(most);
  for (std::size_t i = 0; i < tail.size(); ++i) tailKeys[i] = normalized_word(tail[i]);
  for (std::size_t i = 0; i < most; ++i) nextKeys[i] = normalized_word(next[i]);

  std::size_t overlap = 0;
  for (std::size_t k = most; k > 0 && overlap == 0; --k) {
    if (std::equal(nextKeys.begin(), nextKeys.begin() + static_cast<std::ptrdiff_t>(k),
                   tailKeys.end() - static_cast<std::ptrdiff_t>(k))) {
      overlap = k;
    }
  }

  std::string text;
  for (std::size_t i = overlap; i < next.size(); ++i) {
    if (i > overlap) text += ' ';
    text += next[i];
  }
  return text;
}

Json transcript_dedupe_overlap(const Json& request) {
  json::require_object(request);
  const auto previous = json::require_string(request, "previous");
  const auto fresh = json::require_string(request, "new");
  return Json{{"text", dedupe_overlap(previous, fresh)}};
}

}  // namespace kolvi::text
