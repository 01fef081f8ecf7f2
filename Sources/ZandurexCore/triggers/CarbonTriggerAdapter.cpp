#include "triggers/CarbonTriggerAdapter.h"

#include <algorithm>

#include "dictation/DictationActions.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "hotkeys/KeyComboText.h"
#include "logging/SystemLog.h"
#include "system/SystemFailure.h"
#include "triggers/AppActions.h"
#include "triggers/TriggerFunctionKeys.h"
#include "triggers/TriggerRefusalKey.h"

namespace zandurex {

CarbonTriggerAdapter::CarbonTriggerAdapter(const std::vector<TriggerBinding>& bindings,
                                           const std::optional<TriggerKeyID>& sendKey, HotkeyCenter& center,
                                           std::function<double()> clock,
                                           std::function<void(const TriggerKeyID&)> onPress)
    : center_(center), clock_(std::move(clock)), onPress_(std::move(onPress)) {
  const auto appKeysOf = [this](const KeyCombo& combo) -> std::set<std::string>& {
    for (auto& [known, keys] : appActionKeysByCombo_)
      if (known == combo) return keys;
    return appActionKeysByCombo_.emplace_back(combo, std::set<std::string>{}).second;
  };
  const auto registrationFor = [this](const KeyCombo& combo) {
    return std::find_if(registrations_.begin(), registrations_.end(),
                        [&](const Registration& registration) { return registration.combo == combo; });
  };
  for (const auto& binding : bindings) {
    const auto combo = TriggerFunctionKeys::carbonCombo(binding.key);
    if (!combo) continue;
    if (const auto appKey = AppActions::refusalKey(binding.action)) appKeysOf(*combo).insert(*appKey);
    const std::string actionKey = triggerRefusalKey(binding.action);
    rows_.push_back({binding.key, binding.action, actionKey, *combo});
    const auto found = registrationFor(*combo);
    if (found == registrations_.end()) {
      registrations_.push_back({binding.key, *combo, binding.action, binding.kind});
    } else if (found->kind == GestureActionKind::whileHeld &&
               DictationActions::kind(binding.action) == GestureActionKind::toggle) {
      // Hands-free wins the shared combination over push-to-talk.
      sharedActionKeys_.insert(triggerRefusalKey(found->action));
      *found = {binding.key, *combo, binding.action, binding.kind};
    } else if (triggerRefusalKey(found->action) != actionKey) {
      sharedActionKeys_.insert(actionKey);
    }
  }
  const auto sendCombo = sendKey ? TriggerFunctionKeys::carbonCombo(*sendKey) : std::nullopt;
  if (!sendCombo || registrationFor(*sendCombo) != registrations_.end())
    sharedActionKeys_.insert(DictationActions::sendRefusalKey);
  else
    registrations_.push_back({*sendKey, *sendCombo, std::nullopt, std::nullopt});
  if (sendCombo) rows_.push_back({*sendKey, std::nullopt, DictationActions::sendRefusalKey, *sendCombo});
}

void CarbonTriggerAdapter::start(Sink sink) {
  if (started_) throw SystemFailure::busy("адаптер Carbon уже запущен");
  auto& refusals = center_.refusalLog();
  std::vector<std::shared_ptr<HotkeyRegistration>> tokens;
  std::set<std::string> refused;
  for (const auto& registration : registrations_) {
    const std::string actionKey = triggerRefusalKey(registration.action);
    const auto input = [this, sink, key = registration.key](KeyPhase phase) {
      return [this, sink, key, phase] {
        if (HotkeyRecordingState::activeCount() != 0) return;
        if (phase == KeyPhase::down && onPress_) onPress_(key);
        sink(KeyEvent{key, phase, clock_(), false, std::nullopt});
      };
    };
    try {
      auto token = center_.registerHotkey(registration.combo, false, input(KeyPhase::down), input(KeyPhase::up));
      auto* hotKey = dynamic_cast<HotkeyToken*>(token.get());
      if (HotkeyRecordingState::activeCount() > 0 && hotKey != nullptr && hotKey->ref) {
        // Off until the center resumes it when recording ends.
        hotKey->unregister(*hotKey->ref);
        hotKey->ref.reset();
      }
      tokens.push_back(std::move(token));
      if (!refused.contains(actionKey)) refusals.clear(actionKey);
    } catch (const SystemFailure& failure) {
      const std::string combo = KeyComboText::displayString(registration.combo);
      SystemLog::write("triggers", LogLevel::info,
                       "надиктовка: сочетание " + combo + " не встало — " + failure.what());
      std::set<std::string> affected{actionKey};
      for (const auto& [known, keys] : appActionKeysByCombo_)
        if (known == registration.combo) affected.insert(keys.begin(), keys.end());
      for (const auto& key : affected) refusals.record({key, combo, failure});
      if (failure.kind() == SystemFailure::Kind::refused || failure.kind() == SystemFailure::Kind::busy) {
        refused.insert(affected.begin(), affected.end());
        continue;
      }
      rollBack(tokens);
      throw;
    } catch (...) {
      rollBack(tokens);
      throw;
    }
  }
  tokens_ = std::move(tokens);
  started_ = true;
  for (const auto& key : sharedActionKeys_)
    if (!refused.contains(key)) refusals.clear(key);
}

void CarbonTriggerAdapter::rollBack(std::vector<std::shared_ptr<HotkeyRegistration>>& tokens) {
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) center_.unregisterTrigger(*token);
  tokens.clear();
}

void CarbonTriggerAdapter::stop() {
  rollBack(tokens_);
  started_ = false;
}

}  // namespace zandurex
