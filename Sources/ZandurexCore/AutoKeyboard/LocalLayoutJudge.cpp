#include "AutoKeyboard/LocalLayoutJudge.h"

#include <utility>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct Readings {
  std::string a;
  std::string b;
};
ZANDUREX_JSON_RECORD(Readings, a, b)

struct Reply {
  std::string answer;
};
ZANDUREX_JSON_RECORD(Reply, answer)

struct ParsedAnswer {
  std::optional<std::string> choice;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(ParsedAnswer, choice)

std::optional<Choice> parsed(const std::string& reply) {
  const auto answer =
      CoreBridge::tolerated<ParsedAnswer>(kolvi_layout_judge_parse, Reply{reply}, "kolvi_layout_judge_parse");
  const auto letter = answer ? answer->choice : std::nullopt;
  if (letter == "a") return Choice::a;
  if (letter == "b") return Choice::b;
  return std::nullopt;
}

}  // namespace

LocalLayoutJudge::LocalLayoutJudge(JudgeModel::IsWarm isWarm, JudgeModel::Generate generate,
                                   SleepFunction deadlineSleep, JudgeModel::Report report,
                                   LayoutFixModelDeadlines deadlines)
    : model_(std::move(isWarm), std::move(generate), std::move(deadlineSleep), std::move(report)),
      deadlines_(deadlines) {}

std::optional<Choice> LocalLayoutJudge::choose(const std::string& a, const std::string& b,
                                               std::stop_token caller) const {
  const auto question = [&] {
    return CoreBridge::tolerated<ModelQuestion>(kolvi_layout_judge_question, Readings{a, b},
                                                "kolvi_layout_judge_question");
  };
  return model_.ask<Choice>(deadlines_.layoutJudgeLimit(), question, parsed, caller);
}

}  // namespace zandurex
