#include "Dictation/DictationFinalClaimCleanup.h"

#include <utility>

#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

DictationFinalClaimCleanup::DictationFinalClaimCleanup(RecognitionWorkScheduler& scheduler,
                                                       RecognitionFinalTicket ticket)
    : scheduler_(scheduler), ticket_(std::move(ticket)) {}

void DictationFinalClaimCleanup::finish() {
  std::call_once(release_, [this] { scheduler_.cancelFinal(ticket_); });
}

}  // namespace zandurex
