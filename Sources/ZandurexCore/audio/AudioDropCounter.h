#pragma once

#include <cstdint>

#include "concurrency/KolviAtomic.h"

namespace zandurex {

// A count of dropped audio, raised on the capture thread and read anywhere.
// Relaxed ordering: the count orders nothing else.
class AudioDropCounter {
 public:
  void increment() { count_.wrappingAdd(1, KolviAtomicOrdering::relaxed); }
  std::int64_t value() const { return count_.load(KolviAtomicOrdering::relaxed); }
  void reset() { count_.store(0, KolviAtomicOrdering::relaxed); }

 private:
  KolviAtomic<std::int64_t> count_{0};
};

}  // namespace zandurex
