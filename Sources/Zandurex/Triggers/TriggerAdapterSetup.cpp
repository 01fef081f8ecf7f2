#include "Triggers/TriggerAdapterSetup.h"

#include <algorithm>

#include "dictation/DictationActions.h"
#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerSettings.h"
#include "input/ActiveTapAdapter.h"
#include "input/ListeningTapAdapter.h"
#include "logging/SystemLog.h"
#include "triggers/CarbonTriggerAdapter.h"
#include "triggers/TriggerFunctionKeys.h"
#include "triggers/TriggerRefusalKey.h"

namespace zandurex {

namespace {

constexpr std::uint32_t capsLockKeyCode = 57;

bool hasClass(const TriggerKeyID& key, TriggerAdapterSetup::KeyClass wanted) {
  return TriggerAdapterSetup::keyClass(key) == wanted;
}

KeyCombo registeredCombo(const TriggerKeyID& key) {
  return TriggerFunctionKeys::carbonCombo(key).value_or(KeyComboText::shortcutCombo(key));
}

}  // namespace

std::optional<TriggerAdapterSetup::KeyClass> TriggerAdapterSetup::keyClass(const TriggerKeyID& key) {
  if (TriggerFunctionKeys::carbonCombo(key)) return KeyClass::carbon;
  if (key.isModifier()) return KeyClass::listening;
  if (key.kind() == TriggerKeyID::Kind::combo &&
      (key.keyCode() == capsLockKeyCode || (key.modifiers().rawValue & HoverModifiers::function) != 0))
    return KeyClass::listening;
  if (key.isCharacterKey()) return KeyClass::character;
  if (key.kind() == TriggerKeyID::Kind::key && TriggerSettings::bareKeyCodes().contains(key.keyCode()))
    return KeyClass::listening;
  return std::nullopt;
}

std::vector<std::shared_ptr<TriggerAdapter>> TriggerAdapterSetup::makeAdapters(
    const GestureConfig& config, const std::set<GestureActionID>& blocked, HotkeyCenter& center,
    std::function<double()> clock, std::function<void()> onTapDisabled) const {
  std::vector<std::shared_ptr<TriggerAdapter>> adapters;
  const std::optional<TriggerKeyID> sendKey = config.send ? std::optional(config.send->key) : std::nullopt;

  const auto carbon = [&](const TriggerKeyID& key) { return hasClass(key, KeyClass::carbon); };
  if (std::any_of(config.bindings.begin(), config.bindings.end(),
                  [&](const TriggerBinding& binding) { return carbon(binding.key); }) ||
      (sendKey && carbon(*sendKey))) {
    // Presses of the send key and of keys whose action secure input blocks
    // are announced to the owner first.
    auto onPress = [config, blocked, onCarbonPress = onCarbonPress](const TriggerKeyID& pressed) {
      if (!onCarbonPress) return;
      const bool isSend = config.send && config.send->key.matches(pressed);
      if (isSend || std::any_of(config.bindings.begin(), config.bindings.end(), [&](const TriggerBinding& binding) {
            return blocked.contains(binding.action) && binding.matches(pressed);
          }))
        onCarbonPress();
    };
    adapters.push_back(
        std::make_shared<CarbonTriggerAdapter>(config.bindings, sendKey, center, clock, std::move(onPress)));
  } else {
    center.refusalLog().clear(DictationActions::sendRefusalKey);
  }

  std::vector<TriggerBinding> listening;
  std::copy_if(config.bindings.begin(), config.bindings.end(), std::back_inserter(listening),
               [](const TriggerBinding& binding) { return hasClass(binding.key, KeyClass::listening); });
  const std::optional<TriggerKeyID> listeningSend =
      sendKey && hasClass(*sendKey, KeyClass::listening) ? sendKey : std::nullopt;
  if (!listening.empty() || listeningSend) {
    if (makeListeningAdapter) {
      adapters.push_back(makeListeningAdapter(listening, listeningSend, clock, onTapDisabled));
    } else {
      adapters.push_back(std::make_shared<ListeningTapAdapter>(
          listening, listeningSend, clock,
          [](const std::string& warning) { SystemLog::write("listening-tap", LogLevel::warning, warning); }));
    }
  }

  std::vector<TriggerRegistrationRow> rows;
  bool allowsSecureInput = false;
  for (const auto& binding : config.bindings) {
    if (!binding.key.isCharacterKey()) continue;
    rows.push_back({binding.key, binding.action, triggerRefusalKey(binding.action), registeredCombo(binding.key)});
    allowsSecureInput = allowsSecureInput || !blocked.contains(binding.action);
  }
  const bool characterSend = sendKey && sendKey->isCharacterKey();
  if (rows.empty() && !characterSend) return adapters;
  if (characterSend)
    rows.push_back({*sendKey, std::nullopt, DictationActions::sendRefusalKey, registeredCombo(*sendKey)});
  adapters.push_back(std::make_shared<ActiveTapAdapter>(ActiveTapAdapter::Setup{
      std::move(rows), clock, voiceSignals ? voiceSignals : std::make_shared<SpaceVoiceSignals>(), std::move(onTapDisabled),
      makeActiveTap, allowsSecureInput}));
  return adapters;
}

}  // namespace zandurex
