#pragma once

#include <cstdint>

#include "triggers/TriggerKeyID.h"

namespace zandurex {

// Whether a trigger key is still physically down, judged from the modifier
// flag word. A combination's own key and a bare key cannot be seen in the
// flags and count as held when their modifiers are.
bool triggerKeyHeld(const TriggerKeyID& key, std::uint64_t flags);

}  // namespace zandurex
