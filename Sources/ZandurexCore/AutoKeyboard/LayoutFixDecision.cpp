#include "AutoKeyboard/LayoutFixDecision.h"

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixWordRequest.h"
#include "AutoKeyboard/LayoutJudging.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct CandidatesAnswer {
  std::optional<std::string> skip;
  std::optional<std::vector<LayoutFixCheck>> check;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(CandidatesAnswer, skip, check)

}  // namespace

std::optional<LayoutFixDecision> LayoutFixDecision::from(const CoreAnswer& answer) {
  if (answer.action == "keep") return LayoutFixDecision{LayoutFixDecision::Keep{}};
  if (answer.action == "askJudge" && answer.a && answer.b) {
    return LayoutFixDecision{LayoutFixDecision::AskJudge{*answer.a, *answer.b}};
  }
  if (answer.action == "switchLayout" && answer.switchTo) {
    return LayoutFixDecision{LayoutFixDecision::SwitchLayout{*answer.switchTo}};
  }
  if (answer.action == "replace") {
    if (auto replacement = answeredReplacement(answer.deleteCount, answer.text, answer.switchTo, answer.undo,
                                               answer.historyUsed.value_or(0))) {
      return LayoutFixDecision{std::move(*replacement)};
    }
  }
  return std::nullopt;
}

std::optional<LayoutFixCandidates> LayoutFixCore::candidates(const LayoutFixWordRequest& request) const {
  const auto answer =
      CoreBridge::tolerated<CandidatesAnswer>(kolvi_layout_fix_candidates, request, "kolvi_layout_fix_candidates");
  if (!answer) return std::nullopt;
  return LayoutFixCandidates{answer->skip, answer->check.value_or(std::vector<LayoutFixCheck>{})};
}

std::optional<LayoutFixDecision> LayoutFixCore::decide(const LayoutFixWordRequest& request,
                                                       const std::vector<LayoutFixAnswer>& known,
                                                       std::optional<Choice> judge) const {
  LayoutFixWordRequest asked = request;
  asked.known = known;
  asked.judge.reset();
  if (judge) asked.judge = coreLetter(*judge);
  const auto answer =
      CoreBridge::tolerated<LayoutFixDecision::CoreAnswer>(kolvi_layout_fix_decide, asked, "kolvi_layout_fix_decide");
  if (!answer) return std::nullopt;
  return LayoutFixDecision::from(*answer);
}

}  // namespace zandurex
