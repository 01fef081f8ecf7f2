#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zandurex {

// One keyboard layout as the core sees it: what each key types. Table keys
// are the macOS virtual key code in decimal followed by "" (alone), "s"
// (Shift), "c" (Caps Lock) or "sc" (both); values are NFC text, possibly
// empty. A key that types nothing alone, with Shift or with Caps Lock is
// absent; a present key has all four entries.
struct LayoutFixLayout {
  std::string id;
  std::string language;  // first language code, "en" when the system gives none
  bool asciiCapable = false;
  std::optional<std::int64_t> keyboardType;
  std::map<std::string, std::string> table;

  friend bool operator==(const LayoutFixLayout&, const LayoutFixLayout&) = default;
};

// Members under their field names; "keyboardType" is written only when
// present and may be absent (or null) on reading. Reading throws when "id",
// "language", "asciiCapable" or "table" is missing or of another type.
void to_json(nlohmann::json& json, const LayoutFixLayout& layout);
void to_json(nlohmann::ordered_json& json, const LayoutFixLayout& layout);
void from_json(const nlohmann::json& json, LayoutFixLayout& layout);

}  // namespace zandurex
