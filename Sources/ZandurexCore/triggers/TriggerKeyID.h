#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "bridge/JSONValue.h"
#include "settings/values/HoverModifiers.h"

namespace zandurex {

// One physical modifier key; the order is that of the stored "sides" arrays.
enum class ModifierKey : std::uint8_t {
  leftShift,
  rightShift,
  leftCommand,
  rightCommand,
  leftOption,
  rightOption,
  leftControl,
  rightControl,
  fn
};

// One modifier regardless of side; fn has none.
enum class ModifierGroup : std::uint8_t { shift, command, option, control };

std::optional<ModifierGroup> groupOf(ModifierKey key);
bool groupContains(ModifierGroup group, ModifierKey key);
ModifierKey leftSideOf(ModifierGroup group);
ModifierKey rightSideOf(ModifierGroup group);
// The group's modifier flag.
HoverModifiers flagOf(ModifierGroup group);

// A set of modifier keys as a bit per key, so trigger keys stay plain values.
class ModifierKeySet {
 public:
  constexpr ModifierKeySet() = default;
  ModifierKeySet(std::initializer_list<ModifierKey> keys);
  static ModifierKeySet from(std::uint16_t bits) {
    ModifierKeySet set;
    set.bits_ = bits;
    return set;
  }

  void insert(ModifierKey key) { bits_ |= bit(key); }
  bool contains(ModifierKey key) const { return (bits_ & bit(key)) != 0; }
  int size() const;
  bool empty() const { return bits_ == 0; }
  std::uint16_t bits() const { return bits_; }

  // One flag per key: its group's flag, `function` for fn.
  HoverModifiers flags() const;
  // No two keys of one group (an empty set forms one).
  bool formsSidedSet() const;

  friend bool operator==(ModifierKeySet, ModifierKeySet) = default;

 private:
  static constexpr std::uint16_t bit(ModifierKey key) { return std::uint16_t(1u << static_cast<unsigned>(key)); }
  std::uint16_t bits_ = 0;
};

// What a trigger is bound to, or what was pressed. A plain value of a few
// bytes; equality is structural (a combination without modifiers is not equal
// to the plain key of its code, it only matches it).
class TriggerKeyID {
 public:
  enum class Kind : std::uint8_t { combo, key, modifier, modifierAnySide, modifierSet, modifierSetSided };

  // A stored trigger key did not read; `member` names the offending member.
  struct DecodeError : std::runtime_error {
    DecodeError(std::string member, const std::string& description);
    std::string member;
  };

  TriggerKeyID() = default;  // key code 0
  static TriggerKeyID combo(std::uint32_t keyCode, HoverModifiers modifiers);
  static TriggerKeyID key(std::uint32_t keyCode);
  static TriggerKeyID modifier(ModifierKey side);
  static TriggerKeyID modifierAnySide(ModifierGroup group);
  static TriggerKeyID modifierSet(HoverModifiers modifiers);
  static TriggerKeyID modifierSetSided(ModifierKeySet sides);

  // The space bar: the one key that types a character of its own.
  static constexpr std::uint32_t characterKeyCode = 49;

  Kind kind() const { return kind_; }
  std::uint32_t keyCode() const { return code_; }  // combo and key
  HoverModifiers modifiers() const { return HoverModifiers{payload_}; }  // combo and modifierSet
  ModifierKey side() const { return static_cast<ModifierKey>(payload_); }
  ModifierGroup group() const { return static_cast<ModifierGroup>(payload_); }
  ModifierKeySet sides() const;

  // The receiver is a pattern, the argument a concrete key.
  bool matches(const TriggerKeyID& key) const;
  bool isCharacterKey() const;
  bool isModifier() const;
  bool isModifierSet() const { return kind_ == Kind::modifierSet || kind_ == Kind::modifierSetSided; }
  bool usesAnyModifierSide() const { return kind_ == Kind::modifierAnySide || kind_ == Kind::modifierSet; }
  std::optional<ModifierGroup> modifierGroup() const;

  // A combination without modifiers as the plain key of its code.
  TriggerKeyID normalized() const;
  // Every combination as the plain key of its code: presses are tracked so,
  // and a key-up then finds its press even when the modifiers changed.
  TriggerKeyID trackingKey() const;

  // The stored form: {"kind", …payload members}.
  JSONValue encoded() const;
  // Throws DecodeError; nothing is repaired or defaulted.
  static TriggerKeyID decoded(const JSONValue& value);

  friend bool operator==(const TriggerKeyID&, const TriggerKeyID&) = default;

  std::size_t hash() const;

 private:
  TriggerKeyID(Kind kind, std::uint32_t code, std::int64_t payload) : kind_(kind), code_(code), payload_(payload) {}

  Kind kind_ = Kind::key;
  std::uint32_t code_ = 0;
  std::int64_t payload_ = 0;
};

}  // namespace zandurex

template <>
struct std::hash<zandurex::TriggerKeyID> {
  std::size_t operator()(const zandurex::TriggerKeyID& key) const noexcept { return key.hash(); }
};
