#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "bridge/JSONRecord.h"

namespace zandurex {

// The bug-hunter summary the menu shows. Filled by the bug-hunt client; until
// it exists the menu is built without one.
struct HuntMenuState {
  std::int64_t points = 0;
  std::int64_t threshold = 0;
  std::uint64_t unread = 0;
  bool signedIn = false;
  friend bool operator==(const HuntMenuState&, const HuntMenuState&) = default;
};
ZANDUREX_JSON_RECORD(HuntMenuState, points, threshold, unread, signedIn)

// A localisation key and the arguments its text is formatted with.
struct HuntLabel {
  std::string key;
  nlohmann::json args = nlohmann::json::object();
  friend bool operator==(const HuntLabel&, const HuntLabel&) = default;
};

}  // namespace zandurex
