#pragma once

#include <string>

namespace zandurex {

// A new random (version 4) UUID in its canonical 36-character upper-case
// form, from the system's cryptographic random source. Any thread.
std::string newUuidString();

}  // namespace zandurex
