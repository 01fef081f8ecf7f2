#include "input/X11KeyboardWatcher.h"

#include "concurrency/MainQueue.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"

namespace zandurex {
namespace {

std::uint64_t flagsOf(const KeyboardTapEvent& event) {
  std::uint64_t flags = event.capsLockOn ? KeyboardEvent::kCapsLockFlag : 0;
  const auto held = [&](ModifierKey left, ModifierKey right) {
    return event.heldModifiers.contains(left) || event.heldModifiers.contains(right);
  };
  if (held(ModifierKey::leftShift, ModifierKey::rightShift)) flags |= KeyboardEvent::kShiftFlag;
  if (held(ModifierKey::leftControl, ModifierKey::rightControl)) flags |= KeyboardEvent::kControlFlag;
  if (held(ModifierKey::leftOption, ModifierKey::rightOption)) flags |= KeyboardEvent::kOptionFlag;
  if (held(ModifierKey::leftCommand, ModifierKey::rightCommand)) flags |= KeyboardEvent::kCommandFlag;
  return flags;
}

std::int64_t userDataOf(KeyboardEventOrigin origin) {
  switch (origin) {
    case KeyboardEventOrigin::own:
      return KeyboardEvent::kOwnEventCode;
    case KeyboardEventOrigin::replayed:
      return KeyboardEvent::kReplayEventCode;
    case KeyboardEventOrigin::external:
      return 0;
  }
  return 0;
}

}  // namespace

std::optional<KeyboardEvent> keyboardEventOf(const KeyboardTapEvent& event) {
  KeyboardEvent out;
  if (event.type == KeyboardTapEvent::Type::buttonDown) {
    out.kind = KeyboardEvent::Kind::mouseDown;
    return out;
  }
  const bool modifier =
      MacKeyCodes::modifierFromX11(event.x11KeyCode).has_value() || event.x11KeyCode == MacKeyCodes::x11CapsLock;
  if (!modifier && event.type != KeyboardTapEvent::Type::keyDown) return std::nullopt;
  out.kind = modifier ? KeyboardEvent::Kind::flagsChanged : KeyboardEvent::Kind::keyDown;
  // A key without a canonical code reaches the corrector as 0xFFFF, which no
  // layout table names, so it still ends nothing by mistake.
  out.keyCode = static_cast<std::uint16_t>(event.keyCode.value_or(0xFFFF));
  out.flags = flagsOf(event);
  out.isRepeat = event.isRepeat;
  out.userData = userDataOf(event.origin);
  return out;
}

X11KeyboardWatcher::X11KeyboardWatcher(MainQueue& main) : main_(main) {}

X11KeyboardWatcher::~X11KeyboardWatcher() { stop(); }

bool X11KeyboardWatcher::start() {
  if (tap_) return true;
  alive_ = std::make_shared<bool>(true);
  try {
    tap_ = X11KeyboardTap::open("autokeyboard-tap", [this, alive = alive_](const KeyboardTapEvent& tapEvent) {
      const auto event = keyboardEventOf(tapEvent);
      if (!event) return;
      main_.post([this, alive, event = *event] {
        if (*alive && onEvent) onEvent(event);
      });
    });
  } catch (const SystemFailure&) {
    return false;
  }
  return true;
}

void X11KeyboardWatcher::stop() {
  if (!tap_) return;
  *alive_ = false;
  tap_.reset();
}

}  // namespace zandurex
