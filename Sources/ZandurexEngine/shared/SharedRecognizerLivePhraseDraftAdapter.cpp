#include "shared/SharedRecognizerLivePhraseDraftAdapter.h"

#include "shared/SharedRecognizer.h"

namespace zandurex {

RecurrentDraftResult SharedRecognizerLivePhraseDraftAdapter::recognizeDraft(std::span<const float> samples) {
  return recognizer_.recognizeLivePhraseDraft(samples, language_);
}

}  // namespace zandurex
