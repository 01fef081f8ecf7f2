#include "layout_fix/typo/TypoChannel.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoCandidates.h"

namespace kolvi::layout_fix::typo_channel {

namespace {

using typo_candidates::position_at;

bool known(std::uint16_t p) { return p != geometry::kNoPosition; }
int row(std::uint16_t p) { return (p >> 4) & 0xFF; }
int column(std::uint16_t p) { return p & 0xF; }

// The typed position of a neighbour of an extra letter, when it counts as a
// reference.
std::optional<std::uint16_t> neighbour_reference(std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                                                 std::size_t at) {
  if (at >= typed.size() || !text::is_letter(typed[at]) || typed[at] == U'\u02BC') return std::nullopt;
  if (at >= positions.size()) return std::nullopt;
  return positions[at];
}

Classification substitution(const std::vector<std::uint16_t>& positions, std::u32string_view candidate, const Layout& layout, std::size_t i) {
  const auto p = position_at(positions, i);
  const auto q = typo_candidates::code_of(layout, candidate[i]);
  Classification result{EditClass::Far, q, std::nullopt};
  if (!known(p) || !q) return result;
  if (known(*q) && row(p) == row(*q) && std::abs(column(p) - column(*q)) == 1) {
    result.edit = EditClass::RowNeighbour;
  } else if (geometry::adjacent(p, *q)) {
    result.edit = EditClass::Vertical;
  } else if (known(*q) && row(p) == row(*q) && column(*q) != 0) {
    const int c = column(*q);
    const int mirror = c > 11 ? 1 : std::max(11 - c, 1);
    if (column(p) == mirror) result.edit = EditClass::Mirror;
  }
  return result;
}

Classification same_length(std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                           std::u32string_view candidate, const Layout& layout) {
  std::vector<std::size_t> diffs;
  for (std::size_t i = 0; i < typed.size() && diffs.size() < 3; ++i) {
    if (typed[i] != candidate[i]) diffs.push_back(i);
  }
  if (diffs.size() == 1) {
    const std::size_t i = diffs[0];
    if (text::is_letter(typed[i]) && text::is_letter(candidate[i])) {
      return substitution(positions, candidate, layout, i);
    }
    return {};
  }
  if (diffs.size() != 2) return {};
  const std::size_t i = diffs[0], j = diffs[1];
  if (j - i > 2 || typed[i] != candidate[j] || typed[j] != candidate[i] || !text::is_letter(typed[i]) ||
      !text::is_letter(typed[j])) {
    return {};
  }
  if (j - i == 2) return {EditClass::SwapThroughOne, std::nullopt, std::nullopt};
  const auto p = position_at(positions, i), q = position_at(positions, j);
  const bool cross = known(p) && known(q) && column(p) != 0 && column(q) != 0 && ((column(p) < 6) != (column(q) < 6));
  return {cross ? EditClass::SwapCrossHand : EditClass::SwapSameHand, std::nullopt, std::nullopt};
}

}  // namespace

std::string_view name(EditClass value) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "RowNeighbour", "Vertical",     "Mirror",      "Far",           "Omission",     "OmissionDoubled",
      "InsertNeighbour", "InsertRepeat", "InsertOther", "SwapCrossHand", "SwapSameHand", "SwapThroughOne"};
  return kNames[static_cast<std::size_t>(value)];
}

Classification classify_edit(std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                             std::u32string_view candidate, const Layout& layout) {
  if (typed.size() == candidate.size()) return same_length(typed, positions, candidate, layout);
  const bool typed_longer = typed.size() == candidate.size() + 1;
  if (!typed_longer && candidate.size() != typed.size() + 1) return {};
  const auto longer = typed_longer ? typed : candidate;
  const auto shorter = typed_longer ? candidate : typed;
  std::size_t j = 0;
  while (j < shorter.size() && longer[j] == shorter[j]) ++j;
  if (longer.substr(j + 1) != shorter.substr(j) || !text::is_letter(longer[j])) return {};
  const bool repeats = (j > 0 && longer[j - 1] == longer[j]) || (j + 1 < longer.size() && longer[j + 1] == longer[j]);
  if (repeats) return {typed_longer ? EditClass::InsertRepeat : EditClass::OmissionDoubled, std::nullopt, std::nullopt};
  if (!typed_longer) return {EditClass::Omission, std::nullopt, std::nullopt};
  const auto before = j > 0 ? neighbour_reference(typed, positions, j - 1) : std::nullopt;
  const auto after = neighbour_reference(typed, positions, j + 1);
  const auto own = position_at(positions, j);
  if ((before && geometry::adjacent(*before, own)) || (after && geometry::adjacent(*after, own))) {
    return {EditClass::InsertNeighbour, std::nullopt, std::nullopt};
  }
  return {EditClass::InsertOther, before, after};
}

float other_key_divisor(const Layout& layout, const Classification& references) {
  const auto adjoins = [&](std::uint16_t p) {
    if (references.first && geometry::adjacent(p, *references.first)) return true;
    return references.second && geometry::adjacent(p, *references.second);
  };
  std::size_t adjacent_keys = 0;
  for (const auto& [key, printed] : layout.chars) {
    if (key.shift || key.caps || !text::is_letter(printed) || text::is_apostrophe(printed)) continue;
    if (!typo_candidates::fits_language(printed, layout.language)) continue;
    const auto p = layout.position_of(key.code);
    if (known(p) && adjoins(p)) ++adjacent_keys;
  }
  std::size_t letters = 0;
  for (const auto& [letter, position] : typo_candidates::alphabet(layout)) {
    if (!text::is_apostrophe(letter)) ++letters;
  }
  if (adjacent_keys >= letters) return 1.0F;
  const float divisor = static_cast<float>(letters - adjacent_keys);
  return divisor < 2.0F ? 1.0F : divisor;
}

}  // namespace kolvi::layout_fix::typo_channel

namespace kolvi::layout_fix::typo_cost {

namespace {

// Every plain key's character at the position of its lowest-coded key.
std::map<char32_t, std::uint16_t> character_map(const Layout& layout) {
  std::map<char32_t, std::uint16_t> map;
  for (const auto& [key, printed] : layout.chars) {
    if (key.shift || key.caps) continue;
    map.emplace(printed, layout.position_of(key.code));
  }
  return map;
}

}  // namespace

float cost(std::u32string_view typed, std::u32string_view candidate, const Layout& layout) {
  if (typed.size() == candidate.size()) {
    std::vector<std::size_t> diffs;
    for (std::size_t i = 0; i < typed.size() && diffs.size() < 3; ++i) {
      if (typed[i] != candidate[i]) diffs.push_back(i);
    }
    if (diffs.size() == 2) {
      const std::size_t i = diffs[0], j = diffs[1];
      if (j - i <= 2 && typed[i] == candidate[j] && typed[j] == candidate[i] && text::is_letter(typed[i]) &&
          text::is_letter(typed[j])) {
        return 0.5F;
      }
    }
  }
  const auto map = character_map(layout);
  const auto near = [&](char32_t a, char32_t b) {
    const auto pa = map.find(a), pb = map.find(b);
    return pa != map.end() && pb != map.end() && geometry::adjacent(pa->second, pb->second);
  };
  const std::size_t rows = candidate.size() + 1, cols = typed.size() + 1;
  std::vector<float> d(rows * cols, 0.0F);
  const auto at = [&](std::size_t r, std::size_t c) -> float& { return d[r * cols + c]; };
  for (std::size_t r = 1; r < rows; ++r) at(r, 0) = 0.75F * static_cast<float>(r);
  for (std::size_t c = 1; c < cols; ++c) at(0, c) = 1.0F * static_cast<float>(c);
  for (std::size_t r = 1; r < rows; ++r) {
    for (std::size_t c = 1; c < cols; ++c) {
      const char32_t x = candidate[r - 1], y = typed[c - 1];
      float best = at(r - 1, c - 1) + (x == y ? 0.0F : near(x, y) ? 0.5F : 1.0F);
      best = std::min(best, at(r - 1, c) + 0.75F);
      float extra = near(x, y) ? 0.5F : 1.0F;
      if (c >= 2 && (typed[c - 2] == y || near(typed[c - 2], y))) extra = 0.5F;
      best = std::min(best, at(r, c - 1) + extra);
      if (r >= 2 && c >= 2 && x == typed[c - 2] && candidate[r - 2] == y) best = std::min(best, at(r - 2, c - 2) + 0.5F);
      if (r >= 3 && c >= 3) {
        const char32_t b3 = candidate[r - 3], b2 = candidate[r - 2];
        const std::u32string_view t = typed.substr(c - 3, 3);
        const std::u32string moved_a{b2, x, b3}, moved_b{x, b3, b2}, same{b3, b2, x};
        if ((t == moved_a || t == moved_b) && t != same) best = std::min(best, at(r - 3, c - 3) + 0.5F);
      }
      at(r, c) = best;
    }
  }
  return at(rows - 1, cols - 1);
}

}  // namespace kolvi::layout_fix::typo_cost
