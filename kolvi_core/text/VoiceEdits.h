#pragma once
// The edit pass of voice commands: "delete word", "delete sentence" and
// "delete all" said inside the text remove what was said before them.
#include <string>
#include <vector>

#include "text/VoiceCommands.h"
#include "text/WordStart.h"

namespace kolvi::text {

struct VoiceEdit {
  std::u32string phrase;  // lower-case keys
  EditKind kind;
};

// One pass over `text`; `phrases` (lower-case keys) are the phrases of every
// enabled command, consulted by the ordinary-word guard.
std::u32string apply_edits(const KeyedText& text, const std::vector<VoiceEdit>& edits,
                           const std::vector<std::u32string>& phrases);

}  // namespace kolvi::text
