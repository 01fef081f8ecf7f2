#pragma once
// A recurrent draft: the whole of a live phrase so far recognised again.
#include <optional>
#include <span>
#include <string>

#include "recognition/RecognizedAudio.h"

namespace zandurex {

struct RecurrentDraftResult {
  std::string text;
  std::optional<float> confidence;  // of the last segment; none when absent or not finite
  bool operator==(const RecurrentDraftResult&) const = default;

  static RecurrentDraftResult of(const RecognizedAudio& audio);
};

class LivePhraseDraftRecognizing {
 public:
  virtual ~LivePhraseDraftRecognizing() = default;
  // 16 kHz mono samples of the phrase so far; blocks. Throws the
  // recogniser's errors (SharedRecognizerError::notPrepared when no model is loaded).
  virtual RecurrentDraftResult recognizeDraft(std::span<const float> samples) = 0;
};

}  // namespace zandurex
