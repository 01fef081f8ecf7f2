#pragma once
// A readable identifier for a phrase preset from the name the user typed: safe
// as a file name and unique among the existing ones regardless of case.
#include "json/Json.h"

namespace kolvi::phrase_presets {

Json identifier(const Json& request);

}  // namespace kolvi::phrase_presets
