#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "AutoKeyboard/JudgeModel.h"
#include "AutoKeyboard/TypoJudging.h"
#include "concurrency/Sleep.h"

namespace zandurex {

// A typo judge that shows a small generative model a lettered multiple-choice
// question and reads back one letter: A keeps the word, B, C… name the
// corrections. The core phrases the questions and reads the reply. A drop-in
// alternative to the scoring judge; nothing attaches it by default.
// Threading: any thread; each question blocks for at most the deadline plus
// two core calls. Copies share one gate.
class LocalTypoJudge final : public TypoJudging {
 public:
  using Outcome = JudgeOutcome;
  static constexpr std::chrono::milliseconds deadline{300};

  LocalTypoJudge(JudgeModel::IsWarm isWarm, JudgeModel::Generate generate, SleepFunction deadlineSleep,
                 JudgeModel::Report report);

  // A correction for a freshly typed word: `previous` are the words before
  // it, oldest first; 1 to 25 options, else nothing without a report.
  std::optional<TypoChoice> choose(const std::string& typed, const std::vector<std::string>& previous,
                                   const std::vector<std::string>& options, std::stop_token caller = {}) const;

  // options[0] is the word as it now reads; 2 to 26 options, else nothing
  // without a report.
  std::optional<TypoChoice> recheck(const std::string& before, const std::string& word, const std::string& after,
                                    const std::vector<std::string>& options,
                                    std::stop_token caller = {}) const override;

 private:
  std::optional<TypoChoice> ask(const std::function<std::optional<ModelQuestion>()>& question,
                                const std::vector<std::string>& lettered, std::stop_token caller) const;

  JudgeModel model_;
};

}  // namespace zandurex
