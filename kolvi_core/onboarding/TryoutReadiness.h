#pragma once
#include "json/Json.h"

namespace kolvi::onboarding::tryout_wait {

// {"states": {id: {"kind", "progress"}}, "resources"} → {"kind", "progress",
// "stage"}: unavailable as soon as one needed resource is broken, else
// downloading while any is pending (with the smallest reported progress), then
// opening, then ready.
Json readiness(const Json& request);

// {"stage", "dictationWarmingUp"} → {"choice"}: the way out of the tryout step.
Json exit_choice(const Json& request);

}  // namespace kolvi::onboarding::tryout_wait
