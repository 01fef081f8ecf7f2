#include "layout_fix/sentence/SentenceAnswer.h"

#include <algorithm>

#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::sentence {

std::optional<Json> replace_answer(const std::string& text, Replacements list, const Window& window,
                                   const std::optional<std::string>& to) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Replacement& a, const Replacement& b) { return a.range.start < b.range.start; });
  if (list.empty()) return std::nullopt;
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (list[i].range.start < list[i - 1].range.end) return std::nullopt;
  }
  const std::size_t s = list.front().range.start;
  std::string changed;
  std::size_t from = s;
  for (const auto& r : list) {
    changed += text.substr(from, r.range.start - from) + r.text;
    from = r.range.end;
  }
  changed += text.substr(from);
  std::optional<std::string> switch_to = to;
  if (!window.empty() && list.back().range.start == window.back().start && list.back().switch_to) {
    switch_to = list.back().switch_to;
  }
  const std::string original = text.substr(s);
  return Json{{"action", "replace"},
              {"start", utf16_offset(text, s)},
              {"length", text::utf16_length(original)},
              {"original", original},
              {"text", changed},
              {"switchTo", switch_to ? Json(*switch_to) : Json(nullptr)},
              {"wordsChanged", list.size()}};
}

}  // namespace kolvi::layout_fix::sentence
