#pragma once

namespace zandurex {

// The admission gate in front of the shared recogniser: counts outstanding
// final claims and lets at most one draft hold the running place, only while
// no final claim is outstanding. Only the work scheduler calls it.
class RecognitionWorkAdmitting {
 public:
  virtual ~RecognitionWorkAdmitting() = default;

  virtual void claimFinal() = 0;
  virtual void releaseFinal() = 0;
  virtual bool tryClaimDraft() = 0;
  virtual void releaseDraft() = 0;
};

}  // namespace zandurex
