#pragma once
// Reads the trigger table of a stored dictation-settings object, in its current
// form ("triggers") or, before that member existed, from the four stored
// combinations and the older Space switches.
#include <optional>

#include "dictation_settings/Triggers.h"
#include "json/Json.h"

namespace kolvi::dictation_settings::trigger_storage {

// Nothing when a stored combination of the older form does not read; a value
// that is no object reads as an object without members.
std::optional<Triggers> read(const Json& settings);

}  // namespace kolvi::dictation_settings::trigger_storage
