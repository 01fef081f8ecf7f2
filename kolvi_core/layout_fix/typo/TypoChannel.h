#pragma once
// How a slip happens on a physical keyboard: the kind of slip that turns the
// meant word into the typed one, and a keyboard-aware edit cost.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::typo_channel {

enum class EditClass : std::uint8_t {
  RowNeighbour,
  Vertical,
  Mirror,
  Far,
  Omission,
  OmissionDoubled,
  InsertNeighbour,
  InsertRepeat,
  InsertOther,
  SwapCrossHand,
  SwapSameHand,
  SwapThroughOne,
};

std::string_view name(EditClass value);

struct Classification {
  EditClass edit = EditClass::Far;
  std::optional<std::uint16_t> first, second;  // reference keys of the slip
};

Classification classify_edit(std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                             std::u32string_view candidate, const Layout& layout);
// Letters a wrong key could have produced, less the keys next to the
// reference; at least 1.
float other_key_divisor(const Layout& layout, const Classification& references);

}  // namespace kolvi::layout_fix::typo_channel

namespace kolvi::layout_fix::typo_cost {

// 0 for equal words, larger for less likely slips.
float cost(std::u32string_view typed, std::u32string_view candidate, const Layout& layout);

}  // namespace kolvi::layout_fix::typo_cost
