#pragma once
// The transcript-history outcome of a finished secretary session.
#include "json/Json.h"

namespace kolvi::secretary_release {

Json history_outcome(const Json& request);

}  // namespace kolvi::secretary_release
