#pragma once
// The bug-hunt part of the status menu: its rows and the labels of its
// report rows, built from the user's standing that the application sends.
#include <cstdint>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::menu::hunt_group {

struct Summary {
  std::int64_t points = 0;
  std::int64_t threshold = 100;  // already replaced when not positive
  std::uint64_t unread = 0;
  bool signedIn = false;
};

// Reads the request's "hunt" member (absent or null: an empty summary);
// refuses any other type and any mistyped field.
Summary read(const Json* hunt);

// The rows of the group in menu order, behind their own separator.
std::vector<std::string_view> group_rows(bool hasKeyboardReport);

// {"args": args, "key": key}
Json label(std::string_view key, Json args = Json::object());

// {"group": true, "labels": {role: label}}
Json answer(const Summary& summary);

}  // namespace kolvi::menu::hunt_group
