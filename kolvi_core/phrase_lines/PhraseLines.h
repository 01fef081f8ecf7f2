#pragma once
// Multi-line text is translated line by line: split it into lines, marking the
// ones worth translating, and join the translated lines back. The two are
// exact inverses on the line texts.
#include "json/Json.h"

namespace kolvi::phrase_lines {

Json blocks(const Json& request);
Json join(const Json& request);

}  // namespace kolvi::phrase_lines
