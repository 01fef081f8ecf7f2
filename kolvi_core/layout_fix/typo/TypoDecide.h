#pragma once
// The last-word typo decision for one tuning, and the request handler that
// routes a request to the bold decision, the scorer or the standard one.
#include "json/Json.h"
#include "layout_fix/keys/Layout.h"
#include "layout_fix/typo/Tuning.h"
#include "layout_fix/typo/TypoRequest.h"

namespace kolvi::layout_fix::typo {

// Refuses (RequestRefused) when the screen refuses.
Json decide(const TypoRequest& request, const Layouts& layouts, TuningFunction tuning);

Json typo(const Json& request);

}  // namespace kolvi::layout_fix::typo
