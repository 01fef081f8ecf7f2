#include "scheduling/RecognitionAdmission.h"

#include <cstdlib>
#include <limits>

namespace zandurex {

void RecognitionAdmission::claimFinal() {
  std::lock_guard lock(mutex_);
  // One increment per claim never reaches the limit; passing it would be a broken count.
  if (finalClaims_ == std::numeric_limits<std::int64_t>::max()) std::abort();
  ++finalClaims_;
}

void RecognitionAdmission::releaseFinal() {
  std::lock_guard lock(mutex_);
  if (finalClaims_ > 0) --finalClaims_;
}

bool RecognitionAdmission::tryClaimDraft() {
  std::lock_guard lock(mutex_);
  if (finalClaims_ != 0 || draftClaimed_) return false;
  draftClaimed_ = true;
  return true;
}

void RecognitionAdmission::releaseDraft() {
  std::lock_guard lock(mutex_);
  draftClaimed_ = false;
}

std::int64_t RecognitionAdmission::finalClaims() const {
  std::lock_guard lock(mutex_);
  return finalClaims_;
}

bool RecognitionAdmission::draftClaimed() const {
  std::lock_guard lock(mutex_);
  return draftClaimed_;
}

}  // namespace zandurex
