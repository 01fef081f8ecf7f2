#pragma once
// The voice-command list of the dictation settings: the built-in table (the
// list of a fresh installation) and the reader of a stored list.
#include <optional>

#include "json/Json.h"

namespace kolvi::dictation_settings {

// The built-in command table of the voice rules as the settings store it, each
// {"spoken", "insertion", "enabled"}, in the order they are applied.
const Json& default_voice_commands();

// The list with exactly the three members per command; nothing when the value
// is missing, no array, or holds a malformed command.
std::optional<Json> parse_voice_commands(const Json* value);

// The stored list with every built-in command whose phrase (compared in lower
// case) it lacks appended in table order; an empty list stays empty. Takes a
// list that parse_voice_commands gave.
Json merge_default_voice_commands(Json commands);

}  // namespace kolvi::dictation_settings
