#pragma once
// Modifier vocabulary shared by key combinations and trigger keys. Mask bits
// are those of the stored combination mask: 1 command, 2 option, 4 control,
// 8 shift, 16 function. Enumerator order is the sort order of normalised lists.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kolvi::keys {

enum class ComboModifier { Command, Option, Control, Shift, Function };
enum class ModifierSide {
  LeftShift, RightShift, LeftCommand, RightCommand, LeftOption, RightOption, LeftControl, RightControl, Fn
};
enum class ModifierGroup { Shift, Command, Option, Control };

std::string_view name(ComboModifier modifier);
std::string_view name(ModifierSide side);
std::string_view name(ModifierGroup group);

std::optional<ComboModifier> combo_modifier_named(std::string_view text);
std::optional<ModifierSide> side_named(std::string_view text);
std::optional<ModifierGroup> group_named(std::string_view text);

std::int64_t mask(ComboModifier modifier);
std::int64_t mask(ModifierGroup group);
// The side's group bit; "fn" carries 16 of its own.
std::int64_t mask(ModifierSide side);
// Nothing for "fn", which belongs to no group.
std::optional<ModifierGroup> group_of(ModifierSide side);

// The modifiers whose bits are set, in enumerator order; other bits are ignored.
std::vector<ComboModifier> from_mask(std::int64_t mask);

}  // namespace kolvi::keys
