#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>

#include "concurrency/MainQueue.h"
#include "window/DictationWindowSession.h"

namespace zandurex {

// The stop of a sliding-window dictation: the window session decodes the
// rest within a time limit and its text becomes the dictation's. When the
// windows are incomplete, the finish fails or the windows do not answer in
// time, the whole-session fallback pass over the kept audio takes over, so
// recorded speech is never dropped. Main thread.
class DictationWindowStop {
 public:
  enum class Kind { text, noSpeech, noText, cancelled };
  struct Result {
    Kind kind = Kind::noText;
    std::string text;  // never blank for `text`
    friend bool operator==(const Result&, const Result&) = default;
  };

  // What the stop asks of the window session.
  struct Session {
    std::function<DictationWindowProgress()> progress;
    std::function<std::int64_t()> fedSamples;
    // Decodes the rest (off the main thread); answers on the main thread the
    // outcome, or the failure's text.
    std::function<void(std::function<void(std::variant<DictationWindowOutcome, std::string>)>)> finish;
    std::function<void()> cancel;

    // Over a live session: finish and cancel run on tasks of their own.
    static Session over(std::shared_ptr<DictationWindowSession> session, MainQueue& queue);
  };

  using Fallback = std::function<void(std::function<void(std::string)>)>;
  using Log = std::function<void(const std::string&)>;

  // `deadline` overrides the whole-pass plan's limit (10 s when the plan
  // gives none). `stop` is the finishing task's token.
  static void stopText(MainQueue& queue, Session session, bool speechSeen, bool overflowed,
                       std::optional<std::chrono::milliseconds> deadline, std::stop_token stop, Fallback fallback,
                       Log log, std::function<void(Result)> done);
};

}  // namespace zandurex
