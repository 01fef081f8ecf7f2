#pragma once
#include <optional>
#include <string_view>

#include "json/Json.h"
#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix {

// History depth from a "lookBack" value: a finite number rounded half away
// from zero and held to 1…5; anything else gives nothing (the default).
std::optional<int> look_back_depth(const Json* look_back);

// {"layouts", "pairs", "lookBack"?} -> the keys that end a word, the keys whose
// meaning depends on the layout, the word-ending keys of typo-only layouts.
Json key_classes(const Json& request);

}  // namespace kolvi::layout_fix
