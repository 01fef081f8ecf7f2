#pragma once
// How much of a new interim text repeats the previous one word for word, as a
// prefix length in UTF-8 bytes, so the live draft animates only the changed tail.
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::live_text {

// The word without leading and trailing punctuation, in full lower case;
// symbols and digits stay.
std::string compared(std::string_view word);

Json confirmed_length(const Json& request);

}  // namespace kolvi::live_text
