#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "localization/StringTable.h"

namespace zandurex::test {

// The texts of one language as shipped in resources/strings; none when the
// file is missing or does not parse.
inline std::optional<StringTable::Texts> shippedTable(std::string_view code) {
  const auto path = std::filesystem::path(ZANDUREX_SOURCE_DIR) / "resources" / "strings" / (std::string(code) + ".txt");
  std::ifstream input(path, std::ios::binary);
  if (!input) return std::nullopt;
  std::ostringstream text;
  text << input.rdbuf();
  return StringTable::parse(text.str());
}

}  // namespace zandurex::test
