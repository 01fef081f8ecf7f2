#pragma once

#include <optional>
#include <string>

#include "dictation/DictationOutcome.h"

namespace zandurex {

// How putting the dictated text into the user's field ended.
enum class DictationInsertion { pasted, clipboardOnly, blockedBySecureInput, failed };

// The case name, as the journal and the core write it.
std::string rawName(DictationInsertion insertion);

// What an insertion result calls for afterwards, by the core's rule.
struct DictationInsertionEffect {
  std::optional<std::string> hudMessageKey;  // none: the HUD shows no message
  std::optional<DictationOutcome> outcome;   // none: nothing for the history
  bool remembersText = true;                 // kept as the last dictation

  // With `hasPasteLastHotkey` a clipboard-only result names the paste-last
  // key instead. A refused request shows no message and records no outcome
  // but still remembers the text, so nothing dictated is lost.
  static DictationInsertionEffect of(DictationInsertion insertion, bool hasPasteLastHotkey = false);

  friend bool operator==(const DictationInsertionEffect&, const DictationInsertionEffect&) = default;
};

}  // namespace zandurex
