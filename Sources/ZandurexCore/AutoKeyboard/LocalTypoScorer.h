#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixModelDeadlines.h"
#include "AutoKeyboard/ModelGate.h"
#include "AutoKeyboard/TypoScoring.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// Scores typo candidates with the small local model: refuses at once when
// the model is cold or another scoring runs, gives the model the core's
// deadline and reports one outcome per attempt. The score step and the
// recheck judge share one scorer, so the two never run on the model at once.
// Threading: any thread; score blocks for at most the deadline. Copies share
// one gate, which reopens only when the model call itself has returned.
class LocalTypoScorer final : public TypoScoring {
 public:
  struct Outcome {
    enum class Kind { answered, cold, busy, timeout, failed };
    Kind kind;
    std::int64_t milliseconds = 0;  // answered only: the time the scoring took

    // "answered in 12 ms", "cold", "busy", "timeout", "failed".
    std::string description() const;

    friend bool operator==(const Outcome&, const Outcome&) = default;
  };

  using IsWarm = std::function<bool()>;
  // The model's natural-log probability of each candidate following the left
  // text; throws when the model fails.
  using Scoring =
      std::function<std::vector<double>(const std::string& left, const std::vector<std::string>& candidates)>;
  using Report = std::function<void(const Outcome&)>;
  // Seconds on a monotonic clock.
  using Clock = std::function<double()>;

  LocalTypoScorer(std::string modelName, IsWarm isWarm, Scoring score, SleepFunction deadlineSleep, Report report,
                  LayoutFixModelDeadlines deadlines = LayoutFixModelDeadlines::current(), Clock now = defaultClock());

  const std::string& modelName() const override { return modelName_; }
  std::optional<std::vector<double>> score(const std::string& left, const std::vector<std::string>& candidates,
                                           std::stop_token caller = {}) const override;

  static Clock defaultClock();

 private:
  std::string modelName_;
  IsWarm isWarm_;
  Scoring scoring_;
  SleepFunction deadlineSleep_;
  Report report_;
  LayoutFixModelDeadlines deadlines_;
  Clock now_;
  ModelGate gate_;
};

}  // namespace zandurex
