#pragma once
// libsodium must be initialised once before use; sodium_init is itself
// thread-safe, the static only spares its lock on later calls.
#include <sodium.h>

#include "json/Json.h"

namespace kolvi::crypto {

// Initialises libsodium on first use; a library that cannot start refuses the
// request rather than computing with it.
inline void require_sodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw RequestRefused{};
}

}  // namespace kolvi::crypto
