#pragma once
#include <string>

#include "json/Json.h"

namespace kolvi::json {

// Compact answer text: members by key bytes, RFC 8259 escapes only, doubles
// always with a point or an exponent, non-finite doubles as null.
std::string write_answer(const Json& value);

// The shortest text that reads back as the same double: positional for
// magnitudes in [1e-5, 1e16) and for zero ("30.0", "-0.0"), else "1e16", "1.5e-7".
std::string format_double(double value);

}  // namespace kolvi::json
