#pragma once
// Spoken punctuation and editing commands inside dictated text become their
// written form. The rule never changes letter case and adds no spaces.
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"
#include "text/VoiceCommands.h"

namespace kolvi::text {

// Insertion commands one after another in list order, then one edit pass;
// marks are tidied when anything changed.
std::string apply_voice_commands(std::string_view text, const std::vector<VoiceCommand>& commands);

Json voice_punctuation_apply(const Json& request);

}  // namespace kolvi::text
