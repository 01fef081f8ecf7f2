#include "hunt/HuntState.h"

namespace zandurex {

void HuntState::update(std::optional<HuntMenuState> hunter) {
  if (hunter == hunter_) return;
  hunter_ = std::move(hunter);
  hunterChanges_.notify(hunter_);
}

}  // namespace zandurex
