#pragma once
// The two shapes of an exported function. Each family's capi.cpp forwards to
// these, so parsing, refusal and answer writing happen in one place and no
// exception ever crosses the C boundary.
#include "json/Json.h"
#include "json/Reader.h"

namespace kolvi::ffi {

// Writes the answer tree as compact JSON into a new NUL-terminated text owned
// by the caller until kolvi_string_free; null if the text would hold a NUL.
char* into_c_string(const Json& answer);

// Request function: parse, run the rule (which may throw RequestRefused), write.
template <class Rule>
char* answer_request(const char* request, Rule&& rule) noexcept {
  try {
    auto parsed = json::read_request(request);
    if (!parsed) return nullptr;
    return into_c_string(rule(*parsed));
  } catch (...) {
    return nullptr;
  }
}

// Constant function: no request, never refused.
template <class Rule>
char* answer_constant(Rule&& rule) noexcept {
  try {
    return into_c_string(rule());
  } catch (...) {
    return nullptr;
  }
}

}  // namespace kolvi::ffi
