#include "AutoKeyboard/LocalTypoJudge.h"

#include <utility>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct ChoiceRequest {
  std::string typed;
  std::vector<std::string> previous;
  std::vector<std::string> options;
};
ZANDUREX_JSON_RECORD(ChoiceRequest, typed, previous, options)

struct RecheckRequest {
  std::string phrase;
  std::string word;
  std::vector<std::string> options;
};
ZANDUREX_JSON_RECORD(RecheckRequest, phrase, word, options)

// The core answers no text for an option count it will not letter.
struct QuestionAnswer {
  std::string instruction;
  std::optional<std::string> text;
};
ZANDUREX_JSON_RECORD(QuestionAnswer, instruction, text)

struct ParseRequest {
  std::string answer;
  std::vector<std::string> options;
};
ZANDUREX_JSON_RECORD(ParseRequest, answer, options)

struct ParseAnswer {
  std::optional<std::string> action;
  std::optional<std::string> text;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(ParseAnswer, action, text)

template <class Request>
std::optional<ModelQuestion> question(CoreFunction function, const Request& request, std::string_view door) {
  const auto answer = CoreBridge::tolerated<QuestionAnswer>(function, request, door);
  if (!answer || !answer->text) return std::nullopt;
  return ModelQuestion{answer->instruction, *answer->text};
}

}  // namespace

LocalTypoJudge::LocalTypoJudge(JudgeModel::IsWarm isWarm, JudgeModel::Generate generate, SleepFunction deadlineSleep,
                               JudgeModel::Report report)
    : model_(std::move(isWarm), std::move(generate), std::move(deadlineSleep), std::move(report)) {}

std::optional<TypoChoice> LocalTypoJudge::choose(const std::string& typed, const std::vector<std::string>& previous,
                                                 const std::vector<std::string>& options,
                                                 std::stop_token caller) const {
  if (options.empty() || options.size() > 25) return std::nullopt;
  return ask(
      [&] {
        return question(kolvi_typo_judge_question, ChoiceRequest{typed, previous, options},
                        "kolvi_typo_judge_question");
      },
      options, caller);
}

std::optional<TypoChoice> LocalTypoJudge::recheck(const std::string& before, const std::string& word,
                                                  const std::string& after, const std::vector<std::string>& options,
                                                  std::stop_token caller) const {
  if (options.size() < 2 || options.size() > 26) return std::nullopt;
  // The core trims the phrase at both ends.
  const std::string phrase = before + word + after;
  return ask(
      [&] {
        return question(kolvi_typo_judge_recheck_question, RecheckRequest{phrase, word, options},
                        "kolvi_typo_judge_recheck_question");
      },
      std::vector<std::string>(options.begin() + 1, options.end()), caller);
}

std::optional<TypoChoice> LocalTypoJudge::ask(const std::function<std::optional<ModelQuestion>()>& question,
                                              const std::vector<std::string>& lettered, std::stop_token caller) const {
  // `lettered` are the corrections that B, C… stand for.
  const auto read = [&lettered](const std::string& reply) -> std::optional<TypoChoice> {
    const auto answer = CoreBridge::tolerated<ParseAnswer>(kolvi_typo_judge_parse, ParseRequest{reply, lettered},
                                                           "kolvi_typo_judge_parse");
    if (!answer || !answer->action) return std::nullopt;
    if (*answer->action == "keep") return TypoChoice::keep();
    if (*answer->action == "option" && answer->text) return TypoChoice::option(*answer->text);
    return std::nullopt;
  };
  return model_.ask<TypoChoice>(deadline, question, read, caller);
}

}  // namespace zandurex
