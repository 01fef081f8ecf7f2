#pragma once
// Timed segments of recognised text carried over to the text corrected by
// the replacement dictionary. Offsets and lengths count UTF-16 units.
#include "json/Json.h"

namespace kolvi::text {

Json replacements_rebuild_segments(const Json& request);

}  // namespace kolvi::text
