#pragma once
// How the dictation's live draft asks for a quick recognition of the open
// chunk: a text or audio, or nothing when the draft was not run.
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include "recognition/RecognizedAudio.h"

namespace zandurex {

class LiveDraftRecognizing {
 public:
  virtual ~LiveDraftRecognizing() = default;

  // Blocks. Throws CancellationError when `caller` stops before the draft
  // starts, and the recogniser's errors.
  virtual std::optional<RecognizedAudio> recognizeDraftAudio(std::span<const float> samples,
                                                             std::stop_token caller) = 0;

  std::optional<std::string> recognizeDraft(std::span<const float> samples, std::stop_token caller) {
    auto audio = recognizeDraftAudio(samples, std::move(caller));
    if (!audio) return std::nullopt;
    return std::move(audio->text);
  }
};

}  // namespace zandurex
