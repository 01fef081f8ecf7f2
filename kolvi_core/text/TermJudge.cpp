#include "text/TermJudge.h"

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

constexpr std::string_view kInstruction = "Ты определяешь, о чём идёт речь. Отвечай ровно одним словом: да или нет.";

}  // namespace

bool judge_agrees(std::string_view answer) { return lowercase(trim(answer)).starts_with("да"); }

Json term_judge_limits() {
  return Json{{"timeoutSeconds", kTermJudgeTimeoutSeconds}, {"maximumAnswerTokens", kTermJudgeMaximumAnswerTokens}};
}

Json term_judge_prompt(const Json& request) {
  json::require_object(request);
  const auto word = json::require_string(request, "word");
  const auto term = json::require_string(request, "term");
  const auto phrase = json::require_string(request, "phrase");
  std::string question = "Фраза: «" + phrase + "»\nВ этой фразе слово «" + word + "» означает " + term +
                         " — название из мира программирования и техники? Ответь «да» или «нет».";
  return Json{{"instruction", kInstruction}, {"question", std::move(question)}};
}

Json term_judge_verdict(const Json& request) {
  json::require_object(request);
  return Json{{"agrees", judge_agrees(json::require_string(request, "answer"))}};
}

}  // namespace kolvi::text
