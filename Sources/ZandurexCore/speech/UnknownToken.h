#pragma once

#include <string>
#include <string_view>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

// Repairs the "<unk>" marks the transducer writes where its vocabulary lacks
// a letter (the core library's rule: a Cyrillic "е"/"Е" inside or at the
// start of a word, else removed and the spacing tidied). Any thread.
class UnknownToken {
 public:
  UnknownToken() = delete;

  // `before`: the already cleaned text that precedes `text` in the same
  // transcript, empty when none. A text without "<unk>" (exact, case-
  // sensitive) comes back as it is without asking the core; on any failure
  // the text comes back unchanged, marks included.
  static std::string cleaned(const std::string& text, const std::string& before,
                             CoreFunction function = kolvi_unknown_token_clean);
};

}  // namespace zandurex
