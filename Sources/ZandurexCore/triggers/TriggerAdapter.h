#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/values/KeyCombo.h"
#include "triggers/TriggerTypes.h"

namespace zandurex {

// One trigger key an adapter registers, with the action it serves (none for
// the send key) and the key under which a refusal of it is recorded.
struct TriggerRegistrationRow {
  TriggerKeyID key;
  std::optional<GestureActionID> action;
  std::string actionKey;
  KeyCombo combo;
};

// Why the gesture machine was reset; only named in the journal.
enum class TriggerResetReason { secureInput, shortcutRecording, tapDisabled, releasePollMissed };
std::string_view resetReasonName(TriggerResetReason reason);

// Turns keyboard events into trigger inputs for the trigger hub. Adapters are
// compared by identity. The hub calls deliver, discardPending,
// resumeHeldPresses and forgetHeldPress under its own lock, so an adapter
// never holds a lock those take while it calls the sink.
class TriggerAdapter {
 public:
  // Callable from any thread; answers at once with the step whose verdict
  // decides whether the event is swallowed.
  using Sink = std::function<TriggerStep(const TriggerInput&)>;

  virtual ~TriggerAdapter() = default;

  virtual std::string name() const = 0;
  virtual std::vector<TriggerRegistrationRow> registrationRows() const = 0;
  // Called once per installation; the adapter calls the sink for every input
  // until it is stopped.
  virtual void start(Sink sink) = 0;
  virtual void stop() = 0;
  // Forgets a swallowed event held for a replay, without replaying it.
  virtual void discardPending() = 0;
  virtual void resumeHeldPresses(const std::vector<TriggerPress>& /*presses*/) {}
  virtual void forgetHeldPress(const TriggerPress& /*press*/) {}
  // Types the swallowed Space again: its key-down, or its key-down and key-up.
  virtual void deliver(Replay replay) = 0;
};

// A one-shot timer; cancelling stops a firing that has not begun and may be
// repeated.
class TriggerTimer {
 public:
  virtual ~TriggerTimer() = default;
  virtual void cancel() = 0;
};

class TriggerTimerFactory {
 public:
  virtual ~TriggerTimerFactory() = default;
  // Calls fire once on the main thread, at or after the deadline (seconds on
  // the hub's clock); a deadline in the past fires on the next turn.
  virtual std::unique_ptr<TriggerTimer> schedule(double deadline, std::function<void()> fire) = 0;
};

}  // namespace zandurex
