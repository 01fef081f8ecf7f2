#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "input/X11KeyboardTap.h"
#include "triggers/TriggerTypes.h"

namespace zandurex {

// A keyboard tap that can keep the Space bar from the focused window: a
// Space press with no modifier reaches nobody until the handler's verdict,
// and while it is held back every following key is held back too, so keys
// keep their order. A held-back key the handler passes is typed again for
// the user, after the keyboard was handed back.
class ActiveKeyboardTap {
 public:
  struct Event {
    KeyboardTapEvent key;
    bool withheld = false;  // the focused window has not received it
  };
  // Both run on the tap thread; the health check about every second.
  using Handler = std::function<Verdict(const Event&)>;
  using HealthCheck = std::function<void()>;
  // Throws SystemFailure::notAvailable when the tap cannot start.
  using Factory = std::function<std::unique_ptr<ActiveKeyboardTap>(Handler, HealthCheck)>;

  // Stops the tap thread first, then gives every key back.
  virtual ~ActiveKeyboardTap() = default;

  // Types the held-back Space for the user (down, or down and up), marked as
  // replayed, and hands the keyboard back. Any thread.
  virtual void replaySpace(Replay replay) = 0;
  // False when the keyboard we hold back keys on was taken from us, or the
  // Space bar can no longer be held back.
  virtual bool grabIntact() = 0;
  virtual void restoreGrab() = 0;
  // The window with the keyboard focus now.
  virtual std::uint64_t focusedWindow() = 0;
};

}  // namespace zandurex
