#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "Dictation/DictationTailOutcome.h"
#include "Dictation/DictationTailRace.h"

namespace zandurex {

// Runs the post-processing tail of a prepared text within its budget: a
// prompt dictation waits for the user and the model without a limit, every
// other one gets the core's budget for the text's groups. When the tail
// gives nothing in time (or does not stop within the grace after a cancel)
// the prepared text is inserted as it is. Main thread.
class DictationTailRun {
 public:
  using Log = std::function<void(const std::string&)>;
  using Resolve = DictationTailRace::Operation<DictationTailOutcome>;

  struct Request {
    HotkeyCombo combo = HotkeyCombo::optionSpace;
    std::string prepared;
    // The language remembered from earlier dictations, for the fallback.
    std::function<std::optional<std::string>()> remembered;
  };

  // `finishing` is the finishing task's token; `done` runs once.
  static void start(MainQueue& queue, Request request, std::stop_token finishing, Resolve resolve, Log log,
                    std::function<void(DictationTailOutcome)> done);

  // The budget of a prepared text.
  static std::chrono::milliseconds budget(const std::string& prepared);
};

}  // namespace zandurex
