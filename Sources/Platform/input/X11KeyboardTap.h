#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "input/PostedKeyLedger.h"
#include "triggers/TriggerKeyID.h"

using Display = struct _XDisplay;

namespace zandurex {

// One keyboard or pointer event of the whole desktop, as a tap sees it.
struct KeyboardTapEvent {
  enum class Type { keyDown, keyUp, buttonDown };
  Type type = Type::keyDown;
  std::uint32_t x11KeyCode = 0;            // key events
  std::optional<std::uint32_t> keyCode;    // the canonical code, when the key has one
  bool isRepeat = false;                   // auto-repeat of a key already down
  KeyboardEventOrigin origin = KeyboardEventOrigin::external;
  ModifierKeySet heldModifiers;            // physical modifier keys down after this event
  bool capsLockOn = false;                 // the lock state when the event arrived
  std::uint32_t serverTime = 0;            // the X server's time stamp of the event
};

// A listen-only view of every key press and release (and button press) on
// the X display: XInput2 raw events selected on the root window, read on a
// thread of its own with a display connection of its own, so it sees keys
// whichever window has the focus and whoever grabbed the keyboard. Our own
// posted keys are told apart through the posting ledger. Under Wayland, or
// without a display or XInput 2.1, it does not start.
class X11KeyboardTap {
 public:
  // Both run on the tap thread. The health check runs about every second.
  using Handler = std::function<void(const KeyboardTapEvent&)>;
  using HealthCheck = std::function<void()>;

  // Throws SystemFailure::notAvailable when the tap cannot start. The thread
  // is running, and every key pressed after open returns is seen, when it
  // returns.
  static std::unique_ptr<X11KeyboardTap> open(std::string threadName, Handler handler, HealthCheck health = {});
  ~X11KeyboardTap();  // stops and joins the thread

  // The physical modifier keys down and the Caps Lock state right now, read
  // on a connection of its own; nothing without a display.
  struct State {
    ModifierKeySet heldModifiers;
    bool capsLockOn = false;
  };
  static State currentState();
  X11KeyboardTap(const X11KeyboardTap&) = delete;
  X11KeyboardTap& operator=(const X11KeyboardTap&) = delete;

  // The handler is not called after stop returns, except for a call already
  // under way on the tap thread. Any thread; a second call does nothing.
  void stop();

 private:
  X11KeyboardTap(Display* display, int opcode, int wakeFd, Handler handler, HealthCheck health);
  void run(std::string threadName);
  void handlePending();
  void handle(int evtype, const void* rawEvent);
  void trackModifier(std::uint32_t x11KeyCode, bool down);

  Display* display_;
  int xiOpcode_;
  int xkbEvent_ = 0;
  int wakeFd_;
  int xtestKeyboard_ = -1;
  Handler handler_;
  HealthCheck health_;
  std::shared_ptr<PostedKeyLedger::Subscription> ledger_;
  std::atomic<bool> stopped_{false};
  // Tap thread only.
  char keysDown_[32] = {};
  bool capsLockOn_ = false;
  std::thread thread_;
};

}  // namespace zandurex
