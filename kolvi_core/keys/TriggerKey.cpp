#include "keys/TriggerKey.h"

#include <algorithm>
#include <array>
#include <limits>

#include "json/Fields.h"
#include "keys/KeyCodes.h"

namespace kolvi::keys {

namespace {

constexpr std::array<std::string_view, 3> kGestureNames = {"hold", "tap", "tapHold"};

template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::optional<std::uint32_t> read_key_code(const Json& json) {
  const auto code = json::strict_optional<std::int64_t>(json, "keyCode");
  if (!code.has_value() || code.value < 0 || code.value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(code.value);
}

// A list of names, sorted in enumerator order without repeats; nothing when
// the member is no array or holds an unknown name.
template <class Enum, class Named>
std::optional<std::vector<Enum>> read_set(const Json& json, std::string_view key, Named named) {
  const Json* list = json::member(json, key);
  if (list == nullptr || !list->is_array()) return std::nullopt;
  std::vector<Enum> values;
  for (const auto& element : *list) {
    if (!element.is_string()) return std::nullopt;
    const auto value = named(element.get_ref<const std::string&>());
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

template <class Enum>
Json names(const std::vector<Enum>& values) {
  Json list = Json::array();
  for (const auto value : values) list.push_back(name(value));
  return list;
}

template <class Enum>
std::int64_t union_mask(const std::vector<Enum>& values) {
  std::int64_t bits = 0;
  for (const auto value : values) bits |= mask(value);
  return bits;
}

std::optional<TriggerKey> read_sided_set(const Json& json) {
  const auto sides = read_set<ModifierSide>(json, "sides", side_named);
  if (!sides || sides->size() < 2) return std::nullopt;
  for (std::size_t i = 1; i < sides->size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (mask((*sides)[i]) == mask((*sides)[j])) return std::nullopt;
    }
  }
  return TriggerKey{SidedModifierSet{*sides}};
}

}  // namespace

std::string_view name(Gesture gesture) { return kGestureNames[static_cast<std::size_t>(gesture)]; }

std::optional<Gesture> gesture_named(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  for (std::size_t i = 0; i < kGestureNames.size(); ++i) {
    if (kGestureNames[i] == text) return static_cast<Gesture>(i);
  }
  return std::nullopt;
}

std::optional<TriggerKey> TriggerKey::read(const Json& json) {
  const Json* kindMember = json::member(json, "kind");
  if (kindMember == nullptr || !kindMember->is_string()) return std::nullopt;
  const auto& kind = kindMember->get_ref<const std::string&>();

  if (kind == "combo") {
    const auto code = read_key_code(json);
    const auto modifiers = read_set<ComboModifier>(json, "modifiers", combo_modifier_named);
    if (!code || !modifiers) return std::nullopt;
    if (modifiers->empty()) return TriggerKey{BareKey{*code}};
    return TriggerKey{ComboKey{*code, *modifiers}};
  }
  if (kind == "key") {
    const auto code = read_key_code(json);
    if (!code) return std::nullopt;
    return TriggerKey{BareKey{*code}};
  }
  if (kind == "modifier") {
    const Json* side = json::member(json, "side");
    const auto value = side != nullptr && side->is_string() ? side_named(side->get_ref<const std::string&>()) : std::nullopt;
    if (!value) return std::nullopt;
    return TriggerKey{SideModifier{*value}};
  }
  if (kind == "modifierAnySide") {
    const Json* group = json::member(json, "group");
    const auto value = group != nullptr && group->is_string() ? group_named(group->get_ref<const std::string&>()) : std::nullopt;
    if (!value) return std::nullopt;
    return TriggerKey{AnySideModifier{*value}};
  }
  if (kind == "modifierSet") {
    const auto modifiers = read_set<ComboModifier>(json, "modifiers", combo_modifier_named);
    if (!modifiers || modifiers->size() < 2) return std::nullopt;
    return TriggerKey{ModifierSet{*modifiers}};
  }
  if (kind == "modifierSetSided") return read_sided_set(json);
  return std::nullopt;
}

std::optional<TriggerKey> TriggerKey::from_legacy(const KeyCombo& combo) {
  const auto modifiers = from_mask(combo.modifiers);
  if (combo.keyCode) {
    if (*combo.keyCode < 0 || *combo.keyCode > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    const auto code = static_cast<std::uint32_t>(*combo.keyCode);
    // Function keys arrive with the fn flag set; it is not part of the trigger.
    const bool onlyFnOnFunctionKey =
        modifiers == std::vector{ComboModifier::Function} && is_function_key(code);
    if (modifiers.empty() || onlyFnOnFunctionKey) return TriggerKey{BareKey{code}};
    return TriggerKey{ComboKey{code, modifiers}};
  }
  if (modifiers.empty()) return std::nullopt;
  if (modifiers.size() > 1) return TriggerKey{ModifierSet{modifiers}};
  switch (modifiers.front()) {
    case ComboModifier::Command: return TriggerKey{AnySideModifier{ModifierGroup::Command}};
    case ComboModifier::Option: return TriggerKey{AnySideModifier{ModifierGroup::Option}};
    case ComboModifier::Control: return TriggerKey{AnySideModifier{ModifierGroup::Control}};
    case ComboModifier::Shift: return TriggerKey{AnySideModifier{ModifierGroup::Shift}};
    case ComboModifier::Function: break;
  }
  return TriggerKey{SideModifier{ModifierSide::Fn}};
}

std::optional<KeyCombo> TriggerKey::to_legacy() const {
  return std::visit(
      Overloaded{
          [](const ComboKey& k) -> std::optional<KeyCombo> { return KeyCombo{k.keyCode, union_mask(k.modifiers)}; },
          [](const BareKey& k) -> std::optional<KeyCombo> {
            if (!is_bare_trigger_key(k.keyCode)) return std::nullopt;
            return KeyCombo{k.keyCode, 0};
          },
          [](const SideModifier& k) -> std::optional<KeyCombo> {
            if (k.side != ModifierSide::Fn) return std::nullopt;
            return KeyCombo{std::nullopt, mask(ComboModifier::Function)};
          },
          [](const AnySideModifier& k) -> std::optional<KeyCombo> { return KeyCombo{std::nullopt, mask(k.group)}; },
          [](const ModifierSet& k) -> std::optional<KeyCombo> {
            return KeyCombo{std::nullopt, union_mask(k.modifiers)};
          },
          [](const SidedModifierSet& k) -> std::optional<KeyCombo> {
            std::int64_t bits = 0;
            for (const auto side : k.sides) {
              if ((bits & mask(side)) != 0) return std::nullopt;
              bits |= mask(side);
            }
            return KeyCombo{std::nullopt, bits};
          },
      },
      value);
}

Json TriggerKey::to_json() const {
  return std::visit(
      Overloaded{
          [](const ComboKey& k) {
            return Json{{"kind", "combo"}, {"keyCode", static_cast<std::int64_t>(k.keyCode)}, {"modifiers", names(k.modifiers)}};
          },
          [](const BareKey& k) { return Json{{"kind", "key"}, {"keyCode", static_cast<std::int64_t>(k.keyCode)}}; },
          [](const SideModifier& k) { return Json{{"kind", "modifier"}, {"side", name(k.side)}}; },
          [](const AnySideModifier& k) { return Json{{"kind", "modifierAnySide"}, {"group", name(k.group)}}; },
          [](const ModifierSet& k) { return Json{{"kind", "modifierSet"}, {"modifiers", names(k.modifiers)}}; },
          [](const SidedModifierSet& k) { return Json{{"kind", "modifierSetSided"}, {"sides", names(k.sides)}}; },
      },
      value);
}

std::int64_t TriggerKey::modifier_mask() const {
  return std::visit(Overloaded{
                        [](const ComboKey& k) { return union_mask(k.modifiers); },
                        [](const BareKey&) { return std::int64_t{0}; },
                        [](const SideModifier& k) { return mask(k.side); },
                        [](const AnySideModifier& k) { return mask(k.group); },
                        [](const ModifierSet& k) { return union_mask(k.modifiers); },
                        [](const SidedModifierSet& k) { return union_mask(k.sides); },
                    },
                    value);
}

bool TriggerKey::is_modifier_set() const { return as<ModifierSet>() != nullptr || as<SidedModifierSet>() != nullptr; }

bool same_key(const TriggerKey& a, const TriggerKey& b) {
  if (a == b) return true;
  const auto sideAgainstGroup = [](const TriggerKey& x, const TriggerKey& y) {
    const auto* side = x.as<SideModifier>();
    const auto* group = y.as<AnySideModifier>();
    return side != nullptr && group != nullptr && group_of(side->side) == group->group;
  };
  return sideAgainstGroup(a, b) || sideAgainstGroup(b, a);
}

bool is_forbidden_bare_key(const TriggerKey& key) {
  const auto* bare = key.as<BareKey>();
  return bare != nullptr && !is_bare_trigger_key(bare->keyCode);
}

}  // namespace kolvi::keys
