#pragma once
#include "json/Json.h"

namespace kolvi::account_editing {

// {"bytes": 32 integers 0…255 from a secure random source} →
// {"secret": the bytes in lower-case hexadecimal, "secretHash": SHA-256 of
// that text in lower-case hexadecimal}. The browser sign-in proves with the
// secret that it was started here; only the hash leaves with the first step.
Json google_attempt(const Json& request);

}  // namespace kolvi::account_editing
