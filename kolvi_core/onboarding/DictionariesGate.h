#pragma once
#include "json/Json.h"

namespace kolvi::onboarding {

// {"stage", "secondsWaited"} → {"start"}: dictionary downloads wait while the
// tryout's own resources download, but for ten minutes at most.
Json dictionaries_gate(const Json& request);

}  // namespace kolvi::onboarding
