#pragma once
// Questions to a host's local typo judge and the reading of its one-letter
// reply: is the last word a typo, and was an automatic fix the wrong word.
#include "json/Json.h"

namespace kolvi::layout_fix::judge {

// {"typed", "previous", "options"} -> {"instruction", "text"}.
Json typo_judge_question(const Json& request);
// {"phrase", "word", "options"} -> {"instruction", "text"}.
Json typo_judge_recheck_question(const Json& request);
// {"answer", "options"} -> {"action", "text"}.
Json typo_judge_parse(const Json& request);

}  // namespace kolvi::layout_fix::judge
