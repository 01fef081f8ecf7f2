#pragma once
// Writes term texts in a recogniser's subword vocabulary so it can boost them
// as hot words; "▁" marks the start of a word when the vocabulary has it.
#include "json/Json.h"

namespace kolvi::term_encoding {

Json encode_hotwords(const Json& request);

}  // namespace kolvi::term_encoding
