#pragma once

#include <cstdint>
#include <functional>

namespace zandurex {

// One event of the user's typing as the layout corrector sees it.
struct KeyboardEvent {
  enum class Kind { keyDown, flagsChanged, mouseDown, lost };

  // The corrector's own synthetic keys and the keys the trigger runtime
  // replays for the user carry these in `userData`.
  static constexpr std::int64_t kOwnEventCode = 0x5A4B4F57;     // "ZKOW"
  static constexpr std::int64_t kReplayEventCode = 0x5A4B5250;  // "ZKRP"

  // Modifier flags of key events, in the canonical (macOS) bits.
  static constexpr std::uint64_t kCapsLockFlag = 0x10000;
  static constexpr std::uint64_t kShiftFlag = 0x20000;
  static constexpr std::uint64_t kControlFlag = 0x40000;
  static constexpr std::uint64_t kOptionFlag = 0x80000;
  static constexpr std::uint64_t kCommandFlag = 0x100000;

  Kind kind = Kind::keyDown;
  std::uint16_t keyCode = 0;  // canonical key code of a key event
  std::uint64_t flags = 0;    // modifier flags of a key event
  bool isRepeat = false;
  std::int32_t sourcePID = 0;  // 0 where the system does not tell
  std::int64_t userData = 0;
  std::int64_t windowID = 0;  // a mouse press: the window under the pointer, 0 when unknown

  friend bool operator==(const KeyboardEvent&, const KeyboardEvent&) = default;
};

// The corrector's listen-only view of the user's typing in every
// application. Events reach `onEvent` on the main thread, one at a time;
// `lost` means events may have been missed. Main thread.
class KeyboardWatching {
 public:
  std::function<void(const KeyboardEvent&)> onEvent;

  virtual ~KeyboardWatching() = default;
  virtual bool isRunning() const = 0;
  // True when watching (already) runs; false when the system refused.
  virtual bool start() = 0;
  virtual void stop() = 0;
  // Called about once a second while running; repairs what the system broke.
  virtual void checkHealth() = 0;
};

}  // namespace zandurex
