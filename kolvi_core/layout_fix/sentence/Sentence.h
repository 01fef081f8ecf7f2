#pragma once
// The sentence before the caret, checked for words typed on the wrong layout,
// run-together words and a misplaced space. A conversation: the host answers
// the spell-check and judge questions and calls again.
#include "json/Json.h"

namespace kolvi::layout_fix::sentence {

// readMore, check, askJudge, keep, switchLayout or replace; refuses a request
// it cannot read.
Json sentence(const Json& request);

}  // namespace kolvi::layout_fix::sentence
