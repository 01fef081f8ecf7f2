#include "AutoKeyboard/LayoutFixTypo.h"

#include "AutoKeyboard/LayoutFixCore.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

std::optional<LayoutFixTypoDecision> LayoutFixTypoDecision::from(const CoreAnswer& answer) {
  if (answer.action == "keep") return LayoutFixTypoDecision{Keep{}};
  if (answer.action == "ask" && answer.word && !answer.word->empty() && answer.language) {
    return LayoutFixTypoDecision{
        Ask{*answer.word, *answer.language, answer.variants.value_or(std::vector<std::string>{})}};
  }
  if (answer.action == "score" && answer.candidates && !answer.candidates->empty()) {
    return LayoutFixTypoDecision{Score{*answer.candidates, answer.left.value_or("")}};
  }
  if (answer.action == "replace") {
    // A typo fix never switches the layout, nor does its undo.
    auto undo = answer.undo;
    if (undo) undo->switchTo.reset();
    if (auto replacement = answeredReplacement(answer.deleteCount, answer.text, std::nullopt, undo, 0,
                                               answer.alternatives.value_or(std::vector<std::string>{}))) {
      return LayoutFixTypoDecision{std::move(*replacement)};
    }
  }
  return std::nullopt;
}

std::optional<LayoutFixTypoDecision> LayoutFixCore::typo(const LayoutFixTypoRequest& request) const {
  const auto answer =
      CoreBridge::tolerated<LayoutFixTypoDecision::CoreAnswer>(kolvi_layout_fix_typo, request, "kolvi_layout_fix_typo");
  if (!answer) return std::nullopt;
  return LayoutFixTypoDecision::from(*answer);
}

bool LayoutFixCore::loadLexicon(const std::string& language, std::span<const unsigned char> data) const {
  return kolvi_layout_fix_lexicon_load(language.c_str(), data.data(), data.size());
}

}  // namespace zandurex
