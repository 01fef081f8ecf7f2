#pragma once
// Small rules around the end of a dictation: what follows an insertion
// outcome, the paste confirmation timing, the selection after an end
// insertion, the first-dictation hints and the dictation microphone.
#include "json/Json.h"

namespace kolvi::dictation_insertion {

// Request {"outcome", "hasPasteLastHotkey"}; answer {"hudMessageKey", "outcome", "remembersText"}.
Json insertion(const Json& request);
Json paste_confirmation();
// Request {"selectionStart", "selectionLength", "oldLength", "insertedLength"}.
Json end_insert_selection(const Json& request);
// Request with six optional flags; answer {"completionLine", "menuRow", "panel"}.
Json first_dictation_hint(const Json& request);
// Request {"availableUIDs", "preferred"}; answer {"fellBack", "resolvedUID"}.
Json dictation_microphone(const Json& request);

}  // namespace kolvi::dictation_insertion
