#include "input/ActiveTapAdapter.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "hotkeys/HotkeyRecordingState.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"

namespace zandurex {

namespace {

constexpr std::uint32_t space = TriggerKeyID::characterKeyCode;

std::uint64_t uptimeNanoseconds() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

std::uint64_t nextRunID() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

KeyEvent spaceEvent(KeyPhase phase, double at, bool isRepeat) {
  return KeyEvent{TriggerKeyID::key(space), phase, at, isRepeat, std::nullopt};
}

// Modifier keys and Caps Lock change the modifier state rather than type.
bool changesFlags(const KeyboardTapEvent& event) {
  return event.x11KeyCode == MacKeyCodes::x11CapsLock || MacKeyCodes::modifierFromX11(event.x11KeyCode).has_value();
}

}  // namespace

void ActiveTapAdapter::Pending::reset() {
  holdsDown = false;
  focus.reset();
  window = 0;
  tracksSpace = false;
  ++generation;
}

ActiveTapAdapter::ActiveTapAdapter(Setup setup) : setup_(std::move(setup)) {}

ActiveTapAdapter::~ActiveTapAdapter() { stop(); }

void ActiveTapAdapter::start(Sink sink) {
  if (setup_.rows.empty()) return;
  registration_.withLock([&](std::shared_ptr<ActiveKeyboardTap>& registration) {
    if (registration) throw SystemFailure::busy("активный перехват уже запущен");
    const std::uint64_t runID = nextRunID();
    const std::weak_ptr<ActiveTapAdapter> weak = weak_from_this();
    std::shared_ptr<ActiveKeyboardTap> tap = setup_.makeTap(
        [weak, sink, runID](const ActiveKeyboardTap::Event& event) {
          const auto adapter = weak.lock();
          return adapter ? adapter->receive(event, sink, runID) : Verdict::pass;
        },
        [weak, sink, runID] {
          if (const auto adapter = weak.lock()) adapter->checkHealth(runID, sink);
        });
    pending_.withLock([&](Pending& pending) {
      pending.runID = runID;
      pending.tap = tap.get();
    });
    setup_.voiceSignals->activeTapAvailable.store(true, std::memory_order_release);
    registration = std::move(tap);
  });
}

void ActiveTapAdapter::stop() {
  registration_.withLock([&](std::shared_ptr<ActiveKeyboardTap>& registration) {
    if (!registration) return;
    pending_.withLock([](Pending& pending) {
      pending.reset();
      pending.runID.reset();
      pending.tap = nullptr;
    });
    setup_.voiceSignals->activeTapAvailable.store(false, std::memory_order_release);
    // Joins the tap thread, which never takes this lock.
    registration.reset();
  });
}

void ActiveTapAdapter::discardPending() {
  pending_.withLock([](Pending& pending) { pending.reset(); });
}

void ActiveTapAdapter::resumeHeldPresses(const std::vector<TriggerPress>& presses) {
  if (std::none_of(presses.begin(), presses.end(), [](const TriggerPress& press) { return press.key.isCharacterKey(); }))
    return;
  pending_.withLock([](Pending& pending) { pending.tracksSpace = true; });
}

void ActiveTapAdapter::deliver(Replay replay) {
  pending_.withLock([&](Pending& pending) {
    if (pending.runID && pending.tap) play(replay, pending);
  });
}

Verdict ActiveTapAdapter::receive(const ActiveKeyboardTap::Event& tapEvent, const Sink& sink, std::uint64_t runID) {
  const KeyboardTapEvent& event = tapEvent.key;
  ActiveKeyboardTap* tap = nullptr;
  if (!pending_.withLock([&](const Pending& pending) {
        tap = pending.tap;
        return pending.runID == runID && tap != nullptr;
      }))
    return Verdict::pass;
  if (blocked()) {
    discardPending();
    return Verdict::pass;
  }
  if (event.origin == KeyboardEventOrigin::own) {
    markFieldContextStale();
    return Verdict::pass;
  }
  if (event.origin == KeyboardEventOrigin::replayed) return Verdict::pass;

  const bool down = event.type == KeyboardTapEvent::Type::keyDown;
  const bool isRepeat = down && event.isRepeat;
  const bool hasModifiers = !event.heldModifiers.empty();
  const HoverModifiers modifiers = event.heldModifiers.flags();
  const std::uint64_t now = uptimeNanoseconds();
  const bool flagsChange = changesFlags(event);
  const std::uint32_t keyCode = event.keyCode.value_or(0xFFFF);
  const bool dictationKey = !flagsChange && setup_.voiceSignals->isDictationKey(down, keyCode, modifiers, isRepeat);
  const double at = setup_.clock();
  const bool tracking = pending_.withLock([](const Pending& pending) { return pending.tracksSpace; });

  std::optional<TriggerInput> input;
  bool fresh = false;
  bool spaceUp = false;
  if (flagsChange) {
    if (hasModifiers && tracking) input = OtherKeyInput{at};
  } else if (keyCode == space && down) {
    if (!hasModifiers || (isRepeat && tracking)) {
      fresh = !hasModifiers && !isRepeat;
      input = spaceEvent(KeyPhase::down, at, isRepeat);
    } else {
      markFieldContextStale();
      input = OtherKeyInput{at};
    }
  } else if (keyCode == space) {
    spaceUp = !hasModifiers || tracking;
    if (!hasModifiers) input = spaceEvent(KeyPhase::up, at, false);
    else if (tracking) input = KeyEvent{TriggerKeyID::combo(space, modifiers), KeyPhase::up, at, false, std::nullopt};
  } else if (down) {
    markFieldContextStale();
    input = OtherKeyInput{at};
  }
  if (!input) return Verdict::pass;
  // A plain Space press that reached the focused window: the keyboard was
  // not ours to hold back, the case of a disabled tap.
  if (fresh && !tapEvent.withheld) {
    repair(runID, sink, true);
    return Verdict::pass;
  }

  const std::uint64_t window = fresh ? tap->focusedWindow() : 0;
  std::optional<std::uint64_t> generation = pending_.withLock([&](Pending& pending) -> std::optional<std::uint64_t> {
    if (pending.runID != runID) return std::nullopt;
    if (fresh && !pending.tracksSpace) {
      pending.holdsDown = true;
      pending.focus = setup_.voiceSignals->focus.load(std::memory_order_acquire);
      pending.window = window;
    }
    return pending.generation;
  });
  if (!generation) return Verdict::pass;

  const TriggerStep step = sink(*input);

  const Verdict result = pending_.withLock([&](Pending& pending) {
    const bool isBlocked = blocked();
    if (pending.generation != *generation || pending.runID != runID || isBlocked) {
      if (isBlocked) pending.reset();
      return Verdict::pass;
    }
    if (step.replay) play(*step.replay, pending);
    if (fresh) {
      pending.tracksSpace = step.verdict == Verdict::swallow;
      if (step.verdict == Verdict::pass) {
        pending.holdsDown = false;
        pending.focus.reset();
      }
    } else if (spaceUp) {
      pending.reset();
    }
    return step.verdict;
  });

  if (down && result == Verdict::pass && !blocked() && !isRepeat && !dictationKey &&
      !setup_.voiceSignals->isListeningSendKey(keyCode, modifiers)) {
    setup_.voiceSignals->record(now, true);
    if (setup_.voiceSignals->sendOfferOpen.load(std::memory_order_acquire) && setup_.voiceSignals->onTyping)
      setup_.voiceSignals->onTyping();
  }
  return result;
}

void ActiveTapAdapter::play(Replay replay, Pending& pending) {
  if (blocked()) {
    pending.reset();
    return;
  }
  if (!pending.holdsDown) return;
  pending.holdsDown = false;
  const auto focus = std::exchange(pending.focus, std::nullopt);
  if (replay == Replay::downAndUp) pending.tracksSpace = false;
  if (pending.tap->focusedWindow() != pending.window) setup_.voiceSignals->invalidateFocus();
  // The focus moved since the Space was held back: it would land elsewhere.
  if (!focus || *focus != setup_.voiceSignals->focus.load(std::memory_order_acquire)) return;
  setup_.voiceSignals->recordReplayedSpace();
  pending.tap->replaySpace(replay);
}

void ActiveTapAdapter::repair(std::uint64_t runID, const Sink& sink, bool alwaysReenable) {
  ActiveKeyboardTap* tap = nullptr;
  const bool holds = pending_.withLock([&](const Pending& pending) {
    tap = pending.tap;
    return pending.runID == runID && pending.holdsDown;
  });
  // A held-back Space is never lost: its release is reported now, and the hub
  // answers with the replay when the press was no trigger after all.
  if (holds) {
    const TriggerStep step = sink(spaceEvent(KeyPhase::up, setup_.clock(), false));
    pending_.withLock([&](Pending& pending) {
      if (pending.runID == runID && step.replay) play(*step.replay, pending);
    });
  }
  if (!pending_.withLock([&](Pending& pending) {
        if (pending.runID != runID) return false;
        pending.reset();
        return true;
      }))
    return;
  setup_.voiceSignals->dictationKeysDown.withLock([](std::set<std::uint32_t>& held) { held.clear(); });
  if (alwaysReenable || !blocked()) tap->restoreGrab();
  if (setup_.onTapDisabled) setup_.onTapDisabled();
}

void ActiveTapAdapter::checkHealth(std::uint64_t runID, const Sink& sink) {
  ActiveKeyboardTap* tap = nullptr;
  if (!pending_.withLock([&](const Pending& pending) {
        tap = pending.tap;
        return pending.runID == runID && pending.tracksSpace && tap != nullptr;
      }))
    return;
  if (tap->grabIntact()) return;
  repair(runID, sink, false);
}

void ActiveTapAdapter::markFieldContextStale() {
  setup_.voiceSignals->cacheChanges.fetch_add(1, std::memory_order_release);
  setup_.voiceSignals->contextInput.store(0, std::memory_order_release);
}

bool ActiveTapAdapter::blocked() const {
  return (!setup_.allowsSecureInput && setup_.voiceSignals->secureInput.load(std::memory_order_acquire)) ||
         setup_.voiceSignals->suspended.load(std::memory_order_acquire) || HotkeyRecordingState::isRecording();
}

}  // namespace zandurex
