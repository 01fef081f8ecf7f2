#include "triggers/TriggerRefusalKey.h"

#include "dictation/DictationActions.h"
#include "triggers/AppActions.h"

namespace zandurex {

std::string triggerRefusalKey(const std::optional<GestureActionID>& action) {
  return AppActions::refusalKey(action).value_or(DictationActions::refusalKey(action));
}

}  // namespace zandurex
