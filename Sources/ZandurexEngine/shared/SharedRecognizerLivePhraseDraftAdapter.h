#pragma once
// Recurrent drafts of live phrases on the shared recogniser, with the
// meeting's or subtitle source's language hint. Any thread.
#include <optional>
#include <string>

#include "live/LivePhraseDraftRecognizing.h"

namespace zandurex {

class SharedRecognizer;

class SharedRecognizerLivePhraseDraftAdapter final : public LivePhraseDraftRecognizing {
 public:
  SharedRecognizerLivePhraseDraftAdapter(SharedRecognizer& recognizer, std::optional<std::string> language)
      : recognizer_(recognizer), language_(std::move(language)) {}

  RecurrentDraftResult recognizeDraft(std::span<const float> samples) override;

 private:
  SharedRecognizer& recognizer_;
  std::optional<std::string> language_;
};

}  // namespace zandurex
