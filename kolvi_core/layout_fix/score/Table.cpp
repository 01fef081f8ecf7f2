#include "layout_fix/score/Table.h"

#include <array>

#include "json/Json.h"
#include "json/Reader.h"
#include "layout_fix/data/EmbeddedData.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::score {

std::optional<Table> Table::parse(std::string_view blob) {
  if (blob.size() <= 5 || !blob.starts_with("KTRI1")) return std::nullopt;
  const std::size_t n = static_cast<unsigned char>(blob[5]);
  std::size_t at = 6;
  Table table;
  for (std::size_t i = 0; i < n; ++i) {
    const auto end = blob.find('\0', at);
    if (end == std::string_view::npos || end == at) return std::nullopt;
    const auto letter = blob.substr(at, end - at);
    if (!json::is_valid_utf8(letter)) return std::nullopt;
    table.letters_.push_back(text::utf32(letter).front());
    at = end + 1;
  }
  const std::size_t side = n + 2;
  if (blob.size() - at != side * side * side) return std::nullopt;
  table.scores_ = blob.substr(at);
  return table;
}

std::optional<std::size_t> Table::index(char32_t c, bool fold_yo) const {
  if (text::is_apostrophe(c)) return letters_.size() + 1;
  const auto lowered = text::lower(std::u32string_view(&c, 1));
  if (lowered.size() != 1) return std::nullopt;
  char32_t letter = lowered.front();
  if (fold_yo && letter == U'ё') letter = U'е';
  const auto found = letters_.find(letter);
  if (found == std::u32string::npos) return std::nullopt;
  return found;
}

std::optional<std::vector<std::uint8_t>> Table::costs(std::u32string_view word, bool fold_yo) const {
  const std::size_t n = letters_.size(), side = n + 2;
  std::vector<std::size_t> symbols{n};
  symbols.reserve(word.size() + 2);
  for (const char32_t c : word) {
    const auto symbol = index(c, fold_yo);
    if (!symbol) return std::nullopt;
    symbols.push_back(*symbol);
  }
  symbols.push_back(n);
  std::vector<std::uint8_t> out;
  out.reserve(word.size());
  for (std::size_t k = 0; k + 2 < symbols.size(); ++k) {
    const std::size_t offset = (symbols[k] * side + symbols[k + 1]) * side + symbols[k + 2];
    out.push_back(static_cast<std::uint8_t>(scores_[offset]));
  }
  return out;
}

std::uint8_t Table::cell(std::size_t a, std::size_t b, std::size_t c) const {
  const std::size_t side = letters_.size() + 2;
  return static_cast<std::uint8_t>(scores_[(a * side + b) * side + c]);
}

const Table& table(Language language) {
  static const auto tables = [] {
    std::array<std::optional<Table>, 7> built;
    for (const Language each : kLanguages) built[index(each)] = Table::parse(data::trigram_table(each));
    return built;
  }();
  const auto& built = tables[index(language)];
  if (!built) throw RequestRefused{};
  return *built;
}

}  // namespace kolvi::layout_fix::score
