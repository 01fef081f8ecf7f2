#include "layout_fix/judge/TypoJudge.h"

#include <string>
#include <vector>

#include "layout_fix/Record.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::judge {

namespace {

constexpr const char* kTypoPrompt =
    "The last word of the text may have a typo. A is the word exactly as typed; the other letters are possible "
    "corrections. Choose a correction only if it is clearly the word the person meant here. If no correction fits, "
    "answer A: keeping the word is a normal answer. Answer with exactly one letter.\n"
    "\n"
    "Example, the answer is B:\n"
    "Text: как у тебя првиет\n"
    "A: првиет\n"
    "B: привет\n"
    "C: приват\n"
    "\n"
    "Example, the answer is A (no correction fits):\n"
    "Text: вона працюе\n"
    "A: працюе\n"
    "B: працю\n"
    "C: праце";

constexpr const char* kRecheckPrompt =
    "One word of the text was corrected automatically, and the correction may be the wrong word. A is the word as it "
    "stands now; the other letters are other corrections of the same typo. Choose another letter only if it clearly "
    "fits the text better; otherwise answer A. Answer with exactly one letter.\n"
    "\n"
    "Example, the answer is B:\n"
    "Text: у меня придел терпения\n"
    "Word: придел\n"
    "A: придел\n"
    "B: предел\n"
    "\n"
    "Example, the answer is A:\n"
    "Text: в храме есть придел\n"
    "Word: придел\n"
    "A: придел\n"
    "B: предел";

// "X: entry" lines, lettered from `first`.
std::string lettered(const std::vector<std::string>& options, char first) {
  std::string out;
  for (std::size_t i = 0; i < options.size(); ++i) {
    out += '\n';
    out += static_cast<char>(first + static_cast<int>(i));
    out += ": " + options[i];
  }
  return out;
}

Json question(const char* prompt, std::optional<std::string> text) {
  return Json{{"instruction", prompt}, {"text", text ? Json(*text) : Json(nullptr)}};
}

}  // namespace

Json typo_judge_question(const Json& request) {
  const Record r(request, {"typed", "previous", "options"});
  const auto typed = r.required_string("typed");
  const auto previous = r.strings_or_empty("previous");
  const auto options = r.required_strings("options");
  if (options.empty() || options.size() > 25) return question(kTypoPrompt, std::nullopt);
  std::string line = "Text: ";
  for (const auto& word : previous) line += word + " ";
  return question(kTypoPrompt, line + typed + "\nA: " + typed + lettered(options, 'B'));
}

Json typo_judge_recheck_question(const Json& request) {
  const Record r(request, {"phrase", "word", "options"});
  const auto phrase = r.required_string("phrase");
  const auto word = r.required_string("word");
  const auto options = r.required_strings("options");
  if (options.size() < 2 || options.size() > 26) return question(kRecheckPrompt, std::nullopt);
  return question(kRecheckPrompt, "Text: " + text::trim(phrase) + "\nWord: " + word + lettered(options, 'A'));
}

Json typo_judge_parse(const Json& request) {
  const Record r(request, {"answer", "options"});
  const auto answer = text::utf32(r.required_string("answer"));
  const auto options = r.required_strings("options");
  std::size_t start = 0;
  while (start < answer.size() && text::is_whitespace(answer[start])) ++start;
  std::size_t end = start;
  while (end < answer.size() && !text::is_whitespace(answer[end])) ++end;
  const auto piece = std::u32string_view(answer).substr(start, end - start);
  if (piece == U"A") return Json{{"action", "keep"}, {"text", nullptr}};
  for (std::size_t i = 0; i < options.size(); ++i) {
    const auto letter = static_cast<char32_t>((66 + i) % 256);
    if (piece.size() == 1 && piece[0] == letter) return Json{{"action", "option"}, {"text", options[i]}};
  }
  return Json{{"action", nullptr}, {"text", nullptr}};
}

}  // namespace kolvi::layout_fix::judge
