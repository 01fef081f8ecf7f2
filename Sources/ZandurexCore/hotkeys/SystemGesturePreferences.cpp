#include "hotkeys/SystemGesturePreferences.h"

namespace zandurex {
namespace {

constexpr std::int64_t controlFlag = 0x40000;
constexpr std::int64_t commandFlag = 0x100000;
constexpr std::int64_t functionFlag = 0x800000;

std::optional<TriggerKeyID> dictationModifier(std::int64_t parameter) {
  const auto value = static_cast<std::uint32_t>(parameter);
  switch (value & 0xFFFF0000u) {
    case controlFlag:
      if ((value & 0x2001) == 0x1) return TriggerKeyID::modifier(ModifierKey::leftControl);
      if ((value & 0x2001) == 0x2000) return TriggerKeyID::modifier(ModifierKey::rightControl);
      return TriggerKeyID::modifierAnySide(ModifierGroup::control);
    case commandFlag:
      if ((value & 0x18) == 0x8) return TriggerKeyID::modifier(ModifierKey::leftCommand);
      if ((value & 0x18) == 0x10) return TriggerKeyID::modifier(ModifierKey::rightCommand);
      return TriggerKeyID::modifierAnySide(ModifierGroup::command);
    case functionFlag:
      return TriggerKeyID::modifier(ModifierKey::fn);
    default:
      return std::nullopt;
  }
}

std::optional<TriggerKeyID> shortcutModifier(const std::optional<JSONValue>& shortcut) {
  if (!shortcut || shortcut->kind() != JSONValue::Kind::object) return std::nullopt;
  const auto enabled = shortcut->member("enabled");
  if (!enabled || enabled->boolean() != true) return std::nullopt;
  const auto value = shortcut->member("value");
  if (!value || value->kind() != JSONValue::Kind::object) return std::nullopt;
  const auto type = value->member("type");
  const auto parameters = value->member("parameters");
  const auto list = parameters ? parameters->array() : std::nullopt;
  if (!type || type->string() != "modifier" || !list || list->empty()) return std::nullopt;
  for (const auto& parameter : *list)
    if (!parameter.integer()) return std::nullopt;
  return dictationModifier(*list->front().integer());
}

bool isSingleModifier(const std::optional<TriggerKeyID>& key) {
  return key && (key->kind() == TriggerKeyID::Kind::modifier || key->kind() == TriggerKeyID::Kind::modifierAnySide);
}

}  // namespace

HotkeyBindings::Context SystemGesturePreferences::context(std::optional<std::int64_t> fnUsage,
                                                          std::optional<bool> dictationEnabled,
                                                          const std::optional<JSONValue>& dictationShortcut,
                                                          std::optional<bool> stickyKeysShortcut) {
  HotkeyBindings::Context context;
  if (dictationEnabled != false) {
    context.appleDictation = shortcutModifier(dictationShortcut);
    if (!context.appleDictation && fnUsage == 3) context.appleDictation = TriggerKeyID::modifier(ModifierKey::fn);
  }
  context.globePress = fnUsage == 1 || fnUsage == 2;
  context.stickyKeysShortcut = stickyKeysShortcut == true;
  return context;
}

HotkeyBindings::Context SystemGesturePreferences::current(const KeyboardAccessibility& accessibility) {
  const auto state = accessibility.read();
  return context(std::nullopt, false, std::nullopt,
                 state ? std::optional(state->stickyKeysShortcut) : std::nullopt);
}

std::vector<std::string> SystemGesturePreferences::modifierWarnings(const std::optional<TriggerKeyID>& key,
                                                                    const KeyboardAccessibility& accessibility) {
  if (!isSingleModifier(key)) return {};
  const auto state = accessibility.read().value_or(KeyboardAccessibilityState{});
  return accessibilityWarnings(key, state.stickyKeys, state.slowKeys);
}

std::vector<std::string> SystemGesturePreferences::accessibilityWarnings(const std::optional<TriggerKeyID>& key,
                                                                         bool stickyKeys, bool slowKeys) {
  std::vector<std::string> warnings;
  if (!isSingleModifier(key)) return warnings;
  if (stickyKeys) warnings.emplace_back("settings.hotkey.binding.warning.stickyKeys");
  if (slowKeys) warnings.emplace_back("settings.hotkey.binding.warning.slowKeys");
  return warnings;
}

}  // namespace zandurex
