#include "keys/Modifiers.h"

#include <array>

namespace kolvi::keys {

namespace {

constexpr std::array<std::string_view, 5> kComboNames = {"command", "option", "control", "shift", "function"};
constexpr std::array<std::string_view, 9> kSideNames = {"leftShift",  "rightShift",  "leftCommand",
                                                        "rightCommand", "leftOption", "rightOption",
                                                        "leftControl", "rightControl", "fn"};
constexpr std::array<std::string_view, 4> kGroupNames = {"shift", "command", "option", "control"};
constexpr std::array<std::int64_t, 5> kComboMasks = {1, 2, 4, 8, 16};
constexpr std::array<std::int64_t, 4> kGroupMasks = {8, 1, 2, 4};

template <class Enum>
constexpr std::size_t index(Enum value) {
  return static_cast<std::size_t>(value);
}

template <class Enum, std::size_t N>
std::optional<Enum> named(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view name(ComboModifier modifier) { return kComboNames[index(modifier)]; }
std::string_view name(ModifierSide side) { return kSideNames[index(side)]; }
std::string_view name(ModifierGroup group) { return kGroupNames[index(group)]; }

std::optional<ComboModifier> combo_modifier_named(std::string_view text) {
  return named<ComboModifier>(kComboNames, text);
}
std::optional<ModifierSide> side_named(std::string_view text) { return named<ModifierSide>(kSideNames, text); }
std::optional<ModifierGroup> group_named(std::string_view text) { return named<ModifierGroup>(kGroupNames, text); }

std::int64_t mask(ComboModifier modifier) { return kComboMasks[index(modifier)]; }
std::int64_t mask(ModifierGroup group) { return kGroupMasks[index(group)]; }

std::optional<ModifierGroup> group_of(ModifierSide side) {
  if (side == ModifierSide::Fn) return std::nullopt;
  // Sides come in left/right pairs in group order shift, command, option, control.
  return static_cast<ModifierGroup>(index(side) / 2);
}

std::int64_t mask(ModifierSide side) {
  const auto group = group_of(side);
  return group ? mask(*group) : mask(ComboModifier::Function);
}

std::vector<ComboModifier> from_mask(std::int64_t bits) {
  std::vector<ComboModifier> modifiers;
  for (std::size_t i = 0; i < kComboMasks.size(); ++i) {
    if ((bits & kComboMasks[i]) != 0) modifiers.push_back(static_cast<ComboModifier>(i));
  }
  return modifiers;
}

}  // namespace kolvi::keys
