#pragma once

#include <mutex>

#include "scheduling/RecognitionConsumer.h"

namespace zandurex {

class RecognitionWorkScheduler;

// Gives one chunk's final claim back to the scheduler exactly once, however
// many callers race: the chunk's end, its cancellation and anyone else.
// Any thread; every call returns only after the one release has completed.
// A claim whose work already ran is gone from the scheduler, so the release
// then changes nothing.
class DictationFinalClaimCleanup {
 public:
  DictationFinalClaimCleanup(RecognitionWorkScheduler& scheduler, RecognitionFinalTicket ticket);

  DictationFinalClaimCleanup(const DictationFinalClaimCleanup&) = delete;
  DictationFinalClaimCleanup& operator=(const DictationFinalClaimCleanup&) = delete;

  const RecognitionFinalTicket& ticket() const { return ticket_; }
  void finish();

 private:
  RecognitionWorkScheduler& scheduler_;
  const RecognitionFinalTicket ticket_;
  std::once_flag release_;
};

}  // namespace zandurex
