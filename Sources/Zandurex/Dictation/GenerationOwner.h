#pragma once

#include <cstdint>

namespace zandurex {

// Whoever numbers the dictations: the number rises whenever a new press
// starts or a dictation is cancelled, so that a waiting step can tell that
// the dictation it serves is no longer the current one. Main thread.
class GenerationOwner {
 public:
  virtual ~GenerationOwner() = default;
  virtual std::int64_t generation() const = 0;
};

}  // namespace zandurex
