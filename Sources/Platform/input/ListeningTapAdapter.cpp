#include "input/ListeningTapAdapter.h"

#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerKeyCapture.h"
#include "keyboard/MacKeyCodes.h"
#include "system/SystemFailure.h"
#include "triggers/PhysicalModifierFlags.h"
#include "triggers/TriggerRefusalKey.h"

namespace zandurex {

ListeningTapAdapter::ListeningTapAdapter(const std::vector<TriggerBinding>& bindings,
                                         const std::optional<TriggerKeyID>& sendKey, std::function<double()> clock,
                                         Warning logWarning)
    : clock_(std::move(clock)), logWarning_(std::move(logWarning)) {
  for (const auto& binding : bindings) {
    keys_.push_back(binding.key);
    rows_.push_back({binding.key, binding.action, triggerRefusalKey(binding.action), KeyComboText::shortcutCombo(binding.key)});
  }
  if (sendKey) {
    keys_.push_back(*sendKey);
    rows_.push_back({*sendKey, std::nullopt, triggerRefusalKey(std::nullopt), KeyComboText::shortcutCombo(*sendKey)});
  }
}

ListeningTapAdapter::~ListeningTapAdapter() { stop(); }

void ListeningTapAdapter::start(Sink sink) {
  registration_.withLock([&](std::optional<Registration>& registration) {
    if (registration) throw SystemFailure::busy("слушающий перехват уже запущен");
    auto decoder = std::make_shared<DecoderBox>();
    auto tap = X11KeyboardTap::open("Zandurex.ListeningTap", [this, decoder, sink](const KeyboardTapEvent& event) {
      if (event.origin == KeyboardEventOrigin::own) return;
      const double now = clock_();
      const auto decoded = decoder->withLock([&](std::optional<ModifierEventDecoder>& state) {
        return state ? decode(*state, event, now) : std::nullopt;
      });
      if (!decoded) return;
      if (decoded->missingSideBits && logWarning_) logWarning_("модификатор без битов сторон, привязка не сработает");
      if (decoded->interrupt) sink(*decoded->interrupt);
      for (const auto& release : decoded->setReleases) sink(release);
      if (decoded->key) sink(*decoded->key);
      if (decoded->followingKey) sink(*decoded->followingKey);
      for (const auto& press : decoded->setPresses) sink(press);
    });
    // Built after the tap runs: a key that changed in between is in the state read now.
    const auto state = X11KeyboardTap::currentState();
    decoder->withLock([&](std::optional<ModifierEventDecoder>& box) {
      box.emplace(keys_, PhysicalModifierFlags::flagsOf(state.heldModifiers, state.capsLockOn));
    });
    registration = Registration{std::move(decoder), std::move(tap)};
  });
}

std::optional<ModifierEventDecoder::Decoded> ListeningTapAdapter::decode(ModifierEventDecoder& decoder,
                                                                         const KeyboardTapEvent& event, double now) {
  if (event.type == KeyboardTapEvent::Type::buttonDown) return ModifierEventDecoder::pointer(now);
  const bool down = event.type == KeyboardTapEvent::Type::keyDown;
  const std::uint64_t flags = PhysicalModifierFlags::flagsOf(event.heldModifiers, event.capsLockOn);
  if (event.x11KeyCode == MacKeyCodes::x11CapsLock) {
    // Caps Lock toggles at its press; the lock state the tap read is the one before it.
    if (!down || event.isRepeat) return std::nullopt;
    const std::uint64_t toggled = (flags & ~PhysicalModifierFlags::alphaShift) |
                                  (event.capsLockOn ? 0 : PhysicalModifierFlags::alphaShift);
    return decoder.decodeFlagsChanged(TriggerKeyCapture::capsLockKeyCode, toggled, now);
  }
  if (!event.keyCode) return down ? std::optional(ModifierEventDecoder::pointer(now)) : std::nullopt;
  if (MacKeyCodes::modifierFromX11(event.x11KeyCode)) {
    if (event.isRepeat) return std::nullopt;
    return decoder.decodeFlagsChanged(*event.keyCode, flags, now);
  }
  return decoder.decodeKey(down, *event.keyCode, flags, event.isRepeat, now);
}

void ListeningTapAdapter::stop() {
  std::unique_ptr<X11KeyboardTap> tap;
  registration_.withLock([&](std::optional<Registration>& registration) {
    if (!registration) return;
    registration->decoder->withLock([](std::optional<ModifierEventDecoder>& box) { box.reset(); });
    tap = std::move(registration->tap);
    registration.reset();
  });
  // Joined outside the lock: the tap thread may be inside the sink.
  tap.reset();
}

void ListeningTapAdapter::resumeHeldPresses(const std::vector<TriggerPress>& presses) {
  registration_.withLock([&](std::optional<Registration>& registration) {
    if (!registration) return;
    registration->decoder->withLock([&](std::optional<ModifierEventDecoder>& box) {
      if (box) box->resumeHeldPresses(presses);
    });
  });
}

void ListeningTapAdapter::forgetHeldPress(const TriggerPress& press) {
  registration_.withLock([&](std::optional<Registration>& registration) {
    if (!registration) return;
    registration->decoder->withLock([&](std::optional<ModifierEventDecoder>& box) {
      if (box) box->forgetHeldPress(press);
    });
  });
}

}  // namespace zandurex
