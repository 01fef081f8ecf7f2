#pragma once
#include "json/Json.h"

namespace kolvi::demo_catalog {

// The lessons window's sections and pages, in display order. Every text is a
// localisation key; the answer is the same on every call.
Json catalog();

}  // namespace kolvi::demo_catalog
