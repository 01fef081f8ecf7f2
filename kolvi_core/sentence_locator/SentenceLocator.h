#pragma once
// The sentence, or the word, under a position in a text: hover translation
// translates what the pointer is on.
#include "json/Json.h"

namespace kolvi::sentence_locator {

Json sentence_at(const Json& request);

}  // namespace kolvi::sentence_locator
