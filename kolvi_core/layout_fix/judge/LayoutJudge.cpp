#include "layout_fix/judge/LayoutJudge.h"

#include "layout_fix/Record.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::judge {

Json layout_judge_question(const Json& request) {
  const Record record(request, {"a", "b"});
  const auto a = record.required_string("a");
  const auto b = record.required_string("b");
  return Json{{"instruction", "Which of the two is a real word someone meant to type? Answer with exactly A or B."},
              {"text", "A: " + a + "\nB: " + b}};
}

Json layout_judge_parse(const Json& request) {
  const Record record(request, {"answer"});
  const auto answer = text::utf32(record.required_string("answer"));
  std::size_t start = 0;
  while (start < answer.size() && text::is_whitespace(answer[start])) ++start;
  std::size_t end = start;
  while (end < answer.size() && !text::is_whitespace(answer[end])) ++end;
  const auto piece = std::u32string_view(answer).substr(start, end - start);
  if (piece == U"A") return Json{{"choice", "a"}};
  if (piece == U"B") return Json{{"choice", "b"}};
  return Json{{"choice", nullptr}};
}

}  // namespace kolvi::layout_fix::judge
