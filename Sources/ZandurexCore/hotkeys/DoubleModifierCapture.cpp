#include "hotkeys/DoubleModifierCapture.h"

#include <algorithm>

#include "hotkeys/SystemShortcut.h"

namespace zandurex {

DoubleModifierCapture::DoubleModifierCapture(double windowSeconds)
    : window_(windowSeconds),
      detectors_{{"doubleShift", SystemShortcut::shiftBit, {56, 60}},
                 {"doubleCommand", SystemShortcut::commandBit, {54, 55}},
                 {"doubleOption", SystemShortcut::optionBit, {58, 61}}} {}

bool DoubleModifierCapture::Detector::feed(const Event& event, double at, double window) {
  if (!event.isModifierChange || std::find(keyCodes.begin(), keyCodes.end(), event.keyCode) == keyCodes.end()) {
    state = State::idle;
    return false;
  }
  const auto flags = event.flags & SystemShortcut::comparedBits;
  // While waiting for the second press, `since` is still the first press.
  const bool inTime = at - since <= window;
  if (flags == flag) {
    const bool second = state == State::waitingSecond && inTime;
    state = second ? State::secondDown : State::firstDown;
    since = at;
    return false;
  }
  if (flags & flag) {
    state = State::idle;
    return false;
  }
  if (state == State::secondDown && inTime) {
    state = State::idle;
    return true;
  }
  state = state == State::firstDown && inTime ? State::waitingSecond : State::idle;
  return false;
}

std::optional<std::string> DoubleModifierCapture::feed(const Event& event, double at) {
  std::optional<std::string> fired;
  for (auto& detector : detectors_)
    if (detector.feed(event, at, window_)) fired = detector.kind;
  return fired;
}

}  // namespace zandurex
