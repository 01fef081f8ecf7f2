#pragma once
#include <string>
#include <vector>

#include "bridge/JSONRecord.h"

namespace zandurex {

// A vocabulary term as the core library answers it (the active terms of the
// chosen presets): the written form and the forms the recogniser hears.
struct Term {
  std::string text;                        // written form
  std::vector<std::string> heard;          // heard forms
  std::vector<std::string> ambiguous;      // carried along, never decided on
  std::vector<std::string> unconditional;  // replaced without asking the judge
  bool operator==(const Term&) const = default;
};

ZANDUREX_JSON_RECORD(Term, text, heard, ambiguous, unconditional)

}  // namespace zandurex
