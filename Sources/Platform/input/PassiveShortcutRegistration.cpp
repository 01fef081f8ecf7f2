#include "input/PassiveShortcutRegistration.h"

#include "hotkeys/HotkeyRecordingState.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"

namespace zandurex {

PassiveShortcutRegistration::PassiveShortcutRegistration(const KeyCombo& combo, MainQueue& queue,
                                                         std::function<void()> action, std::function<void()> onRelease)
    : shared_(std::make_shared<Shared>(combo, std::move(action), std::move(onRelease))) {
  if ((combo.modifiers.rawValue & HoverModifiers::function) != 0)
    throw SystemFailure::notAvailable("клавиша fn до этого рабочего стола не доходит");
  tap_ = X11KeyboardTap::open("Zandurex.FieldInput", [weak = std::weak_ptr(shared_), &queue](const KeyboardTapEvent& event) {
    const auto shared = weak.lock();
    if (!shared || event.origin == KeyboardEventOrigin::own) return;
    std::optional<std::pair<bool, std::uint64_t>> change;
    shared->state.withLock([&](PressState& state) {
      if (const auto pressed = transition(state, shared->combo, event)) change.emplace(*pressed, state.revision);
    });
    if (!change) return;
    queue.post([weak, change = *change] {
      const auto shared = weak.lock();
      if (!shared || HotkeyRecordingState::isRecording()) return;
      if (shared->state.withLock([](const PressState& state) { return state.revision; }) != change.second) return;
      if (change.first) shared->action();
      else if (shared->onRelease) shared->onRelease();
    });
  });
}

PassiveShortcutRegistration::~PassiveShortcutRegistration() = default;

std::optional<bool> PassiveShortcutRegistration::transition(PressState& state, const KeyCombo& combo,
                                                            const KeyboardTapEvent& event) {
  if (state.suspended || HotkeyRecordingState::isRecording()) return std::nullopt;
  if (event.type == KeyboardTapEvent::Type::buttonDown) return std::nullopt;
  const bool matches = event.heldModifiers.flags() == combo.modifiers;
  const bool isModifierKey = MacKeyCodes::modifierFromX11(event.x11KeyCode).has_value();
  const bool isOwnKey = combo.keyCode && event.keyCode == combo.keyCode;
  if (state.pressed) {
    if (matches && !(event.type == KeyboardTapEvent::Type::keyUp && isOwnKey)) return std::nullopt;
    state.pressed = false;
    return false;
  }
  if (!matches) return std::nullopt;
  const bool presses = combo.keyCode ? event.type == KeyboardTapEvent::Type::keyDown && isOwnKey && !event.isRepeat
                                     : isModifierKey;
  if (!presses) return std::nullopt;
  state.pressed = true;
  return true;
}

void PassiveShortcutRegistration::setSuspended(bool suspended) {
  shared_->state.withLock([&](PressState& state) {
    state.pressed = false;
    state.suspended = suspended;
    ++state.revision;
  });
}

HotkeyCenter::PassiveFactory PassiveShortcutRegistration::factory(MainQueue& queue) {
  return [&queue](const KeyCombo& combo, std::function<void()> action, std::function<void()> onRelease) {
    return std::make_shared<PassiveShortcutRegistration>(combo, queue, std::move(action), std::move(onRelease));
  };
}

}  // namespace zandurex
