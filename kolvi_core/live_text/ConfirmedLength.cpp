#include "live_text/ConfirmedLength.h"

#include <algorithm>
#include <cstdint>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::live_text {

std::string compared(std::string_view word) {
  std::size_t begin = word.size();
  std::size_t end = 0;
  for (std::size_t at = 0; at < word.size();) {
    const auto start = at;
    if (!text::is_punctuation(text::next_code_point(word, at))) {
      begin = std::min(begin, start);
      end = at;
    }
  }
  return begin < end ? text::lowercase(word.substr(begin, end - begin)) : std::string();
}

Json confirmed_length(const Json& request) {
  const Json& object = json::require_object(request);
  const auto previous = json::require_string(object, "previous");
  const auto current = json::require_string(object, "current");

  const auto before = text::split_white_space(previous);
  const auto now = text::split_white_space(current);
  std::uint64_t length = 0;
  for (std::size_t i = 0; i < std::min(before.size(), now.size()) && compared(before[i]) == compared(now[i]); ++i) {
    length = static_cast<std::uint64_t>(now[i].data() + now[i].size() - current.data());
  }
  return Json{{"length", length}};
}

}  // namespace kolvi::live_text
