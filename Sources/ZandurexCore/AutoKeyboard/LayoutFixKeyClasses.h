#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace zandurex {

// What the core derives from a set of layouts and the user's language pairs:
// which keys end a word, which are letters in one layout and punctuation in
// another, and the word-history limit. Key names are those of
// LayoutFixLayout::table. Default-constructed classes are the empty fallback.
struct LayoutFixKeyClasses {
  std::set<std::string> boundary;
  std::set<std::string> ambiguous;
  std::map<std::string, std::set<std::string>> typoLayouts;  // layout id → its word-ending keys
  std::vector<std::string> typoLanguages;
  std::int64_t historyLimit = 0;  // never negative

  friend bool operator==(const LayoutFixKeyClasses&, const LayoutFixKeyClasses&) = default;
};

// The core's answer to kolvi_layout_fix_key_classes. "boundary" and
// "ambiguous" are required, as is "boundary" inside each "typoLayouts" entry;
// the rest may be absent. Decoding throws when a required member is missing.
struct LayoutFixKeyClassesAnswer {
  std::vector<std::string> boundary;
  std::vector<std::string> ambiguous;
  std::int64_t historyLimit = 0;
  std::map<std::string, std::vector<std::string>> typoLayouts;
  std::vector<std::string> typoLanguages;

  // Lists become sets (duplicates collapse); a negative limit becomes 0.
  LayoutFixKeyClasses classes() const;
};

void from_json(const nlohmann::json& json, LayoutFixKeyClassesAnswer& answer);

}  // namespace zandurex
