#include "hotkey_bindings/KeyOverlap.h"

#include <algorithm>

namespace kolvi::hotkey_bindings {

namespace {

using keys::Gesture;
using keys::TriggerKey;

// Every modifier of `part` is also in `whole`.
bool within(std::int64_t part, std::int64_t whole) { return (part & ~whole) == 0; }

// Masks that share a modifier and of which one holds the other.
bool nested(std::int64_t a, std::int64_t b) { return (a & b) != 0 && (within(a, b) || within(b, a)); }

bool is_single_modifier(const TriggerKey& key) {
  return key.as<keys::SideModifier>() != nullptr || key.as<keys::AnySideModifier>() != nullptr;
}

bool plain_set_overlaps(std::int64_t setMask, Gesture setGesture, const BoundKey& other,
                        std::optional<Gesture> otherGesture) {
  const auto* key = std::get_if<TriggerKey>(&other);
  if (key == nullptr) return false;
  const auto otherMask = key->modifier_mask();
  if (key->as<keys::ComboKey>() != nullptr) return setGesture == Gesture::Hold && within(setMask, otherMask);
  if (key->as<keys::ModifierSet>() != nullptr) return setMask != otherMask && nested(setMask, otherMask);
  // A tap on one modifier is over before the set is complete.
  if (is_single_modifier(*key)) return within(otherMask, setMask) && otherGesture != Gesture::Tap;
  return false;
}

bool sided_set_overlaps(const keys::SidedModifierSet& set, Gesture setGesture, const BoundKey& other) {
  const auto setMask = TriggerKey{set}.modifier_mask();
  if (const auto* raw = std::get_if<keys::KeyCombo>(&other)) {
    if (raw->keyCode) return setGesture == Gesture::Hold && within(setMask, raw->modifiers);
    return nested(setMask, raw->modifiers);
  }
  const auto& key = std::get<TriggerKey>(other);
  if (key.as<keys::ComboKey>() != nullptr) return setGesture == Gesture::Hold && within(setMask, key.modifier_mask());
  if (key.as<keys::ModifierSet>() != nullptr) return nested(setMask, key.modifier_mask());
  if (key.as<keys::AnySideModifier>() != nullptr) return within(key.modifier_mask(), setMask);
  if (const auto* side = key.as<keys::SideModifier>()) {
    return std::find(set.sides.begin(), set.sides.end(), side->side) != set.sides.end();
  }
  if (const auto* sided = key.as<keys::SidedModifierSet>()) {
    // Both lists are sorted, as reading normalised them.
    return set.sides != sided->sides &&
           (std::includes(set.sides.begin(), set.sides.end(), sided->sides.begin(), sided->sides.end()) ||
            std::includes(sided->sides.begin(), sided->sides.end(), set.sides.begin(), set.sides.end()));
  }
  return false;
}

}  // namespace

bool keys_match(const BoundKey& a, const BoundKey& b) {
  const auto* rawA = std::get_if<keys::KeyCombo>(&a);
  const auto* rawB = std::get_if<keys::KeyCombo>(&b);
  if (rawA != nullptr || rawB != nullptr) return rawA != nullptr && rawB != nullptr && *rawA == *rawB;
  return keys::same_key(std::get<TriggerKey>(a), std::get<TriggerKey>(b));
}

bool overlaps(const TriggerKey& set, Gesture setGesture, const BoundKey& other, std::optional<Gesture> otherGesture) {
  if (set.as<keys::ModifierSet>() != nullptr) {
    return plain_set_overlaps(set.modifier_mask(), setGesture, other, otherGesture);
  }
  if (const auto* sided = set.as<keys::SidedModifierSet>()) return sided_set_overlaps(*sided, setGesture, other);
  return false;
}

}  // namespace kolvi::hotkey_bindings
