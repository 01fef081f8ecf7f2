#pragma once
// The template picker: which templates match the typed query, also when it
// was typed on another layout.
#include "json/Json.h"

namespace kolvi::layout_fix::template_search {

// {"query"?, "transformations"?, "layouts"?, "currentLayout"?} ->
// {"matches": [{"index", "paste"}]}.
Json search(const Json& request);

}  // namespace kolvi::layout_fix::template_search
