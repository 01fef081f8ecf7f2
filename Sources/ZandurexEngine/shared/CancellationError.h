#pragma once
#include <stdexcept>

namespace zandurex {

// The standard failure of work stopped through its stop token: nothing was
// kept, and the next request starts afresh.
struct CancellationError : std::runtime_error {
  CancellationError() : std::runtime_error("cancelled") {}
};

}  // namespace zandurex
