#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "AutoKeyboard/JudgeModel.h"
#include "AutoKeyboard/LayoutFixModelDeadlines.h"
#include "AutoKeyboard/LayoutJudging.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// Puts a disputed word's two readings to the small local model within the
// core's deadline. The core phrases the question and reads the reply; the
// judge carries them. Threading: any thread; choose blocks for at most the
// deadline plus two core calls. Copies share one gate.
class LocalLayoutJudge final : public LayoutJudging {
 public:
  using Outcome = JudgeOutcome;

  LocalLayoutJudge(JudgeModel::IsWarm isWarm, JudgeModel::Generate generate, SleepFunction deadlineSleep,
                   JudgeModel::Report report, LayoutFixModelDeadlines deadlines = LayoutFixModelDeadlines::current());

  std::optional<Choice> choose(const std::string& a, const std::string& b, std::stop_token caller = {}) const override;

 private:
  JudgeModel model_;
  LayoutFixModelDeadlines deadlines_;
};

}  // namespace zandurex
