#include "AutoKeyboard/LayoutFixInsideWord.h"

#include "AutoKeyboard/LayoutFixCore.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

std::optional<LayoutFixInsideWordAnswer> LayoutFixInsideWordAnswer::from(const CoreAnswer& answer) {
  const bool wordAtCaret = answer.wordAtCaret.value_or(false);
  // A read is a question back, not a finding about the caret.
  if (answer.action == "read") return LayoutFixInsideWordAnswer{Read{}, false};
  if (answer.action == "keep") return LayoutFixInsideWordAnswer{Keep{}, wordAtCaret};
  if (answer.action == "replace") {
    if (auto replacement = answeredReplacement(answer.deleteCount, answer.text, answer.switchTo, answer.undo, 0)) {
      return LayoutFixInsideWordAnswer{std::move(*replacement), wordAtCaret};
    }
  }
  return std::nullopt;
}

std::optional<LayoutFixInsideWordAnswer> LayoutFixCore::insideWord(const LayoutFixInsideWordRequest& request) const {
  const auto answer = CoreBridge::tolerated<LayoutFixInsideWordAnswer::CoreAnswer>(
      kolvi_layout_fix_inside_word, request, "kolvi_layout_fix_inside_word");
  if (!answer) return std::nullopt;
  return LayoutFixInsideWordAnswer::from(*answer);
}

}  // namespace zandurex
