#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "concurrency/KolviMutex.h"

namespace zandurex {

// How often each door (the name of the core function called at a tolerant
// call site) has been refused since the ledger was made. Thread-safe.
class RefusalLedger {
 public:
  RefusalLedger() = default;

  // The process-wide ledger every call site uses.
  static RefusalLedger& shared();

  // Counts one refusal at the door and answers its new count.
  std::int64_t record(std::string_view door);

  std::int64_t count(std::string_view door) const;

 private:
  KolviMutex<std::map<std::string, std::int64_t, std::less<>>> counts_;
};

}  // namespace zandurex
