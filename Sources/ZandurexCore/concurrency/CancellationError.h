#pragma once

#include <stdexcept>

namespace zandurex {

// Thrown (or handed to a completion) by work that stopped because its caller
// asked it to through a std::stop_token.
struct CancellationError : std::runtime_error {
  CancellationError() : std::runtime_error("отменено") {}
};

}  // namespace zandurex
