#include "service/TurnOwnership.h"

namespace zandurex {

bool TurnOwnership::beginOperation() {
  return flags_.withLock([](Flags& flags) {
    if (flags.abandoned) return false;
    flags.didStart = true;
    return true;
  });
}

bool TurnOwnership::abandonUnlessBegun() {
  return flags_.withLock([](Flags& flags) {
    if (flags.didStart) return false;
    flags.abandoned = true;
    return true;
  });
}

}  // namespace zandurex
