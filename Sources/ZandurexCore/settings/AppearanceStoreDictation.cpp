// The dictation properties of the store.
#include "settings/AppearanceStore.h"

namespace zandurex {

void AppearanceStore::setDictationSettings(const DictationSettings& settings) {
  const auto clamped = settings.clamped();
  if (clamped == storedDictation_) return;
  storedDictation_ = clamped;
  write(AppearanceSetting::dictationSettings, clamped.encoded());
  call(onDictationSettingsChange, clamped);
}

void AppearanceStore::setStartStopCombo(const KeyCombo& combo) {
  if (combo == storedStartStopCombo_) return;
  storedStartStopCombo_ = combo;
  write(AppearanceSetting::startStopCombo, combo.encoded());
}

void AppearanceStore::setImprovesDictationChoice(std::optional<bool> choice) {
  if (choice == storedImprovesDictation_) return;
  storedImprovesDictation_ = choice;
  write(AppearanceSetting::improvesDictation, choice ? JSONValue(*choice) : JSONValue());
}

void AppearanceStore::setBoostsTermsWhileRecognising(bool boosts) {
  if (boosts == storedBoostsTermsWhileRecognising_) return;
  storedBoostsTermsWhileRecognising_ = boosts;
  write(AppearanceSetting::boostsTermsWhileRecognising, JSONValue(boosts));
}

void AppearanceStore::setAttenuatesRecognitionInput(bool attenuates) {
  if (attenuates == storedAttenuatesRecognitionInput_) return;
  storedAttenuatesRecognitionInput_ = attenuates;
  write(AppearanceSetting::attenuatesRecognitionInput, JSONValue(attenuates));
}

void AppearanceStore::setRemembersInstantTarget(bool remembers) {
  if (remembers == storedRemembersInstantTarget_) return;
  storedRemembersInstantTarget_ = remembers;
  write(AppearanceSetting::remembersInstantTarget, JSONValue(remembers));
}

void AppearanceStore::setDictationEngine(DictationEngine engine) {
  if (engine == storedDictationEngine_) return;
  storedDictationEngine_ = engine;
  write(AppearanceSetting::dictationEngine, encoded(engine));
  call(onDictationEngineChange, engine);
}

void AppearanceStore::setDictationMicrophoneUID(const std::optional<std::string>& uid) {
  const auto chosen = uid && !uid->empty() ? uid : std::nullopt;
  if (chosen == storedDictationMicrophoneUID_) return;
  storedDictationMicrophoneUID_ = chosen;
  write(AppearanceSetting::dictationMicrophoneUID, JSONValue(chosen.value_or("")));
  call(onDictationMicrophoneChange, chosen);
}

}  // namespace zandurex
