#include "hotkeys/KeyComboText.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "hotkeys/ShortcutLabel.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

const std::map<std::uint32_t, std::string>& keyNames() {
  static const std::map<std::uint32_t, std::string> names{
      {0, "A"},  {1, "S"},  {2, "D"},  {3, "F"},  {4, "H"},  {5, "G"},  {6, "Z"},  {7, "X"},  {8, "C"},
      {9, "V"},  {11, "B"}, {12, "Q"}, {13, "W"}, {14, "E"}, {15, "R"}, {16, "Y"}, {17, "T"}, {18, "1"},
      {19, "2"}, {20, "3"}, {21, "4"}, {22, "6"}, {23, "5"}, {25, "9"}, {26, "7"}, {28, "8"}, {29, "0"},
      {31, "O"}, {32, "U"}, {34, "I"}, {35, "P"}, {37, "L"}, {38, "J"}, {40, "K"}, {45, "N"}, {46, "M"}};
  return names;
}

// The modifiers in the order they are written, with the core's part names.
constexpr std::array<std::pair<std::int64_t, ShortcutLabel::Part>, 4> orderedModifiers{{
    {HoverModifiers::control, ShortcutLabel::Part::control},
    {HoverModifiers::option, ShortcutLabel::Part::option},
    {HoverModifiers::shift, ShortcutLabel::Part::shift},
    {HoverModifiers::command, ShortcutLabel::Part::command},
}};

constexpr const char* fnText = "Fn";
constexpr const char* denseJoiner = "+";
constexpr const char* spelledJoiner = " + ";

std::string joined(const std::vector<std::string>& parts, const char* joiner) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += joiner;
    text += part;
  }
  return text;
}

std::string denseTitle(HoverModifiers modifiers) {
  std::vector<ShortcutLabel::Part> parts;
  for (const auto& [flag, part] : orderedModifiers)
    if (modifiers.rawValue & flag) parts.push_back(part);
  std::vector<std::string> pieces;
  if (modifiers.rawValue & HoverModifiers::function) pieces.emplace_back(fnText);
  if (!parts.empty()) pieces.push_back(ShortcutLabel::text(parts));
  return joined(pieces, denseJoiner);
}

}  // namespace

const std::vector<std::uint32_t>& KeyComboText::letterAndDigitKeyCodes() {
  static const std::vector<std::uint32_t> codes = [] {
    std::vector<std::pair<std::string, std::uint32_t>> byName;
    for (const auto& [code, name] : keyNames()) byName.emplace_back(name, code);
    std::sort(byName.begin(), byName.end());
    std::vector<std::uint32_t> ordered;
    for (const auto& entry : byName) ordered.push_back(entry.second);
    return ordered;
  }();
  return codes;
}

std::string KeyComboText::keyName(std::uint32_t keyCode) {
  if (keyCode == spaceKeyCode) return L("keyCombo.spaceKey");
  if (const auto found = keyNames().find(keyCode); found != keyNames().end()) return found->second;
  return L("keyCombo.unknownKeyPrefix") + "#" + std::to_string(keyCode);
}

std::string KeyComboText::title(HoverModifiers modifiers) {
  auto text = denseTitle(modifiers);
  return text.empty() ? L("keyCombo.notSet") : text;
}

std::vector<std::string> KeyComboText::spelledOutParts(HoverModifiers modifiers) {
  std::vector<std::string> parts;
  if (modifiers.rawValue & HoverModifiers::function) parts.emplace_back(fnText);
  for (const auto& [flag, part] : orderedModifiers)
    if (modifiers.rawValue & flag) parts.push_back(ShortcutLabel::text({part}, ShortcutLabel::Style::spelled));
  return parts;
}

std::string KeyComboText::spelledOutTitle(HoverModifiers modifiers) {
  const auto parts = spelledOutParts(modifiers);
  return parts.empty() ? L("keyCombo.notSet") : joined(parts, spelledJoiner);
}

std::string KeyComboText::displayString(const KeyCombo& combo) {
  if (!combo.keyCode) return title(combo.modifiers);
  const auto modifiers = denseTitle(combo.modifiers);
  const auto key = keyName(*combo.keyCode);
  return modifiers.empty() ? key : modifiers + denseJoiner + key;
}

std::string KeyComboText::spelledOutString(const KeyCombo& combo) {
  auto parts = spelledOutParts(combo.modifiers);
  if (combo.keyCode) parts.push_back(keyName(*combo.keyCode));
  return parts.empty() ? L("keyCombo.notSet") : joined(parts, spelledJoiner);
}

KeyCombo KeyComboText::shortcutCombo(const TriggerKeyID& key) {
  switch (key.kind()) {
    case TriggerKeyID::Kind::combo:
      return {key.keyCode(), key.modifiers()};
    case TriggerKeyID::Kind::key:
      return {key.keyCode(), {}};
    case TriggerKeyID::Kind::modifier:
      return {std::nullopt, ModifierKeySet{key.side()}.flags()};
    case TriggerKeyID::Kind::modifierAnySide:
      return {std::nullopt, flagOf(key.group())};
    case TriggerKeyID::Kind::modifierSet:
      return {std::nullopt, key.modifiers()};
    case TriggerKeyID::Kind::modifierSetSided:
      return {std::nullopt, key.sides().flags()};
  }
  return {};
}

std::string KeyComboText::groupGlyph(ModifierGroup group) {
  return title(flagOf(group));
}

}  // namespace zandurex
