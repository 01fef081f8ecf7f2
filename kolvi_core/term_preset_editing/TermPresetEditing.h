#pragma once
// Rules of the term-preset settings: what may be done to a preset, the
// identifier of a new or copied preset, the one-line form of heard forms, and
// the order in which presets are offered.
#include "json/Json.h"

namespace kolvi::term_preset_editing {

Json permission(const Json& request);
Json new_identifier(const Json& request);
Json heard_text(const Json& request);
Json ordered_choices(const Json& request);

}  // namespace kolvi::term_preset_editing
