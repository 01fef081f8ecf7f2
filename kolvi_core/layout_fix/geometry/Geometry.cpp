#include "layout_fix/geometry/Geometry.h"

#include <array>
#include <string_view>

#include "layout_fix/keys/Key.h"

namespace kolvi::layout_fix::geometry {

namespace {

constexpr std::array<std::uint16_t, 12> kRow1 = {12, 13, 14, 15, 17, 16, 32, 34, 31, 35, 33, 30};
constexpr std::array<std::uint16_t, 12> kRow2 = {0, 1, 2, 3, 5, 4, 38, 40, 37, 41, 39, 42};
constexpr std::array<std::uint16_t, 10> kRow3 = {6, 7, 8, 9, 11, 45, 46, 43, 47, 44};

template <std::size_t N>
std::optional<Position> find_in(const std::array<std::uint16_t, N>& row, std::uint8_t number, std::uint16_t code) {
  for (std::size_t i = 0; i < N; ++i) {
    if (row[i] == code) return Position{number, static_cast<std::uint8_t>(i + 1)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Position> builtin_position(std::uint16_t code) {
  if (auto p = find_in(kRow1, 1, code)) return p;
  if (auto p = find_in(kRow2, 2, code)) return p;
  return find_in(kRow3, 3, code);
}

PositionTable positions_from(const Json* key_positions) {
  PositionTable table;
  if (key_positions == nullptr || !key_positions->is_object()) return table;
  for (const auto& [name, value] : key_positions->items()) {
    if (!value.is_string()) continue;
    const auto code = parse_unsigned(name, 65535, true);
    const std::string_view text = value.get_ref<const std::string&>();
    const auto comma = text.find(',');
    if (!code || comma == std::string_view::npos) continue;
    const auto row = parse_unsigned(text.substr(0, comma), 255, true);
    const auto column = parse_unsigned(text.substr(comma + 1), 255, true);
    if (!row || !column) continue;
    table[static_cast<std::uint16_t>(*code)] = {static_cast<std::uint8_t>(*row), static_cast<std::uint8_t>(*column)};
  }
  return table;
}

bool adjacent(std::uint16_t p, std::uint16_t q) {
  if (p == kNoPosition || q == kNoPosition) return false;
  const int prow = (p >> 4) & 0xFF, pcol = p & 0xF;
  const int qrow = (q >> 4) & 0xFF, qcol = q & 0xF;
  if (prow == qrow) return pcol - qcol == 1 || qcol - pcol == 1;
  if (prow + 1 == qrow) return pcol == qcol || pcol == qcol + 1;  // p is the upper key
  if (qrow + 1 == prow) return qcol == pcol || qcol == pcol + 1;
  return false;
}

}  // namespace kolvi::layout_fix::geometry
