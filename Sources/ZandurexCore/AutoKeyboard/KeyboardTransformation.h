#pragma once

#include <string>

#include "bridge/JSONRecord.h"

namespace zandurex {

// One text template: typing the trigger `from` and then a space or a line
// break replaces it with `to`, which may hold line feeds and tabs. Within a
// saved list no two templates share a trigger.
struct KeyboardTransformation {
  std::string from;
  std::string to;

  // A template's identity within its list.
  const std::string& id() const { return from; }

  friend bool operator==(const KeyboardTransformation&, const KeyboardTransformation&) = default;
};

// {"from", "to"}, both always written and required when reading.
ZANDUREX_JSON_RECORD(KeyboardTransformation, from, to)

}  // namespace zandurex
