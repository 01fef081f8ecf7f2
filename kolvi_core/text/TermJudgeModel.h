#pragma once
// The fixed manifest from which the term-judge model is downloaded, checked
// and installed.
#include "json/Json.h"

namespace kolvi::text {

Json term_judge_model_manifest();

}  // namespace kolvi::text
