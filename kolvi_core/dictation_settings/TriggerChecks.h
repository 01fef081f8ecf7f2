#pragma once
// The problems of a trigger table that the settings screen shows beside its
// rows ("triggerConflicts"); the table itself is never changed.
#include "dictation_settings/Triggers.h"
#include "json/Json.h"

namespace kolvi::dictation_settings {

// The list of findings in row order, empty when the table is sound.
Json trigger_conflicts(const Triggers& table);

}  // namespace kolvi::dictation_settings
