#include "triggers/TriggerKeyID.h"

#include <array>
#include <bit>
#include <limits>
#include <string_view>

namespace zandurex {
namespace {

constexpr std::array<std::string_view, 6> kindNames{"combo",           "key",         "modifier",
                                                    "modifierAnySide", "modifierSet", "modifierSetSided"};
constexpr std::array<std::string_view, 9> sideNames{"leftShift",  "rightShift",  "leftCommand",
                                                    "rightCommand", "leftOption", "rightOption",
                                                    "leftControl", "rightControl", "fn"};
constexpr std::array<std::string_view, 4> groupNames{"shift", "command", "option", "control"};
// Written in flag order: command 0x1, option 0x2, control 0x4, shift 0x8, function 0x10.
constexpr std::array<std::string_view, 5> comboModifierNames{"command", "option", "control", "shift", "function"};

constexpr std::array<std::int64_t, 4> groupFlags{HoverModifiers::shift, HoverModifiers::command, HoverModifiers::option,
                                                 HoverModifiers::control};

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return i;
  return std::nullopt;
}

JSONValue required(const JSONValue& value, const char* member) {
  auto found = value.member(member);
  if (!found) throw TriggerKeyID::DecodeError(member, "missing");
  return *found;
}

std::uint32_t readKeyCode(const JSONValue& value) {
  const auto code = required(value, "keyCode").integer();
  if (!code || *code < 0 || *code > std::numeric_limits<std::uint32_t>::max())
    throw TriggerKeyID::DecodeError("keyCode", "not a key code");
  return static_cast<std::uint32_t>(*code);
}

template <std::size_t N>
std::size_t readName(const JSONValue& text, const char* member, const std::array<std::string_view, N>& names) {
  const auto string = text.string();
  const auto index = string ? indexOf(names, *string) : std::nullopt;
  if (!index) throw TriggerKeyID::DecodeError(member, "unknown value");
  return *index;
}

template <std::size_t N, class Collect>
void readNames(const JSONValue& value, const char* member, const std::array<std::string_view, N>& names,
               Collect collect) {
  const auto elements = required(value, member).array();
  if (!elements) throw TriggerKeyID::DecodeError(member, "not an array");
  for (const auto& element : *elements) collect(readName(element, member, names));
}

HoverModifiers readComboModifiers(const JSONValue& value) {
  std::int64_t flags = 0;
  readNames(value, "modifiers", comboModifierNames, [&](std::size_t index) { flags |= std::int64_t{1} << index; });
  return HoverModifiers{flags};
}

JSONValue writeComboModifiers(HoverModifiers modifiers) {
  JSONValue::Array names;
  for (std::size_t i = 0; i < comboModifierNames.size(); ++i)
    if (modifiers.rawValue & (std::int64_t{1} << i)) names.emplace_back(std::string(comboModifierNames[i]));
  return names;
}

}  // namespace

std::optional<ModifierGroup> groupOf(ModifierKey key) {
  if (key == ModifierKey::fn) return std::nullopt;
  return static_cast<ModifierGroup>(static_cast<int>(key) / 2);
}

ModifierKey leftSideOf(ModifierGroup group) { return static_cast<ModifierKey>(static_cast<int>(group) * 2); }

ModifierKey rightSideOf(ModifierGroup group) { return static_cast<ModifierKey>(static_cast<int>(group) * 2 + 1); }

HoverModifiers flagOf(ModifierGroup group) { return ModifierKeySet{leftSideOf(group)}.flags(); }

bool groupContains(ModifierGroup group, ModifierKey key) { return groupOf(key) == group; }

ModifierKeySet::ModifierKeySet(std::initializer_list<ModifierKey> keys) {
  for (auto key : keys) insert(key);
}

int ModifierKeySet::size() const { return std::popcount(bits_); }

HoverModifiers ModifierKeySet::flags() const {
  std::int64_t flags = 0;
  for (int i = 0; i < 9; ++i) {
    const auto key = static_cast<ModifierKey>(i);
    if (!contains(key)) continue;
    const auto group = groupOf(key);
    flags |= group ? groupFlags[static_cast<std::size_t>(*group)] : HoverModifiers::function;
  }
  return HoverModifiers{flags};
}

bool ModifierKeySet::formsSidedSet() const { return std::popcount(std::uint64_t(flags().rawValue)) == size(); }

TriggerKeyID::DecodeError::DecodeError(std::string member, const std::string& description)
    : std::runtime_error(member + ": " + description), member(std::move(member)) {}

TriggerKeyID TriggerKeyID::combo(std::uint32_t keyCode, HoverModifiers modifiers) {
  return {Kind::combo, keyCode, modifiers.rawValue};
}
TriggerKeyID TriggerKeyID::key(std::uint32_t keyCode) { return {Kind::key, keyCode, 0}; }
TriggerKeyID TriggerKeyID::modifier(ModifierKey side) { return {Kind::modifier, 0, static_cast<std::int64_t>(side)}; }
TriggerKeyID TriggerKeyID::modifierAnySide(ModifierGroup group) {
  return {Kind::modifierAnySide, 0, static_cast<std::int64_t>(group)};
}
TriggerKeyID TriggerKeyID::modifierSet(HoverModifiers modifiers) { return {Kind::modifierSet, 0, modifiers.rawValue}; }
TriggerKeyID TriggerKeyID::modifierSetSided(ModifierKeySet sides) { return {Kind::modifierSetSided, 0, sides.bits()}; }

ModifierKeySet TriggerKeyID::sides() const {
  ModifierKeySet set;
  for (int i = 0; i < 9; ++i)
    if (payload_ & (1 << i)) set.insert(static_cast<ModifierKey>(i));
  return set;
}

TriggerKeyID TriggerKeyID::normalized() const {
  return kind_ == Kind::combo && payload_ == 0 ? key(code_) : *this;
}

TriggerKeyID TriggerKeyID::trackingKey() const { return kind_ == Kind::combo ? key(code_) : *this; }

bool TriggerKeyID::matches(const TriggerKeyID& other) const {
  const auto pattern = normalized();
  const auto concrete = other.normalized();
  if (pattern.kind_ == Kind::modifierAnySide && concrete.kind_ == Kind::modifier)
    return groupContains(pattern.group(), concrete.side());
  return pattern == concrete;
}

bool TriggerKeyID::isCharacterKey() const { return normalized() == key(characterKeyCode); }

bool TriggerKeyID::isModifier() const { return kind_ != Kind::combo && kind_ != Kind::key; }

std::optional<ModifierGroup> TriggerKeyID::modifierGroup() const {
  if (kind_ == Kind::modifier) return groupOf(side());
  if (kind_ == Kind::modifierAnySide) return group();
  return std::nullopt;
}

std::size_t TriggerKeyID::hash() const {
  std::size_t value = static_cast<std::size_t>(kind_);
  value = value * 1000003u ^ code_;
  value = value * 1000003u ^ static_cast<std::size_t>(payload_);
  return value;
}

JSONValue TriggerKeyID::encoded() const {
  JSONValue::Object members{{"kind", std::string(kindNames[static_cast<std::size_t>(kind_)])}};
  switch (kind_) {
    case Kind::combo:
      members.emplace("keyCode", code_);
      members.emplace("modifiers", writeComboModifiers(modifiers()));
      break;
    case Kind::key:
      members.emplace("keyCode", code_);
      break;
    case Kind::modifier:
      members.emplace("side", std::string(sideNames[static_cast<std::size_t>(side())]));
      break;
    case Kind::modifierAnySide:
      members.emplace("group", std::string(groupNames[static_cast<std::size_t>(group())]));
      break;
    case Kind::modifierSet:
      members.emplace("modifiers", writeComboModifiers(modifiers()));
      break;
    case Kind::modifierSetSided: {
      JSONValue::Array names;
      for (std::size_t i = 0; i < sideNames.size(); ++i)
        if (payload_ & (1 << i)) names.emplace_back(std::string(sideNames[i]));
      members.emplace("sides", names);
      break;
    }
  }
  return members;
}

TriggerKeyID TriggerKeyID::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) throw DecodeError("kind", "not an object");
  const auto kind = static_cast<Kind>(readName(required(value, "kind"), "kind", kindNames));
  switch (kind) {
    case Kind::combo: {
      const auto code = readKeyCode(value);
      return combo(code, readComboModifiers(value));
    }
    case Kind::key:
      return key(readKeyCode(value));
    case Kind::modifier:
      return modifier(static_cast<ModifierKey>(readName(required(value, "side"), "side", sideNames)));
    case Kind::modifierAnySide:
      return modifierAnySide(static_cast<ModifierGroup>(readName(required(value, "group"), "group", groupNames)));
    case Kind::modifierSet: {
      const auto flags = readComboModifiers(value);
      if (std::popcount(std::uint64_t(flags.rawValue)) < 2)
        throw DecodeError("modifiers", "Нужны хотя бы два разных модификатора");
      return modifierSet(flags);
    }
    case Kind::modifierSetSided: {
      ModifierKeySet sides;
      readNames(value, "sides", sideNames, [&](std::size_t index) { sides.insert(static_cast<ModifierKey>(index)); });
      if (sides.size() < 2 || !sides.formsSidedSet())
        throw DecodeError("sides", "Нужны разные модификаторы с указанными сторонами");
      return modifierSetSided(sides);
    }
  }
  throw DecodeError("kind", "unknown value");
}

}  // namespace zandurex
