#pragma once
// The settings window's sidebar sections and the mapping from identifiers
// stored by earlier versions to today's sections.
#include "json/Json.h"

namespace kolvi::settings_sections {

// {"fallback": "general", "sections": [{"former", "group", "labelKey", "section", "stored"}…]};
// the request is not read.
Json sections(const Json& request);

// {"known": bool, "section": name} for the request's "stored" identifier.
Json section_for_stored(const Json& request);

}  // namespace kolvi::settings_sections
