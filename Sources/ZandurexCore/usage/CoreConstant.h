#pragma once

#include <optional>
#include <string>

namespace zandurex {

// The answer text of one of the core's constant functions (no request).
std::optional<std::string> coreConstant(char* (*function)());

}  // namespace zandurex
