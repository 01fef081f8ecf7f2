#pragma once

#include <cstdint>
#include <mutex>

#include "scheduling/RecognitionWorkAdmitting.h"

namespace zandurex {

// The gate's one implementation. Any thread; each call holds its own lock.
class RecognitionAdmission final : public RecognitionWorkAdmitting {
 public:
  void claimFinal() override;
  // Never counts below 0.
  void releaseFinal() override;
  // False while a final claim is outstanding or another draft holds the place.
  bool tryClaimDraft() override;
  void releaseDraft() override;

  std::int64_t finalClaims() const;
  bool draftClaimed() const;

 private:
  mutable std::mutex mutex_;
  std::int64_t finalClaims_ = 0;
  bool draftClaimed_ = false;
};

}  // namespace zandurex
