#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "downloads/RecognitionModelUpdateRecord.h"
#include "models/ParakeetModelChoice.h"

namespace zandurex {

// The question whether to update the recogniser to a newer revision. The
// launch attaches what the question needs and asks once, a little after it
// ends. This build shows no question: asking does nothing; the question
// window joins behind the same calls. Main thread.
class RecognitionModelUpdates {
 public:
  struct Hooks {
    // The offer waiting for an answer, if any.
    std::function<std::optional<RecognitionModelUpdateOffer>()> pendingUpdate;
    // Keeps the user's answer for the offered revision.
    std::function<void(RecognitionModelUpdateAnswer, const std::string& revision)> record;
    // Dictation, subtitles or a meeting is running: not the moment to ask.
    std::function<bool()> isBusy;
  };

  void attach(Hooks hooks) { hooks_ = std::move(hooks); }
  // Asks when an offer is pending and nothing is busy.
  void askIfNeeded() {}

 private:
  Hooks hooks_;
};

}  // namespace zandurex
