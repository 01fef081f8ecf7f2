#include "hotkeys/HotkeyBindingLabel.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerSettings.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

constexpr std::array<ModifierGroup, 4> writtenGroupOrder{ModifierGroup::control, ModifierGroup::option,
                                                         ModifierGroup::shift, ModifierGroup::command};
constexpr const char* spelledJoiner = " + ";

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : spelledJoiner) + part;
  return text;
}

bool isLeftSide(ModifierKey key) {
  const auto group = groupOf(key);
  return group && leftSideOf(*group) == key;
}

}  // namespace

std::string formatted(const std::string& format, const std::string& argument) {
  std::string text;
  for (std::size_t index = 0; index < format.size();) {
    const auto placeholder = format.compare(index, 2, "%@") == 0     ? 2
                             : format.compare(index, 4, "%1$@") == 0 ? 4
                                                                     : 0;
    if (placeholder) {
      text += argument;
      index += placeholder;
    } else {
      text += format[index++];
    }
  }
  return text;
}

std::optional<int> HotkeyBindingLabel::functionKeyNumber(std::uint32_t keyCode) {
  const auto& codes = TriggerSettings::functionKeyCodes();
  const auto found = std::find(codes.begin(), codes.end(), keyCode);
  if (found == codes.end()) return std::nullopt;
  return static_cast<int>(found - codes.begin()) + 1;
}

std::string HotkeyBindingLabel::keyText(const TriggerKeyID& key) {
  switch (key.kind()) {
    case TriggerKeyID::Kind::combo:
    case TriggerKeyID::Kind::key: {
      const auto modifiers = key.kind() == TriggerKeyID::Kind::combo ? key.modifiers() : HoverModifiers{};
      if (const auto number = functionKeyNumber(key.keyCode())) {
        const auto name = "F" + std::to_string(*number);
        return modifiers.rawValue ? KeyComboText::title(modifiers) + "+" + name : name;
      }
      return KeyComboText::displayString({key.keyCode(), modifiers});
    }
    case TriggerKeyID::Kind::modifier:
      if (key.side() == ModifierKey::fn) return "Fn";
      return sideText(key.side(), KeyComboText::groupGlyph(*groupOf(key.side())));
    case TriggerKeyID::Kind::modifierAnySide:
      return KeyComboText::groupGlyph(key.group());
    case TriggerKeyID::Kind::modifierSet:
      if (key.modifiers().rawValue & HoverModifiers::function) return fnSetText(key.modifiers());
      return KeyComboText::title(key.modifiers());
    case TriggerKeyID::Kind::modifierSetSided:
      return sidedSetText(key.sides(), false);
  }
  return {};
}

std::string HotkeyBindingLabel::menuText(const std::optional<TriggerRow>& row) {
  return row && row->key ? keyText(*row->key) : std::string();
}

std::string HotkeyBindingLabel::sideText(ModifierKey key, const std::string& name) {
  if (key == ModifierKey::fn) return name;
  return formatted(L(isLeftSide(key) ? "settings.dictation.trigger.leftSide" : "settings.dictation.trigger.rightSide"),
                   name);
}

std::string HotkeyBindingLabel::sidedSetText(ModifierKeySet keys, bool spelledOut) {
  std::vector<std::string> parts;
  if (keys.contains(ModifierKey::fn)) parts.emplace_back("Fn");
  for (const auto group : writtenGroupOrder) {
    const auto name =
        spelledOut ? KeyComboText::spelledOutParts(flagOf(group)).front() : KeyComboText::groupGlyph(group);
    for (const auto side : {leftSideOf(group), rightSideOf(group)})
      if (keys.contains(side)) parts.push_back(sideText(side, name));
  }
  return joined(parts);
}

std::string HotkeyBindingLabel::fnSetText(HoverModifiers modifiers) {
  auto parts = KeyComboText::spelledOutParts(HoverModifiers{modifiers.rawValue & ~HoverModifiers::function});
  parts.insert(parts.begin(), "Fn");
  return joined(parts);
}

std::string HotkeyBindingLabel::gestureLabelKey(TriggerGesture gesture) {
  return "settings.dictation.trigger.gesture." + std::string(gestureName(gesture));
}

}  // namespace zandurex
