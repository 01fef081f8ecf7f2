#include "hotkeys/TriggerMethod.h"

namespace zandurex {

std::string_view TriggerMethod::rowName() const {
  if (kind == Kind::pushToTalk) return translated ? "pushToTalkTranslated" : "pushToTalk";
  return translated ? "handsFreeTranslated" : "handsFree";
}

std::optional<TriggerMethod> TriggerMethod::named(std::string_view rowName) {
  for (const auto method : orderedTriggerMethods)
    if (method.rowName() == rowName) return method;
  return std::nullopt;
}

}  // namespace zandurex
