#pragma once
// The key of a dictation trigger or an action binding: a bare key, a key with
// modifiers, one modifier key (one side or either side) or a set of modifiers.
// Values made by read() and from_legacy() are normalised (lists sorted and
// without repeats), so plain equality compares them as sets.
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "json/Json.h"
#include "keys/KeyCombo.h"
#include "keys/Modifiers.h"

namespace kolvi::keys {

enum class Gesture { Hold, Tap, TapHold };

std::string_view name(Gesture gesture);
std::optional<Gesture> gesture_named(const Json& value);

struct ComboKey {
  std::uint32_t keyCode = 0;
  std::vector<ComboModifier> modifiers;
  bool operator==(const ComboKey&) const = default;
};
struct BareKey {
  std::uint32_t keyCode = 0;
  bool operator==(const BareKey&) const = default;
};
struct SideModifier {
  ModifierSide side{};
  bool operator==(const SideModifier&) const = default;
};
struct AnySideModifier {
  ModifierGroup group{};
  bool operator==(const AnySideModifier&) const = default;
};
struct ModifierSet {
  std::vector<ComboModifier> modifiers;
  bool operator==(const ModifierSet&) const = default;
};
struct SidedModifierSet {
  std::vector<ModifierSide> sides;
  bool operator==(const SidedModifierSet&) const = default;
};

struct TriggerKey {
  std::variant<ComboKey, BareKey, SideModifier, AnySideModifier, ModifierSet, SidedModifierSet> value;

  // Reads and normalises {"kind": …} with the members of its kind; nothing for
  // an unknown kind, a missing or misspelt member, or a set that normalises to
  // fewer than two members (or to two sides of one modifier).
  static std::optional<TriggerKey> read(const Json& json);
  // The trigger key a stored combination stands for.
  static std::optional<TriggerKey> from_legacy(const KeyCombo& combo);
  // The combination the key is written back as, when it has one.
  std::optional<KeyCombo> to_legacy() const;
  Json to_json() const;

  // The union of its modifier bits (a side counts as its modifier's bit).
  std::int64_t modifier_mask() const;
  bool is_modifier_set() const;

  template <class Alternative>
  const Alternative* as() const {
    return std::get_if<Alternative>(&value);
  }

  bool operator==(const TriggerKey&) const = default;
};

// Equal keys, or one side of a modifier against that modifier on either side.
bool same_key(const TriggerKey& a, const TriggerKey& b);

// A bare key outside the bare-trigger list.
bool is_forbidden_bare_key(const TriggerKey& key);

}  // namespace kolvi::keys
