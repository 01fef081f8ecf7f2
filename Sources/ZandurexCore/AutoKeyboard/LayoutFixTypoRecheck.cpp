#include "AutoKeyboard/LayoutFixTypoRecheck.h"

#include "AutoKeyboard/LayoutFixCore.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

std::optional<LayoutFixRecheckDecision> LayoutFixRecheckDecision::from(const CoreAnswer& answer) {
  if (answer.action == "keep") return LayoutFixRecheckDecision{Keep{}};
  if (answer.action == "askJudge" && answer.word && answer.options && answer.options->size() >= 2) {
    return LayoutFixRecheckDecision{
        AskJudge{answer.before.value_or(""), *answer.word, answer.after.value_or(""), *answer.options}};
  }
  if (answer.action == "replace") {
    // A changed typo fix never switches the layout, nor does its undo.
    auto undo = answer.undo;
    if (undo) undo->switchTo.reset();
    if (auto replacement =
            answeredReplacement(answer.deleteCount, answer.text, std::nullopt, undo, answer.historyUsed.value_or(0))) {
      return LayoutFixRecheckDecision{std::move(*replacement)};
    }
  }
  return std::nullopt;
}

std::optional<LayoutFixRecheckDecision> LayoutFixCore::typoRecheck(const LayoutFixTypoRecheckRequest& request) const {
  const auto answer = CoreBridge::tolerated<LayoutFixRecheckDecision::CoreAnswer>(
      kolvi_layout_fix_typo_recheck, request, "kolvi_layout_fix_typo_recheck");
  if (!answer) return std::nullopt;
  return LayoutFixRecheckDecision::from(*answer);
}

}  // namespace zandurex
