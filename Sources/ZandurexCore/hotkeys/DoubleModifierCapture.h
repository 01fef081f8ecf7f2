#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zandurex {

// Detects a double tap of Shift, Command or Option while a shortcut is
// recorded: press, release, press, release of one modifier alone, each step
// within the window of the press before it.
class DoubleModifierCapture {
 public:
  // One keyboard event: a modifier change (with the key and the modifier
  // flags after it, in the system bits of SystemShortcut) or a key press.
  struct Event {
    bool isModifierChange = false;
    std::uint32_t keyCode = 0;
    std::uint32_t flags = 0;
  };

  DoubleModifierCapture() = default;
  // Detectors for "doubleShift", "doubleCommand" and "doubleOption".
  explicit DoubleModifierCapture(double windowSeconds);

  // The undo kind whose double tap this event completed.
  std::optional<std::string> feed(const Event& event, double at);

 private:
  struct Detector {
    const char* kind;
    std::uint32_t flag;
    std::array<std::uint32_t, 2> keyCodes;
    enum class State { idle, firstDown, waitingSecond, secondDown } state = State::idle;
    double since = 0;  // the press time the state counts from

    bool feed(const Event& event, double at, double window);
  };

  double window_ = 0;
  std::vector<Detector> detectors_;
};

}  // namespace zandurex
