#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/FocusedFieldValues.h"

namespace zandurex {

// One correction as the word replacer applies it: delete `deleteCount`
// UTF-16 units left of the caret (or select `selection` first), type `text`
// (or paste it), then optionally switch to the layout `switchTo`.
struct TextEdit {
  std::int64_t deleteCount = 0;  // below 1 deletes nothing; ignored with a selection
  std::u16string text;
  std::optional<std::string> switchTo;
  std::optional<TextRangeSelection> selection;
  bool paste = false;              // through the template paster
  bool pasteWithoutRange = false;  // a paste may go in at the caret

  // The synthetic key presses the edit costs when every deleted unit is one
  // press and the text goes out in chunks of 20 units.
  std::int64_t keyDowns() const;

  friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// What a perform of the word replacer did.
struct ReplaceOutcome {
  enum class Kind { applied, unconfirmed, notApplied };
  Kind kind = Kind::notApplied;
  bool switchedLayout = false;  // applied: a requested switch was confirmed
  std::int64_t keyDowns = 0;    // applied: the edit's keyDowns

  static ReplaceOutcome notApplied() { return {}; }
  friend bool operator==(const ReplaceOutcome&, const ReplaceOutcome&) = default;
};

// The text cut into chunks of at most `limit` UTF-16 units; a surrogate pair
// is never split (a character of several code points may be).
std::vector<std::u16string> textChunks(const std::u16string& text, std::size_t limit);

constexpr std::size_t kTextChunkLimit = 20;

}  // namespace zandurex
