#pragma once
// Key positions on a staggered keyboard: rows of letter keys counted from the
// top letter row, columns from the leftmost letter key; each lower row sits
// half a key to the right of the row above.
#include <cstdint>
#include <map>
#include <optional>

#include "json/Json.h"

namespace kolvi::layout_fix::geometry {

struct Position {
  std::uint8_t row = 0;
  std::uint8_t column = 0;
};

using PositionTable = std::map<std::uint16_t, Position>;

// Packed position code: row × 16 + column; kNoPosition when unknown.
inline constexpr std::uint16_t kNoPosition = 0xFFFF;
inline std::uint16_t packed(Position p) { return static_cast<std::uint16_t>(p.row * 16 + p.column); }

// The position of a letter-area key on the standard keyboard (macOS key codes).
std::optional<Position> builtin_position(std::uint16_t code);

// The request's "keyPositions" object: member names are key codes, values
// "row,column"; members that do not parse are skipped. A missing or non-object
// value gives an empty table.
PositionTable positions_from(const Json* key_positions);

bool adjacent(std::uint16_t p, std::uint16_t q);

}  // namespace kolvi::layout_fix::geometry
