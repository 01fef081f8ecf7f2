#pragma once
#include "json/Json.h"

namespace kolvi::recognition_model_update {

// {"offeredRevision", "installedRevision", "record", "now"} → {"ask",
// "updateAvailable", "useOffered"}: a revision is offered when first seen and
// once more a week after the first "later"; never after two.
Json decision(const Json& request);

// {"offeredRevision", "answer": "update"|"later", "record", "now"} → the new record.
Json answer(const Json& request);

}  // namespace kolvi::recognition_model_update
