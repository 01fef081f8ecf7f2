#pragma once

#include <optional>
#include <string>

#include "triggers/GestureActionID.h"

namespace zandurex {

// The key under which a refused registration of the action is recorded: an
// application action's own, else dictation's (the send key's for none).
std::string triggerRefusalKey(const std::optional<GestureActionID>& action);

}  // namespace zandurex
