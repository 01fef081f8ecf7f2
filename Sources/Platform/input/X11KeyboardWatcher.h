#pragma once

#include <memory>
#include <optional>

#include "AutoKeyboard/KeyboardWatching.h"
#include "input/X11KeyboardTap.h"

namespace zandurex {

class MainQueue;

// The corrector's event of a tap event: key presses of ordinary keys are
// keyDown, presses and releases of modifier keys and Caps Lock flagsChanged,
// button presses mouseDown; other key releases give nothing. Our own posted
// keys and replayed ones carry their codes in `userData`.
std::optional<KeyboardEvent> keyboardEventOf(const KeyboardTapEvent& event);

// Watches the user's typing through the desktop's listen-only keyboard tap
// and hands each event to `onEvent` on the main queue. The X server never
// disables the tap, so the health check has nothing to repair. `main` must
// outlive the watcher.
class X11KeyboardWatcher final : public KeyboardWatching {
 public:
  explicit X11KeyboardWatcher(MainQueue& main);
  ~X11KeyboardWatcher() override;

  bool isRunning() const override { return tap_ != nullptr; }
  bool start() override;
  void stop() override;
  void checkHealth() override {}

 private:
  MainQueue& main_;
  // Events posted by a tap after its watcher stopped are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<X11KeyboardTap> tap_;
};

}  // namespace zandurex
