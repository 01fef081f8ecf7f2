#pragma once

#include <optional>
#include <unordered_map>

#include "triggers/TriggerTypes.h"

namespace zandurex {

// The dictation controller's view of its trigger presses: built once at
// launch and handed to the controller. Main thread only.
struct DictationTriggers {
  // The dictation part of what the hub actually installed.
  std::optional<GestureConfig> installedConfig;
  // The press that is pending, or that started the running session.
  std::optional<TriggerPress> press;
  // The last press given back to the hub, per key: its later actions are ignored.
  std::unordered_map<TriggerKeyID, TriggerPress> discardedPresses;
  // The dictation action now running.
  std::optional<GestureActionID> activeAction;
  // Secure input as last seen.
  bool secureInput = false;
};

}  // namespace zandurex
