#include "hotkeys/HotkeyBindings.h"

#include <array>
#include <stdexcept>

#include "bridge/CoreBridge.h"
#include "bridge/Utf8Repair.h"
#include "hotkeys/FixedCoreAnswer.h"

namespace zandurex {
namespace {

HotkeyBindingSet decodedSet(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) throw TriggerKeyID::DecodeError("bindings", "not an object");
  HotkeyBindingSet set;
  for (const auto& [name, row] : value.json().items()) set.emplace(GestureActionID{name}, TriggerRow::decoded(JSONValue(row)));
  return set;
}

// The older-settings form of a bound key; empty when the key has none.
KeyCombo comboOf(const std::optional<TriggerKeyID>& key) {
  if (!key) return {};
  switch (key->kind()) {
    case TriggerKeyID::Kind::combo:
      return {key->keyCode(), key->modifiers()};
    case TriggerKeyID::Kind::key:
      return {key->keyCode(), {}};
    case TriggerKeyID::Kind::modifier:
      if (key->side() == ModifierKey::fn) return {std::nullopt, HoverModifiers{HoverModifiers::function}};
      return {};
    case TriggerKeyID::Kind::modifierAnySide:
      return {std::nullopt, flagOf(key->group())};
    case TriggerKeyID::Kind::modifierSet:
      return {std::nullopt, key->modifiers()};
    case TriggerKeyID::Kind::modifierSetSided:
      return {std::nullopt, key->sides().flags()};
  }
  return {};
}

[[noreturn]] void malformedChoices(const char* member) {
  throw std::logic_error(std::string("kolvi_hotkey_bindings_choices answered no valid \"") + member + "\"");
}

std::int64_t integerMember(const JSONValue& object, const char* member) {
  const auto value = object.member(member);
  if (!value || !value->integer()) malformedChoices(member);
  return *value->integer();
}

JSONValue::Array arrayMember(const JSONValue& object, const char* member) {
  const auto value = object.member(member);
  auto elements = value ? value->array() : std::nullopt;
  if (!elements) malformedChoices(member);
  return *elements;
}

std::optional<TriggerKeyID::Kind> keyKindNamed(const std::string& name) {
  static constexpr std::array<const char*, 6> names{"combo",           "key",         "modifier",
                                                    "modifierAnySide", "modifierSet", "modifierSetSided"};
  for (std::size_t index = 0; index < names.size(); ++index)
    if (name == names[index]) return static_cast<TriggerKeyID::Kind>(index);
  return std::nullopt;
}

HotkeyBindings::Choices::Action decodedAction(const JSONValue& value) {
  using Action = HotkeyBindings::Choices::Action;
  static const std::map<std::string, Action::Kind> kinds{
      {"once", Action::Kind::once}, {"toggle", Action::Kind::toggle}, {"whileHeld", Action::Kind::whileHeld}};
  const auto id = value.member("id");
  const auto kindText = value.member("kind");
  const auto kind = kindText && kindText->string() ? kinds.find(*kindText->string()) : kinds.end();
  if (!id || !id->string() || kind == kinds.end()) malformedChoices("actions");
  Action action{*id->string(), kind->second, {}};
  for (const auto& name : arrayMember(value, "keyKinds")) {
    const auto keyKind = name.string() ? keyKindNamed(*name.string()) : std::nullopt;
    if (!keyKind) malformedChoices("keyKinds");
    action.keyKinds.push_back(*keyKind);
  }
  return action;
}

HotkeyBindings::Choices decodedChoices(const JSONValue& answer) {
  HotkeyBindings::Choices choices;
  for (const auto& action : arrayMember(answer, "actions")) choices.actions.push_back(decodedAction(action));
  for (const auto& name : arrayMember(answer, "gestures")) {
    const auto gesture = name.string() ? gestureNamed(*name.string()) : std::nullopt;
    if (!gesture) malformedChoices("gestures");
    choices.gestures.push_back(*gesture);
  }
  for (const auto& code : arrayMember(answer, "functionKeyCodes")) {
    const auto value = code.integer();
    if (!value || *value < 0 || *value > UINT32_MAX) malformedChoices("functionKeyCodes");
    choices.functionKeyCodes.push_back(static_cast<std::uint32_t>(*value));
  }
  const auto row = answer.member("row");
  if (!row) malformedChoices("row");
  choices.row = {integerMember(*row, "min"), integerMember(*row, "max")};
  choices.step = integerMember(answer, "step");
  choices.tapDelayMs = integerMember(answer, "tapDelayMs");
  const auto combo = answer.member("keyboardReportCombo");
  const auto reportCombo = combo ? KeyCombo::decoded(*combo) : std::nullopt;
  if (!reportCombo) malformedChoices("keyboardReportCombo");
  choices.keyboardReportCombo = *reportCombo;
  return choices;
}

}  // namespace

HotkeyBindings::Choices HotkeyBindings::choices(std::optional<std::int64_t> tapGapMs) {
  if (!tapGapMs) return defaultChoices();
  const auto request = JSONValue(JSONValue::Object{{"tapGapMs", *tapGapMs}}).serialized();
  return decodedChoices(fixedCoreAnswer(kolvi_hotkey_bindings_choices(request.c_str()), "kolvi_hotkey_bindings_choices"));
}

const HotkeyBindings::Choices& HotkeyBindings::defaultChoices() {
  static const Choices fetched =
      decodedChoices(fixedCoreAnswer(kolvi_hotkey_bindings_choices("{}"), "kolvi_hotkey_bindings_choices"));
  return fetched;
}

const GestureActionID& HotkeyBindings::hoverHoldAction() {
  static const GestureActionID id{"hoverHold"};
  return id;
}

const GestureActionID& HotkeyBindings::keyboardUndoAction() {
  static const GestureActionID id{"keyboardUndo"};
  return id;
}

JSONValue HotkeyBindings::encodedSet(const HotkeyBindingSet& bindings) {
  JSONValue::Object members;
  for (const auto& [action, row] : bindings) members.emplace(action.rawValue(), row.encoded());
  return members;
}

HotkeyBindingSet HotkeyBindings::defaults() {
  return decodedSet(fixedCoreAnswer(kolvi_hotkey_bindings_defaults(), "kolvi_hotkey_bindings_defaults"));
}

HotkeyBindingSet HotkeyBindings::decode(const std::optional<std::string>& file, const std::optional<Legacy>& legacy) {
  const auto legacyText = legacy ? std::optional(legacy->encoded().serialized()) : std::nullopt;
  if (!file && !legacyText) return defaults();
  if (file && repairedUtf8(*file) != *file) throw CoreBridge::Failure();
  const CoreAnswer answer(kolvi_hotkey_bindings_decode(file ? file->c_str() : nullptr,
                                                   legacyText ? legacyText->c_str() : nullptr));
  if (!answer) throw CoreBridge::Failure();
  return decodedSet(JSONValue::decode(answer.get()));
}

std::string HotkeyBindings::encode(const HotkeyBindingSet& bindings) {
  return CoreBridge::call(kolvi_hotkey_bindings_encode, encodedSet(bindings).serialized());
}

HotkeyBindingSet HotkeyBindings::readCanonical(const std::string& text) { return decodedSet(JSONValue::decode(text)); }

std::vector<HotkeyBindingConflict> HotkeyBindings::conflicts(const ConflictInput& input,
                                                              const std::optional<GestureActionID>& checking) {
  const auto request = input.encoded(checking).serialized();
  const auto answer =
      fixedCoreAnswer(kolvi_hotkey_bindings_conflicts(request.c_str()), "kolvi_hotkey_bindings_conflicts").array();
  std::vector<HotkeyBindingConflict> found;
  for (const auto& entry : answer.value_or(JSONValue::Array{})) {
    const auto action = entry.member("action");
    const auto reason = entry.member("reason");
    if (!action || !action->string() || !reason || !reason->string())
      throw std::logic_error("kolvi_hotkey_bindings_conflicts answered an entry without action or reason");
    found.push_back({GestureActionID{*action->string()}, *reason->string()});
  }
  return found;
}

HotkeyBindings::Legacy HotkeyBindings::Legacy::mirroring(const HotkeyBindingSet& bindings,
                                                         std::optional<std::string> undoKind) {
  const auto comboFor = [&](const char* action) {
    const auto found = bindings.find(GestureActionID{action});
    return found == bindings.end() ? KeyCombo{} : comboOf(found->second.key);
  };
  Legacy legacy;
  legacy.comboForCopyLastDictation = comboFor("pasteLast");
  legacy.comboForReportLastDictation = comboFor("reportLast");
  legacy.startStopCombo = comboFor("subtitles");
  legacy.hotkey = comboFor("meeting");
  legacy.comboForToggle = comboFor("hoverToggle");
  legacy.toggleCombo = comboFor("keyboardToggle");
  legacy.undo = {comboFor("keyboardUndo"), std::move(undoKind)};
  legacy.convertSelectionCombo = comboFor("keyboardConvert");
  const auto hover = bindings.find(hoverHoldAction());
  if (hover != bindings.end() && hover->second.key) {
    const auto request = hover->second.key->encoded().serialized();
    const auto mask = fixedCoreAnswer(kolvi_hotkey_bindings_hover_modifiers(request.c_str()),
                                  "kolvi_hotkey_bindings_hover_modifiers")
                          .integer();
    if (mask) legacy.modifiers = HoverModifiers{*mask};
  }
  return legacy;
}

JSONValue HotkeyBindings::Legacy::encoded() const {
  JSONValue::Object undoMembers{{"combo", undo.combo.encoded()}};
  if (undo.kind) undoMembers.emplace("kind", *undo.kind);
  JSONValue::Object members{{"comboForCopyLastDictation", comboForCopyLastDictation.encoded()},
                            {"comboForReportLastDictation", comboForReportLastDictation.encoded()},
                            {"startStopCombo", startStopCombo.encoded()},
                            {"hotkey", hotkey.encoded()},
                            {"comboForToggle", comboForToggle.encoded()},
                            {"toggleCombo", toggleCombo.encoded()},
                            {"undo", undoMembers},
                            {"convertSelectionCombo", convertSelectionCombo.encoded()}};
  if (modifiers) members.emplace("modifiers", modifiers->rawValue);
  return members;
}

JSONValue HotkeyBindings::ConflictInput::encoded(const std::optional<GestureActionID>& checking) const {
  JSONValue::Object contextMembers{{"smartKeyboardVisible", context.smartKeyboardVisible},
                                   {"keyboardReportActive", context.keyboardReportActive},
                                   {"globePress", context.globePress},
                                   {"stickyKeysShortcut", context.stickyKeysShortcut}};
  if (context.undoKind) contextMembers.emplace("undoKind", *context.undoKind);
  if (context.appleDictation) contextMembers.emplace("appleDictation", context.appleDictation->encoded());
  JSONValue::Array shortcuts;
  for (const auto& shortcut : legacyShortcuts)
    shortcuts.emplace_back(
        JSONValue::Object{{"action", shortcut.action.rawValue()}, {"combo", shortcut.combo.encoded()}});
  JSONValue::Object members{
      {"bindings", encodedSet(bindings)}, {"context", contextMembers}, {"legacyShortcuts", shortcuts}};
  if (triggers) members.emplace("triggers", *triggers);
  if (checking) members.emplace("checking", checking->rawValue());
  return members;
}

}  // namespace zandurex
