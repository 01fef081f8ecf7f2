#pragma once

#include <map>
#include <optional>
#include <string>

#include "triggers/GestureActionID.h"

namespace zandurex {

// The ten application actions besides dictation: what a press means to the
// gesture machine, and the text key that names each one where a refused
// registration is shown.
class AppActions {
 public:
  AppActions() = delete;

  // From the core's default binding choices, built once on first use.
  static const std::map<GestureActionID, GestureActionKind>& kinds();
  // None for no action and for any action that is not one of the ten.
  static std::optional<std::string> refusalKey(const std::optional<GestureActionID>& action);
};

}  // namespace zandurex
