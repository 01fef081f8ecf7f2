#include "live/LivePhraseDraftRecognizing.h"

#include <cmath>

namespace zandurex {

RecurrentDraftResult RecurrentDraftResult::of(const RecognizedAudio& audio) {
  std::optional<float> confidence;
  if (!audio.segments.empty() && std::isfinite(audio.segments.back().confidence)) {
    confidence = audio.segments.back().confidence;
  }
  return {audio.text, confidence};
}

}  // namespace zandurex
