#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concurrency/Clocks.h"
#include "concurrency/MainQueue.h"
#include "dictation/DictationActions.h"
#include "triggers/MainQueueTriggerTimers.h"
#include "triggers/TriggerHub.h"

namespace zandurex::test {

// "kind(action)", the way the tap tests write down what the hub delivered.
inline std::string describeAction(const TriggerAction& action) {
  static const char* kinds[] = {"beginPending", "start", "stop", "toggle", "fire", "cancelPending", "requestSubmit"};
  return std::string(kinds[static_cast<int>(action.kind)]) + "(" + action.action.rawValue() + ")";
}

// A hub on the real monotonic clock with its timers on `queue`; every action
// it delivers reaches `onMain` on that queue. Every trigger key counts as held.
inline std::shared_ptr<TriggerHub> mainQueueTriggerHub(MainQueue& queue,
                                                       std::function<void(const TriggerAction&)> onMain) {
  return TriggerHub::make({
      [&queue, onMain](const TriggerAction& action, const std::optional<TriggerPress>&) -> TriggerHub::Delivery {
        return [&queue, onMain, action] { queue.post([onMain, action] { onMain(action); }); };
      },
      &Clocks::monotonicSeconds,
      std::make_unique<MainQueueTriggerTimers>(queue, &Clocks::monotonicSeconds),
      [](const TriggerKeyID&) { return true; },
      [] { return true; },
      nullptr,
      [] { return false; },
  });
}

// The bindings of dictation held on `key` for 400 ms, with a 300 ms tap gap.
inline GestureConfig holdToTalkConfig(const TriggerKeyID& key) {
  TriggerSettings settings;
  settings.tapGapMs = 300;
  settings.rows[TriggerMethod::pushToTalk(false)] = {key, TriggerGesture::hold, 400};
  return DictationActions::gestureConfig(settings);
}

inline std::vector<TriggerRegistrationRow> registrationRows(const GestureConfig& config) {
  std::vector<TriggerRegistrationRow> rows;
  for (const auto& binding : config.bindings) rows.push_back({binding.key, binding.action, "row", {}});
  return rows;
}

}  // namespace zandurex::test
