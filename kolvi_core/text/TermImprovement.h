#pragma once
// Which heard forms of the active terms occur in recognised text, sorted into
// certain replacements and questions for the term judge.
#include "json/Json.h"

namespace kolvi::text {

// {"certain": [{"heard", "write"}…], "questions": […]}, each heard form once,
// in the order found.
Json term_improvement_plan(const Json& request);

}  // namespace kolvi::text
