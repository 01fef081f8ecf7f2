#pragma once
// The question to the local model when two readings of the same keys compete,
// and the reading of its reply.
#include "json/Json.h"

namespace kolvi::layout_fix::judge {

// {"a", "b"} -> {"instruction", "text"}.
Json layout_judge_question(const Json& request);
// {"answer"} -> {"choice": "a", "b" or null}.
Json layout_judge_parse(const Json& request);

}  // namespace kolvi::layout_fix::judge
